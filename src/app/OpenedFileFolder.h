#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUuid>

#include <memory>

class QTemporaryDir;

namespace vantorel {

// Where files kept with licences are decrypted to when the user opens one, for the
// desktop's application to read: a private folder (0700) in the session's runtime folder
// ($XDG_RUNTIME_DIR, memory that the session ends with), one folder per file and the file
// in it under its own name (0600). Everything goes when clear() is called (the vault
// locked) and when the object goes (the application ends).
class OpenedFileFolder {
    Q_DECLARE_TR_FUNCTIONS(OpenedFileFolder)

public:
    // runtimePath: the session's runtime folder; empty for Qt's (which honours XDG_RUNTIME_DIR).
    explicit OpenedFileFolder(QString runtimePath = {});
    ~OpenedFileFolder();
    OpenedFileFolder(const OpenedFileFolder &) = delete;
    OpenedFileFolder &operator=(const OpenedFileFolder &) = delete;

    // Writes the bytes as the file named `name` (made a plain file name) and answers its path.
    Result<QString> place(const QUuid &fileId, const QString &name, const QByteArray &data);
    void clear();
    // Empty until a file is placed.
    QString path() const;

    // The name with whatever would leave its folder taken out; "file" when nothing is left.
    static QString plainFileName(const QString &name);

private:
    QString m_runtimePath;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace vantorel
