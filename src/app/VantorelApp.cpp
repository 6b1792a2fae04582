/*
 * Builds every platform service and shared object once in the constructor, then connects the
 * signals that reload or flush the vault. start() loads the QML windows, tray and reminders; each
 * window gets the same shared objects as initial properties. Tray state changes and window close
 * events together decide whether closing the last window quits. The destructor removes the dialog
 * host, the tray and the windows before the objects they show.
 */
#include "VantorelApp.h"

#include "DateText.h"
#include "QmlEngineSetup.h"
#include "WindowFitter.h"

#include "platform/linux/SessionBus.h"
#include "vault/RenewalsBetween.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>

namespace vantorel {

// Members are built in declaration order, not list order, so each one used here must be declared
// before its user. Examples are m_preferences before m_defaults and m_prompt before
// m_authenticator.
VantorelApp::VantorelApp(ScreenshotDemo::Flags flags, Start start, QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_start(start)
    , m_preferences(JsonPreferencesFolder::defaultFolderPath())
    , m_defaults(m_preferences.folderPath() + QLatin1Char('/') + JsonPreferencesFolder::standardDomain
                 + m_preferences.domainFileSuffix())
    , m_authenticator(m_prompt)
    , m_loginItems(XdgAutostartLoginItemService::defaultAutostartFolder(),
                   XdgAutostartLoginItemService::defaultExecutablePath())
    , m_notifications(SessionBus::connection())
    , m_trayHosts(SessionBus::connection())
    , m_settings(m_defaults)
    , m_clipboard(m_pasteboard, m_scheduler)
    , m_store(std::make_unique<LicenseStore>(
          m_settings, LicenseStore::Environment{m_secrets, m_keychainCache, m_defaults, m_preferences, m_clock,
                                                IconStorage::defaultApplicationDataPath(), flags.isDemoMode,
                                                &m_vaultRunner, &m_vaultLock}))
    , m_authentication(std::make_unique<AuthenticationManager>(m_settings, m_authenticator, m_scheduler, m_clipboard,
                                                               flags.isDemoMode))
    , m_launchAtLogin(std::make_unique<LaunchAtLoginManager>(m_loginItems))
    , m_clipboardActions(m_clipboard, m_settings, m_scheduler)
    , m_fileActions(*m_store, *m_authentication)
    , m_drafts(*m_store)
    , m_appearance(m_settings)
    , m_systemEventLock(m_systemEvents, m_settings, *m_authentication)
    , m_transfer(VaultTransfer::Environment{*m_store, *m_authentication, m_clock, m_transferRunner})
{
    connect(&m_pasteboard, &QClipboardPasteboard::ownSelectionTaken, &m_clipboardActions,
            &ClipboardActions::selectionTaken);
    // The vault is read in the background while the lock screen shows; connected before any
    // window binds to the lock, so the vault's views are built over the records it holds.
    connect(m_authentication.get(), &AuthenticationManager::isUnlockedChanged, m_store.get(), [this] {
        // Only a change to unlocked waits for the load; locking does nothing here.
        if (m_authentication->isUnlocked())
            m_store->waitUntilLoaded();
    });
    // The command line may have changed the vault while the app was in the background.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_store.get(), [this](Qt::ApplicationState state) {
        // Only becoming active checks the vault; becoming inactive or hidden is ignored.
        if (state == Qt::ApplicationActive)
            m_store->refreshIfChangedElsewhere();
    });
    connect(&m_secretChanges, &SecretServiceChanges::itemChanged, m_store.get(),
            &LicenseStore::refreshIfChangedElsewhere);
    // A change shown is a change stored: quitting waits for the writes still running.
    connect(qApp, &QCoreApplication::aboutToQuit, m_store.get(), &LicenseStore::waitUntilWritten);
}

VantorelApp::~VantorelApp()
{
    // Windows go before the objects they show.
    m_dialogHost.reset();
    // Destroying the tray also deletes its panel window.
    m_tray.reset();
    // The QPointers are null if the windows were already destroyed, and deleting null does
    // nothing.
    delete m_settingsWindow;
    delete m_mainWindow;
}

bool VantorelApp::start()
{
    // The engine must be set up before any component is created from it.
    setUpQmlEngine(m_engine, m_store->iconStorage());
    // The dialog host gets a factory for its dialog window and askingWindow() to choose the window
    // that asks.
    m_dialogHost = std::make_unique<AuthenticationDialogHost>(
        m_prompt, [this] { return createWindow(QStringLiteral("AuthenticationDialog")); },
        [this] { return askingWindow(); });
    // In the background the tray is the way in; the menu's screenshot has no tray.
    if (m_start == Start::WithWindow || m_flags.isMenuScreenshot) {
        m_mainWindow = createFittedWindow(QStringLiteral("MainWindow"));
        // Only a window load that fails at start time reports failure. In a background start, a
        // later failure to load a window leaves start() true.
        if (!m_mainWindow)
            return false;
        m_mainWindow->show();
    }
    if (!m_flags.isMenuScreenshot)
        startTray();
    startReminders();
    return true;
}

