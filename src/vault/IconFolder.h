#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantorel {

// The icon folder, reached from the application data folder without following a symbolic
// link: "Orrisgate" and "Icons" must be real folders, and every icon is written, removed and
// read by name inside the open folder. A link planted at an icon's name is never followed:
// a write replaces the link itself, a removal removes the link, a read finds no icon. Reads
// take regular files only and at most largestIcon bytes, so a FIFO, a device or a growing
// file there can neither block nor flood the reader.
class IconFolder {
public:
    static constexpr qint64 largestIcon = 32 * 1024 * 1024;

    // The folder "Orrisgate/<leaf>" below the data folder; `create` makes what is missing and
    // makes both folders private (0700). Without `create`, a missing folder is none.
    static Result<std::optional<IconFolder>> open(const QString &applicationDataPath, bool create,
                                                  const QString &leaf = QStringLiteral("Icons"));
    // The bytes of a file the user chose (links followed, as chosen), on the same terms as a read.
    static Result<QByteArray> readChosenFile(const QString &path);
    // The same with another bound and the text that refuses a larger file; a symbolic link is
    // not followed.
    static Result<QByteArray> readChosenFile(const QString &path, qint64 largest, const QString &tooLarge);

    IconFolder(IconFolder &&other) noexcept;
    IconFolder &operator=(IconFolder &&other) noexcept;
    IconFolder(const IconFolder &) = delete;
    IconFolder &operator=(const IconFolder &) = delete;
    ~IconFolder();

    // Puts a new 0600 file with the data in place of whatever has the name, in one rename:
    // a failure leaves the old entry.
    Result<void> write(const QString &name, const QByteArray &data) const;
    // Removes the named entry itself; one already gone is no error.
    Result<void> remove(const QString &name) const;
    // The named regular file's bytes; none for anything else or a file too large.
    std::optional<QByteArray> read(const QString &name) const;

private:
    IconFolder(int fd, QString path);

    int m_fd = -1;
    QString m_path;
};

} // namespace vantorel
