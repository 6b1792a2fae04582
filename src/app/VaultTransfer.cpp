#include "VaultTransfer.h"

#include "DateText.h"

#include "platform/SecretWipe.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/RegularFile.h"
#include "vault/CountedText.h"
#include "vault/LicenseExport.h"
#include "vault/RenewalCalendar.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace vantorel {

namespace {

using Column = LicenseImport::Column;

struct ColumnChoice {
    Column column;
    const char *title;
};

constexpr ColumnChoice columnTitles[] = {
    {Column::ignored, "Leave out"},
    {Column::name, "Name"},
    {Column::company, "Company"},
    {Column::email, "Email"},
    {Column::licenseKey, "License key"},
    {Column::purchaseDate, "Purchase date"},
    {Column::renewalDate, "Renewal date"},
    {Column::website, "Website"},
    {Column::notes, "Notes"},
    {Column::tags, "Tags"},
    {Column::group, "Group (as a tag)"},
    {Column::favorite, "Favorite"},
    {Column::id, "Record ID"},
    {Column::createdAt, "Date created"},
    {Column::updatedAt, "Date modified"},
};

std::optional<Column> columnOf(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    for (const ColumnChoice &choice : columnTitles)
        if (ok && int(choice.column) == number)
            return choice.column;
    return std::nullopt;
}

QString licensesText(std::size_t count)
{
    return countedText(qint64(count), QStringLiteral("license"));
}

bool isBackup(const QByteArray &bytes)
{
    return bytes.startsWith("VTBK");
}

// The file's bytes, read up to the bound of what it holds: a backup's, or an import's.
Result<QByteArray> readBounded(const QString &path)
{
    auto file = RegularFile::open(path);
    if (!file)
        return Error{file.error().description};
    const qint64 bound = isBackup(file.value().head(4)) ? VaultBackup::maximumFileBytes : LicenseImport::maximumFileBytes;
    auto bytes = file.value().readAll(bound);
    if (!bytes)
        return Error{bytes.error().description};
    return std::move(bytes).value();
}

QString fieldText(QObject *field)
{
    return field ? field->property("text").toString() : QString();
}

// Drops the field's own reference to its text, so that ours is the last one to wipe.
void clearField(QObject *field)
{
    if (field)
        QMetaObject::invokeMethod(field, "clear");
}

} // namespace

VaultTransfer::VaultTransfer(Environment environment, QObject *parent)
    : QObject(parent), m_environment(environment)
{
    connect(&m_environment.authentication, &AuthenticationManager::isUnlockedChanged, this, [this] {
        if (!m_environment.authentication.isUnlocked())
            drop();
    });
    // The restore choice counts the vault's records as they are now.
    connect(&m_environment.store, &LicenseStore::itemsChanged, this, [this] {
        if (m_opened)
            emit backupChanged();
    });
}

QStringList VaultTransfer::mappingHeaders() const
{
    return m_table ? m_table->headers : QStringList();
}

QVariantList VaultTransfer::mappingPreview() const
{
    QVariantList rows;
    if (!m_table)
        return rows;
    for (const CsvText::Row &row : m_table->rows) {
        if (rows.size() == previewRowCount)
            break;
        rows.append(QVariant(row.fields));
    }
    return rows;
}

QVariantList VaultTransfer::proposedColumns() const
{
    QVariantList columns;
    for (Column column : m_proposed)
        columns.append(int(column));
    return columns;
}

QVariantList VaultTransfer::columnChoices() const
{
    QVariantList choices;
    for (const ColumnChoice &choice : columnTitles)
        choices.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(choice.title)},
                                   {QStringLiteral("value"), int(choice.column)}});
    return choices;
}

QString VaultTransfer::backupSummary() const
{
    if (!m_opened)
        return {};
    return QStringLiteral("This backup from %1 holds %2.")
        .arg(DateText::abbreviatedDateTime(m_opened->createdAt), licensesText(m_opened->items.size()));
}

QString VaultTransfer::restoreChoiceText() const
{
    if (!m_opened)
        return {};
    return QStringLiteral("Merge adds the licenses the vault lacks and keeps the later version of each one in both. "
                          "Replace puts the backup's %1 in place of the vault's %2.")
        .arg(licensesText(m_opened->items.size()), licensesText(m_environment.store.items().size()));
}

void VaultTransfer::runInBackground(const QString &busyText, std::function<void()> work, std::function<void()> done)
{
    setBusyText(busyText);
    QPointer<VaultTransfer> self(this);
    m_environment.runner.post(std::move(work), [self, generation = m_generation, done = std::move(done)] {
        if (!self || self->m_generation != generation)
            return;
        self->setBusyText(QString());
        done();
    });
}

