#pragma once

#include "platform/Pasteboard.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QClipboard;
class QMimeData;

namespace vantorel {

class WaylandSelection;

// The system clipboard through QClipboard. Secrets carry the password-manager hint so that
// clipboard histories skip them; clearing also drops the primary selection when it is ours.
// On Wayland a secret of ours is wiped, not only unset, when cleared and when we go.
class QClipboardPasteboard final : public QObject, public Pasteboard {
    Q_OBJECT
public:
    // Uses the application's clipboard when none is given.
    explicit QClipboardPasteboard(QClipboard *clipboard = nullptr, QObject *parent = nullptr);
    ~QClipboardPasteboard() override;

    void clear() override;
    void setString(const QString &text) override;
    // Puts UTF-8 text on the clipboard as one buffer that every text format shares with the
    // caller's, so no other copy of a secret is made to serve it.
    void setSecret(const QByteArray &utf8);
    std::optional<QString> string() const override;
    // Rises by one on each own write or clear, and on each change by anyone else.
    std::int64_t changeCount() const override;
    void clearOwnSelection() override;
    std::int64_t selectionChangeCount() const override;

    static inline const QString passwordManagerHintFormat = QStringLiteral("x-kde-passwordManagerHint");

signals:
    // Text selected in one of our windows has become the primary selection.
    void ownSelectionTaken();

private:
    void onDataChanged();
    void onSelectionChanged();
    template <typename Write>
    void writeOwn(Write write);
    // Whether what we wrote last is still the clipboard's.
    bool holdsOwnWrite() const;

    QClipboard *m_clipboard;
    QPointer<QMimeData> m_written;
    // Only on Wayland, where clearing takes more than the toolkit's clipboard does.
    std::unique_ptr<WaylandSelection> m_wayland;
    bool m_wipePending = false;
    std::int64_t m_changeCount = 0;
    std::int64_t m_selectionChangeCount = 0;
    bool m_writing = false;
};

} // namespace vantorel
