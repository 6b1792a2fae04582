/*
 * Tests LicenseEditor, the object an editing sheet binds to. Each of its properties reads and
 * writes the store's draft, so a test sets a property and then checks store->draft(), the editor's
 * read-back and the draftChanged signal. A test first calls open(), which opens the vault and
 * points the editor at the store. It then starts a draft with store->beginAdd() or beginEdit(),
 * calls the editor, and finishes with save() or cancel(). Icons are chosen by local file URL from
 * a temporary folder outside the icon folder, and recordWithIcon imports one through the fixture's
 * iconStorage. The static helpers for the icon file dialog are tested without the fixture.
 */
#include "AppFixture.h"

#include "app/LicenseEditor.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace vantorel;

namespace {

class LicenseEditorTest : public fakes::AppFixture {
protected:
    // Opens the vault over the records and the editor over the store.
    void open(const std::vector<LicenseItem> &items = {})
    {
        // The vault is opened first so that store points at a live store before the editor is
        // given it.
        openVault(items);
        editor.setStore(store.get());
    }

    // A real picture file outside the icon folder, as the file chooser would return it.
    QUrl picture(const QString &name, QColor colour = Qt::red)
    {
        // A small 8×8 picture filled with one colour; different colours give files with different
        // contents under the same name.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return QUrl::fromLocalFile(path);
    }
    // Writes text that is not a decodable image, whatever the file's extension.
    QUrl notAPicture(const QString &name)
    {
        const QString path = pictures.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        return QUrl::fromLocalFile(path);
    }
    // A record whose custom icon is already in the icon folder.
    LicenseItem recordWithIcon(const QString &name)
    {
        LicenseItem item = record(name);
        // The icon is imported under the record's id, and the file name the import returns is
        // stored on the record.
        const auto imported = iconStorage.importIcon(picture(QStringLiteral("stored.png")), item.id);
        EXPECT_TRUE(imported.ok());
        item.iconFilename = imported.value();
        return item;
    }

