#include "vault/LicenseCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

const char *const completeRecord =
    R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","appName":"Pixel Forge","company":"Forge Co",)"
    R"("email":"me@example.com","purchaseDate":700000000.25,"renewalDate":731536000,)"
    R"("website":"https://example.com","notes":"line one\nline two","licenseKey":"ABCD-1234",)"
    R"("tags":["design","pro"],"isFavorite":true,"iconFilename":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
    R"("createdAt":699999999.123456,"updatedAt":700000001})";

QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QByteArray without(const char *key)
{
    QJsonObject o = object(completeRecord);
    o.remove(QLatin1String(key));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray with(const char *key, const QJsonValue &value)
{
    QJsonObject o = object(completeRecord);
    o.insert(QLatin1String(key), value);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

TEST(LicenseCodec, DecodesEveryField)
{
    auto decoded = LicenseCodec::decode(completeRecord);
    ASSERT_TRUE(decoded.ok()) << decoded.error().description.toStdString();
    const LicenseItem &item = decoded.value();
    EXPECT_EQ(item.idText(), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(item.appName, QStringLiteral("Pixel Forge"));
    EXPECT_EQ(item.company, QStringLiteral("Forge Co"));
    EXPECT_EQ(item.email, QStringLiteral("me@example.com"));
    EXPECT_EQ(item.purchaseDate, Timestamp(700000000.25));
    EXPECT_EQ(item.renewalDate, Timestamp(731536000));
    EXPECT_EQ(item.notes, QStringLiteral("line one\nline two"));
    EXPECT_EQ(item.licenseKey, QStringLiteral("ABCD-1234"));
    EXPECT_EQ(item.tags, (QStringList{QStringLiteral("design"), QStringLiteral("pro")}));
    EXPECT_TRUE(item.isFavorite);
    EXPECT_EQ(item.iconFilename, QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.png"));
    EXPECT_EQ(item.createdAt, Timestamp(699999999.123456));
    EXPECT_EQ(item.updatedAt, Timestamp(700000001));
}

TEST(LicenseCodec, RoundTripKeepsEveryFieldExactly)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.appName = QStringLiteral("Ünïcødé \"quoted\" \\ / \t tab \u0001 and \U0001F511");
    item.notes = QStringLiteral("multi\nline\r\nnotes");
    item.createdAt = Timestamp(-12.000001);
    item.updatedAt = Timestamp(787654321.987654);
    const auto decoded = LicenseCodec::decode(LicenseCodec::encode(item));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value(), item);
}

TEST(LicenseCodec, EncodingIsCompactWithUpperCaseIdAndShortestExactDates)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.purchaseDate.reset();
    item.renewalDate.reset();
    item.iconFilename.reset();
    item.createdAt = Timestamp(700000000);
    item.updatedAt = Timestamp(700000000.5);
    const QByteArray json = LicenseCodec::encode(item);

    EXPECT_FALSE(json.contains(": ")) << json.constData();
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_TRUE(json.contains(R"("id":"6F9619FF-8B86-D011-B42D-00C04FC964FF")"));
    EXPECT_TRUE(json.contains(R"("createdAt":700000000,)")) << json.constData();
    EXPECT_TRUE(json.contains(R"("updatedAt":700000000.5})")) << json.constData();
    const QJsonObject written = object(json);
    EXPECT_EQ(written.size(), 11) << "absent dates and icon are omitted";
    EXPECT_FALSE(written.contains(QStringLiteral("purchaseDate")));
    EXPECT_EQ(LicenseCodec::decode(json).value(), item);
}

TEST(LicenseCodec, EmptyKeyAndTagsAreStillWritten)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.licenseKey.clear();
    item.tags.clear();
    item.isFavorite = false;
    const QJsonObject written = object(LicenseCodec::encode(item));
    EXPECT_EQ(written.value(QStringLiteral("licenseKey")), QJsonValue(QString()));
    EXPECT_EQ(written.value(QStringLiteral("tags")), QJsonValue(QJsonArray()));
    EXPECT_EQ(written.value(QStringLiteral("isFavorite")), QJsonValue(false));
}

