/*
 * Registers the program to start at login by writing a desktop entry into an autostart folder,
 * reports whether that entry exists and is enabled, and deletes it on unregister. status() reads
 * the file back and scans it line by line for the main group and its Hidden and
 * X-GNOME-Autostart-enabled keys. registerItem() creates the folder, then writes the text from
 * entryText() through AtomicFile with mode 0600. The Exec and TryExec values pass through
 * execValue() and stringValue(), which quote and escape the executable path so a reader gets it
 * back unchanged. The folder and executable path are fixed at construction.
 */
#include "XdgAutostartLoginItemService.h"

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace vantorel {

namespace {

const QString desktopEntryGroup = QStringLiteral("Desktop Entry");

Error fileSystemError(int code, const QString &path)
{
    // Formats as "path: message", the message being the C library's text for the errno value, e.g.
    // ENOENT gives the path followed by the system's no-such-file text.
    return Error{QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)))};
}

// Reads a Boolean the way desktop environments do: "true"/"false", and the legacy "1"/"0".
std::optional<bool> booleanValue(const QString &value)
{
    if (value == QLatin1String("true") || value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("false") || value == QLatin1String("0"))
        return false;
    // Any other spelling, such as "yes" or "True", counts as absent, so the caller keeps its
    // current value for that key.
    return std::nullopt;
}

// Whether a desktop entry's text starts anything: it has the main group, and is neither
// Hidden nor switched off for GNOME.
bool entryIsEnabled(const QByteArray &text)
{
    bool hasMainGroup = false;
    bool inMainGroup = false;
    bool hidden = false;
    bool enabled = true;
    // A key counts only inside the [Desktop Entry] group; any later group turns inMainGroup off,
    // and if a key appears twice the last recognised value wins.
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // mid(1, size - 2) strips the brackets: "[Desktop Entry]" has 15 characters, giving
            // the 13 between them.
            inMainGroup = line.mid(1, line.size() - 2) == desktopEntryGroup;
            hasMainGroup = hasMainGroup || inMainGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without '=' are skipped rather than treated as a malformed file.
        if (!inMainGroup || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const std::optional<bool> value = booleanValue(line.mid(equals + 1).trimmed());
        // A value that is not a recognised Boolean leaves the earlier setting in place.
        if (!value)
            continue;
        if (key == QLatin1String("Hidden"))
            hidden = *value;
        else if (key == QLatin1String("X-GNOME-Autostart-enabled"))
            enabled = *value;
    }
    // A file with no main group at all, such as an empty one, reads as not enabled.
    return hasMainGroup && !hidden && enabled;
}

} // namespace

XdgAutostartLoginItemService::XdgAutostartLoginItemService(QString autostartFolder, QString executablePath)
    : m_autostartFolder(std::move(autostartFolder)), m_executablePath(std::move(executablePath))
{
}

QString XdgAutostartLoginItemService::defaultAutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString XdgAutostartLoginItemService::defaultExecutablePath()
{
    return QCoreApplication::applicationFilePath();
}

QString XdgAutostartLoginItemService::entryPath() const
{
    // Built whether or not the folder or file exists; callers handle absence themselves.
    return m_autostartFolder + QLatin1Char('/') + entryFileName;
}

LoginItemStatus XdgAutostartLoginItemService::status() const
{
    // The executable is checked before the entry, so an entry left behind for a removed program
    // still reads as NotFound.
    if (!executableExists())
        return LoginItemStatus::NotFound;
    QFile entry(entryPath());
    // An absent or unreadable file is treated the same as a disabled one.
    if (!entry.open(QIODevice::ReadOnly))
        return LoginItemStatus::NotRegistered;
    return entryIsEnabled(entry.readAll()) ? LoginItemStatus::Enabled : LoginItemStatus::NotRegistered;
}

Result<void> XdgAutostartLoginItemService::registerItem()
{
    // Refuses to point an entry at a path that is not a regular file, reporting it as ENOENT.
    if (!executableExists())
        return fileSystemError(ENOENT, m_executablePath);
    // The folder is created first, since the atomic write needs it to exist.
    if (auto made = AtomicFile::makeFolder(m_autostartFolder); !made)
        return Error{made.error().description};
    // Only the user's own session reads it, so it needs no wider mode than the project's files.
    if (auto written = AtomicFile::write(entryPath(), entryText(), 0600); !written)
        return Error{written.error().description};
    return {};
}

Result<void> XdgAutostartLoginItemService::unregisterItem()
{
    const QString path = entryPath();
    // unlink is called directly so that errno can be inspected; it is read on the next line,
    // before any other call can overwrite it.
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return {};
    const int code = errno;
    // No entry, or no autostart folder at all: nothing starts at login either way.
    if (code == ENOENT || code == ENOTDIR)
        return {};
    // Any other failure, such as a permission error, is reported with the path.
    return fileSystemError(code, path);
}

QString XdgAutostartLoginItemService::execValue(const QString &executablePath)
{
    // A path containing any of these is wrapped whole in double quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    static const QString escapedInQuotes = QStringLiteral("\"`$\\");

    QString argument;
    // E.g. /opt/My App/vantorel contains a space, so it becomes "/opt/My App/vantorel".
    const bool quote = std::any_of(executablePath.begin(), executablePath.end(),
                                   [](QChar c) { return reserved.contains(c); });
    for (const QChar c : executablePath) {
        // Inside quotes only the double quote, backtick, dollar and backslash get a backslash;
        // unquoted paths contain none of the reserved characters, so they need no escaping.
        if (quote && escapedInQuotes.contains(c))
            argument += QLatin1Char('\\');
        argument += c;
    }
    if (quote)
        argument = QLatin1Char('"') + argument + QLatin1Char('"');
    // A literal percent is doubled in both cases so readers do not take it for a field code, e.g.
    // 50% becomes 50%%.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));

    // Then the escapes of any string value, which readers undo before the quoting.
    return stringValue(argument);
}

QString XdgAutostartLoginItemService::stringValue(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        // Worked case: the path a"b is quoted to "a\"b", and this doubling turns it into "a\\"b"
        // in the file.
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

bool XdgAutostartLoginItemService::executableExists() const
{
    // An empty path fails at once; a directory or a missing file fails isFile().
    return !m_executablePath.isEmpty() && QFileInfo(m_executablePath).isFile();
}

QByteArray XdgAutostartLoginItemService::entryText() const
{
    // The background argument is appended as it stands, without passing through execValue(), while
    // TryExec gets only the string escapes and no quoting.
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=Vantorel"),
        QStringLiteral("Exec=") + execValue(m_executablePath) + QLatin1Char(' ') + backgroundArgument,
        // Once the program is removed, desktops skip the entry instead of failing at each login.
        QStringLiteral("TryExec=") + stringValue(m_executablePath),
        QStringLiteral("Icon=app.vantorel.Vantorel"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("X-GNOME-Autostart-enabled=true"),
        QStringLiteral("X-GNOME-Autostart-Delay=2"),
        QStringLiteral("X-KDE-autostart-after=panel"),
        QStringLiteral("X-LXQt-Need-Tray=true"),
    };
    // The lines are joined with newlines, a final newline is added so the file ends with one, and
    // the text is encoded as UTF-8.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace vantorel
