/*
 * Renders the app's views under a pseudo language that wraps every translated text in marks and
 * lengthens it by 40%, then walks the item tree to report layout faults. collect gathers the shown
 * texts and buttons. inspect sorts them into untranslated, cut, overlapping and out-of-window
 * findings, and expectFits requires all four lists to be empty. The translator is installed before
 * the fixture's SetUp and removed after its TearDown, so every view the fixture builds is
 * translated. Record values passed as data may appear without marks, and the last test runs the
 * detector on a probe scene.
 */
#include "VaultViewFixture.h"

#include "app/DateText.h"
#include "app/VantorelApp.h"

#include <QQuickItem>
#include <QTranslator>
#include <QtMath>

#include <algorithm>

using namespace vantorel;

namespace {

const QString opening = QStringLiteral(u"\u27e6");
const QString closing = QStringLiteral(u"\u27e7");

// A language 40% longer than English in which every text shows where it begins and ends: a
// text without the marks never went through the translation, a cut one would not fit.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        // Pads by 40% rounded up: a 10-character source gets 4 middle dots, giving 16 characters
        // with the two marks.
        return opening + source + QString(qCeil(source.size() * 0.4), QChar(u'\u00b7')) + closing;
    }
    // No file is loaded into this translator, so it reports itself as non-empty explicitly.
    bool isEmpty() const override { return false; }
};

// What a window shows that the pseudo language exposes: texts without the marks, texts cut
// or spilling out of their item, texts drawn over each other, buttons out of the window.
struct Findings {
    QStringList untranslated;
    QStringList cut;
    QStringList overlapping;
    QStringList outside;
};

bool isShown(const QQuickItem *item)
{
    // Walks up to the root. An item counts as shown only if it and every ancestor are visible and
    // not fully transparent.
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    return true;
}

bool isInFlickable(const QQuickItem *item)
{
    for (item = item->parentItem(); item; item = item->parentItem())
        if (item->inherits("QQuickFlickable"))
            return true;
    return false;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (item = item->parentItem(); item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// Whether an ancestor that clips (short of a scrolling view, whose clipping is scrolled away)
// cuts off part of the text as it is drawn.
bool isClippedByAncestor(const QQuickItem *text)
{
    // Takes the larger of the item's size and its content size, since text longer than its item is
    // still drawn past its bounds.
    const qreal drawnWidth = std::max(text->width(), text->property("contentWidth").toReal());
    const qreal drawnHeight = std::max(text->height(), text->property("contentHeight").toReal());
    const QRectF drawn = text->mapRectToScene(QRectF(0, 0, drawnWidth, drawnHeight));
    // Stops at the first scrolling view, whose clip hides content by scrolling rather than cutting
    // it off.
    for (const QQuickItem *item = text->parentItem(); item && !item->inherits("QQuickFlickable"); item = item->parentItem()) {
        if (!item->clip())
            continue;
        // A one-point margin keeps rounding from counting as a cut.
        const QRectF frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-1, -1, 1, 1);
        if (!frame.contains(drawn))
            return true;
    }
    return false;
}

// Text and Label items, read-only text (selectable values), and buttons, as shown.
void collect(QQuickItem *item, QList<QQuickItem *> &texts, QList<QQuickItem *> &buttons)
{
    if (!isShown(item))
        return;
    // Read-only text edits count as texts because selectable values use them.
    if (item->inherits("QQuickText") || (item->inherits("QQuickTextEdit") && item->property("readOnly").toBool()))
        texts.append(item);
    if (item->inherits("QQuickAbstractButton"))
        buttons.append(item);
    // Recursion stops at hidden items, so nothing under a hidden parent is collected.
    for (QQuickItem *child : item->childItems())
        collect(child, texts, buttons);
}

// The symbol font's glyphs are code points, not words.
bool isSymbol(const QQuickItem *text)
{
    return QString::fromUtf8(text->metaObject()->className()).startsWith(QStringLiteral("SymbolIcon"));
}

Findings inspect(QQuickWindow &window, const QStringList &data)
{
    QList<QQuickItem *> texts;
    QList<QQuickItem *> buttons;
    collect(window.contentItem(), texts, buttons); // the popups' overlay is among its children

    Findings found;
    QList<QQuickItem *> words;
    for (QQuickItem *text : std::as_const(texts)) {
        const QString shown = text->property("text").toString();
        if (shown.trimmed().isEmpty() || isSymbol(text))
            continue;
        words.append(text);
        // Masked values consist only of bullets and carry no marks, so they are not reported.
        const bool isMasked = shown.count(QChar(u'\u2022')) == shown.size();
        // A text passes if it carries the opening mark or exactly equals a value given as user
        // data.
        if (!shown.contains(opening) && !data.contains(shown) && !isMasked)
            found.untranslated.append(shown);
        // A text that neither elides nor wraps spills when it needs more than one point beyond its
        // width. Elided text reports its loss through truncated instead.
        const bool spills = text->property("elide").toInt() == Qt::ElideNone && text->property("wrapMode").toInt() == 0
                            && text->implicitWidth() > text->width() + 1;
        if (text->property("truncated").toBool() || spills || isClippedByAncestor(text))
            found.cut.append(shown);
    }
    // Each unordered pair of texts is compared once. Nested texts are skipped, since a child lies
    // inside its parent by design.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QRectF first = words[i]->mapRectToScene(words[i]->boundingRect());
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            if (isAncestor(words[i], words[j]) || isAncestor(words[j], words[i]))
                continue;
            const QRectF second = words[j]->mapRectToScene(words[j]->boundingRect());
            // Overlaps of one point or less in either direction are touching edges, not faults.
            if (first.intersected(second).width() > 1 && first.intersected(second).height() > 1)
                found.overlapping.append(words[i]->property("text").toString() + QStringLiteral(" | ")
                                         + words[j]->property("text").toString());
        }
    }
    const QRectF bounds(QPointF(0, 0), window.size());
    for (QQuickItem *button : std::as_const(buttons)) {
        const QRectF place = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        // A button inside a scrolling view may lie below the visible part, so only its horizontal
        // extent must be inside. Any other button must fit the window in both directions, with
        // half a point of slack.
        const bool inside = isInFlickable(button)
                                ? place.left() >= bounds.left() - 0.5 && place.right() <= bounds.right() + 0.5
                                : bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place);
        if (!inside)
            found.outside.append(button->objectName() + QStringLiteral(" ") + button->property("text").toString());
    }
    return found;
}

