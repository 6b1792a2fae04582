#include "LicenseStore.h"

#include "LegacyVault.h"
#include "LicenseCodec.h"
#include "LicenseListModel.h"
#include "SampleData.h"
#include "ScreenshotDemo.h"

#include "platform/LargeBuffer.h"
#include "platform/LogCategories.h"
#include "services/AppSettings.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <atomic>

#include <simdjson.h>

namespace vantorel {

namespace {

// Every change finds its record by identity, so a repeated one would make an edit of the
// later record overwrite the earlier. The later one gets a new identity, stored with the
// next save. The identities seen are positions in a table of its own, filled at once on huge
// pages: a hash set's nodes would cost a page fault every few dozen records of a large vault.
LicenseRecords withUniqueIds(LicenseRecords records)
{
    constexpr std::uint32_t none = ~std::uint32_t(0);
    std::size_t tableSize = 16;
    while (tableSize < records.size() * 2)
        tableSize *= 2;
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> table(tableSize, none);
    const std::size_t mask = tableSize - 1;
    // The slot of the record at `position`, or the empty one where it would go.
    auto slotOf = [&](const QUuid &id) -> std::uint32_t & {
        for (std::size_t slot = qHash(id) & mask;; slot = (slot + 1) & mask)
            if (table[slot] == none || records.id(table[slot]) == id)
                return table[slot];
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (slotOf(records.id(i)) != none) {
            LicenseItem item = records[i];
            while (slotOf(item.id) != none)
                item.id = QUuid::createUuid();
            records.replace(i, item);
        }
        slotOf(records.id(i)) = std::uint32_t(i);
    }
    return records;
}

// `stored` with the records of `changed` as `mine` holds them: replaced where stored has them,
// appended where not, taken out where mine no longer has them. One pass over each list, so a
// large import merges in linear time.
std::vector<LicenseItem> overlay(std::vector<LicenseItem> stored, const LicenseRecords &mine,
                                 const std::vector<QUuid> &changed)
{
    QHash<QUuid, std::optional<LicenseItem>> state; // none once mine is read: deleted here
    state.reserve(qsizetype(changed.size()));
    for (const QUuid &id : changed)
        state.insert(id, std::nullopt);
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (const auto found = state.find(mine.id(i)); found != state.end() && !*found)
            *found = mine[i];
    QSet<QUuid> placed;
    std::vector<LicenseItem> merged;
    merged.reserve(stored.size() + changed.size());
    for (LicenseItem &item : stored) {
        const auto found = state.constFind(item.id);
        if (found == state.cend() || placed.contains(item.id)) {
            merged.push_back(std::move(item));
            continue;
        }
        placed.insert(item.id);
        if (*found)
            merged.push_back(**found);
    }
    for (const QUuid &id : changed) {
        const std::optional<LicenseItem> item = state.value(id);
        if (item && !placed.contains(id)) {
            placed.insert(id);
            merged.push_back(*item);
        }
    }
    return merged;
}

// Tells a bulk change's caller how it ended, when the caller asked.
void report(const LicenseStore::Finished &finished, bool stored)
{
    if (finished)
        finished(stored);
}

} // namespace

LicenseStore::LicenseStore(AppSettings &settings, Environment environment, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_environment(environment)
    , m_keychain(environment.secrets, environment.keychainCache)
    , m_iconStorage(environment.applicationDataPath)
    , m_fileStore(environment.applicationDataPath)
    , m_model(new LicenseListModel(this))
    , m_runner(environment.runner ? environment.runner : &m_inlineRunner)
    , m_draft(LicenseDraft::empty(environment.clock))
{
    auto snapshot = [this] {
        return VaultWriter::Job{m_items, m_journal.changedIds(), m_journal.replacesAll(), std::nullopt};
    };
    m_writer = std::make_unique<VaultWriter>(
        *m_runner, std::move(snapshot), [this](VaultWriter::Job &job) { return persistShared(job); },
        [this](std::uint64_t through, const Result<void> &outcome, VaultWriter::Job &job) {
            writeFinished(through, outcome, job);
        });
    connect(&m_settings, &AppSettings::sortOrderChanged, this, [this] {
        if (m_loaded)
            refreshDerived();
    });
    updateRenewalWindow();
    connect(&m_settings, &AppSettings::reminderDaysChanged, this, &LicenseStore::updateRenewalWindow);

    if (m_environment.isDemoMode) {
        LoadOutcome demo;
        demo.kind = LoadOutcome::Kind::loaded;
        demo.items = LicenseRecords(ScreenshotDemo::demoItems(m_environment.clock));
        demo.index.reset(demo.items.size());
        finishLoading(std::move(demo));
        return;
    }
    auto outcome = std::make_shared<LoadOutcome>();
    const LicenseSortOrder order = m_settings.sortOrder();
    m_runner->post([this, outcome, order] { readVault(*outcome, order); },
                   [this, outcome] { finishLoading(std::move(*outcome)); });
}

LicenseStore::~LicenseStore()
{
    // The read, the preparation and the writes all use this object.
    m_runner->waitForIdle();
    waitUntilWritten();
}

void LicenseStore::waitUntilLoaded() const
{
    if (!m_loaded)
        m_runner->waitUntil([this] { return m_loaded; });
}

void LicenseStore::waitUntilPrepared()
{
    waitUntilLoaded();
    if (m_preparing)
        m_runner->waitUntil([this] { return !m_preparing; });
}

void LicenseStore::waitUntilWritten()
{
    m_writer->waitUntilWritten();
}

// On the worker: nothing here touches what the GUI thread shows.
void LicenseStore::readVault(LoadOutcome &outcome, LicenseSortOrder order)
{
    // Held while reading, so the mark belongs to the vault read and no write is half done.
    const auto guard = m_environment.lock ? m_environment.lock->acquire() : nullptr;
    if (guard)
        m_revision = m_environment.lock->revision();
    // Only a process that read or wrote a vault leaves a mark: with one, a vault is stored,
    // and a store that does not give it back is out of reach, never new.
    const bool vaultStored = !m_revision.isEmpty();
    auto stored = m_keychain.read(vaultAccount, vaultStored ? Keychain::Missing::meansFailure
                                                            : Keychain::Missing::meansNew);
    if (stored && stored.value().isEmpty() && vaultStored)
        stored = KeychainError::storedItemMissing();
    if (!stored) {
        outcome.failure = stored.error().description();
        return;
    }
    if (stored.value().isEmpty()) {
        outcome.kind = LoadOutcome::Kind::nothingStored;
        return;
    }
    // The first process after a restart marks the vault it found, so later writes are told apart.
    if (guard && m_revision.isEmpty())
        m_revision = m_environment.lock->markWritten();
    auto decoded = LicenseCodec::decodeVaultRecords(stored.value());
    stored = QByteArray(); // the vault's text is not needed once it is read
    if (!decoded) {
        outcome.failure = decoded.error().description;
        return;
    }
    outcome.kind = LoadOutcome::Kind::loaded;
    outcome.items = withUniqueIds(std::move(decoded).value());
    outcome.index.reset(outcome.items.size());
    // Sorted here, off the window's thread: by name or renewal date it needs collation keys,
    // and any order of a large vault takes longer than a frame.
    outcome.sorted = outcome.index.sorted(outcome.items, order);
    outcome.order = order;
}

void LicenseStore::finishLoading(LoadOutcome outcome)
{
    m_loaded = true;
    bool sortedOnRead = false;
    switch (outcome.kind) {
    case LoadOutcome::Kind::failed: failOpening(outcome.failure); break;
    case LoadOutcome::Kind::loaded:
        replaceRecords(std::move(outcome.items));
        m_index = std::move(outcome.index);
        // Unless the order was changed while the vault was read.
        sortedOnRead = outcome.sorted && outcome.order == m_settings.sortOrder();
        if (sortedOnRead)
            m_sorted = std::move(*outcome.sorted);
        break;
    case LoadOutcome::Kind::nothingStored: adoptLegacyOrSample(); break;
    }
    if (!records().empty())
        m_selectedUuid = records().id(0);
    if (sortedOnRead)
        showDerived();
    else
        refreshDerived();
    emit itemsChanged();
    emit selectedIdChanged();
    if (m_errorMessage)
        emit errorMessageChanged();
    prepareSearch();
}

// The search texts and name keys of every record, made on the worker while the records are
// shown (or the user still types the password). The worker reads records() meanwhile, so
// nothing changes them until it is done; a search before then makes what it needs itself.
void LicenseStore::prepareSearch()
{
    if (records().empty() || m_environment.isDemoMode || !m_environment.prepareSearchAfterLoad)
        return;
    m_preparing = true;
    auto prepared = std::make_shared<LicenseIndex>();
    m_runner->post(
        [this, prepared] {
            prepared->reset(records().size());
            prepared->prepare(records());
        },
        [this, prepared] {
            m_index = std::move(*prepared);
            m_preparing = false;
        });
}

QString LicenseStore::openFailureText(const QString &description)
{
    return tr("Your vault could not be opened securely. %1").arg(description);
}

void LicenseStore::failOpening(const QString &description)
{
    qCDebug(logVault).noquote() << "the vault could not be opened:" << description;
    setItems({});
    m_openFailure = description;
    m_errorMessage = openFailureText(description);
}

void LicenseStore::adoptLegacyOrSample()
{
    LegacyVault legacyVault(m_environment.standardDefaults, m_environment.preferences);
    const std::optional<QByteArray> legacy = legacyVault.find();
    if (!legacy) {
        if (m_environment.sampleWhenNothingStored)
            setItems(LicenseRecords(SampleData::sampleItems(m_environment.clock)));
        return;
    }

    auto decoded = LicenseCodec::decodeVault(*legacy);
    if (!decoded)
        return failOpening(decoded.error().description);
    setItems(withUniqueIds(LicenseRecords(decoded.value())));
    // Written here, on the GUI thread, while nothing else reads or writes the store.
    if (auto persisted = persist(records()); !persisted)
        return failOpening(persisted.error().description);
    legacyVault.remove();
}

// On the worker, or on the GUI thread while no write runs.
Result<void> LicenseStore::persist(const LicenseRecords &items)
{
    // Demo records never reach the user's stored vault.
    if (m_environment.isDemoMode)
        return {};
    auto saved = m_keychain.saveWritten(
        [&items](QByteArray &out) { LicenseCodec::appendRecordsInString(out, items); }, vaultAccount);
    if (!saved)
        return Error{saved.error().description()};
    return {};
}

Result<std::vector<LicenseItem>> LicenseStore::readStoredVault()
{
    // The cache may hold what this process read before the other one wrote.
    m_environment.keychainCache.forget();
    // Read only after another process wrote a vault, so one is stored.
    auto stored = m_keychain.read(vaultAccount, Keychain::Missing::meansFailure);
    if (stored && stored.value().isEmpty())
        stored = KeychainError::storedItemMissing();
    if (!stored)
        return Error{stored.error().description()};
    return LicenseCodec::decodeVault(stored.value());
}

Result<void> LicenseStore::persistShared(VaultWriter::Job &job)
{
    const auto guard = m_environment.lock ? m_environment.lock->acquire() : nullptr;
    if (guard && m_environment.lock->revision() != m_revision && !job.replacesAll) {
        // Another process wrote since: its vault, with the records this write changed on top.
        auto stored = readStoredVault();
        if (!stored)
            return stored.error();
        job.merged = overlay(std::move(stored).value(), *job.items, job.changed);
    }
    auto saved = job.merged ? persist(LicenseRecords(*job.merged)) : persist(*job.items);
    if (saved && guard)
        m_revision = m_environment.lock->markWritten();
    return saved;
}

void LicenseStore::adoptStoredElsewhere(std::vector<LicenseItem> stored)
{
    // Changes not yet stored here keep their records, by identity.
    setItems(withUniqueIds(LicenseRecords(overlay(std::move(stored), records(), m_journal.changedIds()))));
    if (m_selectedUuid && !positionOf(*m_selectedUuid))
        m_selectedUuid = records().empty() ? std::nullopt : std::optional<QUuid>(records().id(0));
    refreshDerived();
    emit itemsChanged();
    emit selectedIdChanged();
}

void LicenseStore::refreshThen(std::function<void()> done)
{
    // The demo set never reads the stored vault; a read still running reads it as stored now.
    if (m_environment.isDemoMode || !m_environment.lock || !m_loaded || m_preparing || m_openFailure
        || m_writer->isBusy())
        return done ? done() : void();
    auto stored = std::make_shared<std::optional<std::vector<LicenseItem>>>();
    m_runner->post(
        [this, stored] {
            const auto guard = m_environment.lock->acquire();
            if (!guard || m_environment.lock->revision() == m_revision)
                return;
            // The mark stays: the next write here merges again, whatever is shown by then.
            if (auto read = readStoredVault())
                *stored = std::move(read).value();
        },
        [this, stored, done = std::move(done)] {
            // A write started meanwhile brings the other process's records itself.
            if (*stored && !m_writer->isBusy())
                adoptStoredElsewhere(std::move(**stored));
            if (done)
                done();
        });
}

void LicenseStore::submit(PendingChange change)
{
    const bool selectionChanges = change.selectionChanges;
    const std::uint64_t sequence = m_journal.add(std::move(change));
    emit itemsChanged();
    if (selectionChanges)
        emit selectedIdChanged();
    m_writer->changed(sequence);
}

void LicenseStore::writeFinished(std::uint64_t through, const Result<void> &outcome, VaultWriter::Job &job)
{
    Journal::Finished finished = m_journal.finish(through, outcome.ok());
    if (outcome) {
        if (job.merged)
            adoptStoredElsewhere(std::move(*job.merged));
        for (PendingChange &change : finished.changes)
            if (change.afterStored)
                change.afterStored();
        return;
    }

    for (const RecordChange &record : finished.undo)
        undo(record);
    if (finished.selectionChanges)
        m_selectedUuid = finished.selection;
    refreshDerived();
    emit itemsChanged();
    if (finished.selectionChanges)
        emit selectedIdChanged();
    qCDebug(logVault).noquote() << "a write failed," << finished.changes.size() << "change(s) undone:" << outcome.error().description;
    setErrorMessage(outcome.error().description);
    for (PendingChange &change : finished.changes)
        if (change.afterFailed)
            change.afterFailed();
}

void LicenseStore::undo(const RecordChange &change)
{
    const Journal::UndoneAt undone = Journal::undo(changeableRecords(), change);
    switch (undone.kind) {
    case Journal::UndoneAt::Kind::replaced: m_index.replaced(undone.position); break;
    case Journal::UndoneAt::Kind::inserted: m_index.inserted(undone.position); break;
    case Journal::UndoneAt::Kind::erased: m_index.erased(undone.position); break;
    case Journal::UndoneAt::Kind::nothing: break;
    }
}

bool LicenseStore::refuseChangeAfterFailedOpen()
{
    if (!m_openFailure)
        return false;
    setErrorMessage(openFailureText(*m_openFailure));
    return true;
}

LicenseRecords &LicenseStore::changeableRecords()
{
    // Only this thread adds references, so one seen is one held; a write that let go may
    // have read the records to the last moment, which the fence orders before this change.
    // The views hold the list by reference: every change that copies it shows them the copy.
    if (m_items.use_count() > 1)
        m_items = std::make_shared<LicenseRecords>(*m_items);
    std::atomic_thread_fence(std::memory_order_acquire);
    return *m_items;
}

void LicenseStore::replaceRecords(LicenseRecords records)
{
    if (m_items.use_count() > 1)
        m_items = std::make_shared<LicenseRecords>(std::move(records));
    else
        *m_items = std::move(records);
}

void LicenseStore::setItems(LicenseRecords items)
{
    replaceRecords(std::move(items));
    m_index.reset(records().size());
}

std::optional<std::size_t> LicenseStore::positionOf(const QUuid &id) const
{
    waitUntilLoaded();
    return records().find(id);
}

void LicenseStore::updateRenewalWindow()
{
    const RenewalWindow window = RenewalWindow::at(m_environment.clock.now(), int(m_settings.reminderDays()));
    if (window == m_renewalWindow)
        return;
    m_renewalWindow = window;
    m_model->setRenewalWindow(window);
    emit renewalWindowChanged();
}

void LicenseStore::refreshDerived()
{
    m_sorted = m_index.sorted(records(), m_settings.sortOrder());
    showDerived();
}

void LicenseStore::refreshAfterChangeAt(std::size_t position)
{
    if (!m_index.reposition(records(), m_sorted, int(position), m_settings.sortOrder()))
        return refreshDerived();
    showDerived();
}

void LicenseStore::showDerived()
{
    m_filtered = m_index.filter(records(), m_sorted, m_searchText);
    m_model->update(records(), m_filtered);
    emit sortedItemsChanged();
    emit filteredItemsChanged();
}

void LicenseStore::setSelectedUuid(std::optional<QUuid> id)
{
    waitUntilLoaded();
    m_selectedUuid = id;
    emit selectedIdChanged();
}

void LicenseStore::setSearchText(const QString &text)
{
    waitUntilLoaded();
    m_searchText = text;
    emit searchTextChanged();
    m_filtered = m_index.filter(records(), m_sorted, m_searchText);
    m_model->update(records(), m_filtered, false);
    emit filteredItemsChanged();
}

void LicenseStore::setErrorMessage(std::optional<QString> message)
{
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

void LicenseStore::setShowingEditor(bool showing)
{
    if (m_isShowingEditor && !showing)
        discardUnsavedDraftFiles();
    m_isShowingEditor = showing;
    emit isShowingEditorChanged();
}

void LicenseStore::setDraft(const LicenseDraft &draft)
{
    m_draft = draft;
    emit draftChanged();
}

std::vector<LicenseItem> LicenseStore::itemsAt(const std::vector<int> &positions) const
{
    std::vector<LicenseItem> result;
    result.reserve(positions.size());
    for (int position : positions)
        result.push_back(records()[std::size_t(position)]);
    return result;
}

std::vector<LicenseItem> LicenseStore::sortedItems() const
{
    waitUntilLoaded();
    return itemsAt(m_sorted);
}

std::vector<LicenseItem> LicenseStore::filteredItems() const
{
    waitUntilLoaded();
    return itemsAt(m_filtered);
}

std::optional<LicenseItem> LicenseStore::selectedItem() const
{
    waitUntilLoaded();
    if (!m_selectedUuid) {
        if (m_filtered.empty())
            return std::nullopt;
        return records()[std::size_t(m_filtered.front())];
    }
    if (auto position = positionOf(*m_selectedUuid))
        return records()[*position];
    return std::nullopt;
}

void LicenseStore::beginAdd()
{
    setDraft(LicenseDraft::empty(m_environment.clock));
    setShowingEditor(true);
}

void LicenseStore::beginEdit(const LicenseItem &item)
{
    setDraft(LicenseDraft::from(item, m_environment.clock));
    setShowingEditor(true);
}

void LicenseStore::saveDraft()
{
    waitUntilPrepared();
    if (refuseChangeAfterFailedOpen())
        return;

    LicenseItem item = m_draft.makeItem(m_environment.clock);
    item.updatedAt = m_environment.clock.now();
    const auto existing = positionOf(item.id);
    const std::optional<LicenseItem> storedItem = existing ? std::optional<LicenseItem>(records()[*existing]) : std::nullopt;
    const LicenseItem *stored = storedItem ? &*storedItem : nullptr;
    PendingChange change;
    if (stored) {
        change.records.push_back({item.id, *stored, *existing});
        item.createdAt = stored->createdAt;
    } else {
        change.records.push_back({item.id, std::nullopt, records().size()});
    }
    if (auto icon = applyDraftIcon(item, stored); !icon)
        return setErrorMessage(icon.error().description);

    if (existing) {
        changeableRecords().replace(*existing, item);
        m_index.replaced(*existing);
        refreshAfterChangeAt(*existing);
    } else {
        changeableRecords().push_back(item);
        m_index.appended();
        refreshDerived();
    }
    m_selectedUuid = item.id;
    change.selectionOnFailure = item.id;
    change.selectionChanges = true;
    // The editor stays open until the record is stored, so a failure leaves the draft to retry.
    LicenseFiles dropped;
    if (stored)
        for (const LicenseFile &file : stored->files)
            if (!item.files.contains(file))
                dropped.append(file);
    change.afterStored = [this, id = item.id, dropped] {
        removeFiles(dropped);
        if (m_isShowingEditor && m_draft.id == id)
            setShowingEditor(false);
    };
    submit(std::move(change));
}

void LicenseStore::deleteItem(LicenseItem item)
{
    waitUntilPrepared();
    if (refuseChangeAfterFailedOpen())
        return;

    PendingChange change;
    for (std::size_t i = records().size(); i-- > 0;) {
        if (records().id(i) == item.id) {
            change.records.push_back({item.id, records()[i], i});
            changeableRecords().erase(i);
            m_index.erased(i);
        }
    }
    refreshDerived();
    if (m_selectedUuid == item.id)
        m_selectedUuid = m_filtered.empty() ? std::nullopt
                                          : std::optional<QUuid>(records().id(std::size_t(m_filtered.front())));
    change.selectionOnFailure = item.id;
    change.selectionChanges = true;
    change.afterStored = [this, icon = item.iconFilename, files = item.files] {
        if (auto removed = m_iconStorage.removeIcon(icon); !removed)
            setErrorMessage(removed.error().description);
        removeFiles(files);
    };
    submit(std::move(change));
}

void LicenseStore::toggleFavorite(const QUuid &id)
{
    waitUntilPrepared();
    const auto position = positionOf(id);
    if (!position)
        return;
    if (refuseChangeAfterFailedOpen())
        return;

    PendingChange change;
    change.records.push_back({id, records()[*position], *position});
    change.selectionOnFailure = m_selectedUuid;
    LicenseRecords &list = changeableRecords();
    list.setFavorite(*position, !list.isFavorite(*position));
    refreshAfterChangeAt(*position);
    submit(std::move(change));
}

void LicenseStore::addItems(std::vector<LicenseItem> items, Finished finished)
{
    waitUntilPrepared();
    if (refuseChangeAfterFailedOpen())
        return report(finished, false);
    if (items.empty())
        return report(finished, true);
    PendingChange change;
    change.records.reserve(items.size());
    // The texts of all of them go into one arena.
    LicenseRecords &list = changeableRecords();
    for (std::size_t i = 0; i < items.size(); ++i) {
        change.records.push_back({items[i].id, std::nullopt, list.size() + i});
        m_index.appended();
    }
    list.append(items);
    reportTo(change, std::move(finished));
    refreshDerived();
    submit(std::move(change));
}

void LicenseStore::reportTo(PendingChange &change, Finished finished)
{
    if (!finished)
        return;
    change.afterStored = [finished] { finished(true); };
    change.afterFailed = [finished] { finished(false); };
}

void LicenseStore::restore(const VaultBackup::Contents &backup, RestoreMode mode, Finished finished)
{
    waitUntilPrepared();
    if (refuseChangeAfterFailedOpen())
        return report(finished, false);

    // The backup's records that change the vault, and where each goes.
    std::vector<const LicenseItem *> brought;
    for (const LicenseItem &item : backup.items) {
        const auto position = mode == RestoreMode::merge ? positionOf(item.id) : std::nullopt;
        if (!position || records().updatedAt(*position) < item.updatedAt)
            brought.push_back(&item);
    }
    for (const LicenseItem *item : brought) {
        for (const LicenseFile &file : item->files) {
            const auto sealed = backup.files.find(LicenseFileStore::storedName(file));
            if (sealed == backup.files.end())
                continue;
            if (auto written = m_fileStore.writeSealedData(file, sealed->second); !written) {
                setErrorMessage(written.error().description);
                return report(finished, false);
            }
        }
        if (!item->iconFilename)
            continue;
        const auto icon = backup.icons.find(*item->iconFilename);
        if (icon == backup.icons.end())
            continue;
        if (auto written = m_iconStorage.writeIconData(icon->first, icon->second); !written) {
            setErrorMessage(written.error().description);
            return report(finished, false);
        }
    }

    PendingChange change;
    change.replacesAll = mode == RestoreMode::replace;
    if (mode == RestoreMode::replace) {
        // Last first, so that undoing in reverse puts each back at its place.
        for (std::size_t i = records().size(); i-- > 0;)
            change.records.push_back({records().id(i), records()[i], i});
        changeableRecords().clear();
        m_index.reset(0);
    }
    for (const LicenseItem *item : brought) {
        if (const auto position = positionOf(item->id)) {
            change.records.push_back({item->id, records()[*position], *position});
            changeableRecords().replace(*position, *item);
            m_index.replaced(*position);
        } else {
            change.records.push_back({item->id, std::nullopt, records().size()});
            changeableRecords().push_back(*item);
            m_index.appended();
        }
    }
    // A replace of an empty vault by an empty backup still clears what others stored.
    if (change.records.empty() && !change.replacesAll)
        return report(finished, true);
    if (m_selectedUuid && !positionOf(*m_selectedUuid)) {
        change.selectionOnFailure = m_selectedUuid;
        change.selectionChanges = true;
        m_selectedUuid = records().empty() ? std::nullopt : std::optional<QUuid>(records().id(0));
    }
    reportTo(change, std::move(finished));
    refreshDerived();
    submit(std::move(change));
}

Result<void> LicenseStore::applyDraftIcon(LicenseItem &item, const LicenseItem *stored)
{
    if (stored && m_draft.removedIcon) {
        if (auto removed = m_iconStorage.removeIcon(stored->iconFilename); !removed)
            return removed.error();
        item.iconFilename.reset();
    } else if (m_draft.selectedIconURL) {
        // Imported before the old file goes: the chosen file may be that very file.
        auto imported = m_iconStorage.importIcon(*m_draft.selectedIconURL, item.id);
        if (!imported)
            return imported.error();
        if (stored && stored->iconFilename != imported.value())
            if (auto removed = m_iconStorage.removeIcon(stored->iconFilename); !removed)
                return removed.error();
        item.iconFilename = imported.value();
    }
    return {};
}

VaultBackup::Contents LicenseStore::backupContents() const
{
    VaultBackup::Contents contents;
    contents.items = items().values();
    contents.createdAt = m_environment.clock.now();
    for (const LicenseItem &item : contents.items) {
        if (item.iconFilename)
            if (auto data = m_iconStorage.iconData(*item.iconFilename))
                contents.icons.emplace(*item.iconFilename, std::move(*data));
        for (const LicenseFile &file : item.files)
            if (auto sealed = m_fileStore.sealedData(file))
                contents.files.emplace(LicenseFileStore::storedName(file), std::move(*sealed));
    }
    return contents;
}

Result<void> LicenseStore::addFileToDraft(const QString &path)
{
    waitUntilLoaded();
    qint64 taken = 0;
    for (std::size_t i = 0; i < records().size(); ++i)
        if (records().id(i) != m_draft.id)
            for (const Utf8File &file : records().view(i).files)
                taken += file.size;
    for (const LicenseFile &file : m_draft.files)
        taken += file.size;
    auto added = m_fileStore.add(path, m_draft.id, taken);
    if (!added)
        return added.error();
    m_draft.files.append(added.value());
    m_filesAddedToDraft.append(added.value());
    emit draftChanged();
    return {};
}

void LicenseStore::discardUnsavedDraftFiles()
{
    const auto position = positionOf(m_draft.id);
    const LicenseFiles stored = position ? records()[*position].files : LicenseFiles();
    LicenseFiles unsaved;
    for (const LicenseFile &file : std::exchange(m_filesAddedToDraft, {}))
        if (!stored.contains(file))
            unsaved.append(file);
    removeFiles(unsaved);
}

void LicenseStore::removeFiles(const LicenseFiles &files)
{
    for (const LicenseFile &file : files)
        if (auto removed = m_fileStore.remove(file); !removed)
            setErrorMessage(removed.error().description);
}

} // namespace vantorel

namespace vantorel {

void LicenseStore::beginEdit(const QString &id)
{
    if (const auto uuid = parseCanonicalUuid(id))
        if (const auto found = item(*uuid))
            beginEdit(*found);
}

void LicenseStore::deleteItem(const QString &id)
{
    if (const auto uuid = parseCanonicalUuid(id))
        if (const auto found = item(*uuid))
            deleteItem(*found);
}

void LicenseStore::toggleFavorite(const QString &id)
{
    if (const auto uuid = parseCanonicalUuid(id))
        toggleFavorite(*uuid);
}

QString LicenseStore::selectedId() const
{
    const auto id = selectedUuid();
    return id ? canonicalUuidText(*id) : QString();
}

void LicenseStore::setSelectedId(const QString &id)
{
    setSelectedUuid(id.isEmpty() ? std::nullopt : parseCanonicalUuid(id));
}

std::optional<LicenseItem> LicenseStore::item(const QUuid &id) const
{
    waitUntilLoaded();
    if (const auto position = positionOf(id))
        return records()[*position];
    return std::nullopt;
}

std::vector<int> LicenseStore::search(const QString &searchText)
{
    waitUntilLoaded();
    return m_index.filter(records(), m_sorted, searchText);
}

} // namespace vantorel
