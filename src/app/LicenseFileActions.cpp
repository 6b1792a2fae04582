/*
 * Carries out the detail pane's Open and Save actions on a record's files. fileAt finds the file
 * from the record identity and row. withContents then asks the AuthenticationManager for consent
 * and, once it is given, reads the decrypted bytes from the store's file store, hands them to the
 * action and wipes them. Any failure becomes the store's error message.
 */
#include "LicenseFileActions.h"

#include "platform/SecretWipe.h"
#include "platform/linux/AtomicFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace vantorel {

LicenseFileActions::LicenseFileActions(LicenseStore &store, AuthenticationManager &authentication, QString runtimePath,
                                       QObject *parent)
    : QObject(parent), m_store(store), m_authentication(authentication), m_opened(std::move(runtimePath))
{
    // Only a change to locked clears the opened folder; unlocking leaves it alone.
    connect(&m_authentication, &AuthenticationManager::isUnlockedChanged, this, [this] {
        if (!m_authentication.isUnlocked())
            m_opened.clear();
    });
}

void LicenseFileActions::fail(const QString &description)
{
    m_store.setErrorMessage(description);
}

std::optional<LicenseFile> LicenseFileActions::fileAt(const QString &recordId, int row) const
{
    const auto id = parseCanonicalUuid(recordId);
    // An unparseable identity, an unknown record or a row outside 0..count-1 all give no file.
    const auto item = id ? m_store.item(*id) : std::nullopt;
    if (!item || row < 0 || row >= item->files.size())
        return std::nullopt;
    return item->files.at(row);
}

template <typename Use>
void LicenseFileActions::withContents(const QString &recordId, int row, Use use)
{
    const auto file = fileAt(recordId, row);
    if (!file)
        return;
    // The consent callback may run after this object is gone; the guard then makes it do nothing.
    QPointer<LicenseFileActions> self(this);
    // Dereferencing the parsed identity is sound here because fileAt has already found a file for
    // it.
    m_authentication.authorizeReveal([self, id = *parseCanonicalUuid(recordId), file = *file, use](bool allowed) {
        if (!self || !allowed)
            return;
        auto contents = self->m_store.fileStore().contents(file, id);
        if (!contents)
            return self->fail(contents.error().description);
        use(file, contents.value());
        // The bytes are wiped only after use returns, so use must not keep a reference to them.
        wipeSecret(contents.value());
    });
}

void LicenseFileActions::open(const QString &recordId, int row)
{
    withContents(recordId, row, [this](const LicenseFile &file, const QByteArray &data) {
        auto placed = m_opened.place(file.id, file.name, data);
        if (!placed)
            return fail(placed.error().description);
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(placed.value())))
            return fail(tr("No application could open \"%1\".").arg(file.name));
        emit opened(placed.value());
    });
}

void LicenseFileActions::saveTo(const QString &recordId, int row, const QUrl &target)
{
    const QString path = target.toLocalFile();
    // A target that is not a local file gives an empty path and returns before any consent is
    // asked.
    if (path.isEmpty())
        return;
    withContents(recordId, row, [this, path](const LicenseFile &, const QByteArray &data) {
        if (auto written = AtomicFile::write(path, data, 0600); !written)
            return fail(written.error().description);
        emit saved(path);
    });
}

QUrl LicenseFileActions::suggestedTarget(const QString &recordId, int row) const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const auto file = fileAt(recordId, row);
    if (!file)
        return QUrl::fromLocalFile(folder);
    // E.g. a file named "a/b.pdf" gives <Documents>/a_b.pdf.
    return QUrl::fromLocalFile(QDir(folder).filePath(OpenedFileFolder::plainFileName(file->name)));
}

} // namespace vantorel
