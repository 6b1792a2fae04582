// Screen readers read the item tree: every control a user can reach must say what it is.
#include "VaultViewFixture.h"

#include "app/QmlAuthenticationPrompt.h"
#include "app/VantorelApp.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>

using namespace vantorel;

namespace {

// A control: reached by Tab, clicked as a button, or typed into.
bool isInteractive(QQuickItem *item)
{
    // Hidden or disabled items are not counted as controls; a disabled item's children are still
    // visited by collectUnnamed.
    if (!item->isVisible() || !item->isEnabled())
        return false;
    if (item->activeFocusOnTab())
        return true;
    // Walks the whole meta-object chain, so a QML type derived from one of these C++ bases counts
    // as a control too.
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
    // Builds the path from the root down to the item. Each step is the item's objectName, or its
    // class name when it has none, joined by '/'. The failure message uses it to point at the
    // unnamed control.
    QStringList path;
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        const QString name = at->objectName();
        path.prepend(name.isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : name);
    }
    return path.join(QLatin1Char('/'));
}

void collectUnnamed(QQuickItem *item, QStringList &unnamed)
{
    // A hidden item prunes its whole subtree: controls inside it are not checked.
    if (!item->isVisible())
        return;
    if (isInteractive(item)) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        // A control is reported when it has no interface, a name that is blank after trimming, or
        // no role.
        if (name.isEmpty() || !accessible || accessible->role() == QAccessible::NoRole)
            unnamed.append(describe(item));
    }
    for (QQuickItem *child : item->childItems())
        collectUnnamed(child, unnamed);
}

// The list rows live in the visual tree, not among the view's QObject children.
void collectNamed(QQuickItem *item, const QString &objectName, QList<QQuickItem *> &found)
{
    // Each visible match is kept, but the search still descends into hidden children, so a visible
    // row under a hidden item is found too.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            found.append(child);
        collectNamed(child, objectName, found);
    }
}

class AccessibilityTest : public fakes::VaultViewFixture {
protected:
    void SetUp() override
    {
        VaultViewFixture::SetUp();
        // Turned on so that the items get accessibility interfaces; it is turned off again before
        // the fixture tears down.
        QAccessible::setActive(true);
    }
    void TearDown() override
    {
        QAccessible::setActive(false);
        VaultViewFixture::TearDown();
    }

    // Items made before it started are told now, as when a user starts a screen reader.
    void readerStarts()
    {
        // Switching off and on again makes items created while it was active be announced afresh.
        // processEvents delivers what that posts.
        QAccessible::setActive(false);
        QAccessible::setActive(true);
        QCoreApplication::processEvents();
    }

    // The password prompt asking alice for her password, as PAM's conversation opens it.
    std::unique_ptr<QObject> showPasswordPrompt(QmlAuthenticationPrompt &prompt)
    {
        // The dialog gets the prompt and appearance as initial properties. The caller owns it
        // through the returned pointer and keeps the prompt alive longer.
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/AuthenticationDialog.qml")));
        std::unique_ptr<QObject> dialog(component.createWithInitialProperties(
            {{QStringLiteral("prompt"), QVariant::fromValue(&prompt)},
             {QStringLiteral("appearance"), QVariant::fromValue(&appearance)}}));
        // EXPECT rather than ASSERT because this helper returns a value; callers ASSERT on the
        // result.
        EXPECT_TRUE(dialog) << component.errorString().toStdString();
        AuthenticationQuestion question;
        question.conversationId = 1;
        question.account = QStringLiteral("alice");
        question.reason = QStringLiteral("Unlock your saved license keys");
        question.prompt = QStringLiteral("Password: ");
        // The answer is ignored. Conversation id 1 is the one each test ends with
        // conversationEnded(1).
        prompt.ask(question, [](std::optional<QString>) {});
        return dialog;
    }

    // Every interactive item of the window's tree, popups included, that has no name.
    QStringList unnamedControls()
    {
        // The views are settled before the walk, so the tree reflects what shows on screen.
        settle();
        QStringList unnamed;
        collectUnnamed(window.contentItem(), unnamed);
        return unnamed;
    }

