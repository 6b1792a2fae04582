#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class QQuickWindow;
class QWindow;

namespace vantorel {

class QmlAuthenticationPrompt;

// Shows the authentication dialog as a top-level window of its own whenever the prompt asks,
// whichever other windows exist: transient for the window that asks (the chooser's answer),
// which the window manager centres it on, or centred on the screen when none is shown. It never waits for
// another window to appear, so a prompt from the tray with the main window closed shows.
class AuthenticationDialogHost : public QObject {
    Q_OBJECT

public:
    using WindowFactory = std::function<QQuickWindow *()>;
    // The shown window the dialog belongs to, or null.
    using ParentChooser = std::function<QWindow *()>;

    AuthenticationDialogHost(QmlAuthenticationPrompt &prompt, WindowFactory createDialog, ParentChooser chooseParent,
                             QObject *parent = nullptr);
    ~AuthenticationDialogHost() override;

    QQuickWindow *dialog() const { return m_dialog; }
    // Raises and focuses the dialog when it is shown (a second launch, a click on the tray).
    void bringForward();

    // Where a dialog of that size goes without an owner: centred across, a third down the screen.
    static QPoint placement(QSize dialogSize, const QRect &screenArea);

private:
    void follow();
    void present();

    QmlAuthenticationPrompt &m_prompt;
    WindowFactory m_createDialog;
    ParentChooser m_chooseParent;
    QPointer<QQuickWindow> m_dialog;
};

} // namespace vantorel