class PseudoTranslationTest : public fakes::VaultViewFixture {
protected:
    void SetUp() override
    {
        // Installed before the fixture builds its views, so their first texts are already
        // translated.
        QCoreApplication::installTranslator(&translator);
        VaultViewFixture::SetUp();
    }
    void TearDown() override
    {
        VaultViewFixture::TearDown();
        // Removed only after the fixture's teardown, while the views that used it are gone.
        QCoreApplication::removeTranslator(&translator);
    }

    // A record with every field filled, and its values as the views show them: user data
    // carries no marks.
    LicenseItem fullRecord()
    {
        LicenseItem item = record(QStringLiteral("Nova Editor"), QStringLiteral("NOVA-1234-5678"));
        item.company = QStringLiteral("Nova Labs");
        item.email = QStringLiteral("me@example.com");
        item.website = QStringLiteral("example.com");
        item.tags = {QStringLiteral("design")};
        item.notes = QStringLiteral("Bought in the spring sale.");
        item.details = {{QStringLiteral("Seats"), QStringLiteral("5"), false}};
        return item;
    }
    QStringList dataOf(const LicenseItem &item) const
    {
        // The texts the views show from this record without translation, including values derived
        // from it, such as the update date in both formats.
        return {item.appName,         item.licenseKey, item.company,    item.email,
                item.website,         item.notes,      QStringLiteral("NE"), QStringLiteral("design"),
                QStringLiteral("Seats"), QStringLiteral("5"), DateText::abbreviatedDate(item.updatedAt),
                DateText::abbreviatedDateTime(item.updatedAt)};
    }

