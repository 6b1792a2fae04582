/*
 * Checks that the list model behind the store's filtered, sorted records sends row signals that
 * always describe its real changes. SignalReplay applies the model's insert, remove, move and
 * reset signals to a plain list of ids, so a test can compare that list with the ids the model
 * holds. The fixture writes sixty encoded records into the in-memory keyring and opens a
 * LicenseStore on them. A seeded random walk mixes searches, favorites, deletions, adds, edits,
 * sort changes, failed deletions and renewal-date changes, and after each step checks the kept
 * order against a fresh sort and the replay against the model. Further tests cover long-list
 * moves, the renews-soon role and the role names.
 */
#include "vault/LicenseCodec.h"
#include "vault/LicenseIndex.h"
#include "vault/LicenseListModel.h"
#include "vault/LicenseStore.h"

#include "services/AppSettings.h"
#include "support/ManualClock.h"
#include "support/MemoryDefaultsStore.h"
#include "support/MemorySecretItemStore.h"
#include "support/ModelTesterFailures.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// Replays the model's signals on a plain list: if the signals are right, the replay
// matches the model's rows after every change.
class SignalReplay {
public:
    explicit SignalReplay(LicenseListModel &model) : m_model(model)
    {
        // The snapshot is taken before the signals are connected, so the replay starts equal to
        // the model and then changes only through signals.
        m_rows = ids();
        // rowsInserted arrives after the rows exist, so idAt can read each new id from the model.
        // Inserting in ascending order keeps every later position right: first 2 and last 3 insert
        // at 2, then at 3.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                m_rows.insert(row, idAt(row));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            // The range is inclusive, so first 4 and last 6 remove three entries.
            m_rows.remove(first, last - first + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                             // Only single-row moves are replayed. A wider move fails the test;
                             // ASSERT here returns only from the lambda.
                             ASSERT_EQ(first, last);
                             const QString id = m_rows.takeAt(first);
                             // Qt's destination counts rows before the move. When moving down,
                             // taking the row out shifts the target back by one: moving row 1 to 4
                             // in a,b,c,d,e takes b, then inserts it at 3, giving a,c,d,b,e, with
                             // b placed before e, the old row 4.
                             m_rows.insert(destination > first ? destination - 1 : destination, id);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            // A reset cannot be replayed step by step, so the list is read again and the reset is
            // counted, which lets a test demand that none happened.
            m_rows = ids();
            ++resets;
        });
    }

    // Reads the model as it is now, unlike replayed(), which is built only from signals.
    QStringList ids() const
    {
        QStringList result;
        for (int row = 0; row < m_model.rowCount(); ++row)
            result.append(idAt(row));
        return result;
    }
    const QStringList &replayed() const { return m_rows; }
    int resets = 0;

private:
    // Rows are identified by the IdRole text, so the replay needs nothing else from the model.
    QString idAt(int row) const { return m_model.data(m_model.index(row), LicenseListModel::IdRole).toString(); }

    LicenseListModel &m_model;
    QStringList m_rows;
};

class LicenseListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<LicenseItem> items;
        // Companies repeat every five records, updatedAt grows by ten seconds per record, and
        // every seventh record (0, 7, …, 56) is a favorite.
        for (int i = 0; i < 60; ++i) {
            LicenseItem item(clock);
            item.appName = QStringLiteral("App %1").arg(i);
            item.company = QStringLiteral("Company %1").arg(i % 5);
            item.updatedAt = Timestamp(i * 10.0);
            item.isFavorite = i % 7 == 0;
            // Noon on one of ten days, so that several share a day.
            if (i % 3 != 0)
                item.renewalDate = Timestamp((i % 10) * 86400.0 + 43200);
            items.push_back(item);
        }
        // The vault travels as a JSON string inside the stored object, so quotes and backslashes
        // in the encoded bytes are escaped by hand and every other byte is copied as it is.
        secrets.put(Keychain::service, Keychain::secureStoreAccount,
                    "{\"license-items\":" + [&] {
                        QByteArray escaped;
                        for (char c : LicenseCodec::encodeVault(items))
                            escaped += (c == '"' || c == '\\') ? QByteArray("\\") + c : QByteArray(1, c);
                        return "\"" + escaped + "\"";
                    }() + "}");
        // Made only after the keyring item is in place, so whatever the store reads holds the
        // sixty records.
        store = std::make_unique<LicenseStore>(settings,
                                               LicenseStore::Environment{secrets, keychainCache, defaults, folder, clock,
                                                                         data.path(), false});
    }

    // The store's own filtered list in order; every row check in the random walk compares against
    // it.
    QStringList filteredIds() const
    {
        QStringList result;
        for (const auto &item : store->filteredItems())
            result.append(item.idText());
        return result;
    }

    fakes::MemorySecretItemStore secrets;
    KeychainCache keychainCache;
    fakes::MemoryDefaultsStore defaults;
    fakes::MemoryPreferencesFolder folder;
    fakes::ManualClock clock;
    QTemporaryDir data;
    // Built from defaults, which is declared earlier and so is constructed first.
    AppSettings settings{defaults};
    // Declared last so it is destroyed first, while the fakes and settings it refers to still
    // exist.
    std::unique_ptr<LicenseStore> store;
};

TEST_F(LicenseListModelTest, RowsFollowTheFilteredListThroughEveryKindOfChange)
{
    LicenseListModel &model = *store->model();
    ModelTesterFailures failures;
    // Warning mode makes the tester report problems as warnings. ModelTesterFailures, created just
    // before, collects them so the test can assert that none came.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalReplay replay(model);
    ASSERT_EQ(model.rowCount(), 60);

    // A fixed seed makes the same 120 steps run every time, so a failure's step number can be
    // reproduced.
    QRandomGenerator random(7);
    // The queries include an empty one, one that matches nothing, one padded and in capitals, and
    // a bare digit.
    const QStringList queries{"", "app", "app 1", "company 3", "zzz", "app 2", " APP ", "5"};
    for (int step = 0; step < 120; ++step) {
        switch (random.bounded(8)) {
        case 0:
            store->setSearchText(queries[random.bounded(queries.size())]);
            break;
        case 1:
            if (!store->items().empty())
                store->toggleFavorite(store->items()[random.bounded(int(store->items().size()))].id);
            break;
        case 2:
            if (!store->items().empty())
                store->deleteItem(store->items()[random.bounded(int(store->items().size()))]);
            break;
        case 3: {
            // Adds a new record through the draft. The clock is moved one second before each save
            // so saves in different steps do not share a time.
            store->beginAdd();
            LicenseDraft draft = store->draft();
            draft.appName = QStringLiteral("App new %1").arg(step);
            store->setDraft(draft);
            clock.advance(1);
            store->saveDraft();
            break;
        }
        case 4:
            if (!store->items().empty()) {
                // Edits a randomly chosen existing record by building a draft from it and renaming
                // it.
                LicenseDraft draft = LicenseDraft::from(store->items()[random.bounded(int(store->items().size()))], clock);
                draft.appName = QStringLiteral("Renamed %1").arg(step);
                store->setDraft(draft);
                clock.advance(1);
                store->saveDraft();
            }
            break;
        case 5:
            settings.setSortOrder(allLicenseSortOrders[random.bounded(int(allLicenseSortOrders.size()))]);
            break;
        case 6:
            // A deletion whose write fails comes back in its place.
            if (!store->items().empty()) {
                // The failure is set only around this one deletion, and the message is dismissed
                // so that later steps start without an error.
                secrets.updateStatus = SecretStatus::accessDenied;
                store->deleteItem(store->items()[random.bounded(int(store->items().size()))]);
                secrets.updateStatus.reset();
                store->dismissErrorMessage();
            }
            break;
        case 7:
            // A renewal date moved to another day, or taken away.
            if (!store->items().empty()) {
                LicenseDraft draft = LicenseDraft::from(store->items()[random.bounded(int(store->items().size()))], clock);
                // Three times in four the record keeps a date, on a day 0 to 9 like the fixture's;
                // otherwise the date is removed.
                draft.hasRenewalDate = random.bounded(4) != 0;
                draft.renewalDate = Timestamp(random.bounded(10) * 86400.0 + 43200);
                store->setDraft(draft);
                clock.advance(1);
                store->saveDraft();
            }
            break;
        }
        // The list kept in order change by change is the one a fresh sort gives.
        LicenseIndex fresh;
        // A new index sized to the current records sorts from scratch, giving a reference for the
        // order the store maintains step by step.
        fresh.reset(store->items().size());
        QStringList freshOrder;
        for (int position : fresh.sorted(store->items(), settings.sortOrder()))
            freshOrder.append(store->items()[std::size_t(position)].idText());
        QStringList keptOrder;
        for (const LicenseItem &item : store->sortedItems())
            keptOrder.append(item.idText());
        ASSERT_EQ(keptOrder, freshOrder) << "step " << step << " " << rawValue(settings.sortOrder()).toStdString();
        // These checks compare the row count, the live ids, the replayed ids and the tester's
        // messages, all against the filtered list.
        ASSERT_EQ(model.rowCount(), int(store->filteredItems().size())) << "step " << step;
        ASSERT_EQ(replay.ids(), filteredIds()) << "step " << step;
        ASSERT_EQ(replay.replayed(), filteredIds()) << "step " << step;
        ASSERT_EQ(failures.messages(), QStringList()) << "step " << step;
    }
    EXPECT_EQ(replay.resets, 0) << "small changes never reset the list";
}