    std::vector<LicenseItem> records()
    {
        // The first record has every optional field set and the second is made from a name alone,
        // so the views show both a full and a sparse record.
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
    // Views that take an app object are given none.
    const QVariantMap noApp{{QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr)}};
    // Every context object a fully wired view takes, by the names show() passes them under.
    const QStringList all{QStringLiteral("store"), QStringLiteral("authentication"), QStringLiteral("settings"),
                          QStringLiteral("clipboard"), QStringLiteral("launchAtLogin"), QStringLiteral("appearance"),
                          QStringLiteral("drafts"), QStringLiteral("transfer")};
    // Each check deletes the view and clears the pointer, so the next show() starts from a fresh
    // view.
    const auto check = [&](const char *what) {
        const QStringList unnamed = unnamedControls();
        EXPECT_TRUE(unnamed.isEmpty()) << what << ": " << unnamed.join(QStringLiteral("\n")).toStdString();
        delete view;
        view = nullptr;
    };

    // The lock screen needs only the authentication object.
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    check("lock screen");

    ASSERT_TRUE(show(QStringLiteral("TrayPanel"), all, noApp));
    check("locked panel");

    ASSERT_TRUE(showVault());
    check("vault");

    ASSERT_TRUE(showVault());
    // Clicking delete in the detail pane opens its confirmation alert, which is what this check
    // walks.
    click(inPane(QStringLiteral("deleteButton")));
    check("delete alert");

    ASSERT_TRUE(showVault());
    // Starting an add opens the editor; settle lets it appear before the check.
    store->beginAdd();
    settle();
    check("editor");

    ASSERT_TRUE(show(QStringLiteral("TrayPanel"), all, noApp));
    check("panel");

    ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
    check("settings");

    // The Data section's dialogs.
    QTemporaryDir files;
    // A header row and one data row, so importing it brings up the dialog asking how its columns
    // map.
    QFile sheet(files.filePath(QStringLiteral("sheet.csv")));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("Item,Code\nSketch,SK-1\n");
    sheet.close();
    unlock();
    ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
    // The import runs on transferRunner; waiting for it to go idle lets the column dialog appear
    // before the check.
    transfer->fileImport()->importFile(QUrl::fromLocalFile(sheet.fileName()));
    transferRunner.waitForIdle();
    check("columns of a CSV");

    ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
    // The backup file is only a path inside the temporary folder: choosing it opens the passphrase
    // dialog that is checked next.
    QMetaObject::invokeMethod(view->findChild<QObject *>(QStringLiteral("dataActions")), "backupFileChosen",
                              Q_ARG(QVariant, QUrl::fromLocalFile(files.filePath(QStringLiteral("vault.vtbackup")))));
    check("passphrase");
}

// What a screen reader says of an item: its name, description and whether it is checked.
struct Spoken {
    QString name;
    QString description;
    bool checkable = false;
    bool checked = false;
};

Spoken spoken(QQuickItem *item)
{
    // A missing interface gives a visible placeholder name, so a failed comparison shows why
    // instead of an empty string.
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!accessible)
        return {QStringLiteral("<no accessible>"), {}, false, false};
    const QAccessible::State state = accessible->state();
    return {accessible->text(QAccessible::Name), accessible->text(QAccessible::Description), bool(state.checkable),
            bool(state.checked)};
}

TEST_F(AccessibilityTest, TheDetailPaneNamesItsRecordAndPinSaysWhetherItIsOn)
{
    std::vector<LicenseItem> items = records();
    items.front().company = QStringLiteral("Bohemian Coding");
    openVault(items);
    ASSERT_TRUE(showVault());
    // The record is selected before readerStarts(), so the pane's items exist before the reader is
    // told of them.
    store->setSelectedId(items.front().idText());
    settle();
    readerStarts();

    const Spoken paneSays = spoken(pane());
    EXPECT_EQ(paneSays.name, QStringLiteral("Sketch"));
    EXPECT_EQ(paneSays.description, QStringLiteral("Bohemian Coding"));

    QQuickItem *pin = inPane(QStringLiteral("pinButton"));
    const Spoken off = spoken(pin);
    EXPECT_EQ(off.name, QStringLiteral("Pin"));
    EXPECT_TRUE(off.checkable);
    EXPECT_FALSE(off.checked);
    click(pin);
    // Either end is accepted, as pinning may move the record within the store's order.
    ASSERT_TRUE(store->items().front().isFavorite || store->items().back().isFavorite);
    // Looked up again rather than reusing `pin`, in case the pane rebuilt its button after the
    // change.
    const Spoken on = spoken(inPane(QStringLiteral("pinButton")));
    EXPECT_EQ(on.name, QStringLiteral("Pin")) << "the same control, now on";
    EXPECT_TRUE(on.checkable);
    EXPECT_TRUE(on.checked);

    // Another record shown: the pane says so.
    store->setSelectedId(items.back().idText());
    settle();
    EXPECT_EQ(spoken(pane()).name, QStringLiteral("Other"));
    EXPECT_FALSE(spoken(inPane(QStringLiteral("pinButton"))).checked);
}