void VaultTransfer::setBusyText(const QString &text)
{
    if (m_busyText == text)
        return;
    m_busyText = text;
    emit busyChanged();
}

void VaultTransfer::importFile(const QUrl &file)
{
    if (!m_environment.authentication.isUnlocked() || isBusy())
        return;
    cancel();
    struct Read {
        enum class Kind { csv, json, backup } kind = Kind::csv;
        Result<QByteArray> bytes{QByteArray()};
        Result<CsvText::Table> table{CsvText::Table()};
    };
    auto read = std::make_shared<Read>();
    const QString path = file.toLocalFile();
    runInBackground(
        QStringLiteral("Reading the file…"),
        [read, path] {
            read->bytes = readBounded(path);
            if (!read->bytes)
                return;
            const QByteArray &bytes = read->bytes.value();
            if (isBackup(bytes))
                read->kind = Read::Kind::backup;
            else if (bytes.trimmed().startsWith('['))
                read->kind = Read::Kind::json;
            else
                read->table = CsvText::read(bytes);
        },
        [this, read, file] {
            if (!read->bytes)
                return emit finished(QStringLiteral("Import Failed"), read->bytes.error().description);
            switch (read->kind) {
            case Read::Kind::backup:
                return emit backupChosen(file);
            case Read::Kind::json: {
                auto outcome = LicenseImport::fromJson(read->bytes.value(), m_environment.store.items());
                if (!outcome)
                    return emit finished(QStringLiteral("Import Failed"), outcome.error().description);
                return addImported(std::move(outcome).value());
            }
            case Read::Kind::csv:
                break;
            }
            if (!read->table)
                return emit finished(QStringLiteral("Import Failed"), read->table.error().description);
            CsvText::Table &table = read->table.value();
            bool known = true;
            m_proposed.clear();
            for (const auto &column : LicenseImport::columnsOf(table.headers)) {
                known = known && column.has_value();
                m_proposed.push_back(column.value_or(Column::ignored));
            }
            if (known)
                return addImported(LicenseImport::fromTable(table, m_proposed, m_environment.store.items(),
                                                            m_environment.clock));
            m_table = std::move(table);
            emit mappingChanged();
            emit mappingNeeded();
        });
}

QString VaultTransfer::columnsProblem(const QVariantList &columns)
{
    const bool named = std::any_of(columns.cbegin(), columns.cend(),
                                   [](const QVariant &value) { return columnOf(value) == Column::name; });
    return named ? QString() : nameColumnNeeded;
}

void VaultTransfer::importWithColumns(const QVariantList &columns)
{
    if (!m_table || !m_environment.authentication.isUnlocked() || !columnsProblem(columns).isEmpty())
        return;
    std::vector<Column> chosen;
    for (qsizetype i = 0; i < m_table->headers.size(); ++i)
        chosen.push_back(i < columns.size() ? columnOf(columns[i]).value_or(Column::ignored) : Column::ignored);
    const CsvText::Table table = std::move(*m_table);
    cancel();
    addImported(LicenseImport::fromTable(table, chosen, m_environment.store.items(), m_environment.clock));
}

void VaultTransfer::addImported(LicenseImport::Outcome outcome)
{
    const QString message = outcome.message();
    if (outcome.items.empty())
        return emit finished(QStringLiteral("Import"), message);
    QPointer<VaultTransfer> self(this);
    m_environment.store.addItems(std::move(outcome.items), [self, message](bool stored) {
        if (self)
            self->reportChange(QStringLiteral("Import"), stored, message);
    });
}

void VaultTransfer::reportChange(const QString &title, bool stored, const QString &message)
{
    if (stored)
        return emit finished(title, message);
    // Told here, where the user asked; the main window need not tell it again.
    const QString reason = m_environment.store.errorMessage().value_or(QString());
    m_environment.store.dismissErrorMessage();
    emit finished(title + QStringLiteral(" Failed"), reason);
}

void VaultTransfer::authorize(const QString &reason, bool &grant, void (VaultTransfer::*granted)())
{
    if (!m_environment.authentication.isUnlocked() || isBusy())
        return;
    cancel();
    QPointer<VaultTransfer> self(this);
    m_environment.authentication.authorizeOwner(
        reason, [self, generation = m_generation, &grant, granted](bool allowed) {
            if (!self || self->m_generation != generation || !self->m_environment.authentication.isUnlocked())
                return;
            if (!allowed) {
                // A cancelled prompt says nothing; one that could not be shown says why.
                if (const auto message = self->m_environment.authentication.errorMessage())
                    emit self->finished(QStringLiteral("Vantorel"), *message);
                return;
            }
            grant = true;
            emit (self->*granted)();
        });
}

void VaultTransfer::requestExport()
{
    authorize(AuthenticationManager::exportReason, m_exportGranted, &VaultTransfer::exportAuthorized);
}