// Announces one inserted row and inserts two.
class MiscountingModel : public QAbstractListModel {
public:
    // A flat list has no children, so a valid parent has zero rows.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
    void insertTwoAnnouncingOne()
    {
        // Announces a single row at the end, then grows by two, so the count after the signal is
        // one more than announced.
        beginInsertRows({}, m_rows, m_rows);
        m_rows += 2;
        endInsertRows();
    }

private:
    // Starts with one row, so the tester's first checks find a consistent model.
    int m_rows = 1;
};

TEST(ModelTesterFailures, AModelThatMiscountsItsRowsIsCaught)
{
    MiscountingModel model;
    ModelTesterFailures failures;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Attaching the tester already checks the model, so a false alarm would show here.
    EXPECT_EQ(failures.messages(), QStringList()) << "a consistent model is not reported";
    model.insertTwoAnnouncingOne();
    EXPECT_NE(failures.messages(), QStringList());
}

TEST(LicenseListModelLongList, AMovedRecordIsOneMoveAndANewSearchReReadsNoRow)
{
    // Longer than the number of separate signals the model ever sends for one update.
    const int count = int(LicenseListModel::maxIncrementalRuns) * 2;
    std::vector<LicenseItem> items(static_cast<std::size_t>(count));
    std::vector<int> positions(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Only ids are needed, and the positions start as the identity order, with row i showing
        // record i.
        items[std::size_t(i)].id = QUuid::createUuid();
        positions[std::size_t(i)] = i;
    }
    const LicenseRecords records(items);
    LicenseListModel model;
    // The first fill comes before the replay, so the replay starts from the full list.
    model.update(records, positions);
    SignalReplay replay(model);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Kept so the moved record can be found again after both moves.
    const std::vector<int> unmoved = positions;
    // Each move erases one position, then inserts it at the target in the shortened list: first
    // from count − 10 up to 3, then from 5 down to count − 2.
    for (const auto &[from, to] : {std::pair{count - 10, 3}, std::pair{5, count - 2}}) {
        const int position = positions[std::size_t(from)];
        positions.erase(positions.begin() + from);
        positions.insert(positions.begin() + to, position);
        model.update(records, positions);
    }
    // Each update is one single-row move with no reset. Each moved record also gets one
    // dataChanged, giving two.
    EXPECT_EQ(moves.count(), 2);
    EXPECT_EQ(replay.resets, 0);
    EXPECT_EQ(changes.count(), 2) << "a changed record is read again";

    std::vector<int> found;
    // Every third row (rows 0, 3, 6, …) stands for a search result.
    for (int i = 0; i < count; i += 3)
        found.push_back(positions[std::size_t(i)]);
    changes.clear();
    // With false passed, the update changes only which rows show, so no dataChanged may come.
    model.update(records, found, false);
    EXPECT_EQ(model.rowCount(), int(found.size()));
    EXPECT_EQ(changes.count(), 0) << "a search changes which rows show, not what a row shows";
    model.update(records, positions, false);
    EXPECT_EQ(replay.replayed(), replay.ids());
    // The first move put record count − 10 at row 3, and the second move starts at row 5, which is
    // below it, so row 3 still holds that record.
    EXPECT_EQ(model.idAt(3), items[std::size_t(unmoved[std::size_t(count - 10)])].idText());
}