TEST(LicenseCodec, LenientWhereOlderVaultsDifferStrictEverywhereElse)
{
    const struct {
        const char *name;
        QByteArray json;
        bool ok;
        const char *errorMentions;
    } cases[] = {
        {"no licenseKey", without("licenseKey"), true, ""},
        {"null licenseKey", with("licenseKey", QJsonValue::Null), true, ""},
        {"no isFavorite", without("isFavorite"), true, ""},
        {"null isFavorite", with("isFavorite", QJsonValue::Null), true, ""},
        {"no purchaseDate", without("purchaseDate"), true, ""},
        {"null renewalDate", with("renewalDate", QJsonValue::Null), true, ""},
        {"null iconFilename", with("iconFilename", QJsonValue::Null), true, ""},
        {"unknown key", with("colour", QStringLiteral("red")), true, ""},
        {"lower-case id", with("id", QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")), true, ""},
        {"no tags", without("tags"), false, "\"tags\""},
        {"no id", without("id"), false, "\"id\""},
        {"no appName", without("appName"), false, "\"appName\""},
        {"no company", without("company"), false, "\"company\""},
        {"no email", without("email"), false, "\"email\""},
        {"no website", without("website"), false, "\"website\""},
        {"no notes", without("notes"), false, "\"notes\""},
        {"no createdAt", without("createdAt"), false, "\"createdAt\""},
        {"no updatedAt", without("updatedAt"), false, "\"updatedAt\""},
        {"null appName", with("appName", QJsonValue::Null), false, "\"appName\""},
        {"string date", with("createdAt", QStringLiteral("2024-01-01")), false, "\"createdAt\""},
        {"string purchase date", with("purchaseDate", QStringLiteral("700000000")), false, "\"purchaseDate\""},
        {"numeric name", with("appName", 42), false, "\"appName\""},
        {"favourite as number", with("isFavorite", 1), false, "\"isFavorite\""},
        {"tag not text", with("tags", QJsonArray{QStringLiteral("a"), 2}), false, "\"tags\""},
        {"tags not a list", with("tags", QStringLiteral("a,b")), false, "\"tags\""},
        {"bad id", with("id", QStringLiteral("not-a-uuid")), false, "\"id\""},
        {"braced id", with("id", QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")), false, "\"id\""},
    };
    for (const auto &c : cases) {
        const auto decoded = LicenseCodec::decode(c.json);
        EXPECT_EQ(decoded.ok(), c.ok) << c.name;
        if (!c.ok && !decoded.ok()) {
            EXPECT_TRUE(decoded.error().description.contains(QLatin1String(c.errorMentions)))
                << c.name << ": " << decoded.error().description.toStdString();
        }
    }
}

TEST(LicenseCodec, ReadsVaultsFromTheOtherPlatformsEncoder)
{
    // Escaped slashes, integer and fractional dates, keys in another order.
    const QByteArray json =
        R"([{"updatedAt":700000000,"createdAt":699999999.5,"tags":[],"notes":"","website":"https:\/\/example.com\/a",)"
        R"("email":"","company":"","appName":"A","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF"}])";
    const auto decoded = LicenseCodec::decodeVault(json);
    ASSERT_TRUE(decoded.ok()) << decoded.error().description.toStdString();
    ASSERT_EQ(decoded.value().size(), 1u);
    EXPECT_EQ(decoded.value()[0].website, QStringLiteral("https://example.com/a"));
    EXPECT_EQ(decoded.value()[0].createdAt, Timestamp(699999999.5));
}

TEST(LicenseCodec, VaultErrorsNameTheRecordAndTheKey)
{
    const QByteArray good = LicenseCodec::encode(LicenseCodec::decode(completeRecord).value());
    const struct {
        const char *name;
        QByteArray json;
        const char *mentions;
    } cases[] = {
        {"second record bad", "[" + good + "," + without("tags") + "]", "Record 2"},
        {"record not an object", "[" + good + ",42]", "Record 2"},
        {"not an array", good, "not a list"},
        {"not JSON", "[{\"id\":", "not valid JSON"},
        {"empty text", "", "not valid JSON"},
    };
    for (const auto &c : cases) {
        const auto decoded = LicenseCodec::decodeVault(c.json);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_TRUE(decoded.error().description.contains(QLatin1String(c.mentions)))
            << c.name << ": " << decoded.error().description.toStdString();
    }
    const auto missingTags = LicenseCodec::decodeVault("[" + good + "," + without("tags") + "]");
    EXPECT_TRUE(missingTags.error().description.contains(QLatin1String("\"tags\"")));
}

TEST(LicenseCodec, VaultKeepsOrderAndAnEmptyArrayIsAnEmptyVault)
{
    LicenseItem a = LicenseCodec::decode(completeRecord).value();
    LicenseItem b = a;
    b.id = QUuid::createUuid();
    b.appName = QStringLiteral("Second");
    const auto decoded = LicenseCodec::decodeVault(LicenseCodec::encodeVault({a, b}));
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.value().size(), 2u);
    EXPECT_EQ(decoded.value()[0], a);
    EXPECT_EQ(decoded.value()[1], b);
    EXPECT_EQ(LicenseCodec::encodeVault({}), QByteArray("[]"));
    EXPECT_TRUE(LicenseCodec::decodeVault("[]").ok());
    EXPECT_TRUE(LicenseCodec::decodeVault("[]").value().empty());
}

} // namespace
