/*
 * Keeps decrypted files in one temporary folder under the runtime path. The folder is made on the
 * first place and removed by clear or on destruction. Each file goes into a subfolder named by its
 * identity, so two files with the same name do not collide.
 */
#include "OpenedFileFolder.h"

#include "platform/linux/AtomicFile.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vantorel {

OpenedFileFolder::OpenedFileFolder(QString runtimePath) : m_runtimePath(std::move(runtimePath)) {}

OpenedFileFolder::~OpenedFileFolder() = default;

QString OpenedFileFolder::plainFileName(const QString &name)
{
    QString plain = name;
    plain.replace(QLatin1Char('/'), QLatin1Char('_')).remove(QChar(0));
    // E.g. "a/b" becomes "a_b", while "", "." and ".." become "file".
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QStringLiteral("file");
    return plain;
}

Result<QString> OpenedFileFolder::place(const QUuid &fileId, const QString &name, const QByteArray &data)
{
    // If making the folder fails, m_folder stays empty, so the next call tries again.
    if (!m_folder) {
        const QString runtime = m_runtimePath.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            : m_runtimePath;
        if (runtime.isEmpty())
            return Error{tr("There is no private folder to open the file from.")};
        // QTemporaryDir makes its folder 0700 and removes it with all it holds.
        auto folder = std::make_unique<QTemporaryDir>(QDir(runtime).filePath(QStringLiteral("vantorel-files-XXXXXX")));
        if (!folder->isValid())
            return Error{folder->errorString()};
        m_folder = std::move(folder);
    }
    const QString fileFolder = QDir(m_folder->path()).filePath(fileId.toString(QUuid::WithoutBraces));
    // The subfolder is made 0700 and the file inside it 0600.
    if (auto made = AtomicFile::makeFolder(fileFolder, 0700); !made)
        return Error{made.error().description};
    const QString path = QDir(fileFolder).filePath(plainFileName(name));
    if (auto written = AtomicFile::write(path, data, 0600); !written)
        return Error{written.error().description};
    return path;
}

void OpenedFileFolder::clear()
{
    // Dropping the QTemporaryDir removes the folder and all it holds; the next place makes a new
    // one.
    m_folder.reset();
}

QString OpenedFileFolder::path() const
{
    return m_folder ? m_folder->path() : QString();
}

} // namespace vantorel
