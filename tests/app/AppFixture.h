#pragma once

#include "app/Appearance.h"
#include "app/ClipboardActions.h"
#include "app/CopyFeedback.h"
#include "app/DraftGuard.h"
#include "app/LicenseFileActions.h"
#include "app/QmlEngineSetup.h"
#include "app/VaultTransfer.h"
#include "services/AppSettings.h"
#include "services/AuthenticationManager.h"
#include "services/LaunchAtLoginManager.h"
#include "services/SecureClipboard.h"
#include "support/FakeLoginItemService.h"
#include "support/ManualBackgroundRunner.h"
#include "support/ManualClock.h"
#include "support/ManualScheduler.h"
#include "support/MemoryDefaultsStore.h"
#include "support/MemoryPasteboard.h"
#include "support/MemorySecretItemStore.h"
#include "support/MemoryVaultLock.h"
#include "support/ScriptedAuthenticator.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace vantorel::fakes {

// The shared objects of the application over fakes, and a window to show a view in.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUpQmlEngine(engine, iconStorage);
        window.resize(1100, 760);
    }
    void TearDown() override
    {
        delete view;
        view = nullptr;
    }

    // Stores the records as the vault and opens the store (and the app lock) over them; with
    // a vault lock, as one of the processes sharing the vault.
    void openVault(const std::vector<LicenseItem> &items, bool demo = false, VaultLock *lock = nullptr)
    {
        const QJsonObject object{{LicenseStore::vaultAccount, QString::fromUtf8(LicenseCodec::encodeVault(items))}};
        secrets.put(Keychain::service, Keychain::secureStoreAccount, QJsonDocument(object).toJson(QJsonDocument::Compact));
        store = std::make_unique<LicenseStore>(
            settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock, data.path(), demo,
                                                nullptr, lock});
        authentication = std::make_unique<AuthenticationManager>(settings, authenticator, scheduler, clipboard, demo);
        drafts = std::make_unique<DraftGuard>(*store);
        fileActions = std::make_unique<LicenseFileActions>(*store, *authentication, runtime.path());
        transfer = std::make_unique<VaultTransfer>(VaultTransfer::Environment{
            *store, *authentication, clock, transferRunner, VaultBackup::KeyCost::minimum()});
    }

    LicenseItem record(const QString &name, const QString &key = QString())
    {
        LicenseItem item(clock);
        item.appName = name;
        item.licenseKey = key;
        clock.advance(1);
        return item;
    }

    void unlock()
    {
        authentication->authenticate();
        authenticator.answer(true);
        QCoreApplication::processEvents();
    }

    // The shared objects a view may declare, by their usual property names.
    QVariantMap shared() const
    {
        return {
            {QStringLiteral("store"), QVariant::fromValue(store.get())},
            {QStringLiteral("authentication"), QVariant::fromValue(authentication.get())},
            {QStringLiteral("settings"), QVariant::fromValue(const_cast<AppSettings *>(&settings))},
            {QStringLiteral("clipboard"), QVariant::fromValue(const_cast<ClipboardActions *>(&clipboardActions))},
            {QStringLiteral("launchAtLogin"), QVariant::fromValue(const_cast<LaunchAtLoginManager *>(&launchAtLogin))},
            {QStringLiteral("appearance"), QVariant::fromValue(const_cast<Appearance *>(&appearance))},
            {QStringLiteral("drafts"), QVariant::fromValue(drafts.get())},
            {QStringLiteral("fileActions"), QVariant::fromValue(fileActions.get())},
            {QStringLiteral("transfer"), QVariant::fromValue(transfer.get())},
        };
    }

    // Creates a view of the module with the shared objects it asks for, shown in the window.
    QQuickItem *show(const QString &viewName, const QStringList &sharedNames, const QVariantMap &extra = {})
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/%1.qml").arg(viewName)));
        if (component.isError()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        QVariantMap properties = extra;
        const QVariantMap all = shared();
        for (const QString &name : sharedNames)
            properties.insert(name, all.value(name));
        QObject *object = component.createWithInitialProperties(properties);
        view = qobject_cast<QQuickItem *>(object);
        if (!view) {
            ADD_FAILURE() << "not an item: " << component.errorString().toStdString();
            delete object;
            return nullptr;
        }
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        window.show();
        QCoreApplication::processEvents();
        return view;
    }

    template <typename T = QQuickItem>
    T *find(const QString &objectName) const
    {
        return view ? view->findChild<T *>(objectName) : nullptr;
    }

    // An item by name in the visual tree under `root`: a Repeater's items are not the QObject
    // children that find() walks.
    static QQuickItem *findItem(QQuickItem *root, const QString &objectName)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == objectName)
            return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = findItem(child, objectName))
                return found;
        return nullptr;
    }

    // The keyboard's focus: the name of the focused item, and Tab (or Backtab) until the
    // named item has it, as a user would.
    QString focusedName() const
    {
        return window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString();
    }
    bool tabTo(const QString &objectName, Qt::Key key = Qt::Key_Tab)
    {
        for (int i = 0; i < 30 && focusedName() != objectName; ++i)
            QTest::keyClick(&window, key);
        return focusedName() == objectName;
    }
    // Whether the named item lies wholly inside the viewport's height, as a scrolled form shows it.
    bool isShownIn(const QString &objectName, QQuickItem *viewport) const
    {
        QQuickItem *item = find(objectName);
        if (!item || !viewport)
            return false;
        const QRectF shown = item->mapRectToItem(viewport, QRectF(0, 0, item->width(), item->height()));
        return shown.top() >= 0 && shown.bottom() <= viewport->height();
    }

    MemorySecretItemStore secrets;
    MemoryDefaultsStore defaults;
    MemoryPreferencesFolder folder;
    ManualClock clock;
    ManualScheduler scheduler;
    ScriptedAuthenticator authenticator;
    MemoryPasteboard pasteboard;
    FakeLoginItemService loginItems;
    QTemporaryDir data;
    // The session's runtime folder, where opened files are decrypted to.
    QTemporaryDir runtime;
    IconStorage iconStorage{data.path()};
    MemoryVaultLock vaultLock; // for a test of processes that share the vault
    std::deque<KeychainCache> caches; // one for each process opened

    AppSettings settings{defaults};
    SecureClipboard clipboard{pasteboard, scheduler};
    std::unique_ptr<LicenseStore> store;
    std::unique_ptr<AuthenticationManager> authentication;
    std::unique_ptr<DraftGuard> drafts;
    std::unique_ptr<LicenseFileActions> fileActions;
    ManualBackgroundRunner transferRunner;
    std::unique_ptr<VaultTransfer> transfer;
    LaunchAtLoginManager launchAtLogin{loginItems};
    ClipboardActions clipboardActions{clipboard, settings, scheduler};
    Appearance appearance{settings};

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *view = nullptr;
};

} // namespace vantorel::fakes