    void expectFits(const char *scene, const QStringList &data)
    {
        // Settling first lets bindings and layout finish, so the sizes reflect the translated
        // texts.
        settle();
        const Findings found = inspect(window, data);
        EXPECT_EQ(found.untranslated, QStringList()) << scene << ": texts not translated";
        EXPECT_EQ(found.cut, QStringList()) << scene << ": texts cut or spilling";
        EXPECT_EQ(found.overlapping, QStringList()) << scene << ": texts over each other";
        EXPECT_EQ(found.outside, QStringList()) << scene << ": buttons out of the window";
    }

    PseudoTranslator translator;
};

TEST_F(PseudoTranslationTest, MainWindowWithARecordSelected)
{
    const LicenseItem item = fullRecord();
    openVault({item});
    window.resize(980, 640);
    ASSERT_TRUE(showVault());
    expectFits("main window", dataOf(item));
}

TEST_F(PseudoTranslationTest, LockScreen)
{
    openVault({});
    window.resize(980, 640);
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    expectFits("lock screen", {});
}

TEST_F(PseudoTranslationTest, PanelLockedAndUnlocked)
{
    const LicenseItem item = fullRecord();
    openVault({item});
    window.resize(390, 460);
    const QStringList names{QStringLiteral("store"),    QStringLiteral("authentication"), QStringLiteral("launchAtLogin"),
                            QStringLiteral("settings"), QStringLiteral("clipboard"),      QStringLiteral("appearance")};
    // The panel is given a null app, since it is shown without a running application object.
    const QVariantMap noApp{{QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr)}};
    ASSERT_TRUE(show(QStringLiteral("TrayPanel"), names, noApp));
    expectFits("locked panel", {});
    // The locked panel is destroyed before unlocking, so the second show builds a fresh view in
    // the unlocked state.
    delete view;
    view = nullptr;
    unlock();
    ASSERT_TRUE(show(QStringLiteral("TrayPanel"), names, noApp));
    expectFits("panel", dataOf(item));
}

TEST_F(PseudoTranslationTest, SettingsLockedAndUnlocked)
{
    openVault({});
    window.resize(560, 500);
    const QStringList names{QStringLiteral("settings"),  QStringLiteral("authentication"), QStringLiteral("launchAtLogin"),
                            QStringLiteral("clipboard"), QStringLiteral("appearance"),     QStringLiteral("transfer")};
    ASSERT_TRUE(show(QStringLiteral("SettingsView"), names));
    expectFits("locked settings", {});
    delete view;
    view = nullptr;
    unlock();
    ASSERT_TRUE(show(QStringLiteral("SettingsView"), names));
    expectFits("settings", {});
}

TEST_F(PseudoTranslationTest, EditorOfAFullRecord)
{
    const LicenseItem item = fullRecord();
    openVault({item});
    unlock();
    store->beginEdit(item);
    window.resize(620, 650);
    ASSERT_TRUE(show(QStringLiteral("EditorView"), {QStringLiteral("store")}));
    expectFits("editor", dataOf(item));
}

// The check itself: a text outside the translation, and one too long for its place, are found.
TEST_F(PseudoTranslationTest, FindsAnUntranslatedTextAndACutOne)
{
    QQmlComponent component(&engine);
    // Four texts, one per fault: "Plain" skips qsTr, the 30-point-wide text spills, the elided one
    // is truncated, and the last is clipped by its 40-point frame.
    component.setData("import QtQuick\n"
                      "Item {\n"
                      "  Text { text: \"Plain\" }\n"
                      "  Text { y: 40; width: 30; text: qsTr(\"Much too long for thirty points\") }\n"
                      "  Text { y: 80; width: 60; elide: Text.ElideRight; text: qsTr(\"Elided away at the end\") }\n"
                      "  Item { y: 120; width: 40; height: 30; clip: true; Text { text: qsTr(\"Cut by its frame\") } }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/probe.qml")));
    view = qobject_cast<QQuickItem *>(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setParentItem(window.contentItem());
    window.resize(300, 200);
    window.show();
    settle();
    const Findings found = inspect(window, {});
    EXPECT_EQ(found.untranslated, QStringList{QStringLiteral("Plain")});
    // The three cut texts are caught by different checks: spilling, truncated and clipping by an
    // ancestor.
    EXPECT_EQ(found.cut.size(), 3);
}

} // namespace
