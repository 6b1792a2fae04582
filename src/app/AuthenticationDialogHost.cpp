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
    // Over a window that wears the desktop's colours (the tray panel) it wears them too.
    m_dialog->setProperty("followsDesktop", owner && owner->property("followsDesktop").toBool());

    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        m_dialog->setScreen(screen);
        // The window manager centres a transient dialog on its owner, also on an owner it is
        // still placing (the first prompt comes with the main window), where a position of
        // ours would be taken from where the owner was before it was placed.
        if (!owner)
            m_dialog->setPosition(placement(m_dialog->size(), screen->availableGeometry()));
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

QPoint AuthenticationDialogHost::placement(QSize dialogSize, const QRect &screenArea)
{
    // Never above or left of the screen, even on a screen smaller than the dialog.
    return {screenArea.x() + std::max(0, (screenArea.width() - dialogSize.width()) / 2),
            screenArea.y() + std::max(0, (screenArea.height() - dialogSize.height()) / 3)};
}

} // namespace vantorel
