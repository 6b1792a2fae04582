/*
 * Opens an encrypted backup in the background, holds its contents, and restores them into the
 * store. openBackupFrom checks the dialog's passphrase, clears the field and hands over to
 * openBackup. openBackup turns the passphrase into bytes and wipes the string, then reads and
 * opens the file on the transfer runner. Back on the GUI thread it keeps the contents in m_opened
 * and re-reads the store before announcing backupOpened. restore consumes m_opened and reports
 * through finishChange, and every cancelled signal from the activity clears m_opened through
 * forget. Both texts are empty while no backup is held.
 */
#include "RestoreFlow.h"

#include "DateText.h"
#include "PassphraseField.h"
#include "TransferFile.h"

#include "platform/SecretWipe.h"

#include <QPointer>

#include <memory>

namespace vantorel {

RestoreFlow::RestoreFlow(TransferActivity &activity, LicenseStore &store, QObject *parent)
    : QObject(parent), m_activity(activity), m_store(store)
{
    connect(&m_activity, &TransferActivity::cancelled, this, &RestoreFlow::forget);
    // The restore choice counts the vault's records as they are now.
    connect(&m_store, &LicenseStore::itemsChanged, this, [this] {
        if (m_opened)
            emit backupChanged();
    });
}

QString RestoreFlow::backupSummary() const
{
    if (!m_opened)
        return {};
    //: %1 is the date and time the backup was made.
    return tr("This backup from %1 holds %Ln licenses.", nullptr, int(m_opened->items.size()))
        .arg(DateText::abbreviatedDateTime(m_opened->createdAt));
}

QString RestoreFlow::restoreChoiceText() const
{
    if (!m_opened)
        return {};
    //: %1 is the vault's count of licenses, as in "12 licenses".
    return tr("Merge adds the licenses the vault lacks and keeps the later version of each one in both. "
              "Replace puts the backup's %Ln licenses in place of the vault's %1.", nullptr, int(m_opened->items.size()))
        .arg(tr("%Ln licenses", nullptr, int(m_store.items().size())));
}

QString RestoreFlow::openBackupFrom(const QUrl &file, QObject *field)
{
    QString passphrase = PassphraseField::text(field);
    // The passphrase stands as its own confirmation, so only the passphrase's own checks can give
    // a problem; when one does, the field keeps its text.
    if (const QString problem = PassphraseField::problem(passphrase, passphrase); !problem.isEmpty())
        return problem;
    PassphraseField::clear(field);
    openBackup(file, std::move(passphrase));
    return {};
}

void RestoreFlow::openBackup(const QUrl &file, QString passphrase)
{
    // A request made while another step runs or the vault is locked is dropped, but the passphrase
    // is still wiped.
    if (!m_activity.canBegin()) {
        wipeSecret(passphrase);
        return;
    }
    // Through forget this drops any backup opened before, and other steps let go of what they wait
    // with, before this step starts.
    m_activity.cancel();
    struct Opening {
        QByteArray passphrase;
        std::optional<Result<VaultBackup::Contents, VaultBackup::OpenError>> opened;
    };
    // Shared by both callbacks: the work fills opened on the runner, and done reads it on the GUI
    // thread after the work has finished.
    auto opening = std::make_shared<Opening>();
    opening->passphrase = VaultBackup::passphraseBytes(passphrase);
    // From here only the byte copy holds the passphrase, and the work wipes that too once the file
    // is opened or has failed.
    wipeSecret(passphrase);
    const QString path = file.toLocalFile();
    m_activity.run(
        tr("Opening the backup…"),
        [opening, path] {
            auto bytes = TransferFile::readBounded(path);
            if (!bytes)
                opening->opened.emplace(VaultBackup::OpenError{bytes.error().description});
            else
                opening->opened.emplace(VaultBackup::open(bytes.value(), opening->passphrase));
            wipeSecret(opening->passphrase);
        },
        [this, opening] {
            // A failure, such as a refused passphrase, goes out as passphraseRefused with its
            // reason and keeps nothing.
            if (!*opening->opened)
                return emit passphraseRefused(opening->opened->error().description);
            m_opened = std::move(*opening->opened).value();
            // The choice names the vault's count, so the vault is read again when another
            // process wrote it since.
            QPointer<RestoreFlow> self(this);
            // If the vault locks before the refresh answers, drop raises the generation and both
            // signals are skipped; they are also skipped when forget cleared the backup meanwhile.
            m_store.refreshThen([self, generation = m_activity.generation()] {
                if (!self || self->m_activity.generation() != generation || !self->m_opened)
                    return;
                emit self->backupChanged();
                emit self->backupOpened();
            });
        });
}

void RestoreFlow::restore(bool replace)
{
    if (!m_opened || !m_activity.isUnlocked())
        return;
    // The contents are moved out before cancel, because cancel reaches forget, which resets
    // m_opened and emits backupChanged; the store still gets the contents.
    const VaultBackup::Contents contents = std::move(*m_opened);
    m_activity.cancel();
    QPointer<RestoreFlow> self(this);
    m_store.restore(contents, replace ? LicenseStore::RestoreMode::replace : LicenseStore::RestoreMode::merge,
                    [self, replace](bool stored) {
                        if (!self)
                            return;
                        // Read after the store applied the restore, so the message gives the
                        // vault's actual count in either mode.
                        const int held = int(self->m_store.items().size());
                        self->m_activity.finishChange(
                            self->m_store, tr("Restore"), stored,
                            replace ? tr("The vault now holds the backup's %Ln licenses.", nullptr, held)
                                    : tr("The backup is merged: the vault holds %Ln licenses.", nullptr, held));
                    });
}

void RestoreFlow::forget()
{
    // Without a held backup there is nothing to clear and no backupChanged to send.
    if (!m_opened)
        return;
    m_opened.reset();
    emit backupChanged();
}

} // namespace vantorel
