// Text from a record is shown as written: markup in it is neither drawn nor followed.
#include "QmlSources.h"
#include "VaultViewFixture.h"
#include "WatchedServer.h"

#include "app/VantorelApp.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>

using namespace vantorel;

namespace {

// Every item of the tree that draws text (Text, Label, TextEdit and what derives from them).
void collectTexts(QQuickItem *item, QList<QQuickItem *> &found)
{
    // The walk follows childItems, the visual item tree, rather than QObject children. Items are
    // matched by their C++ class through inherits, so QML types built on Text or TextEdit, such as
    // Label or TextArea, are kept as well.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

// This is the same depth-first walk as collectTexts. It keeps each item derived from
// QQuickImageBase, the C++ base whose status property shownMarkup waits on.
void collectImages(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (item->inherits("QQuickImageBase"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectImages(child, found);
}

class RecordTextTest : public fakes::VaultViewFixture {
protected:
    // A field of the record that would be bold, and fetch a picture, if read as markup.
    QString markup(const QString &what) const
    {
        // Example: markup("Notes") gives "Notes <img src=\"U\"> <b>Bold</b>", where U is
        // server.url("Notes.png"). A view that drew this as rich text would fetch U from the
        // watched server. The "<b>Bold</b>" part is the marker shownMarkup looks for. The leading
        // word tells the fields apart in the results.
        return QStringLiteral("%1 <img src=\"%2\"> <b>Bold</b>").arg(what, server.url(what + QStringLiteral(".png")));
    }

    LicenseItem markupRecord()
    {
        // Even the key holds a bold tag, and the record's name is itself markup. So the list row,
        // the pane title and the alerts all get text to check.
        LicenseItem item = record(markup(QStringLiteral("Markup")), QStringLiteral("KEY <b>1</b>"));
        item.company = markup(QStringLiteral("Company"));
        item.email = markup(QStringLiteral("Email"));
        item.website = markup(QStringLiteral("Website"));
        item.notes = markup(QStringLiteral("Notes"));
        item.tags = {markup(QStringLiteral("Tag"))};
        // A hostile vault's icon name: an address, not a file of the icon folder.
        item.iconFilename = server.url(QStringLiteral("icon.png"));
        return item;
    }

    // The texts of the window (popups included) that show markup, each checked to be plain;
    // the picture addresses in them and the icons were never asked for.
    QStringList shownMarkup()
    {
        // Settling first lets bindings, popups and selection changes reach the item tree before it
        // is read.
        settle();
        QList<QQuickItem *> texts;
        collectTexts(window.contentItem(), texts);
        QStringList shown;
        for (QQuickItem *text : texts) {
            const QString value = text->property("text").toString();
            // Hidden items and texts without the marker are skipped. Only texts that show record
            // markup are format-checked and returned.
            if (!text->isVisible() || !value.contains(QStringLiteral("<b>Bold</b>")))
                continue;
            shown.append(value);
            // Any format other than plain fails here, including AutoText, which turns on rich text
            // when a string looks like markup.
            EXPECT_EQ(text->property("textFormat").toInt(), 0 /* PlainText */)
                << "shown as rich text: " << value.toStdString() << " in " << text->metaObject()->className();
        }
        QList<QQuickItem *> images;
        collectImages(window.contentItem(), images);
        // An empty image list settles at once. Otherwise this waits until no image is still
        // loading, so a fetch that started has had time to reach the server before wasReached is
        // read.
        const auto settled = [&] {
            return std::all_of(images.cbegin(), images.cend(),
                               [](QQuickItem *image) { return image->property("status").toInt() != 2 /* Loading */; });
        };
        EXPECT_TRUE(QTest::qWaitFor(settled, 10000)) << "every picture settled";
        EXPECT_FALSE(server.wasReached()) << "the views asked a server for a picture named in a record";
        return shown;
    }

    fakes::WatchedServer server;
};

TEST_F(RecordTextTest, MarkupInARecordShowsAsWrittenInEveryView)
{
    ASSERT_TRUE(server.isListening());
    const LicenseItem item = markupRecord();
    openVault({item, record(QStringLiteral("Other"))});
    const QString name = item.appName;
    const QStringList all{QStringLiteral("store"), QStringLiteral("authentication"), QStringLiteral("settings"),
                          QStringLiteral("clipboard"), QStringLiteral("launchAtLogin"), QStringLiteral("appearance"),
                          QStringLiteral("drafts"), QStringLiteral("transfer")};
    const QVariantMap noApp{{QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr)}};
    // Each scene deletes its view before the next one is built, so texts left over from an earlier
    // scene cannot be found in the window.
    const auto close = [&] {
        delete view;
        view = nullptr;
    };

    {
        SCOPED_TRACE("main window: list and detail pane");
        ASSERT_TRUE(showVault());
        store->setSelectedId(item.idText());
        const QStringList shown = shownMarkup();
        // count(name) counts only entries equal to the whole name. At least two are expected.
        EXPECT_GE(shown.count(name), 2) << "the list row and the pane's title: " << shown.join(u'\n').toStdString();
        for (const char *field : {"Company", "Email", "Website", "Notes", "Tag"})
            EXPECT_TRUE(shown.contains(markup(QLatin1String(field)))) << field;
        EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), name);
        close();
    }
    {
        SCOPED_TRACE("delete alert");
        ASSERT_TRUE(showVault());
        store->setSelectedId(item.idText());
        settle();
        click(inPane(QStringLiteral("deleteButton")));
        // An exact match shows the name was put into the alert unchanged and in plain form.
        EXPECT_TRUE(shownMarkup().contains(QStringLiteral("Delete %1?").arg(name)));
        close();
    }
    {
        SCOPED_TRACE("editor");
        ASSERT_TRUE(showVault());
        store->beginEdit(item.idText());
        EXPECT_FALSE(shownMarkup().isEmpty());
        close();
    }
    {
        SCOPED_TRACE("panel");
        ASSERT_TRUE(authentication->isUnlocked());
        ASSERT_TRUE(show(QStringLiteral("TrayPanel"), all, noApp));
        EXPECT_TRUE(shownMarkup().contains(name));
        close();
    }
    {
        SCOPED_TRACE("columns of an imported CSV");
        QTemporaryDir files;
        QFile sheet(files.filePath(QStringLiteral("sheet.csv")));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        // CSV quoting: the cell is wrapped in double quotes and inner quotes are doubled, because
        // the img tag carries quoted text. Example: <img src="u"> becomes "<img src=""u"">".
        const auto cell = [](QString text) { return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
        // The sheet has a header row with a markup column name and "Code", then one data row with
        // a markup cell.
        sheet.write((cell(markup(QStringLiteral("Column"))) + QStringLiteral(",Code\n") + cell(markup(QStringLiteral("Cell")))
                     + QStringLiteral(",SK-1\n"))
                        .toUtf8());
        sheet.close();
        ASSERT_TRUE(show(QStringLiteral("SettingsView"), all));
        transfer->fileImport()->importFile(QUrl::fromLocalFile(sheet.fileName()));
        // The import runs on the transfer runner, so its result appears in the view only after the
        // runner is idle.
        transferRunner.waitForIdle();
        EXPECT_FALSE(shownMarkup().isEmpty());
        close();
    }
}

// Every view states how its texts are read, so a new one cannot fall back to Qt's guess
// (rich text whenever a text looks like markup).
TEST(RecordTextFormat, EveryTextOfTheViewsIsDeclaredPlain)
{
    // Matches a line that only opens one of these elements and ends with "{". It may be preceded
    // by "prop:" or "component Name:". An element opened and closed on one line is not matched, so
    // it is not checked.
    const QRegularExpression opening(QStringLiteral(R"re(^\s*(?:[\w.]+\s*:\s*|component\s+\w+\s*:\s*)?(Text|Label|TextEdit|TextArea)\s*\{\s*$)re"));
    const QRegularExpression plain(QStringLiteral(R"re(^\s*textFormat\s*:\s*(Text|TextEdit)\.PlainText\s*$)re"));
    int checked = 0;
    for (const fakes::QmlSource &source : fakes::qmlSources()) {
        const QStringList &lines = source.lines;
        for (int number = 0; number < lines.size(); ++number) {
            if (!opening.match(lines[number]).hasMatch())
                continue;
            // The element's own lines: depth one of its braces.
            bool declared = false;
            int depth = 0;
            // The depth is updated after each line is tested, so the opening line is tested at
            // depth 0. Example: "Label {" makes depth 1. "textFormat: Text.PlainText" at depth 1
            // counts. "background: Rectangle {" goes to 2, so a textFormat inside it does not
            // count. The last "}" reaches 0 and ends the scan. Braces inside strings or comments
            // are counted too.
            for (int at = number; at < lines.size(); ++at) {
                if (depth == 1 && plain.match(lines[at]).hasMatch())
                    declared = true;
                depth += lines[at].count(QLatin1Char('{')) - lines[at].count(QLatin1Char('}'));
                if (depth <= 0)
                    break;
            }
            EXPECT_TRUE(declared) << source.path.toStdString() << ":" << number + 1
                                  << " has no textFormat: Text.PlainText";
            ++checked;
        }
    }
    // If the source folder were wrong, no element would be found and every check above would pass
    // vacuously. This floor catches that.
    EXPECT_GT(checked, 50);
}

} // namespace