    QTemporaryDir pictures;
    LicenseEditor editor;
};

TEST_F(LicenseEditorTest, TitleFollowsTheNameAsTypedAndSaveNeedsANonBlankName)
{
    open();
    store->beginAdd();
    struct Case {
        const char *name;
        QString appName;
        QString title;
        bool canSave;
    };
    // The title is "New License" only for an empty name, while canSave needs a name with something
    // left after trimming. So names made of spaces, tabs or line breaks are titled "Edit License"
    // yet cannot be saved.
    const Case cases[] = {
        {"empty", QString(), QStringLiteral("New License"), false},
        {"spaces only", QStringLiteral("   "), QStringLiteral("Edit License"), false},
        {"line breaks and tabs", QStringLiteral("\n\t \r\n"), QStringLiteral("Edit License"), false},
        {"one letter", QStringLiteral("  a "), QStringLiteral("Edit License"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.setProperty("appName", c.appName);
        // The draft keeps the name exactly as typed; nothing is trimmed before saving.
        EXPECT_EQ(store->draft().appName, c.appName);
        EXPECT_EQ(editor.property("title").toString(), c.title);
        EXPECT_EQ(editor.property("canSave").toBool(), c.canSave);
    }
}

TEST_F(LicenseEditorTest, EditingARecordWithoutANameIsTitledNew)
{
    LicenseItem nameless = record(QString());
    nameless.company = QStringLiteral("Orbit Labs");
    open({nameless});
    // Editing a nameless record still gives the title "New License", so the title follows the name
    // rather than whether the draft is new or edited.
    store->beginEdit(nameless);
    EXPECT_EQ(editor.title(), QStringLiteral("New License"));
    EXPECT_FALSE(editor.canSave());
    EXPECT_EQ(editor.company(), QStringLiteral("Orbit Labs"));
}

// Each property writes its own draft field and reads it back, and the sheet hears of it.
TEST_F(LicenseEditorTest, EveryFieldWritesTheStoresDraft)
{
    open();
    store->beginAdd();
    QSignalSpy changes(&editor, &LicenseEditor::draftChanged);
    struct Case {
        const char *property;
        QVariant value;
        std::function<QVariant(const LicenseDraft &)> field;
    };
    const Case cases[] = {
        {"appName", QStringLiteral("Pixelmator"), [](const LicenseDraft &d) { return QVariant(d.appName); }},
        {"company", QStringLiteral("Orbit Labs"), [](const LicenseDraft &d) { return QVariant(d.company); }},
        {"email", QStringLiteral("me@example.org"), [](const LicenseDraft &d) { return QVariant(d.email); }},
        {"website", QStringLiteral("https://example.org"), [](const LicenseDraft &d) { return QVariant(d.website); }},
        {"tagText", QStringLiteral("design, photo"), [](const LicenseDraft &d) { return QVariant(d.tagText); }},
        {"licenseKey", QStringLiteral("AAAA-BBBB"), [](const LicenseDraft &d) { return QVariant(d.licenseKey); }},
        {"notes", QStringLiteral("line one\nline two"), [](const LicenseDraft &d) { return QVariant(d.notes); }},
        {"hasPurchaseDate", true, [](const LicenseDraft &d) { return QVariant(d.hasPurchaseDate); }},
        {"hasRenewalDate", true, [](const LicenseDraft &d) { return QVariant(d.hasRenewalDate); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        // The spy's count is taken before each write, so every case must emit at least one new
        // draftChanged.
        const qsizetype before = changes.size();
        // setProperty returns false for a name the editor does not declare, so a misspelt property
        // fails here instead of passing silently.
        ASSERT_TRUE(editor.setProperty(c.property, c.value));
        EXPECT_EQ(c.field(store->draft()), c.value);
        EXPECT_EQ(editor.property(c.property), c.value);
        EXPECT_GT(changes.size(), before);
    }
    // Writing the same value again is no change.
    const qsizetype settled = changes.size();
    editor.setProperty("company", QStringLiteral("Orbit Labs"));
    EXPECT_EQ(changes.size(), settled);
}

TEST_F(LicenseEditorTest, DateSwitchesKeepTheDate)
{
    open();
    store->beginAdd();
    const QDate picked(2021, 3, 14);
    editor.setPurchaseDate(picked);
    editor.setRenewalDate(picked.addYears(1));
    // Turning each switch off and on must keep the picked dates. The loop ends with the switches
    // off, so the item made from the draft has no purchase date.
    for (bool on : {true, false, true, false}) {
        editor.setHasPurchaseDate(on);
        editor.setHasRenewalDate(on);
        EXPECT_EQ(editor.purchaseDate(), picked);
        EXPECT_EQ(editor.renewalDate(), picked.addYears(1));
    }
    EXPECT_FALSE(store->draft().makeItem(clock).purchaseDate.has_value());
}

TEST_F(LicenseEditorTest, PickingADayKeepsTheTimeOfDay)
{
    open();
    store->beginAdd();
    // 15:07:09.250 local time and a fraction of a millisecond that QDateTime cannot hold.
    const QDateTime afternoon(QDate(2023, 7, 20), QTime(15, 7, 9, 250), Qt::LocalTime);
    LicenseDraft draft = store->draft();
    // 0.4 ms is added beyond the millisecond precision of QDateTime, so the test can tell whether
    // the editor passes the timestamp through QDateTime.
    draft.purchaseDate = Timestamp(Timestamp::fromDateTime(afternoon).secondsSinceReferenceDate() + 0.0004);
    store->setDraft(draft);

    editor.setProperty("purchaseDate", QDate(2020, 2, 29));
    const Timestamp moved = store->draft().purchaseDate;
    const QDateTime local = moved.toDateTime().toLocalTime();
    EXPECT_EQ(local.date(), QDate(2020, 2, 29));
    EXPECT_EQ(local.time(), QTime(15, 7, 9, 250));
    // The moved timestamp keeps its 0.0004 s remainder over what QDateTime can express (within
    // 1e-6), so only the day changed.
    EXPECT_NEAR(moved.secondsSinceReferenceDate() - Timestamp::fromDateTime(local).secondsSinceReferenceDate(), 0.0004, 1e-6);
    EXPECT_TRUE(editor.purchaseDateText().contains(QStringLiteral("2020"))) << editor.purchaseDateText().toStdString();

    // Picking the day it already is, or no day at all, changes nothing.
    QSignalSpy changes(&editor, &LicenseEditor::draftChanged);
    // Picking the day already set, or an invalid QDate, emits nothing and leaves the timestamp as
    // it was.
    editor.setPurchaseDate(QDate(2020, 2, 29));
    editor.setPurchaseDate(QDate());
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(store->draft().purchaseDate, moved);
}

TEST_F(LicenseEditorTest, ChoosingThenRemovingFallsBackToTheDefaultIcon)
{
    open();
    store->beginAdd();
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("Default initials icon"));
    EXPECT_FALSE(editor.hasPreview());

    editor.chooseIcon(picture(QStringLiteral("Sketch Icon.png")));
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("Sketch Icon.png"));
    EXPECT_TRUE(editor.hasPreview());
    // A chosen file is previewed through the licenseicons image provider under its file/ path.
    EXPECT_TRUE(editor.previewSource().startsWith(QStringLiteral("image://licenseicons/file/")));

    editor.removeIcon();
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("Default initials icon"));
    EXPECT_FALSE(editor.hasPreview()) << "Remove is disabled";
    EXPECT_EQ(editor.previewSource(), QString());
    // Removing sets removedIcon on the draft, so saving can drop a stored icon instead of merely
    // not replacing it.
    EXPECT_TRUE(store->draft().removedIcon);
}

TEST_F(LicenseEditorTest, ACustomIconIsPreviewedUntilAnotherFileIsChosen)
{
    const LicenseItem item = recordWithIcon(QStringLiteral("Affinity"));
    open({item});
    store->beginEdit(item);
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("Custom icon saved"));
    EXPECT_TRUE(editor.hasPreview());
    // An icon already saved is previewed through the stored/ path. The status says a custom icon
    // is saved rather than giving a file name.
    EXPECT_TRUE(editor.previewSource().startsWith(QStringLiteral("image://licenseicons/stored/")));

    editor.chooseIcon(picture(QStringLiteral("new.png"), Qt::blue));
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("new.png"));
    EXPECT_TRUE(editor.hasPreview());
    // Choosing a new file shows that file's name and leaves removedIcon false.
    EXPECT_FALSE(store->draft().removedIcon);
}

