// Screen readers read the item tree: every control a user can reach must say what it is.
#include "VaultViewFixture.h"

#include "app/VantorelApp.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>

using namespace vantorel;

namespace {

// A control: reached by Tab, clicked as a button, or typed into.
bool isInteractive(QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled())
        return false;
    if (item->activeFocusOnTab())
        return true;
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        for (const char *base : {"QQuickAbstractButton", "QQuickTextInput", "QQuickComboBox"}) {
            if (qstrcmp(type->className(), base) == 0)
                return true;
        }
    }
    return false;
}

QString describe(QQuickItem *item)
{
    QStringList path;
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        const QString name = at->objectName();
        path.prepend(name.isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : name);
    }
    return path.join(QLatin1Char('/'));
}

void collectUnnamed(QQuickItem *item, QStringList &unnamed)
{
    if (!item->isVisible())
        return;
    if (isInteractive(item)) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty() || !accessible || accessible->role() == QAccessible::NoRole)
            unnamed.append(describe(item));
    }
    for (QQuickItem *child : item->childItems())
        collectUnnamed(child, unnamed);
}

class AccessibilityTest : public fakes::VaultViewFixture {
protected:
    void SetUp() override
    {
        VaultViewFixture::SetUp();
        QAccessible::setActive(true);
    }
    void TearDown() override
    {
        QAccessible::setActive(false);
        VaultViewFixture::TearDown();
    }

    // Every interactive item of the window's tree, popups included, that has no name.
    QStringList unnamedControls()
    {
        settle();
        QStringList unnamed;
        collectUnnamed(window.contentItem(), unnamed);
        return unnamed;
    }

    std::vector<LicenseItem> records()
    {
        LicenseItem item = record(QStringLiteral("Sketch"), QStringLiteral("KEY-1"));
        item.email = QStringLiteral("me@example.com");
        item.website = QStringLiteral("https://example.com");
        item.notes = QStringLiteral("notes");
        item.tags = {QStringLiteral("design")};
        return {item, record(QStringLiteral("Other"))};
    }
};

TEST_F(AccessibilityTest, EveryControlOfEveryViewHasAName)
{
    openVault(records());
    const QVariantMap noApp{{QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr)}};
    const QStringList all{QStringLiteral("store"), QStringLiteral("authentication"), QStringLiteral("settings"),
                          QStringLiteral("clipboard"), QStringLiteral("launchAtLogin"), QStringLiteral("appearance"),
                          QStringLiteral("drafts"), QStringLiteral("transfer")};
    const auto check = [&](const char *what) {
        const QStringList unnamed = unnamedControls();
        EXPECT_TRUE(unnamed.isEmpty()) << what << ": " << unnamed.join(QStringLiteral("\n")).toStdString();
        delete view;
        view = nullptr;
    };

    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    check("lock screen");

    ASSERT_TRUE(show(QStringLiteral("OrrisgateMenu"), all, noApp));
    check("locked panel");

    ASSERT_TRUE(showVault());
    check("vault");

    ASSERT_TRUE(showVault());
    click(inPane(QStringLiteral("deleteButton")));
    check("delete alert");

    ASSERT_TRUE(showVault());
    store->beginAdd();
    settle();
    check("editor");

    ASSERT_TRUE(show(QStringLiteral("OrrisgateMenu"), all, noApp));
    check("panel");

    ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
    check("settings");

    // The Data section's dialogs.
    QTemporaryDir files;
    QFile sheet(files.filePath(QStringLiteral("sheet.csv")));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("Item,Code\nSketch,SK-1\n");
    sheet.close();
    unlock();
    ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
    transfer->importFile(QUrl::fromLocalFile(sheet.fileName()));
    transferRunner.waitForIdle();
    check("columns of a CSV");

    ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
    QMetaObject::invokeMethod(view->findChild<QObject *>(QStringLiteral("dataActions")), "backupFileChosen",
                              Q_ARG(QVariant, QUrl::fromLocalFile(files.filePath(QStringLiteral("vault.vtbackup")))));
    check("passphrase");
}

} // namespace
