/*
 * Runs a passphrase-sealed backup as a single authorised operation. requestBackup asks
 * TransferActivity for authentication and sets m_granted when it succeeds; a cancellation clears
 * the grant, and each backUpTo call uses it up, so every backup written needs its own grant.
 * Sealing and the file write happen in the activity's work callback on a shared Sealing object,
 * and the finishing callback reports the outcome.
 */
#include "BackupFlow.h"

#include "PassphraseField.h"

#include "platform/SecretWipe.h"
#include "platform/linux/AtomicFile.h"

#include <QFileInfo>

#include <memory>
#include <optional>

namespace vantorel {

BackupFlow::BackupFlow(TransferActivity &activity, LicenseStore &store, const Clock &clock,
                       VaultBackup::KeyCost keyCost, QObject *parent)
    : QObject(parent), m_activity(activity), m_store(store), m_clock(clock), m_keyCost(keyCost)
{
    connect(&m_activity, &TransferActivity::cancelled, this, [this] { m_granted = false; });
}

void BackupFlow::requestBackup()
{
    m_activity.authorize(AuthenticationManager::backupReason(), [this] {
        m_granted = true;
        emit backupAuthorized();
    });
}

QString BackupFlow::backUpFrom(const QUrl &file, QObject *field, QObject *againField)
{
    QString passphrase = PassphraseField::text(field);
    QString again = PassphraseField::text(againField);
    const QString problem = PassphraseField::problem(passphrase, again);
    // The second copy is needed only for the comparison, so it is wiped before either return.
    wipeSecret(again);
    if (!problem.isEmpty()) {
        wipeSecret(passphrase);
        return problem;
    }
    PassphraseField::clear(field);
    PassphraseField::clear(againField);
    // Moving it, rather than copying it, leaves backUpTo holding the only remaining copy, and
    // backUpTo wipes it.
    backUpTo(file, std::move(passphrase));
    return {};
}

void BackupFlow::backUpTo(const QUrl &file, QString passphrase)
{
    // Calling problem(passphrase, passphrase) re-applies the single-field rules for callers that
    // do not go through backUpFrom. Every early return still wipes the passphrase.
    if (!m_granted || !m_activity.canBegin() || !PassphraseField::problem(passphrase, passphrase).isEmpty()) {
        wipeSecret(passphrase);
        return;
    }
    // The grant is used up before the work starts, so even a failed seal or write needs a new
    // authentication.
    m_granted = false;
    struct Sealing {
        VaultBackup::Contents contents;
        QByteArray passphrase;
        std::optional<Result<QByteArray>> sealed;
        std::optional<Result<void, AtomicFile::Failure>> written;
    };
    // Both callbacks share this object, so the contents, the passphrase bytes and the results live
    // on after this call returns.
    auto sealing = std::make_shared<Sealing>();
    sealing->contents = m_store.backupContents();
    sealing->passphrase = VaultBackup::passphraseBytes(passphrase);
    wipeSecret(passphrase);
    const QString path = file.toLocalFile();
    m_activity.run(
        tr("Encrypting the backup…"),
        [sealing, path, cost = m_keyCost] {
            sealing->sealed = VaultBackup::seal(sealing->contents, sealing->passphrase, cost);
            wipeSecret(sealing->passphrase);
            // The plain contents are dropped as soon as they are sealed, before the file is
            // written.
            sealing->contents = {};
            // written stays empty when sealing fails; the finishing callback checks sealed first,
            // so it never reads an empty written.
            if (*sealing->sealed)
                sealing->written = AtomicFile::write(path, sealing->sealed->value(), 0600);
        },
        [this, sealing, path, count = sealing->contents.items.size()] {
            if (!*sealing->sealed)
                return m_activity.finish(tr("Back Up Failed"), sealing->sealed->error().description);
            if (!*sealing->written)
                return m_activity.finish(tr("Back Up Failed"), sealing->written->error().description);
            m_activity.finish(
                tr("Back Up"),
                tr("Backed up %Ln licenses to \"%1\". Keep the passphrase: the backup opens with it alone.", nullptr,
                   int(count))
                    .arg(QFileInfo(path).fileName()));
        });
}

QString BackupFlow::suggestedBackupName() const
{
    return tr("Vantorel Backup %1.vtbackup", "a file name").arg(m_clock.now().localDate().toString(Qt::ISODate));
}

} // namespace vantorel
