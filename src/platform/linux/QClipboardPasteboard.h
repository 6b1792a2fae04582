#pragma once

#include "platform/Pasteboard.h"

#include <QObject>
#include <QPointer>

class QClipboard;
class QMimeData;

namespace vantorel {

// The system clipboard through QClipboard. Secrets carry the password-manager hint so that
// clipboard histories skip them; clearing also drops the primary selection when it is ours.
class QClipboardPasteboard final : public QObject, public Pasteboard {
    Q_OBJECT
public:
    // Uses the application's clipboard when none is given.
    explicit QClipboardPasteboard(QClipboard *clipboard = nullptr, QObject *parent = nullptr);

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

    QClipboard *m_clipboard;
    QPointer<QMimeData> m_written;
    std::int64_t m_changeCount = 0;
    std::int64_t m_selectionChangeCount = 0;
    bool m_writing = false;
};

} // namespace vantorel