void VantorelApp::startTray()
{
    // The entries follow MenuActions' field order: openApp, lock, canLock, openSettings, quit.
    TrayIcon::MenuActions actions{
        [this] { showMainWindow(); },
        [this] { m_authentication->lock(); },
        [this] { return m_authentication->isUnlocked(); },
        [this] { showSettings(); },
        [this] { quit(); },
    };
    m_tray = std::make_unique<TrayIcon>(m_trayHosts, m_scheduler, m_appearance,
                                        [this] { return createWindow(QStringLiteral("TrayPanelWindow")); },
                                        std::move(actions), TrayIcon::panelStyleFor(QGuiApplication::platformName()));
    connect(m_tray.get(), &TrayIcon::stateChanged, this, &VantorelApp::trayStateChangedTo);
    m_tray->start();
}

bool VantorelApp::isTrayMissing() const
{
    // False before startTray() has run, and in the menu screenshot, where there is never a tray.
    return m_tray && m_tray->state() == TrayAvailability::State::Missing;
}

void VantorelApp::trayStateChangedTo(TrayAvailability::State state)
{
    // Every tray state change recomputes whether closing the last window quits.
    updateQuitOnClose();
    emit trayStateChanged();
    // No tray came, or the one that was the way back in left while no window was shown: the
    // window, out of the way, so the app is never a process without a window or an icon.
    if (state == TrayAvailability::State::Missing && !isAnyWindowShown())
        showMainWindowMinimised();
}

bool VantorelApp::isAnyWindowShown() const
{
    // A QPointer reads null once its window is destroyed, so closed and never-created windows both
    // count as not shown.
    for (const QQuickWindow *window : {m_mainWindow.data(), m_settingsWindow.data()}) {
        if (window && window->isVisible())
            return true;
    }
    return m_tray && m_tray->shownPanel();
}

void VantorelApp::updateQuitOnClose()
{
    // Example: with the icon in a tray, the flag is false, so closing the main window leaves the
    // app in the tray. With no tray or a hidden icon, the flag is true and closing quits.
    QGuiApplication::setQuitOnLastWindowClosed(!m_tray || !m_tray->isShown());
}

bool VantorelApp::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on rather than consumed, so the window still closes.
    if (event->type() == QEvent::Close)
        updateQuitOnClose();
    return QObject::eventFilter(watched, event);
}

void VantorelApp::showMainWindowMinimised()
{
    if (!m_mainWindow) {
        // The flag is set only when the window is created here; a main window that already exists
        // is just minimised.
        m_isWaitingToBeSeen = true;
        m_mainWindow = createFittedWindow(QStringLiteral("MainWindow"));
        if (!m_mainWindow)
            return;
        // The password prompt comes when the owner opens the window, not at login.
        connect(m_mainWindow, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
            // The first visibility other than Minimized or Hidden clears the flag once and asks
            // for the password if the vault is locked. Minimising again after that asks nothing.
            if (!m_isWaitingToBeSeen || visibility == QWindow::Minimized || visibility == QWindow::Hidden)
                return;
            m_isWaitingToBeSeen = false;
            emit waitingToBeSeenChanged();
            if (!m_authentication->isUnlocked())
                m_authentication->authenticateIfNeeded();
        });
    }
    m_mainWindow->showMinimized();
}

void VantorelApp::startReminders()
{
    // Demo and menu screenshot runs get no reminders, no notification handling and no
    // RecordOpener.
    if (m_flags.isDemoMode || m_flags.isMenuScreenshot)
        return;
    m_reminders = std::make_unique<RenewalReminders>(RenewalReminders::Environment{
        m_settings, m_defaults, m_clock, m_scheduler, m_systemEvents, m_notifications,
        [this](Timestamp from, Timestamp until) { return renewalsBetween(m_store->items().values(), from, until); },
        [this] { return m_authentication->isUnlocked(); }, &DateText::abbreviatedDate});
    connect(m_reminders.get(), &RenewalReminders::dayChanged, m_store.get(), &LicenseStore::dayChanged);
    connect(&m_notifications, &Notifications::showChosen, this, &VantorelApp::showRecord);
    m_recordOpener = std::make_unique<RecordOpener>(*m_store, *m_authentication);
    // The first check once the vault is read, so the lock screen never waits for it.
    if (m_store->isLoaded()) {
        m_reminders->start();
    } else {
        // The connection is held in a shared pointer so the lambda can disconnect itself. Only the
        // first itemsChanged starts the reminders.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(m_store.get(), &LicenseStore::itemsChanged, this, [this, once] {
            disconnect(*once);
            m_reminders->start();
        });
    }
}