TEST_F(LicenseEditorTest, AnUnreadablePictureShowsItsNameButNoPreview)
{
    LicenseItem missing = record(QStringLiteral("Lost"));
    missing.iconFilename = QStringLiteral("gone.png"); // the file was deleted behind our back
    open({missing});

    store->beginAdd();
    // The status shows the chosen file's name even though the file cannot be read as a picture;
    // only the preview is withheld.
    editor.chooseIcon(notAPicture(QStringLiteral("broken.png")));
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("broken.png"));
    EXPECT_FALSE(editor.hasPreview());
    EXPECT_EQ(editor.previewSource(), QString());

    store->beginEdit(missing);
    // The status reflects that the record names an icon file, while the preview depends on that
    // file being readable.
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("Custom icon saved"));
    EXPECT_FALSE(editor.hasPreview());
}

// Every save versions the preview's address, so an open view reads a replaced picture
// (kept under the same file name) anew.
TEST_F(LicenseEditorTest, ASavedRecordsPreviewIsReadAnew)
{
    const LicenseItem item = recordWithIcon(QStringLiteral("Affinity"));
    open({item});
    // The canonical text form of the id is passed to beginEdit, which also accepts an id given as
    // text.
    const QString id = canonicalUuidText(item.id);
    store->beginEdit(id);
    const QString first = editor.previewSource();

    editor.setAppName(QStringLiteral("Affinity Photo"));
    // The clock is moved before each save so each save is stamped at a different time.
    clock.advance(60);
    editor.save();
    store->beginEdit(id);
    const QString renamed = editor.previewSource();
    EXPECT_NE(renamed, first);

    editor.chooseIcon(picture(QStringLiteral("other.png"), Qt::green));
    clock.advance(60);
    editor.save();
    ASSERT_FALSE(store->hasErrorMessage()) << store->errorMessageText().toStdString();
    store->beginEdit(id);
    // The replacement picture is stored under the same file name, so only a changed preview
    // address would make an open view read it anew.
    EXPECT_EQ(store->draft().iconFilename, item.iconFilename) << "the same file name";
    EXPECT_TRUE(editor.hasPreview());
    EXPECT_NE(editor.previewSource(), renamed);
}

