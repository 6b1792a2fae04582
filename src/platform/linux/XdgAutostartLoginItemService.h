#pragma once

#include "platform/LoginItemService.h"

#include <QString>

namespace vantorel {

// The login item as an XDG autostart entry, which GNOME, KDE, Xfce, LXQt and systemd's
// autostart generator all start at login.
class XdgAutostartLoginItemService final : public LoginItemService {
public:
    XdgAutostartLoginItemService(QString autostartFolder, QString executablePath);

    // $XDG_CONFIG_HOME/autostart, or ~/.config/autostart.
    static QString defaultAutostartFolder();
    // The running executable.
    static QString defaultExecutablePath();
    static inline const QString entryFileName = QStringLiteral("app.vantorel.Vantorel.desktop");

    LoginItemStatus status() const override;
    Result<void> registerItem() override;
    Result<void> unregisterItem() override;

    QString entryPath() const;
    // The Exec value that starts the program at this path, quoted and escaped for a desktop entry.
    static QString execValue(const QString &executablePath);
    // TEXT as a desktop entry's string value (TryExec's), its backslashes and controls escaped.
    static QString stringValue(const QString &text);

private:
    bool executableExists() const;
    QByteArray entryText() const;

    QString m_autostartFolder;
    QString m_executablePath;
};

} // namespace vantorel