TEST_F(LicenseListModelTest, RenewsSoonFollowsTheReminderDaysAndTheDay)
{
    LicenseListModel &model = *store->model();
    // Noon on day 0. dayChanged makes the store take up the new day.
    clock.set(Timestamp(43200)); // noon of day 0
    store->dayChanged();
    const auto soonDays = [&] {
        QList<int> days;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row), LicenseListModel::RenewsSoonRole).toBool()) {
                // Whole seconds divided by 86400 give the day: noon on day 4 is 388800 s, which is
                // day 4.
                const int day = int(model.itemAt(row)->renewalDate->secondsSinceReferenceDate() / 86400);
                if (!days.contains(day))
                    days.append(day);
            }
        std::sort(days.begin(), days.end());
        return days;
    };
    // These are the days flagged with the reminder setting the settings start with.
    EXPECT_EQ(soonDays(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "a week ahead, the day itself included";

    QList<QList<int>> changedRoles;
    // Every notification must cover all rows, from row 0 to the last, and its role list is
    // recorded.
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                         EXPECT_EQ(first.row(), 0);
                         EXPECT_EQ(last.row(), model.rowCount() - 1);
                         changedRoles.append(roles);
                     });
    // One reminder day leaves today and tomorrow, days 0 and 1.
    settings.setReminderDays(1);
    EXPECT_EQ(soonDays(), (QList<int>{0, 1}));
    // Two days later it is day 2, so days 2 and 3 are soon and days 0 and 1 have passed.
    clock.advance(86400 * 2);
    store->dayChanged();
    EXPECT_EQ(soonDays(), (QList<int>{2, 3})) << "days gone by are not soon";
    settings.setReminderDays(0);
    EXPECT_EQ(soonDays(), QList<int>()) << "reminders off";
    store->dayChanged(); // the same day again
    // Three notifications, from the reminder change to 1, the new day and the reminder change to
    // 0, each naming only RenewsSoonRole. Repeating the same day sent nothing.
    EXPECT_EQ(changedRoles, (QList<QList<int>>(3, {LicenseListModel::RenewsSoonRole})));
}

TEST_F(LicenseListModelTest, RolesCarryWhatTheRowsShow)
{
    LicenseListModel &model = *store->model();
    const QHash<int, QByteArray> roles = model.roleNames();
    // These names must be among the values of roleNames(), whatever role numbers they have.
    for (const char *role : {"id", "displayName", "company", "email", "tags", "isFavorite", "hasLicenseKey"})
        EXPECT_TRUE(roles.values().contains(role)) << role;
    const QModelIndex first = model.index(0);
    const std::optional<LicenseItem> item = model.itemAt(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(model.data(first, LicenseListModel::DisplayNameRole).toString(), item->displayName());
    EXPECT_EQ(model.data(first, LicenseListModel::IdRole).toString(), item->idText());
    // One past the last row gives an empty optional.
    EXPECT_FALSE(model.itemAt(model.rowCount()));
}

} // namespace
