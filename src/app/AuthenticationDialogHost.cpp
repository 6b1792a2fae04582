#include "AuthenticationDialogHost.h"

#include "QmlAuthenticationPrompt.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace vantorel {

AuthenticationDialogHost::AuthenticationDialogHost(QmlAuthenticationPrompt &prompt, WindowFactory createDialog,
                                                   ParentChooser chooseParent, QObject *parent)
    : QObject(parent)
    , m_prompt(prompt)
    , m_createDialog(std::move(createDialog))
    , m_chooseParent(std::move(chooseParent))
{
    connect(&m_prompt, &QmlAuthenticationPrompt::changed, this, &AuthenticationDialogHost::follow);
}

AuthenticationDialogHost::~AuthenticationDialogHost()
{
    delete m_dialog;
}

void AuthenticationDialogHost::follow()
{
    if (!m_prompt.isShown()) {
        if (m_dialog)
            m_dialog->hide();
        return;
    }
    if (m_dialog && m_dialog->isVisible())
        return;
    present();
}

void AuthenticationDialogHost::present()
{
    if (!m_dialog) {
        m_dialog = m_createDialog();
        if (!m_dialog)
            return;
    }
    QWindow *owner = m_chooseParent ? m_chooseParent() : nullptr;
    m_dialog->setTransientParent(owner);
    // The tray panel wears the desktop's colours; the other windows the chosen ones.
    m_dialog->setProperty("followsDesktop", owner && owner->flags().testFlag(Qt::Tool));

    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        m_dialog->setScreen(screen);
        m_dialog->setPosition(placement(m_dialog->size(), owner ? owner->geometry() : QRect(),
                                        screen->availableGeometry()));
    }
    m_dialog->show();
    bringForward();
}

void AuthenticationDialogHost::bringForward()
{
    if (!m_dialog || !m_dialog->isVisible())
        return;
    m_dialog->raise();
    m_dialog->requestActivate();
}

QPoint AuthenticationDialogHost::placement(QSize dialogSize, const QRect &parentGeometry, const QRect &screenArea)
{
    const QRect around = parentGeometry.isValid() ? parentGeometry : screenArea;
    QPoint topLeft(around.x() + (around.width() - dialogSize.width()) / 2,
                   around.y() + (around.height() - dialogSize.height()) / 3);
    // Wholly on the screen, even when the window that asks is partly off it.
    if (screenArea.isValid()) {
        topLeft.setX(std::clamp(topLeft.x(), screenArea.left(),
                                std::max(screenArea.left(), screenArea.right() + 1 - dialogSize.width())));
        topLeft.setY(std::clamp(topLeft.y(), screenArea.top(),
                                std::max(screenArea.top(), screenArea.bottom() + 1 - dialogSize.height())));
    }
    return topLeft;
}

} // namespace vantorel