void VaultTransfer::exportTo(const QUrl &file, const QString &format)
{
    if (!m_exportGranted || !m_environment.authentication.isUnlocked() || isBusy())
        return;
    m_exportGranted = false;
    const bool json = format == u"json";
    auto items = std::make_shared<std::vector<LicenseItem>>(m_environment.store.sortedItems());
    auto written = std::make_shared<Result<void, AtomicFile::Failure>>();
    const QString path = file.toLocalFile();
    runInBackground(
        QStringLiteral("Exporting…"),
        [items, written, path, json] {
            QByteArray data = json ? LicenseExport::toJson(*items) : LicenseExport::toCsv(*items);
            // Plain-text keys or not, only the owner may read the file.
            *written = AtomicFile::write(path, data, 0600);
            wipeSecret(data);
        },
        [this, items, written, path] {
            if (!*written)
                return emit finished(QStringLiteral("Export Failed"), written->error().description);
            emit finished(QStringLiteral("Export"),
                          QStringLiteral("Exported %1 to \"%2\". The file holds the keys in plain text: keep it "
                                         "somewhere safe, or delete it once it has served.")
                              .arg(licensesText(items->size()), QFileInfo(path).fileName()));
        });
}

void VaultTransfer::requestRenewalsExport()
{
    if (!m_environment.authentication.isUnlocked() || isBusy())
        return;
    if (RenewalCalendar::eventCount(m_environment.store.items()) == 0)
        return emit finished(QStringLiteral("No Renewal Dates"),
                             QStringLiteral("None of your licenses has a renewal date. Give a license one in its "
                                            "editor, then export the renewals."));
    emit renewalsExportAllowed();
}

void VaultTransfer::exportRenewalsTo(const QUrl &file)
{
    if (!m_environment.authentication.isUnlocked() || isBusy())
        return;
    // Only what the calendar shows leaves the vault: never a key or the notes.
    auto renewing = std::make_shared<std::vector<LicenseItem>>();
    for (const LicenseItem &item : m_environment.store.items()) {
        if (!item.renewalDate)
            continue;
        LicenseItem shown = item;
        shown.licenseKey.clear();
        shown.notes.clear();
        renewing->push_back(std::move(shown));
    }
    const int reminderDays = m_environment.store.renewalWindow().reminderDays;
    const Timestamp now = m_environment.clock.now();
    auto written = std::make_shared<Result<void, AtomicFile::Failure>>();
    const QString path = file.toLocalFile();
    runInBackground(
        QStringLiteral("Exporting…"),
        [renewing, written, path, reminderDays, now] {
            *written = AtomicFile::write(path, RenewalCalendar::write(*renewing, reminderDays, now), 0600);
        },
        [this, renewing, written, path] {
            if (!*written)
                return emit finished(QStringLiteral("Export Failed"), written->error().description);
            emit finished(QStringLiteral("Export Renewals"),
                          QStringLiteral("Exported %1 to \"%2\". Calendar applications import it as all-day "
                                         "events.")
                              .arg(countedText(RenewalCalendar::eventCount(*renewing), QStringLiteral("renewal date")),
                                   QFileInfo(path).fileName()));
        });
}

QString VaultTransfer::exportFormat(const QUrl &file, int filterIndex)
{
    const QString suffix = QFileInfo(file.toLocalFile()).suffix().toLower();
    if (suffix == u"json" || suffix == u"csv")
        return suffix;
    return filterIndex == 1 ? QStringLiteral("json") : QStringLiteral("csv");
}

void VaultTransfer::requestBackup()
{
    authorize(AuthenticationManager::backupReason, m_backupGranted, &VaultTransfer::backupAuthorized);
}

QString VaultTransfer::passphraseProblem(const QString &passphrase, const QString &again)
{
    if (passphrase.isEmpty())
        return QStringLiteral("Choose a passphrase.");
    if (passphrase != again)
        return differentPassphrases;
    return {};
}

QString VaultTransfer::backUpFrom(const QUrl &file, QObject *field, QObject *againField)
{
    QString passphrase = fieldText(field);
    QString again = fieldText(againField);
    const QString problem = passphraseProblem(passphrase, again);
    wipeSecret(again);
    if (!problem.isEmpty()) {
        wipeSecret(passphrase);
        return problem;
    }
    clearField(field);
    clearField(againField);
    backUpTo(file, std::move(passphrase));
    return {};
}

