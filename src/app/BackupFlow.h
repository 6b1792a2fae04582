#pragma once

#include "TransferActivity.h"

#include "platform/Clock.h"
#include "vault/LicenseStore.h"
#include "vault/VaultBackup.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Writes an encrypted backup of the vault, sealed with a passphrase typed twice: each backup
// needs the owner's authentication, and one authentication lets one backup be written.
class BackupFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vault's transfer owns its backup.")
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    BackupFlow(TransferActivity &activity, LicenseStore &store, const Clock &clock, VaultBackup::KeyCost keyCost,
               QObject *parent = nullptr);

    static QStringList nameFilters() { return {tr("Vantorel backup (*.vtbackup)"), tr("All files (*)")}; }

    // Asks the owner's authentication; backupAuthorized() then lets one backup be written.
    Q_INVOKABLE void requestBackup();
    void backUpTo(const QUrl &file, QString passphrase);
    // The same from the dialog's two fields, which are cleared once the passphrase is taken.
    // Answers the problem, "" when taken.
    Q_INVOKABLE QString backUpFrom(const QUrl &file, QObject *field, QObject *againField);
    // A backup's suggested file name, such as "Vantorel Backup 2026-12-12.vtbackup".
    Q_INVOKABLE QString suggestedBackupName() const;

signals:
    void backupAuthorized();

private:
    TransferActivity &m_activity;
    LicenseStore &m_store;
    const Clock &m_clock;
    VaultBackup::KeyCost m_keyCost;
    bool m_granted = false;
};

} // namespace vantorel
