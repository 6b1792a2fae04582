#include "VaultViewFixture.h"

#include <QDir>
#include <QImage>

using namespace vantorel;

namespace {

class ContentViewTest : public fakes::VaultViewFixture {};

QColor colorOf(QQuickItem *item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}

TEST_F(ContentViewTest, SearchMatchingNothingStillCountsEveryRecord)
{
    const LicenseItem first = record(QStringLiteral("Alpha"));
    openVault({first, record(QStringLiteral("Beta")), record(QStringLiteral("Gamma"))});
    store->setSelectedID(std::nullopt);
    ASSERT_TRUE(showVault());
    auto *list = find(QStringLiteral("licenseList"));
    ASSERT_TRUE(list);

    auto *search = find(QStringLiteral("searchField"));
    ASSERT_TRUE(search);
    search->forceActiveFocus();
    for (char key : {'z', 'z', 'z'})
        QTest::keyClick(&window, key);
    settle();
    EXPECT_EQ(store->searchText(), QStringLiteral("zzz")) << "every keystroke reaches the store";
    EXPECT_EQ(list->property("count").toInt(), 0);
    EXPECT_EQ(textOf(find(QStringLiteral("savedCount"))), QStringLiteral("3 saved"));

    // Nothing listed and nothing selected: the empty state.
    EXPECT_TRUE(find(QStringLiteral("emptyState"))->isVisible());
    EXPECT_FALSE(pane());

    // A selection outlives a search that hides it.
    store->setSelectedID(first.id);
    settle();
    EXPECT_FALSE(find(QStringLiteral("emptyState"))->isVisible());
    ASSERT_TRUE(pane());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Alpha"));

    // The store's search text reaches the field too.
    store->setSearchText(QString());
    settle();
    EXPECT_EQ(textOf(search), QString());
    EXPECT_EQ(list->property("count").toInt(), 3);
}

TEST_F(ContentViewTest, EmptyVaultShowsZeroAndTheEmptyState)
{
    openVault({});
    ASSERT_TRUE(showVault());
    EXPECT_EQ(textOf(find(QStringLiteral("savedCount"))), QStringLiteral("0 saved"));
    EXPECT_TRUE(find(QStringLiteral("emptyState"))->isVisible());
    click(find(QStringLiteral("emptyAddButton")));
    EXPECT_TRUE(store->isShowingEditor());
}

TEST_F(ContentViewTest, ClickingARowSelectsAndShowsIt)
{
    openVault({record(QStringLiteral("Older"), QStringLiteral("K1")), record(QStringLiteral("Newer"))});
    store->setSelectedID(std::nullopt);
    ASSERT_TRUE(showVault());

    // No selection: the first listed record is shown, and no row is highlighted.
    ASSERT_TRUE(pane());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Newer"));
    auto *older = row(QStringLiteral("Older"));
    auto *newer = row(QStringLiteral("Newer"));
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(colorOf(older->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);
    EXPECT_EQ(colorOf(newer->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);

    click(older);
    EXPECT_EQ(store->selectedIdText(), store->items().front().idText());
    EXPECT_EQ(textOf(inPane(QStringLiteral("nameText"))), QStringLiteral("Older"));
    EXPECT_GT(colorOf(older->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);
    EXPECT_EQ(colorOf(newer->findChild<QQuickItem *>(QStringLiteral("selectionBackground"))).alpha(), 0);
}

TEST_F(ContentViewTest, SidebarRowLines)
{
    LicenseItem tagged = record(QStringLiteral("Tagged"));
    tagged.email = QStringLiteral("me@example.com");
    tagged.tags = {QStringLiteral("work"), QStringLiteral("design")};
    tagged.isFavorite = true;
    LicenseItem plain = record(QStringLiteral("   "));
    plain.company = QStringLiteral("Acme");
    openVault({tagged, plain});
    ASSERT_TRUE(showVault());

    auto *taggedRow = row(QStringLiteral("Tagged"));
    ASSERT_TRUE(taggedRow);
    EXPECT_EQ(textOf(taggedRow->findChild<QQuickItem *>(QStringLiteral("subtitleText"))), QStringLiteral("me@example.com"));
    auto *tagLine = taggedRow->findChild<QQuickItem *>(QStringLiteral("tagLineText"));
    EXPECT_TRUE(tagLine->isVisible());
    EXPECT_EQ(textOf(tagLine), QStringLiteral("work  design"));
    EXPECT_TRUE(taggedRow->findChild<QQuickItem *>(QStringLiteral("favoriteStar"))->isVisible());

    auto *plainRow = row(QStringLiteral("Untitled app"));
    ASSERT_TRUE(plainRow) << "a blank name shows as Untitled app";
    EXPECT_EQ(textOf(plainRow->findChild<QQuickItem *>(QStringLiteral("subtitleText"))), QStringLiteral("Acme"));
    EXPECT_FALSE(plainRow->findChild<QQuickItem *>(QStringLiteral("tagLineText"))->isVisible());
    EXPECT_FALSE(plainRow->findChild<QQuickItem *>(QStringLiteral("favoriteStar"))->isVisible());
}

TEST_F(ContentViewTest, ErrorAlertClearsTheMessageWhenDismissed)
{
    openVault({record(QStringLiteral("A"))});
    ASSERT_TRUE(showVault());
    QObject *alert = popup(QStringLiteral("errorAlert"));
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->property("visible").toBool());

    store->setErrorMessage(QStringLiteral("Keychain returned status -25293."));
    settle();
    ASSERT_TRUE(alert->property("visible").toBool());
    EXPECT_EQ(textOf(inPopup(QStringLiteral("errorAlert"), QStringLiteral("alertTitle"))), QStringLiteral("Vantorel"));
    EXPECT_EQ(textOf(inPopup(QStringLiteral("errorAlert"), QStringLiteral("alertMessage"))),
              QStringLiteral("Keychain returned status -25293."));
    auto *ok = inPopup(QStringLiteral("errorAlert"), QStringLiteral("cancelButton"));
    EXPECT_EQ(textOf(ok), QStringLiteral("OK"));
    EXPECT_FALSE(inPopup(QStringLiteral("errorAlert"), QStringLiteral("actionButton"))->isVisible());

    click(ok);
    EXPECT_FALSE(store->hasErrorMessage());
    EXPECT_FALSE(alert->property("visible").toBool());
    EXPECT_EQ(store->itemCount(), 1) << "dismissing changes nothing else";

    // A later failure shows again.
    store->setErrorMessage(QStringLiteral("Again."));
    settle();
    EXPECT_TRUE(alert->property("visible").toBool());
}

TEST_F(ContentViewTest, EditorSheetFollowsTheStoreAndClosingItClearsTheFlag)
{
    openVault({record(QStringLiteral("A"))});
    ASSERT_TRUE(showVault());
    QObject *sheet = popup(QStringLiteral("editorSheet"));
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->property("visible").toBool());

    click(find(QStringLiteral("addButton")));
    EXPECT_TRUE(store->isShowingEditor());
    EXPECT_TRUE(sheet->property("visible").toBool());
    EXPECT_EQ(sheet->property("width").toReal(), 620);
    EXPECT_EQ(sheet->property("height").toReal(), 650);
    auto *editor = sheet->findChild<QQuickItem *>(QStringLiteral("editorLoader"));
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->property("item").value<QObject *>()) << "the editor is loaded with the store";

    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
    EXPECT_FALSE(store->isShowingEditor()) << "closing the sheet by any means clears the flag";
    EXPECT_FALSE(editor->property("item").value<QObject *>());

    store->beginEdit(store->items().front().idText());
    settle();
    EXPECT_TRUE(sheet->property("visible").toBool());
    store->setShowingEditor(false);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
}

} // namespace