TEST_F(AccessibilityTest, ThePanelsPinSaysWhetherItIsOn)
{
    std::vector<LicenseItem> items = records();
    items.front().isFavorite = true;
    openVault(items);
    unlock();
    ASSERT_TRUE(show(QStringLiteral("TrayPanel"),
                     {QStringLiteral("store"), QStringLiteral("authentication"), QStringLiteral("launchAtLogin"),
                      QStringLiteral("settings"), QStringLiteral("clipboard"), QStringLiteral("appearance")},
                     {{QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr)}}));
    settle();
    readerStarts();
    QList<bool> states;
    QList<QQuickItem *> buttons;
    // Searches the visual tree from the view; with two records there should be two visible
    // buttons.
    collectNamed(view, QStringLiteral("favoriteButton"), buttons);
    for (QQuickItem *button : buttons) {
        const Spoken says = spoken(button);
        EXPECT_TRUE(says.checkable);
        states.append(says.checked);
    }
    // Sorted so the order of the rows does not matter: exactly one button is checked and one is
    // not.
    std::sort(states.begin(), states.end());
    EXPECT_EQ(states, (QList<bool>{false, true})) << "one pinned record, one not";
}

TEST_F(AccessibilityTest, ThePasswordFieldSaysWhoseItIs)
{
    // Runs once with the reader active before the prompt is made and once with it started after
    // the text was typed.
    for (const bool readerStartsLater : {false, true}) {
        SCOPED_TRACE(readerStartsLater ? "a screen reader started while the prompt shows" : "a screen reader running before");
        // When the reader starts later, it is off while the dialog is built and typed into.
        QAccessible::setActive(!readerStartsLater);
        QmlAuthenticationPrompt prompt;
        const std::unique_ptr<QObject> dialog = showPasswordPrompt(prompt);
        ASSERT_TRUE(dialog);
        auto *field = dialog->findChild<QQuickItem *>(QStringLiteral("passwordField"));
        ASSERT_TRUE(field);
        // The text is set before any later reader start, so the check covers an interface created
        // over a field already holding text.
        field->setProperty("text", QStringLiteral("typed secret"));
        if (readerStartsLater)
            readerStarts();

        // Qt withholds a password field's name, so what it asks is in the description.
        const Spoken says = spoken(field);
        EXPECT_EQ(says.description, QStringLiteral("Password for alice"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        EXPECT_TRUE(accessible->state().passwordEdit) << "a reader does not echo what is typed";
        // Neither the name nor the description may contain any of the typed text.
        for (const auto text : {QAccessible::Name, QAccessible::Description})
            EXPECT_FALSE(accessible->text(text).contains(QStringLiteral("secret"))) << "never the typed text";
        // Ends conversation 1 so the next pass opens its prompt afresh.
        prompt.conversationEnded(1);
    }
}


// Everything an accessibility client can ask an interface for as text, each named.
QList<std::pair<QString, QString>> textsOf(QAccessibleInterface *accessible)
{
    QList<std::pair<QString, QString>> said;
    for (const auto &[kind, name] : {std::pair{QAccessible::Name, "Name"}, std::pair{QAccessible::Description, "Description"},
                                     std::pair{QAccessible::Value, "Value"}, std::pair{QAccessible::Help, "Help"}})
        said.append({QString::fromLatin1(name), accessible->text(kind)});
    QAccessibleTextInterface *text = accessible->textInterface();
    if (!text)
        return said;
    const int count = text->characterCount();
    // Asks for at least 64 characters, more than a short field holds, so text beyond what
    // characterCount claims would also be caught.
    said.append({QStringLiteral("text()"), text->text(0, std::max(count, 64))});
    if (accessible->role() != QAccessible::EditableText)
        return said;
    // With no selection, the whole text is selected so that the selection text is asked for too.
    if (text->selectionCount() == 0)
        text->addSelection(0, count);
    for (int selection = 0; selection < text->selectionCount(); ++selection) {
        int start = 0;
        int end = 0;
        text->selection(selection, &start, &end);
        said.append({QStringLiteral("selection text"), text->text(start, end)});
    }
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        // Offsets at the start, middle and last character. max keeps the last offset at 0 for an
        // empty field.
        for (const int offset : {0, count / 2, std::max(count - 1, 0)}) {
            int start = 0;
            int end = 0;
            said.append({QStringLiteral("textBeforeOffset"), text->textBeforeOffset(offset, boundary, &start, &end)});
            said.append({QStringLiteral("textAtOffset"), text->textAtOffset(offset, boundary, &start, &end)});
            said.append({QStringLiteral("textAfterOffset"), text->textAfterOffset(offset, boundary, &start, &end)});
        }
    }
    return said;
}

// Every interface of the tree under `accessible` that hands out `typed` (or a part of it that
// only the typed text holds), with the call that did.
void collectTelling(QAccessibleInterface *accessible, const QString &typed, QStringList &telling, int depth = 0)
{
    // The depth limit bounds the recursion through a deep or looping tree.
    if (!accessible || depth > 64)
        return;
    for (const auto &[call, said] : textsOf(accessible)) {
        // Also matches the first five characters of the typed text, so handing out only part of it
        // counts as telling.
        if (said.contains(typed) || said.contains(typed.left(5)))
            telling.append(QStringLiteral("%1 of %2: %3").arg(call, accessible->text(QAccessible::Name), said));
    }
    for (int child = 0; child < accessible->childCount(); ++child)
        collectTelling(accessible->child(child), typed, telling, depth + 1);
}

// A field typed into as a user does, and what a screen reader learns of it.
void expectItKeepsTheTypedTextToItself(QQuickItem *field, QObject *top, const QString &typed)
{
    ASSERT_TRUE(field);
    // Inserted at position 0 through the field's insert method, as typing does. The ASSERT makes
    // sure the field holds it before anything is checked.
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, typed));
    ASSERT_EQ(field->property("text").toString(), typed) << "the field took the typing";
    QCoreApplication::processEvents();

    QStringList telling;
    // Both the top object and the field are walked, in case the field is not reached through the
    // top's children.
    collectTelling(QAccessible::queryAccessibleInterface(top), typed, telling);
    collectTelling(QAccessible::queryAccessibleInterface(field), typed, telling);
    EXPECT_TRUE(telling.isEmpty()) << telling.join(QStringLiteral("\n")).toStdString();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().passwordEdit);
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty() && accessible->text(QAccessible::Description).isEmpty())
        << "a reader says what the field asks for";
    ASSERT_TRUE(accessible->textInterface());
    // The reader may learn how many characters there are, but not what they are.
    EXPECT_EQ(accessible->textInterface()->characterCount(), typed.size()) << "a reader may count the bullets";
}

