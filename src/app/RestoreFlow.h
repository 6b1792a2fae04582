#pragma once

#include "TransferActivity.h"

#include "vault/LicenseStore.h"
#include "vault/VaultBackup.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantorel {

// Opens an encrypted backup with its passphrase, then restores it into the vault by merge
// or by replace, as the user chooses.
class RestoreFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vault's transfer owns its restore.")
    Q_PROPERTY(QString backupSummary READ backupSummary NOTIFY backupChanged)
    Q_PROPERTY(QString restoreChoiceText READ restoreChoiceText NOTIFY backupChanged)

public:
    RestoreFlow(TransferActivity &activity, LicenseStore &store, QObject *parent = nullptr);

    QString backupSummary() const;
    QString restoreChoiceText() const;

    // Opens a backup (backupOpened(), or passphraseRefused() with the reason).
    void openBackup(const QUrl &file, QString passphrase);
    // The same from the dialog's field, which is cleared once the passphrase is taken.
    // Answers the problem, "" when taken.
    Q_INVOKABLE QString openBackupFrom(const QUrl &file, QObject *field);
    Q_INVOKABLE void restore(bool replace);

signals:
    void backupChanged();
    void backupOpened();
    void passphraseRefused(const QString &message);

private:
    void forget();

    TransferActivity &m_activity;
    LicenseStore &m_store;
    std::optional<VaultBackup::Contents> m_opened;
};

} // namespace vantorel