TEST_F(LicenseEditorTest, SaveAndCancel)
{
    open({record(QStringLiteral("Existing"))});
    store->beginAdd();
    editor.setAppName(QStringLiteral("  \n "));
    editor.save();
    // A name of spaces and line breaks is refused: nothing is added and the editor stays open.
    EXPECT_EQ(store->itemCount(), 1) << "a blank name is never saved";
    EXPECT_TRUE(store->isShowingEditor());

    editor.setAppName(QStringLiteral(" Nova "));
    editor.cancel();
    EXPECT_FALSE(store->isShowingEditor());
    EXPECT_EQ(store->itemCount(), 1);
    // Cancel closes the editor but keeps the draft, so reopening it below returns to the same
    // text.
    EXPECT_EQ(editor.appName(), QStringLiteral(" Nova ")) << "cancelling leaves the draft as it was";

    store->setShowingEditor(true);
    editor.save();
    EXPECT_FALSE(store->isShowingEditor());
    ASSERT_EQ(store->itemCount(), 2);
    EXPECT_TRUE(store->item(store->draft().id).has_value());
    // On save the name is trimmed, so " Nova " is stored as "Nova".
    EXPECT_EQ(store->item(store->draft().id)->appName, QStringLiteral("Nova"));
}

// The names of the draft's details in order, and which are secret, as "Name*".
QStringList detailNames(const LicenseDraft &draft)
{
    QStringList names;
    for (const LicenseDetail &detail : draft.details)
        names.append(detail.name + (detail.secret ? QStringLiteral("*") : QString()));
    return names;
}

