#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace vantorel::fakes {

// A Wayland client's windows and keyboard focus, as its protocol trace tells them
// (WAYLAND_DEBUG=1 on its standard error): another Wayland client cannot see them, and
// xdotool sees only the compositor's own X window.
class WaylandTrace {
public:
    // Takes in more of the trace; a line cut short is kept for the next call.
    void add(const QByteArray &output)
    {
        m_pending += QString::fromUtf8(output);
        const qsizetype end = m_pending.lastIndexOf(QLatin1Char('\n'));
        if (end < 0)
            return;
        for (const QString &line : QStringView(m_pending).left(end).toString().split(QLatin1Char('\n')))
            read(line);
        m_pending.remove(0, end + 1);
    }

    // The titles of the client's windows, oldest first.
    QStringList titles() const
    {
        QStringList titles;
        for (const Window &window : m_windows)
            titles << window.title;
        return titles;
    }

    // Which of titles() holds the keyboard focus; -1 for none.
    int focusedIndex() const
    {
        for (std::size_t index = 0; index < m_windows.size(); ++index)
            if (!m_focus.isEmpty() && m_windows[index].surface == m_focus)
                return int(index);
        return -1;
    }

    // Whether the client offered a text marked as a secret for the clipboard.
    bool offeredSecret() const { return m_offeredSecret; }

private:
    struct Window {
        QString toplevel;
        QString surface;
        QString title;
    };

    void read(const QString &line)
    {
        static const QRegularExpression shellSurface(
            QStringLiteral(R"(get_xdg_surface\(new id (xdg_surface@\d+), (wl_surface@\d+)\))"));
        static const QRegularExpression toplevel(
            QStringLiteral(R"((xdg_surface@\d+)\.get_toplevel\(new id (xdg_toplevel@\d+)\))"));
        static const QRegularExpression title(QStringLiteral(R"re(-> (xdg_toplevel@\d+)\.set_title\("(.*)"\))re"));
        static const QRegularExpression destroyed(QStringLiteral(R"(-> (xdg_toplevel@\d+)\.destroy\(\))"));
        static const QRegularExpression enter(QStringLiteral(R"(wl_keyboard@\d+\.enter\(\d+, (wl_surface@\d+))"));
        static const QRegularExpression leave(QStringLiteral(R"(wl_keyboard@\d+\.leave\()"));
        QRegularExpressionMatch match;
        if ((match = shellSurface.match(line)).hasMatch()) {
            m_surfaces.insert(match.captured(1), match.captured(2));
        } else if ((match = toplevel.match(line)).hasMatch()) {
            m_toplevels.insert(match.captured(2), m_surfaces.value(match.captured(1)));
        } else if ((match = title.match(line)).hasMatch()) {
            // Only the toolkit's windows have titles; the clipboard's own never-shown surfaces
            // have none.
            for (Window &window : m_windows) {
                if (window.toplevel == match.captured(1)) {
                    window.title = match.captured(2);
                    return;
                }
            }
            m_windows.push_back({match.captured(1), m_toplevels.value(match.captured(1)), match.captured(2)});
        } else if ((match = destroyed.match(line)).hasMatch()) {
            std::erase_if(m_windows, [&](const Window &window) { return window.toplevel == match.captured(1); });
        } else if ((match = enter.match(line)).hasMatch()) {
            m_focus = match.captured(1);
        } else if (leave.match(line).hasMatch()) {
            m_focus.clear();
        } else if (line.contains(QLatin1String(".offer(\"x-kde-passwordManagerHint\")"))) {
            m_offeredSecret = true;
        }
    }

    QString m_pending;
    QHash<QString, QString> m_surfaces;
    QHash<QString, QString> m_toplevels;
    std::vector<Window> m_windows;
    QString m_focus;
    bool m_offeredSecret = false;
};

} // namespace vantorel::fakes
