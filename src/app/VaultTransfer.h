#pragma once

#include "platform/BackgroundRunner.h"
#include "platform/Clock.h"
#include "services/AuthenticationManager.h"
#include "vault/CsvText.h"
#include "vault/LicenseImport.h"
#include "vault/LicenseStore.h"
#include "vault/VaultBackup.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace vantorel {

// The settings window's Data actions: import, export, encrypted backup and restore. Files
// are read, written, sealed and opened on a runner of their own so the window stays
// responsive (a backup's key takes a second to derive); every step needs the vault
// unlocked, and locking drops whatever a step was waiting with.
class VaultTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the vault's transfers.")
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged)
    Q_PROPERTY(QStringList mappingHeaders READ mappingHeaders NOTIFY mappingChanged)
    Q_PROPERTY(QVariantList mappingPreview READ mappingPreview NOTIFY mappingChanged)
    Q_PROPERTY(QVariantList proposedColumns READ proposedColumns NOTIFY mappingChanged)
    Q_PROPERTY(QVariantList columnChoices READ columnChoices CONSTANT)
    Q_PROPERTY(QString backupSummary READ backupSummary NOTIFY backupChanged)
    Q_PROPERTY(QString restoreChoiceText READ restoreChoiceText NOTIFY backupChanged)

public:
    struct Environment {
        LicenseStore &store;
        AuthenticationManager &authentication;
        const Clock &clock;
        BackgroundRunner &runner;
        VaultBackup::KeyCost keyCost = VaultBackup::KeyCost::moderate();
    };

    // Rows of a CSV shown while its columns are chosen.
    static constexpr int previewRowCount = 5;
    static inline const QString differentPassphrases = QStringLiteral("The two passphrases differ.");
    static inline const QString nameColumnNeeded = QStringLiteral("Choose the column that holds the names.");

    explicit VaultTransfer(Environment environment, QObject *parent = nullptr);

    bool isBusy() const { return !m_busyText.isEmpty(); }
    QString busyText() const { return m_busyText; }
    QStringList mappingHeaders() const;
    QVariantList mappingPreview() const;
    QVariantList proposedColumns() const;
    // Every field a column can go to, as {title, value}; "Leave out" first.
    QVariantList columnChoices() const;
    QString backupSummary() const;
    QString restoreChoiceText() const;

    // Reads a CSV, our JSON export or (handed on to the restore) a backup. A CSV with a
    // header nobody wrote asks for its columns first (mappingNeeded).
    Q_INVOKABLE void importFile(const QUrl &file);
    // The CSV waiting for its columns, imported with one column value per header.
    Q_INVOKABLE void importWithColumns(const QVariantList &columns);
    // What the chosen columns lack, such as "Choose the column that holds the names."; "" when none.
    Q_INVOKABLE static QString columnsProblem(const QVariantList &columns);

    // Asks the owner's authentication; exportAuthorized() then lets one export be written.
    Q_INVOKABLE void requestExport();
    // "csv" or "json"; written atomically, readable by the owner alone.
    Q_INVOKABLE void exportTo(const QUrl &file, const QString &format);
    // The format of an export: by the file's suffix where it names one, else by the chooser's
    // filter (0 CSV, 1 JSON).
    Q_INVOKABLE static QString exportFormat(const QUrl &file, int filterIndex);
    static inline const QStringList exportNameFilters = {QStringLiteral("CSV file (*.csv)"),
                                                         QStringLiteral("JSON file (*.json)")};
    static inline const QStringList backupNameFilters = {QStringLiteral("Vantorel backup (*.vtbackup)"),
                                                         QStringLiteral("All files (*)")};
    static inline const QStringList importNameFilters = {
        QStringLiteral("Licenses (*.csv *.json *.vtbackup *.CSV *.JSON)"), QStringLiteral("CSV file (*.csv *.CSV)"),
        QStringLiteral("JSON file (*.json *.JSON)"), QStringLiteral("Vantorel backup (*.vtbackup)"),
        QStringLiteral("All files (*)")};
    Q_PROPERTY(QStringList exportNameFilters READ exportFilters CONSTANT)
    Q_PROPERTY(QStringList backupNameFilters READ backupFilters CONSTANT)
    Q_PROPERTY(QStringList importNameFilters READ importFilters CONSTANT)
    QStringList exportFilters() const { return exportNameFilters; }
    QStringList backupFilters() const { return backupNameFilters; }
    QStringList importFilters() const { return importNameFilters; }

    // The renewal dates as a calendar file, without keys or notes, so no authentication:
    // renewalsExportAllowed() when a record has a renewal date, else a message that none has.
    Q_INVOKABLE void requestRenewalsExport();
    // Written atomically, readable by the owner alone; alarms at the reminder days ahead.
    Q_INVOKABLE void exportRenewalsTo(const QUrl &file);
    static inline const QStringList renewalsNameFilters = {QStringLiteral("iCalendar file (*.ics)"),
                                                           QStringLiteral("All files (*)")};
    Q_PROPERTY(QStringList renewalsNameFilters READ renewalsFilters CONSTANT)
    QStringList renewalsFilters() const { return renewalsNameFilters; }

    // Asks the owner's authentication; backupAuthorized() then lets one backup be written.
    Q_INVOKABLE void requestBackup();
    // What keeps the passphrase typed twice from being used; "" when nothing.
    static QString passphraseProblem(const QString &passphrase, const QString &again);
    void backUpTo(const QUrl &file, QString passphrase);
    // The same from the dialog's two fields, read here so the passphrase never becomes a
    // script value; they are cleared once it is taken. Answers the problem, "" when taken.
    Q_INVOKABLE QString backUpFrom(const QUrl &file, QObject *field, QObject *againField);

    // Opens a backup (backupOpened(), or passphraseRefused() with the reason), then restores it.
    void openBackup(const QUrl &file, QString passphrase);
    Q_INVOKABLE QString openBackupFrom(const QUrl &file, QObject *field);
    Q_INVOKABLE void restore(bool replace);
    // Forgets a CSV waiting for its columns, an opened backup and an unused authorization.
    Q_INVOKABLE void cancel();

    // Where the file choosers open: the user's Documents folder, else the home folder.
    Q_INVOKABLE static QUrl startFolder();
    // A backup's suggested file name, such as "Vantorel Backup 2026-12-12.vtbackup".
    Q_INVOKABLE QString suggestedBackupName() const;