TEST_F(LicenseEditorTest, DetailsAreAddedRenamedMovedMarkedSecretAndRemoved)
{
    open();
    store->beginAdd();
    EXPECT_EQ(editor.unusedDetailNames(), LicenseEditor::suggestedDetailNames());
    // addDetail returns the index of the new row, which later calls use to address it.
    EXPECT_EQ(editor.addDetail(QStringLiteral("Seats")), 0);
    EXPECT_EQ(editor.addDetail(QStringLiteral("Version")), 1);
    // A detail may be added with no name; it is named later by its index.
    EXPECT_EQ(editor.addDetail(QString()), 2);
    editor.setDetailValue(0, QStringLiteral("5"));
    editor.setDetailName(2, QStringLiteral("Activation Code"));
    editor.setDetailValue(2, QStringLiteral("AC-1"));
    editor.setDetailSecret(2, true);
    EXPECT_EQ(detailNames(store->draft()), (QStringList{"Seats", "Version", "Activation Code*"}));
    EXPECT_FALSE(editor.unusedDetailNames().contains(QStringLiteral("Seats")));
    EXPECT_TRUE(editor.unusedDetailNames().contains(QStringLiteral("Licensed To")));

    // Each move starts from the previous one's result. Targets above the first row or below the
    // last, and rows that do not exist, leave the order unchanged.
    const struct {
        const char *name;
        int row, to;
        QStringList expected;
    } moves[] = {
        {"last to first", 2, 0, {"Activation Code*", "Seats", "Version"}},
        {"down one", 0, 1, {"Seats", "Activation Code*", "Version"}},
        {"above the first changes nothing", 0, -1, {"Seats", "Activation Code*", "Version"}},
        {"below the last changes nothing", 2, 3, {"Seats", "Activation Code*", "Version"}},
        {"a row that is not there changes nothing", 5, 0, {"Seats", "Activation Code*", "Version"}},
    };
    for (const auto &m : moves) {
        editor.moveDetail(m.row, m.to);
        EXPECT_EQ(detailNames(store->draft()), m.expected) << m.name;
    }
    // Out-of-range indexes are ignored by both remove and rename, so only removeDetail(2) changes
    // the list.
    editor.removeDetail(7);
    editor.setDetailName(-1, QStringLiteral("nothing"));
    editor.removeDetail(2);
    EXPECT_EQ(detailNames(store->draft()), (QStringList{"Seats", "Activation Code*"}));
    EXPECT_EQ(editor.detailCount(), 2);
    // details() gives each row as a map, with its value under "value" and its secret flag under
    // "secret".
    const QVariantMap secret = editor.details().at(1).toMap();
    EXPECT_EQ(secret.value(QStringLiteral("value")).toString(), QStringLiteral("AC-1"));
    EXPECT_TRUE(secret.value(QStringLiteral("secret")).toBool());

    // The choices end with a detail the user names.
    EXPECT_EQ(editor.detailChoices().last(), LicenseEditor::otherDetailChoice);
    // At this point the first choice adds a named detail, and the last choice adds one with an
    // empty name that the user fills in.
    const int named = editor.addDetailChoice(0);
    EXPECT_EQ(store->draft().details.at(named).name, QStringLiteral("Licensed To"));
    const int other = editor.addDetailChoice(int(editor.detailChoices().size()) - 1);
    EXPECT_EQ(store->draft().details.at(other).name, QString());
    EXPECT_FALSE(editor.detailChoiceIsNamed(int(editor.detailChoices().size()) - 1));
    // The later row is removed first, because removing the earlier one first would shift the later
    // row's index down by one.
    editor.removeDetail(other);
    editor.removeDetail(named);

    // Saved trimmed and in order; a row left blank is dropped.
    editor.setAppName(QStringLiteral("Nova"));
    editor.setDetailName(0, QStringLiteral(" Seats "));
    // A detail whose name is only spaces is added. Saving drops it, trims " Seats ", and keeps the
    // remaining order.
    editor.addDetail(QStringLiteral("  "));
    editor.save();
    ASSERT_TRUE(store->item(store->draft().id).has_value());
    EXPECT_EQ(store->item(store->draft().id)->details,
              (LicenseDetails{{QStringLiteral("Seats"), QStringLiteral("5"), false},
                              {QStringLiteral("Activation Code"), QStringLiteral("AC-1"), true}}));
}

TEST_F(LicenseEditorTest, TheUnsavedChangesGuardSeesEveryChangeOfADetail)
{
    LicenseItem item = record(QStringLiteral("Nova"));
    item.details = {{QStringLiteral("Seats"), QStringLiteral("5"), false},
                    {QStringLiteral("Version"), QStringLiteral("2"), false}};
    open({item});
    const struct {
        const char *name;
        std::function<void(LicenseEditor &)> change;
    } cases[] = {
        {"added", [](LicenseEditor &e) { e.addDetail(QString()); }},
        {"renamed", [](LicenseEditor &e) { e.setDetailName(0, QStringLiteral("Users")); }},
        {"new value", [](LicenseEditor &e) { e.setDetailValue(1, QStringLiteral("3")); }},
        {"marked secret", [](LicenseEditor &e) { e.setDetailSecret(0, true); }},
        {"moved", [](LicenseEditor &e) { e.moveDetail(1, 0); }},
        {"removed", [](LicenseEditor &e) { e.removeDetail(0); }},
    };
    for (const auto &c : cases) {
        // Each case starts a fresh edit of the same record, so the guard starts clean. Cancel then
        // discards the change before the next case.
        store->beginEdit(item.idText());
        ASSERT_FALSE(drafts->hasUnsavedChanges()) << c.name;
        c.change(editor);
        EXPECT_TRUE(drafts->hasUnsavedChanges()) << c.name;
        editor.cancel();
    }
}

