/*
 * Drives an import through TransferActivity. importFile reads and classifies the file in the
 * background; on completion it hands a backup on, imports a JSON or other export at once, imports
 * a CSV whose headers are all recognised, or keeps the CSV and its proposed columns for the
 * mapping dialog. importWithColumns finishes that kept CSV with the user's choices. Every path
 * that yields records ends in addImported, which stores them asynchronously and reports through
 * the activity; a cancelled transfer clears the kept mapping.
 */
#include "ImportFlow.h"

#include "TransferFile.h"

#include "vault/LicenseImportFormats.h"
#include "vault/VaultBackup.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace vantorel {

namespace {

using Column = LicenseImport::Column;

// One entry of the mapping dialog's choice list; the title is an untranslated source string.
struct ColumnChoice {
    Column column;
    const char *title;
};

// The titles are translated when offered.
constexpr ColumnChoice columnTitles[] = {
    {Column::ignored, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Leave out")},
    {Column::detail, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Keep as a detail")},
    {Column::name, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Name")},
    {Column::company, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Company")},
    {Column::email, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Email")},
    {Column::licenseKey, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "License key")},
    {Column::purchaseDate, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Purchase date")},
    {Column::renewalDate, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Renewal date")},
    {Column::website, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Website")},
    {Column::notes, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Notes")},
    {Column::tags, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Tags")},
    {Column::group, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Group (as a tag)")},
    {Column::favorite, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Favorite")},
    {Column::id, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Record ID")},
    {Column::createdAt, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Date created")},
    {Column::updatedAt, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Date modified")},
    {Column::fieldLines, QT_TRANSLATE_NOOP("vantorel::ImportFlow", "Fields, one \"name: value\" a line")},
};

// Reads a dialog value back as a Column: it must convert to an int that some entry of columnTitles
// carries; text that is not a number, or a number no entry has, gives nullopt.
std::optional<Column> columnOf(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    for (const ColumnChoice &choice : columnTitles)
        if (ok && int(choice.column) == number)
            return choice.column;
    return std::nullopt;
}

} // namespace

ImportFlow::ImportFlow(TransferActivity &activity, LicenseStore &store, const Clock &clock, QObject *parent)
    : QObject(parent), m_activity(activity), m_store(store), m_clock(clock)
{
    connect(&m_activity, &TransferActivity::cancelled, this, &ImportFlow::forget);
}

QStringList ImportFlow::mappingHeaders() const
{
    return m_table ? m_table->headers : QStringList();
}

QVariantList ImportFlow::mappingPreview() const
{
    QVariantList rows;
    if (!m_table)
        return rows;
    for (const CsvText::Row &row : m_table->rows) {
        // Stops at previewRowCount rows, so a shorter table shows all of its rows.
        if (rows.size() == previewRowCount)
            break;
        rows.append(QVariant(row.fields));
    }
    return rows;
}

QVariantList ImportFlow::proposedColumns() const
{
    QVariantList columns;
    for (Column column : m_proposed)
        columns.append(int(column));
    return columns;
}

QVariantList ImportFlow::columnChoices() const
{
    // Each title is translated here, when it is offered, in the order of columnTitles.
    QVariantList choices;
    for (const ColumnChoice &choice : columnTitles)
        choices.append(QVariantMap{{QStringLiteral("title"), tr(choice.title)},
                                   {QStringLiteral("value"), int(choice.column)}});
    return choices;
}

void ImportFlow::importFile(const QUrl &file)
{
    if (!m_activity.canBegin())
        return;
    m_activity.cancel();
    // The background step's results, shared with the finishing step; bytes and table start as
    // successful empty values and kind starts as CSV.
    struct Read {
        enum class Kind { csv, json, otherExport, backup } kind = Kind::csv;
        Result<QByteArray> bytes{QByteArray()};
        Result<CsvText::Table> table{CsvText::Table()};
    };
    auto read = std::make_shared<Read>();
    const QString path = file.toLocalFile();
    m_activity.run(
        tr("Reading the file…"),
        [read, path] {
            // Background step: reads the file within TransferFile's bound, then tests for a
            // backup, then our JSON, then another manager's export, and parses as CSV only when
            // none of them claims the bytes.
            read->bytes = TransferFile::readBounded(path);
            if (!read->bytes)
                return;
            const QByteArray &bytes = read->bytes.value();
            if (VaultBackup::startsLikeBackup(bytes))
                read->kind = Read::Kind::backup;
            else if (LicenseImport::isOwnJson(bytes))
                read->kind = Read::Kind::json;
            else if (LicenseImport::isOtherExport(bytes))
                read->kind = Read::Kind::otherExport;
            else
                read->table = CsvText::read(bytes);
        },
        [this, read, file] {
            // Finishing step: a read failure ends the run with its description.
            if (!read->bytes)
                return m_activity.finish(tr("Import Failed"), read->bytes.error().description);
            switch (read->kind) {
            case Read::Kind::backup:
                return emit backupChosen(file);
            case Read::Kind::json: {
                auto outcome = LicenseImport::fromJson(read->bytes.value(), m_store.items().values(), m_clock);
                if (!outcome)
                    return m_activity.finish(tr("Import Failed"), outcome.error().description);
                return addImported(std::move(outcome).value());
            }
            case Read::Kind::otherExport: {
                auto outcome = *LicenseImport::fromOtherExport(read->bytes.value(), m_store.items().values(), m_clock);
                if (!outcome)
                    return m_activity.finish(tr("Import Failed"), outcome.error().description);
                return addImported(std::move(outcome).value());
            }
            case Read::Kind::csv:
                break;
            }
            if (!read->table)
                return m_activity.finish(tr("Import Failed"), read->table.error().description);
            CsvText::Table &table = read->table.value();
            // A header columnsOf does not recognise makes the import wait for mapping, and it is
            // proposed as a detail column; with three headers of which only the second is unknown,
            // the proposal is the first's column, detail, the third's column.
            bool known = true;
            m_proposed.clear();
            for (const auto &column : LicenseImport::columnsOf(table.headers)) {
                known = known && column.has_value();
                m_proposed.push_back(column.value_or(Column::detail));
            }
            if (known)
                return addImported(LicenseImport::fromTable(table, m_proposed, m_store.items().values(), m_clock));
            // The table is kept for importWithColumns and the mapping properties; mappingChanged
            // comes before mappingNeeded, so the dialog reads the new headers when it opens.
            m_table = std::move(table);
            emit mappingChanged();
            emit mappingNeeded();
        });
}

QString ImportFlow::nameColumnNeeded()
{
    return tr("Choose the column that holds the names.");
}

QStringList ImportFlow::nameFilters()
{
    return {tr("Licenses (*.csv *.json *.xml *.1pux *.vtbackup *.CSV *.JSON *.XML *.1PUX)"),
            tr("CSV file (*.csv *.CSV)"),
            tr("JSON file (*.json *.JSON)"),
            tr("KeePass XML (*.xml *.XML)"),
            tr("1Password export (*.1pux *.1PUX)"),
            tr("Vantorel backup (*.vtbackup)"),
            tr("All files (*)")};
}

QString ImportFlow::columnsProblem(const QVariantList &columns)
{
    // Valid only when some value maps to the name column; an empty list therefore reports the
    // missing name column.
    const bool named = std::any_of(columns.cbegin(), columns.cend(),
                                   [](const QVariant &value) { return columnOf(value) == Column::name; });
    return named ? QString() : nameColumnNeeded();
}

void ImportFlow::importWithColumns(const QVariantList &columns)
{
    // Needs a kept table, an unlocked vault and a name column; otherwise nothing happens.
    if (!m_table || !m_activity.isUnlocked() || !columnsProblem(columns).isEmpty())
        return;
    std::vector<Column> chosen;
    // One Column per header: a value past the list's end, or one that is not a known column,
    // becomes ignored, so three headers with a one-value list import only the first column.
    for (qsizetype i = 0; i < m_table->headers.size(); ++i)
        chosen.push_back(i < columns.size() ? columnOf(columns[i]).value_or(Column::ignored) : Column::ignored);
    // The table is moved out before cancel(), so it outlives forget(), which the activity's
    // cancelled signal runs.
    const CsvText::Table table = std::move(*m_table);
    m_activity.cancel();
    addImported(LicenseImport::fromTable(table, chosen, m_store.items().values(), m_clock));
}

void ImportFlow::addImported(LicenseImport::Outcome outcome)
{
    const QString message = outcome.message();
    // An outcome with no records still reports its message, without touching the store.
    if (outcome.items.empty())
        return m_activity.finish(tr("Import"), message);
    // addItems reports back later; the QPointer skips the report when this flow is gone by then.
    QPointer<ImportFlow> self(this);
    m_store.addItems(std::move(outcome.items), [self, message](bool stored) {
        if (self)
            self->m_activity.finishChange(self->m_store, tr("Import"), stored, message);
    });
}

void ImportFlow::forget()
{
    // mappingChanged is emitted only when a table or proposal was actually cleared.
    const bool mapping = m_table.has_value() || !m_proposed.empty();
    m_table.reset();
    m_proposed.clear();
    if (mapping)
        emit mappingChanged();
}

} // namespace vantorel