TEST_F(AccessibilityTest, NoReaderLearnsATypedPasswordOrPassphrase)
{
    const QString typed = QStringLiteral("hunter2-typed-secret");
    {
        SCOPED_TRACE("the password prompt");
        QmlAuthenticationPrompt prompt;
        const std::unique_ptr<QObject> dialog = showPasswordPrompt(prompt);
        ASSERT_TRUE(dialog);
        auto *field = dialog->findChild<QQuickItem *>(QStringLiteral("passwordField"));
        expectItKeepsTheTypedTextToItself(field, dialog.get(), typed);
        // Here the prompt field's accessible Name must be the exact "Password for" text for the
        // prompted account.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), QStringLiteral("Password for alice"));
        prompt.conversationEnded(1);
    }

    QTemporaryDir files;
    openVault(records());
    unlock();
    // Both the backup and the restore dialog; only the backup dialog has a second field to confirm
    // the passphrase.
    for (const char *chosen : {"backupFileChosen", "restoreFileChosen"}) {
        SCOPED_TRACE(chosen);
        ASSERT_TRUE(show(QStringLiteral("SettingsView"),
                         {QStringLiteral("store"), QStringLiteral("authentication"), QStringLiteral("settings"),
                          QStringLiteral("clipboard"), QStringLiteral("launchAtLogin"), QStringLiteral("appearance"),
                          QStringLiteral("drafts"), QStringLiteral("transfer")}));
        QMetaObject::invokeMethod(view->findChild<QObject *>(QStringLiteral("dataActions")), chosen,
                                  Q_ARG(QVariant, QUrl::fromLocalFile(files.filePath(QStringLiteral("vault.vtbackup")))));
        settle();
        QStringList fields{QStringLiteral("passphraseField")};
        if (qstrcmp(chosen, "backupFileChosen") == 0)
            fields.append(QStringLiteral("passphraseAgainField"));
        for (const QString &name : fields) {
            SCOPED_TRACE(name.toStdString());
            // The dialogs live in the window's tree, so the window is the top that is walked.
            expectItKeepsTheTypedTextToItself(view->findChild<QQuickItem *>(name), &window, typed);
        }
        // Deleted so the next pass shows a fresh settings view.
        delete view;
        view = nullptr;
    }
}

} // namespace