void VaultTransfer::backUpTo(const QUrl &file, QString passphrase)
{
    if (!m_backupGranted || !m_environment.authentication.isUnlocked() || isBusy()
        || !passphraseProblem(passphrase, passphrase).isEmpty()) {
        wipeSecret(passphrase);
        return;
    }
    m_backupGranted = false;
    struct Sealing {
        VaultBackup::Contents contents;
        QByteArray passphrase;
        std::optional<Result<QByteArray>> sealed;
        std::optional<Result<void, AtomicFile::Failure>> written;
    };
    auto sealing = std::make_shared<Sealing>();
    sealing->contents = m_environment.store.backupContents();
    sealing->passphrase = VaultBackup::passphraseBytes(passphrase);
    wipeSecret(passphrase);
    const QString path = file.toLocalFile();
    runInBackground(
        QStringLiteral("Encrypting the backup…"),
        [sealing, path, cost = m_environment.keyCost] {
            sealing->sealed = VaultBackup::seal(sealing->contents, sealing->passphrase, cost);
            wipeSecret(sealing->passphrase);
            sealing->contents = {};
            if (*sealing->sealed)
                sealing->written = AtomicFile::write(path, sealing->sealed->value(), 0600);
        },
        [this, sealing, path, count = sealing->contents.items.size()] {
            if (!*sealing->sealed)
                return emit finished(QStringLiteral("Back Up Failed"), sealing->sealed->error().description);
            if (!*sealing->written)
                return emit finished(QStringLiteral("Back Up Failed"), sealing->written->error().description);
            emit finished(QStringLiteral("Back Up"),
                          QStringLiteral("Backed up %1 to \"%2\". Keep the passphrase: the backup opens with it alone.")
                              .arg(licensesText(count), QFileInfo(path).fileName()));
        });
}

QString VaultTransfer::openBackupFrom(const QUrl &file, QObject *field)
{
    QString passphrase = fieldText(field);
    if (const QString problem = passphraseProblem(passphrase, passphrase); !problem.isEmpty())
        return problem;
    clearField(field);
    openBackup(file, std::move(passphrase));
    return {};
}

void VaultTransfer::openBackup(const QUrl &file, QString passphrase)
{
    if (!m_environment.authentication.isUnlocked() || isBusy()) {
        wipeSecret(passphrase);
        return;
    }
    cancel();
    struct Opening {
        QByteArray passphrase;
        std::optional<Result<VaultBackup::Contents>> opened;
    };
    auto opening = std::make_shared<Opening>();
    opening->passphrase = VaultBackup::passphraseBytes(passphrase);
    wipeSecret(passphrase);
    const QString path = file.toLocalFile();
    runInBackground(
        QStringLiteral("Opening the backup…"),
        [opening, path] {
            auto bytes = readBounded(path);
            if (!bytes)
                opening->opened.emplace(bytes.error());
            else
                opening->opened.emplace(VaultBackup::open(bytes.value(), opening->passphrase));
            wipeSecret(opening->passphrase);
        },
        [this, opening] {
            if (!*opening->opened)
                return emit passphraseRefused(opening->opened->error().description);
            m_opened = std::move(*opening->opened).value();
            // The choice names the vault's count, so the vault is read again when another
            // process wrote it since.
            QPointer<VaultTransfer> self(this);
            m_environment.store.refreshThen([self, generation = m_generation] {
                if (!self || self->m_generation != generation || !self->m_opened)
                    return;
                emit self->backupChanged();
                emit self->backupOpened();
            });
        });
}

void VaultTransfer::restore(bool replace)
{
    if (!m_opened || !m_environment.authentication.isUnlocked())
        return;
    const VaultBackup::Contents contents = std::move(*m_opened);
    cancel();
    QPointer<VaultTransfer> self(this);
    m_environment.store.restore(
        contents, replace ? LicenseStore::RestoreMode::replace : LicenseStore::RestoreMode::merge,
        [self, replace](bool stored) {
            if (!self)
                return;
            const QString held = licensesText(self->m_environment.store.items().size());
            self->reportChange(QStringLiteral("Restore"), stored,
                               replace ? QStringLiteral("The vault now holds the backup's %1.").arg(held)
                                       : QStringLiteral("The backup is merged: the vault holds %1.").arg(held));
        });
}

void VaultTransfer::cancel()
{
    const bool mapping = m_table.has_value() || !m_proposed.empty();
    const bool opened = m_opened.has_value();
    m_table.reset();
    m_proposed.clear();
    m_opened.reset();
    m_exportGranted = false;
    m_backupGranted = false;
    if (mapping)
        emit mappingChanged();
    if (opened)
        emit backupChanged();
}

void VaultTransfer::drop()
{
    ++m_generation;
    cancel();
    setBusyText(QString());
    emit dropped();
}

QUrl VaultTransfer::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
}

QString VaultTransfer::suggestedBackupName() const
{
    return QStringLiteral("Vantorel Backup %1.vtbackup")
        .arg(m_environment.clock.now().localDate().toString(Qt::ISODate));
}

} // namespace vantorel
