#include "QClipboardPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vantorel {

QClipboardPasteboard::QClipboardPasteboard(QClipboard *clipboard, QObject *parent)
    : QObject(parent), m_clipboard(clipboard ? clipboard : QGuiApplication::clipboard())
{
    connect(m_clipboard, &QClipboard::dataChanged, this, &QClipboardPasteboard::onDataChanged);
    connect(m_clipboard, &QClipboard::selectionChanged, this, &QClipboardPasteboard::onSelectionChanged);
}

void QClipboardPasteboard::clear()
{
    writeOwn([this] {
        m_written.clear();
        m_clipboard->clear(QClipboard::Clipboard);
        // A revealed key that the user selected sits in the primary selection too.
        if (m_clipboard->supportsSelection() && m_clipboard->ownsSelection())
            m_clipboard->clear(QClipboard::Selection);
    });
}

void QClipboardPasteboard::clearOwnSelection()
{
    if (m_clipboard->supportsSelection() && m_clipboard->ownsSelection())
        m_clipboard->clear(QClipboard::Selection);
}

std::int64_t QClipboardPasteboard::selectionChangeCount() const
{
    return m_selectionChangeCount;
}

void QClipboardPasteboard::onSelectionChanged()
{
    ++m_selectionChangeCount;
    if (m_clipboard->ownsSelection() && m_clipboard->mimeData(QClipboard::Selection)
        && m_clipboard->mimeData(QClipboard::Selection)->hasText())
        emit ownSelectionTaken();
}

void QClipboardPasteboard::setString(const QString &text)
{
    setSecret(text.toUtf8());
}

void QClipboardPasteboard::setSecret(const QByteArray &utf8)
{
    auto *data = new QMimeData;
    // Stored as bytes, text/plain is served as it is instead of a fresh conversion per request.
    data->setData(QStringLiteral("text/plain"), utf8);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
    data->setData(passwordManagerHintFormat, QByteArrayLiteral("secret"));
    writeOwn([this, data] {
        m_written = data;
        m_clipboard->setMimeData(data, QClipboard::Clipboard);
    });
}

std::optional<QString> QClipboardPasteboard::string() const
{
    const QMimeData *data = m_clipboard->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

std::int64_t QClipboardPasteboard::changeCount() const
{
    return m_changeCount;
}

template <typename Write>
void QClipboardPasteboard::writeOwn(Write write)
{
    // Counted once here, whatever the platform reports while the write runs.
    m_writing = true;
    write();
    m_writing = false;
    ++m_changeCount;
}

void QClipboardPasteboard::onDataChanged()
{
    if (m_writing)
        return;
    // A late notice of our own write (the platform may report it after the fact) while our
    // data is still the clipboard's must not make that write look overwritten.
    if (m_written && m_clipboard->mimeData(QClipboard::Clipboard) == m_written.data())
        return;
    ++m_changeCount;
}

} // namespace vantorel
