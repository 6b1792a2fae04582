#pragma once

#include "BackupFlow.h"
#include "ExportFlow.h"
#include "ImportFlow.h"
#include "RenewalsExportFlow.h"
#include "RestoreFlow.h"
#include "TransferActivity.h"

#include "platform/BackgroundRunner.h"
#include "platform/Clock.h"
#include "services/AuthenticationManager.h"
#include "vault/LicenseStore.h"
#include "vault/VaultBackup.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The settings window's Data actions: import, export, renewals export, encrypted backup and
// restore, each a flow of its own over the one activity they share (busy, one step at a
// time, dropped when the vault locks).
class VaultTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the vault's transfers.")
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged)
    Q_PROPERTY(vantorel::ImportFlow *fileImport READ fileImport CONSTANT)
    Q_PROPERTY(vantorel::ExportFlow *licenseExport READ licenseExport CONSTANT)
    Q_PROPERTY(vantorel::RenewalsExportFlow *renewalsExport READ renewalsExport CONSTANT)
    Q_PROPERTY(vantorel::BackupFlow *backup READ backup CONSTANT)
    Q_PROPERTY(vantorel::RestoreFlow *restore READ restore CONSTANT)

public:
    struct Environment {
        LicenseStore &store;
        AuthenticationManager &authentication;
        const Clock &clock;
        BackgroundRunner &runner;
        VaultBackup::KeyCost keyCost = VaultBackup::KeyCost::moderate();
    };

    explicit VaultTransfer(Environment environment, QObject *parent = nullptr);

    bool isBusy() const { return m_activity.isBusy(); }
    QString busyText() const { return m_activity.busyText(); }
    ImportFlow *fileImport() { return &m_import; }
    ExportFlow *licenseExport() { return &m_export; }
    RenewalsExportFlow *renewalsExport() { return &m_renewalsExport; }
    BackupFlow *backup() { return &m_backup; }
    RestoreFlow *restore() { return &m_restore; }

    // Forgets a CSV waiting for its columns, an opened backup and an unused authorization.
    Q_INVOKABLE void cancel() { m_activity.cancel(); }
    // Where the file choosers open: the user's Documents folder, else the home folder.
    Q_INVOKABLE static QUrl startFolder();

signals:
    void busyChanged();
    // A step ended: what the user reads about it.
    void finished(const QString &title, const QString &message);
    // The vault locked: every dialog of a transfer closes.
    void dropped();

private:
    TransferActivity m_activity;
    ImportFlow m_import;
    ExportFlow m_export;
    RenewalsExportFlow m_renewalsExport;
    BackupFlow m_backup;
    RestoreFlow m_restore;
};

} // namespace vantorel