// Whether a file name passes a file dialog's name filter such as "PNG image (*.png *.PNG)".
bool passes(const QString &filter, const QString &fileName)
{
    // Takes the text between the first '(' and the closing ')'. For example, "PNG image (*.png
    // *.PNG)" gives "*.png *.PNG", which is split on spaces.
    const QString patterns = filter.section(QLatin1Char('('), 1).chopped(1);
    // Each wildcard pattern must match the whole file name, so "png" without a dot and extension
    // passes no filter.
    for (const QString &pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(fileName).hasMatch())
            return true;
    return false;
}

TEST(LicenseEditorIconTypes, OnlyTheFiveImageTypesInTheirOrder)
{
    const QStringList &filters = LicenseEditor::iconNameFilters();
    // One filter covering every type, plus one filter for each of the five types.
    ASSERT_EQ(filters.size(), 6);
    const QStringList names = {QStringLiteral("a.png"), QStringLiteral("b.JPG"), QStringLiteral("c.jpeg"),
                               QStringLiteral("d.heic"), QStringLiteral("e.ICNS"), QStringLiteral("f.tiff")};
    // The first offers all five; then one filter per type, in the order PNG, JPEG, HEIC, ICNS, TIFF.
    for (const QString &name : names)
        EXPECT_TRUE(passes(filters[0], name)) << name.toStdString();
    // Gives each name's type index in filter order: the .JPG and .jpeg names are both JPEG (1),
    // and each other name has its own type.
    const int typeOf[] = {0, 1, 1, 2, 3, 4};
    for (int n = 0; n < names.size(); ++n)
        for (int type = 0; type < 5; ++type)
            EXPECT_EQ(passes(filters[type + 1], names[n]), typeOf[n] == type) << names[n].toStdString() << " in " << filters[type + 1].toStdString();
    for (const QString &filter : filters)
        for (const QString &other : {QStringLiteral("g.gif"), QStringLiteral("h.svg"), QStringLiteral("png")})
            EXPECT_FALSE(passes(filter, other)) << other.toStdString();
}

// With no store set, writes are dropped and every read gives its default: no name, the default
// icon status and no preview.
TEST_F(LicenseEditorTest, WithoutAStoreNothingHappens)
{
    EXPECT_EQ(editor.title(), QStringLiteral("New License"));
    EXPECT_FALSE(editor.canSave());
    editor.setAppName(QStringLiteral("Nothing"));
    editor.chooseIcon(picture(QStringLiteral("a.png")));
    editor.save();
    editor.cancel();
    EXPECT_EQ(editor.appName(), QString());
    EXPECT_EQ(editor.iconStatus(), QStringLiteral("Default initials icon"));
    EXPECT_FALSE(editor.hasPreview());
}

TEST(IconChooser, OpensInThePicturesFolderElseTheHomeFolder)
{
    QTemporaryDir home;
    // HOME is pointed at an empty temporary folder, and the config folder is pointed inside it, so
    // the folder lookup sees only what the test creates there.
    const fakes::ScopedEnvironment homeFolder("HOME", QFile::encodeName(home.path()));
    const fakes::ScopedEnvironment configFolder("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    // With no Pictures folder the chooser starts in the home folder. Once Pictures exists it
    // starts there.
    EXPECT_EQ(LicenseEditor::iconStartFolder(), QUrl::fromLocalFile(home.path())) << "no Pictures folder";
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
    EXPECT_EQ(LicenseEditor::iconStartFolder(), QUrl::fromLocalFile(home.filePath(QStringLiteral("Pictures"))));
}

} // namespace