signals:
    void busyChanged();
    void mappingChanged();
    void backupChanged();
    void mappingNeeded();
    // A backup was chosen to import: its passphrase is needed to restore it.
    void backupChosen(const QUrl &file);
    void exportAuthorized();
    void renewalsExportAllowed();
    void backupAuthorized();
    void backupOpened();
    void passphraseRefused(const QString &message);
    // A step ended: what the user reads about it.
    void finished(const QString &title, const QString &message);
    // The vault locked: every dialog of a transfer closes.
    void dropped();

private:
    // Runs work on the runner and done on the GUI thread, unless the vault locked meanwhile.
    void runInBackground(const QString &busyText, std::function<void()> work, std::function<void()> done);
    void setBusyText(const QString &text);
    void addImported(LicenseImport::Outcome outcome);
    void authorize(const QString &reason, bool &grant, void (VaultTransfer::*granted)());
    // The store's outcome of a change: the message on success, else the store's error, shown here.
    void reportChange(const QString &title, bool stored, const QString &message);
    void drop();

    Environment m_environment;
    std::uint64_t m_generation = 0;
    QString m_busyText;
    std::optional<CsvText::Table> m_table;
    std::vector<LicenseImport::Column> m_proposed;
    std::optional<VaultBackup::Contents> m_opened;
    bool m_exportGranted = false;
    bool m_backupGranted = false;
};

} // namespace vantorel