namespace {

class LicenseIconViewTest : public fakes::VaultViewFixture {};

TEST_F(LicenseIconViewTest, StoredPictureOrInitialsTile)
{
    LicenseItem pictured = record(QStringLiteral("Pictured"));
    pictured.iconFilename = pictured.idText() + QStringLiteral(".png");
    LicenseItem missing = record(QStringLiteral("Missing File"));
    missing.iconFilename = missing.idText() + QStringLiteral(".png");
    ASSERT_TRUE(QDir().mkpath(iconStorage.folderPath()));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(iconStorage.folderPath() + QLatin1Char('/') + *pictured.iconFilename));
    openVault({pictured, missing});
    ASSERT_TRUE(showVault());

    auto *withPicture = row(QStringLiteral("Pictured"));
    auto *withoutPicture = row(QStringLiteral("Missing File"));
    ASSERT_TRUE(withPicture && withoutPicture);
    auto *image = withPicture->findChild<QQuickItem *>(QStringLiteral("iconImage"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->isVisible(); }, 5000));
    EXPECT_FALSE(withPicture->findChild<QQuickItem *>(QStringLiteral("initialsTile"))->isVisible());

    QTest::qWait(50);
    EXPECT_FALSE(withoutPicture->findChild<QQuickItem *>(QStringLiteral("iconImage"))->isVisible());
    EXPECT_TRUE(withoutPicture->findChild<QQuickItem *>(QStringLiteral("initialsTile"))->isVisible());
}

} // namespace
