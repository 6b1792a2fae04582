#include "QClipboardPasteboard.h"
#include "WaylandSelection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <utility>

namespace vantorel {

QClipboardPasteboard::QClipboardPasteboard(QClipboard *clipboard, QObject *parent)
    : QObject(parent), m_clipboard(clipboard ? clipboard : QGuiApplication::clipboard())
{
    connect(m_clipboard, &QClipboard::dataChanged, this, &QClipboardPasteboard::onDataChanged);
    connect(m_clipboard, &QClipboard::selectionChanged, this, &QClipboardPasteboard::onSelectionChanged);
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        m_wayland = std::make_unique<WaylandSelection>();
}

QClipboardPasteboard::~QClipboardPasteboard()
{
    // On X11 a secret leaves the clipboard with its owner; on Wayland the compositor's keeper
    // would put it back once we are gone.
    if (m_wayland && (m_wipePending || holdsOwnWrite()))
        m_wayland->wipe();
}

bool QClipboardPasteboard::holdsOwnWrite() const
{
    return m_written && m_clipboard->mimeData(QClipboard::Clipboard) == m_written.data();
}

void QClipboardPasteboard::clear()
{
    // Unsetting is no wipe on Wayland (see WaylandSelection): what we wrote is wiped there,
    // never another program's text. The wipe waits for the event loop, since a write that
    // follows at once (a copy clears first) would carry an older serial than the wipe's and
    // be refused.
    if (m_wayland && holdsOwnWrite() && !m_wipePending) {
        m_wipePending = true;
        QTimer::singleShot(0, this, [this] {
            if (std::exchange(m_wipePending, false))
                m_wayland->wipe();
        });
    }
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
        m_wipePending = false;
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
    if (holdsOwnWrite())
        return;
    ++m_changeCount;
}

} // namespace vantorel
