#pragma once

#include "Appearance.h"
#include "AuthenticationDialogHost.h"
#include "CaretBlinkTimeout.h"
#include "ClipboardActions.h"
#include "DraftGuard.h"
#include "LicenseFileActions.h"
#include "QmlAuthenticationPrompt.h"
#include "RecordOpener.h"
#include "SystemEventLock.h"
#include "TrayIcon.h"
#include "VaultTransfer.h"

#include "platform/linux/DBusNotifications.h"
#include "platform/linux/DBusSystemEvents.h"
#include "platform/linux/DesktopTrayHosts.h"
#include "platform/linux/FileVaultLock.h"
#include "platform/linux/JsonDefaultsStore.h"
#include "platform/linux/JsonPreferencesFolder.h"
#include "platform/linux/PamOwnerAuthenticator.h"
#include "platform/linux/QClipboardPasteboard.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/SecretServiceChanges.h"
#include "platform/linux/SelectingSecretItemStore.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/ThreadBackgroundRunner.h"
#include "platform/linux/XdgAutostartLoginItemService.h"
#include "services/AppSettings.h"
#include "services/AuthenticationManager.h"
#include "services/LaunchAtLoginManager.h"
#include "services/SecureClipboard.h"
#include "vault/KeychainCache.h"
#include "vault/LicenseStore.h"
#include "vault/RenewalReminders.h"
#include "vault/ScreenshotDemo.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantorel {

// The composition root: creates the platform services and the shared objects once, in
// order (settings first), and hands the same instances to every window.
class VantorelApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one application.")
    Q_PROPERTY(bool isMenuScreenshot READ isMenuScreenshot CONSTANT)
    // No tray shows the icon: none came while the app looked for one, or it went away.
    Q_PROPERTY(bool isTrayMissing READ isTrayMissing NOTIFY trayStateChanged)
    // The main window was opened minimised at login: its lock screen waits to be looked at.
    Q_PROPERTY(bool isWaitingToBeSeen READ isWaitingToBeSeen NOTIFY waitingToBeSeenChanged)

public:
    enum class Start {
        // The main window, with the password prompt.
        WithWindow,
        // Only the tray icon; the main window minimised when no tray comes.
        InBackground,
    };

    explicit VantorelApp(ScreenshotDemo::Flags flags, Start start = Start::WithWindow, QObject *parent = nullptr);
    ~VantorelApp() override;

    // Loads the windows; false when the interface could not be loaded.
    bool start();

    bool isMenuScreenshot() const { return m_flags.isMenuScreenshot; }
    bool isTrayMissing() const;
    bool isWaitingToBeSeen() const { return m_isWaitingToBeSeen; }

    AppSettings &settings() { return m_settings; }
    LicenseStore &store() { return *m_store; }
    AuthenticationManager &authentication() { return *m_authentication; }
    LaunchAtLoginManager &launchAtLogin() { return *m_launchAtLogin; }

    Q_INVOKABLE void showMainWindow();
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void quit();

signals:
    void trayStateChanged();
    void waitingToBeSeenChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startTray();
    void trayStateChangedTo(TrayAvailability::State state);
    // Closing the last window quits unless the tray icon is there to come back through.
    void updateQuitOnClose();
    void showMainWindowMinimised();
    bool isAnyWindowShown() const;
    QQuickWindow *createWindow(const QString &type);
    // A window the desktop places, opening at its size fitted to the screen (WindowFitter).
    QQuickWindow *createFittedWindow(const QString &type);
    // The shown window an authentication dialog belongs to: the panel, else the main window.
    QWindow *askingWindow() const;
    void startReminders();
    // The main window on the record, after the unlock prompt when locked.
    void showRecord(const QString &id);

    ScreenshotDemo::Flags m_flags;
    Start m_start;
    bool m_isWaitingToBeSeen = false;

    // Platform services.
    SystemClock m_clock;
    QtScheduler m_scheduler;
    ThreadBackgroundRunner m_vaultRunner;
    // Backups take a second to seal: on a thread of their own, so the vault's writes never wait.
    ThreadBackgroundRunner m_transferRunner;
    FileVaultLock m_vaultLock;
    SecretServiceChanges m_secretChanges;
    JsonPreferencesFolder m_preferences;
    JsonDefaultsStore m_defaults;
    SelectingSecretItemStore m_secrets;
    QmlAuthenticationPrompt m_prompt;
    PamOwnerAuthenticator m_authenticator;
    QClipboardPasteboard m_pasteboard;
    XdgAutostartLoginItemService m_loginItems;
    DBusSystemEvents m_systemEvents;
    DBusNotifications m_notifications;
    DesktopTrayHosts m_trayHosts;
    // A caret left alone stops blinking, so an idle window draws nothing.
    CaretBlinkTimeout m_caretBlink{m_scheduler, *QGuiApplication::styleHints()};

    // Shared objects, in their order of creation.
    AppSettings m_settings;
    SecureClipboard m_clipboard;
    KeychainCache m_keychainCache;
    std::unique_ptr<LicenseStore> m_store;
    std::unique_ptr<AuthenticationManager> m_authentication;
    std::unique_ptr<LaunchAtLoginManager> m_launchAtLogin;
    ClipboardActions m_clipboardActions;
    LicenseFileActions m_fileActions;
    DraftGuard m_drafts;
    Appearance m_appearance;
    SystemEventLock m_systemEventLock;
    VaultTransfer m_transfer;
    std::unique_ptr<RenewalReminders> m_reminders;
    // Opens the record a notification's "Show" asks for, after the unlock when locked.
    std::unique_ptr<RecordOpener> m_recordOpener;

    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_mainWindow;
    QPointer<QQuickWindow> m_settingsWindow;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<AuthenticationDialogHost> m_dialogHost;
};

} // namespace vantorel