void VantorelApp::showRecord(const QString &id)
{
    // The window is shown first so the opener has somewhere to show the record.
    showMainWindow();
    m_recordOpener->open(id);
}

QWindow *VantorelApp::askingWindow() const
{
    // Precedence: the shown tray panel, then the active settings window, then a visible main
    // window that is not minimised, otherwise null.
    if (QQuickWindow *panel = m_tray ? m_tray->shownPanel() : nullptr)
        return panel;
    // The settings window's Data actions ask over it.
    if (m_settingsWindow && m_settingsWindow->isActive())
        return m_settingsWindow;
    if (m_mainWindow && m_mainWindow->isVisible() && m_mainWindow->visibility() != QWindow::Minimized)
        return m_mainWindow;
    return nullptr;
}

QQuickWindow *VantorelApp::createWindow(const QString &type)
{
    // For example, "MainWindow" loads qrc:/Vantorel/MainWindow.qml.
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Vantorel/%1.qml").arg(type)));
    // Every window receives the same eleven objects as initial properties, so they all share one
    // store, one authentication and one set of settings.
    const QVariantMap shared{
        {QStringLiteral("app"), QVariant::fromValue(this)},
        {QStringLiteral("store"), QVariant::fromValue(m_store.get())},
        {QStringLiteral("authentication"), QVariant::fromValue(m_authentication.get())},
        {QStringLiteral("launchAtLogin"), QVariant::fromValue(m_launchAtLogin.get())},
        {QStringLiteral("settings"), QVariant::fromValue(&m_settings)},
        {QStringLiteral("clipboard"), QVariant::fromValue(&m_clipboardActions)},
        {QStringLiteral("fileActions"), QVariant::fromValue(&m_fileActions)},
        {QStringLiteral("drafts"), QVariant::fromValue(&m_drafts)},
        {QStringLiteral("appearance"), QVariant::fromValue(&m_appearance)},
        {QStringLiteral("prompt"), QVariant::fromValue(&m_prompt)},
        {QStringLiteral("transfer"), QVariant::fromValue(&m_transfer)},
    };
    // Load errors are logged and the caller gets null; callers check for it.
    if (component.isError()) {
        for (const auto &error : component.errors())
            qCritical("%s", qPrintable(error.toString()));
        return nullptr;
    }
    QObject *object = component.createWithInitialProperties(shared);
    auto *window = qobject_cast<QQuickWindow *>(object);
    // A root object that is not a window is logged, deleted, and reported as null.
    if (!window) {
        for (const auto &error : component.errors())
            qCritical("%s", qPrintable(error.toString()));
        delete object;
        return nullptr;
    }
    // An XEmbed tray's departure is not announced: whether to quit is decided as a window closes.
    window->installEventFilter(this);
    return window;
}

QQuickWindow *VantorelApp::createFittedWindow(const QString &type)
{
    QQuickWindow *window = createWindow(type);
    if (window)
        new WindowFitter(*window);
    return window;
}

void VantorelApp::showMainWindow()
{
    if (m_tray)
        m_tray->hidePanel();
    // The window is created on first use. If loading fails, nothing is shown and the next call
    // tries again.
    if (!m_mainWindow)
        m_mainWindow = createFittedWindow(QStringLiteral("MainWindow"));
    if (!m_mainWindow)
        return;
    // A minimised window is restored before it is raised.
    if (m_mainWindow->visibility() == QWindow::Minimized)
        m_mainWindow->showNormal();
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
    // A prompt that is asking stays in front of the window it asks for.
    if (m_dialogHost)
        m_dialogHost->bringForward();
}

void VantorelApp::showSettings()
{
    if (m_tray)
        m_tray->hidePanel();
    // Created on first use like the main window, and reused afterwards.
    if (!m_settingsWindow)
        m_settingsWindow = createFittedWindow(QStringLiteral("SettingsWindow"));
    if (!m_settingsWindow)
        return;
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->requestActivate();
}

void VantorelApp::quit()
{
    // Quitting emits aboutToQuit, which the constructor connected to the store's wait for pending
    // writes.
    QCoreApplication::quit();
}

} // namespace vantorel
