#pragma once

#include "TransferActivity.h"

#include "platform/Clock.h"
#include "vault/CsvText.h"
#include "vault/LicenseImport.h"
#include "vault/LicenseStore.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace vantorel {

// Imports a chosen file: a CSV, our JSON export, another password manager's export, or
// (handed on to the restore) a backup. A CSV with a header nobody wrote waits for the user
// to map its columns to fields first, each proposed as a licence detail.
class ImportFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vault's transfer owns its import.")
    Q_PROPERTY(QStringList mappingHeaders READ mappingHeaders NOTIFY mappingChanged)
    Q_PROPERTY(QVariantList mappingPreview READ mappingPreview NOTIFY mappingChanged)
    Q_PROPERTY(QVariantList proposedColumns READ proposedColumns NOTIFY mappingChanged)
    Q_PROPERTY(QVariantList columnChoices READ columnChoices CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    // Rows of a CSV shown while its columns are chosen.
    static constexpr int previewRowCount = 5;
    // "Choose the column that holds the names.", in the user's language.
    static QString nameColumnNeeded();

    ImportFlow(TransferActivity &activity, LicenseStore &store, const Clock &clock, QObject *parent = nullptr);

    QStringList mappingHeaders() const;
    QVariantList mappingPreview() const;
    QVariantList proposedColumns() const;
    // Every field a column can go to, as {title, value}; "Leave out" first.
    QVariantList columnChoices() const;
    // The file chooser's filters, every kind read at once first.
    static QStringList nameFilters();

    // Reads the file in the background; a CSV with unknown headers asks for its columns
    // (mappingNeeded), a backup is handed on (backupChosen).
    Q_INVOKABLE void importFile(const QUrl &file);
    // The CSV waiting for its columns, imported with one column value per header.
    Q_INVOKABLE void importWithColumns(const QVariantList &columns);
    // What the chosen columns lack, such as "Choose the column that holds the names."; "" when none.
    Q_INVOKABLE static QString columnsProblem(const QVariantList &columns);

signals:
    void mappingChanged();
    void mappingNeeded();
    // A backup was chosen to import: its passphrase is needed to restore it.
    void backupChosen(const QUrl &file);

private:
    void addImported(LicenseImport::Outcome outcome);
    void forget();

    TransferActivity &m_activity;
    LicenseStore &m_store;
    const Clock &m_clock;
    std::optional<CsvText::Table> m_table;
    std::vector<LicenseImport::Column> m_proposed;
};

} // namespace vantorel
