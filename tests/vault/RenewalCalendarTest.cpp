#include "vault/RenewalCalendar.h"

#include "support/ProcessRun.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedLanguage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <optional>

using namespace vantorel;

namespace {

// The process's time zone for one scope, as a POSIX TZ string so no zone database is needed.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) : m_zone("TZ", QByteArray(zone)) { ::tzset(); }

private:
    // Declared first, so destroyed last: reads the zone again once TZ is restored.
    struct ReadZoneAgain {
        ~ReadZoneAgain() { ::tzset(); }
    } m_readAgain;
    fakes::ScopedEnvironment m_zone;
};

// One property as written: NAME;PARAM;...:value, the value still escaped.
struct Property {
    QByteArray name;
    QByteArrayList params;
    QByteArray value;
};

// A TEXT value unescaped; none when it holds a ',', ';' or '\' that is not escaped.
std::optional<QString> unescapedText(QByteArrayView value)
{
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ',' || c == ';')
            return std::nullopt;
        if (c != '\\') {
            out.append(c);
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value[i]) {
        case '\\': case ';': case ',': out.append(value[i]); break;
        case 'n': case 'N': out.append('\n'); break;
        default: return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

// A list of TEXT values: split at the commas not escaped, each unescaped.
std::optional<QStringList> unescapedTextList(QByteArrayView value)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] == '\\') {
            ++i;
            continue;
        }
        if (i < value.size() && value[i] != ',')
            continue;
        const std::optional<QString> item = unescapedText(value.sliced(start, i - start));
        if (!item)
            return std::nullopt;
        items.append(*item);
        start = i + 1;
    }
    return items;
}

// A component as read back, with its properties and the components inside it.
struct Component {
    QByteArray kind;
    std::vector<Property> properties;
    std::vector<Component> children;

    std::vector<const Property *> all(QByteArrayView name) const
    {
        std::vector<const Property *> found;
        for (const Property &property : properties)
            if (property.name == name)
                found.push_back(&property);
        return found;
    }
    // The property that may occur once; none when it is absent.
    const Property *one(QByteArrayView name) const
    {
        const auto found = all(name);
        EXPECT_LE(found.size(), 1u) << name.toByteArray().toStdString() << " more than once in " << kind.toStdString();
        return found.empty() ? nullptr : found.front();
    }
    std::optional<QByteArray> value(QByteArrayView name) const
    {
        const Property *property = one(name);
        return property ? std::optional(property->value) : std::nullopt;
    }
    std::optional<QString> text(QByteArrayView name) const
    {
        const Property *property = one(name);
        if (!property)
            return std::nullopt;
        const auto text = unescapedText(property->value);
        EXPECT_TRUE(text) << "not TEXT as escaped: " << property->value.toStdString();
        return text;
    }
    std::vector<const Component *> childrenOf(QByteArrayView childKind) const
    {
        std::vector<const Component *> found;
        for (const Component &child : children)
            if (child.kind == childKind)
                found.push_back(&child);
        return found;
    }
};

// The physical lines of a file, failing the test where a line ends in anything but CRLF.
QByteArrayList physicalLines(const QByteArray &file)
{
    EXPECT_TRUE(file.endsWith("\r\n")) << "the file does not end with CRLF";
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype end; (end = file.indexOf("\r\n", start)) >= 0; start = end + 2)
        lines.append(file.sliced(start, end - start));
    for (const QByteArray &line : lines)
        EXPECT_FALSE(line.contains('\r') || line.contains('\n')) << "a bare line break in " << line.toStdString();
    return lines;
}

// Reads the file back as a calendar program would: unfolds, splits each line into name,
// parameters and value, and nests the components. Fails the test on a physical line over 75
// octets, one that is not whole UTF-8 on its own, a stray continuation or an unmatched END;
// answers the one VCALENDAR.
Component parse(const QByteArray &file)
{
    QByteArrayList logical;
    for (const QByteArray &line : physicalLines(file)) {
        EXPECT_LE(line.size(), 75) << line.toStdString();
        EXPECT_EQ(QString::fromUtf8(line).toUtf8(), line) << "cut inside a UTF-8 character";
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (logical.isEmpty())
                ADD_FAILURE() << "a continuation before the first line";
            else
                logical.last().append(line.sliced(1));
        } else {
            logical.append(line);
        }
    }
    std::vector<Component> open{Component{}};
    for (const QByteArray &line : logical) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            ADD_FAILURE() << "no name and value: " << line.toStdString();
            continue;
        }
        Property property;
        property.params = line.first(colon).split(';');
        property.name = property.params.takeFirst();
        property.value = line.sliced(colon + 1);
        if (property.name == "BEGIN") {
            open.push_back(Component{property.value, {}, {}});
        } else if (property.name == "END") {
            if (open.size() < 2 || open.back().kind != property.value) {
                ADD_FAILURE() << "END:" << property.value.toStdString() << " closes nothing open";
                continue;
            }
            Component done = std::move(open.back());
            open.pop_back();
            open.back().children.push_back(std::move(done));
        } else {
            open.back().properties.push_back(std::move(property));
        }
    }
    EXPECT_EQ(open.size(), 1u) << "a component is left open";
    const Component &root = open.front();
    EXPECT_TRUE(root.properties.empty()) << "properties outside the calendar";
    EXPECT_EQ(root.children.size(), 1u);
    if (root.children.size() != 1 || root.children.front().kind != "VCALENDAR") {
        ADD_FAILURE() << "the file is not one VCALENDAR";
        return {};
    }
    return root.children.front();
}

// The events of a calendar, copied out of it.
std::vector<Component> eventsOf(const Component &calendar)
{
    for (const Component &child : calendar.children)
        EXPECT_EQ(child.kind, "VEVENT");
    return calendar.children;
}

Timestamp utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return Timestamp::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

LicenseItem record(const QString &name, std::optional<Timestamp> renewal = utc(2026, 5, 1))
{
    LicenseItem item;
    item.id = QUuid::createUuid();
    item.appName = name;
    item.renewalDate = renewal;
    return item;
}

const Timestamp now = utc(2026, 1, 2, 3, 4, 5);

class RenewalCalendarTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"UTC0"};
};

TEST_F(RenewalCalendarTest, OneAllDayEventPerRenewalByDayThenName)
{
    // Out of order on purpose: within a day the name decides, whatever the hour.
    const std::vector<LicenseItem> items{
        record("Zeta", utc(2026, 5, 1, 8)),
        record("beta", utc(2026, 5, 1, 23)),
        record("No date", std::nullopt),
        record("Alpha", utc(2026, 5, 1, 22)),
        record("   ", utc(2026, 6, 1)),
        record("Early", utc(2026, 4, 30, 23, 59, 59)),
        record("Last day a date can hold", utc(9999, 12, 31)),
        record("Beyond what a date can hold", utc(10000, 1, 1)),
    };
    const struct {
        QString summary;
        QByteArray start;
        QByteArray end;
    } expected[] = {
        {"Early renews", "20260430", "20260501"},
        {"Alpha renews", "20260501", "20260502"},
        {"beta renews", "20260501", "20260502"},
        {"Zeta renews", "20260501", "20260502"},
        {"Untitled app renews", "20260601", "20260602"},
    };

    const QByteArray file = RenewalCalendar::write(items, 0, now);
    const Component calendar = parse(file);
    EXPECT_EQ(calendar.value("VERSION"), "2.0");
    EXPECT_EQ(calendar.value("PRODID"), "-//Vantorel//License Renewals//EN");
    EXPECT_EQ(calendar.value("CALSCALE"), "GREGORIAN");
    EXPECT_FALSE(file.contains("METHOD")) << "a published calendar would need an organizer";
    EXPECT_EQ(calendar.text("X-WR-CALNAME"), "License Renewals");

    const auto events = eventsOf(calendar);
    ASSERT_EQ(events.size(), std::size(expected));
    EXPECT_EQ(RenewalCalendar::eventCount(items), qsizetype(events.size()));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Component &event = events[i];
        SCOPED_TRACE(expected[i].summary.toStdString());
        EXPECT_EQ(event.text("SUMMARY"), expected[i].summary);
        for (const auto &[name, date] : {std::pair{"DTSTART", expected[i].start}, std::pair{"DTEND", expected[i].end}}) {
            const Property *property = event.one(name);
            ASSERT_TRUE(property) << name;
            EXPECT_EQ(property->params, QByteArrayList{"VALUE=DATE"}) << name;
            EXPECT_EQ(property->value, date) << name;
        }
        EXPECT_EQ(event.value("DTSTAMP"), "20260102T030405Z");
        EXPECT_EQ(event.value("TRANSP"), "TRANSPARENT");
        EXPECT_TRUE(event.childrenOf("VALARM").empty()) << "reminders are off";
    }
}

// Calendar programs read the file: under another language a blank name keeps its English
// summary, as the rest of the file does, while the windows show it translated.
TEST_F(RenewalCalendarTest, TheFileStaysEnglishUnderAnotherLanguage)
{
    const fakes::ScopedLanguage german("de_DE");
    ASSERT_TRUE(german.installed());
    const std::vector<LicenseItem> items{record("   ", utc(2026, 6, 1))};
    ASSERT_NE(items.front().displayName(), QStringLiteral("Untitled app")) << "the windows' name is translated";
    const auto events = eventsOf(parse(RenewalCalendar::write(items, 0, now)));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().text("SUMMARY"), QStringLiteral("Untitled app renews"));
}

TEST_F(RenewalCalendarTest, TheDayIsTheLocalCalendarDayAndTheStampIsUtc)
{
    // POSIX zones: US Pacific (summer time from 8 March 2026), Japan, and the Line Islands.
    const struct {
        const char *name;
        const char *zone;
        Timestamp renewal;
        QByteArray start;
        QByteArray end;
    } cases[] = {
        {"UTC, a second before midnight", "UTC0", utc(2026, 3, 15, 23, 59, 59), "20260315", "20260316"},
        {"UTC-7, a second before local midnight: still the 15th", "PST8PDT,M3.2.0,M11.1.0", utc(2026, 3, 16, 6, 59, 59),
         "20260315", "20260316"},
        {"UTC-7, local midnight: the 16th", "PST8PDT,M3.2.0,M11.1.0", utc(2026, 3, 16, 7), "20260316", "20260317"},
        {"UTC+9, local midnight: a day ahead of UTC", "JST-9", utc(2026, 3, 15, 15), "20260316", "20260317"},
        {"UTC+14, into the new year", "<+14>-14", utc(2026, 12, 31, 10), "20270101", "20270102"},
        {"a leap day ends on the first of March", "UTC0", utc(2028, 2, 29), "20280229", "20280301"},
    };
    const Timestamp stamp = Timestamp::fromDateTime(QDateTime(QDate(2026, 7, 1), QTime(23, 30, 5, 750), Qt::UTC));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTimeZone local(c.zone);
        const auto events = eventsOf(parse(RenewalCalendar::write({record("App", c.renewal)}, 0, stamp)));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].value("DTSTART"), c.start);
        EXPECT_EQ(events[0].value("DTEND"), c.end);
        EXPECT_EQ(events[0].value("DTSTAMP"), "20260701T233005Z");
    }
}

TEST_F(RenewalCalendarTest, TextValuesReadBackAsTheyWere)
{
    const struct {
        const char *name;
        QString appName;
        QString company;
        QString email;
        QStringList tags;
        QString summary;
        std::optional<QString> description;
        std::optional<QStringList> categories;
    } cases[] = {
        {"commas and semicolons", "Foo, Bar; Baz", "Acme, Inc.; EU", "a;b@example.com", {"work, team", "a;b"},
         "Foo, Bar; Baz renews", "Vendor: Acme, Inc.; EU\nAccount: a;b@example.com", QStringList{"work, team", "a;b"}},
        {"backslashes, also before n and before a comma", R"(C:\Tools\new)", R"(Back\slash\,)", "", {R"(\)", R"(x\,y)"},
         R"(C:\Tools\new renews)", R"(Vendor: Back\slash\,)", QStringList{R"(\)", R"(x\,y)"}},
        {"every line break as one", "two\r\nthree\rfour\nfive", "Müller\n& Söhne", "", {"multi\r\nline"},
         "two\nthree\nfour\nfive renews", "Vendor: Müller\n& Söhne", QStringList{"multi\nline"}},
        {"control characters dropped, tab kept", QString("a\x01" "b\tc") + QChar(0x7F), "", "", {QString("x\x1b" "y")},
         "ab\tc renews", std::nullopt, QStringList{"xy"}},
        {"blank vendor and tags left out, the account alone", "App", "  ", " me@example.com ", {"", " "},
         "App renews", "Account: me@example.com", std::nullopt},
        {"nothing to describe", "App", "", "", {}, "App renews", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LicenseItem item = record(c.appName);
        item.company = c.company;
        item.email = c.email;
        item.tags = c.tags;
        for (const int reminderDays : {0, 3}) {
            const auto events = eventsOf(parse(RenewalCalendar::write({item}, reminderDays, now)));
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].text("SUMMARY"), c.summary);
            EXPECT_EQ(events[0].text("DESCRIPTION"), c.description);
            const std::optional<QByteArray> categories = events[0].value("CATEGORIES");
            EXPECT_EQ(categories ? unescapedTextList(*categories) : std::nullopt, c.categories);
            for (const Component *alarm : events[0].childrenOf("VALARM"))
                EXPECT_EQ(alarm->text("DESCRIPTION"), c.summary);
        }
    }
}

TEST_F(RenewalCalendarTest, LongLinesFoldBetweenCharacters)
{
    // Characters of one to four octets, after 0 to 3 ASCII letters so that the 75th octet
    // falls on each byte of a character in turn; every physical line is checked by parse().
    const struct {
        const char *name;
        QString character;
    } cases[] = {
        {"ASCII", "k"},
        {"two octets", "é"},
        {"three octets (CJK)", "許"},
        {"four octets (emoji)", "🔑"},
        {"escaped, two octets written", ","},
    };
    for (const auto &c : cases) {
        for (int lead = 0; lead < 4; ++lead) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(lead) + " letters first");
            LicenseItem item = record(QString(lead, u'x') + c.character.repeated(90));
            item.company = c.character.repeated(60);
            item.tags = QStringList(8, c.character.repeated(12));
            const QByteArray file = RenewalCalendar::write({item}, 7, now);
            const auto events = eventsOf(parse(file));
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].text("SUMMARY"), item.appName + " renews");
            EXPECT_EQ(events[0].text("DESCRIPTION"), "Vendor: " + item.company);
            EXPECT_EQ(unescapedTextList(events[0].value("CATEGORIES").value_or("")), item.tags);
            ASSERT_EQ(events[0].childrenOf("VALARM").size(), 1u);
            EXPECT_EQ(events[0].childrenOf("VALARM")[0]->text("DESCRIPTION"), item.appName + " renews");
            EXPECT_TRUE(file.contains("\r\n ")) << "nothing was folded";
        }
    }
}

TEST_F(RenewalCalendarTest, AnEventKeepsItsUidWhateverChangesAroundIt)
{
    LicenseItem sublime = record("Sublime Text", utc(2026, 8, 1));
    sublime.id = QUuid("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    LicenseItem other = record("Other", utc(2026, 2, 1));
    other.id = QUuid("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}");
    LicenseItem renamed = sublime;
    renamed.appName = "Sublime Text 4";
    renamed.renewalDate = utc(2027, 8, 1);
    const QByteArray sublimeUid = "6f9619ff-8b86-d011-b42d-00c04fc964ff@renewals.vantorel.app";
    const QByteArray otherUid = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d@renewals.vantorel.app";

    const struct {
        const char *name;
        std::vector<LicenseItem> items;
        Timestamp now;
        std::map<QString, QByteArray> uids;  // by summary
    } cases[] = {
        {"alone", {sublime}, now, {{"Sublime Text renews", sublimeUid}}},
        {"after another record, written later", {other, sublime}, utc(2026, 3, 3),
         {{"Other renews", otherUid}, {"Sublime Text renews", sublimeUid}}},
        {"renamed and moved to another date, first in the list", {renamed, other}, now,
         {{"Other renews", otherUid}, {"Sublime Text 4 renews", sublimeUid}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::map<QString, QByteArray> uids;
        for (const Component &event : eventsOf(parse(RenewalCalendar::write(c.items, 0, c.now))))
            uids[event.text("SUMMARY").value_or("")] = event.value("UID").value_or("");
        EXPECT_EQ(uids, c.uids);
    }
}

TEST_F(RenewalCalendarTest, AnAlarmOnlyWhenRemindersAreOn)
{
    const struct {
        int reminderDays;
        std::optional<QByteArray> trigger;
    } cases[] = {
        {0, std::nullopt},
        {-3, std::nullopt},
        {1, "-P1D"},
        {14, "-P14D"},
        {365, "-P365D"},
    };
    const std::vector<LicenseItem> items{record("First", utc(2026, 5, 1)), record("Second", utc(2026, 6, 1))};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reminderDays);
        const auto events = eventsOf(parse(RenewalCalendar::write(items, c.reminderDays, now)));
        ASSERT_EQ(events.size(), 2u);
        for (const Component &event : events) {
            const auto alarms = event.childrenOf("VALARM");
            ASSERT_EQ(alarms.size(), c.trigger ? 1u : 0u);
            if (!c.trigger)
                continue;
            EXPECT_EQ(alarms[0]->value("ACTION"), "DISPLAY");
            EXPECT_EQ(alarms[0]->value("TRIGGER"), c.trigger);
            EXPECT_EQ(alarms[0]->text("DESCRIPTION"), event.text("SUMMARY"));
        }
    }
}

TEST_F(RenewalCalendarTest, AWebsiteIsLinkedOnlyAsAnHttpAddress)
{
    const struct {
        QString website;
        std::optional<QByteArray> url;
    } cases[] = {
        {"https://www.sublimetext.com/buy?seats=2#team", "https://www.sublimetext.com/buy?seats=2#team"},
        {"  http://example.com  ", "http://example.com"},
        {"HTTPS://Example.COM/my app", "https://example.com/my%20app"},
        {"https://example.com/a,b;c\\d", "https://example.com/a,b;c%5Cd"},
        {"https://user:secret@example.com/", "https://example.com/"},
        {"https://bücher.example/ü", "https://xn--bcher-kva.example/%C3%BC"},
        {"https://example.com/\r\nX-INJECTED:1", std::nullopt},
        {"sublimetext.com", std::nullopt},
        {"ftp://example.com/file", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"mailto:me@example.com", std::nullopt},
        {"https://", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.website.toStdString());
        LicenseItem item = record("App");
        item.website = c.website;
        const auto events = eventsOf(parse(RenewalCalendar::write({item}, 0, now)));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].value("URL"), c.url);
        for (const Property &property : events[0].properties)
            EXPECT_NE(property.name, "X-INJECTED");
    }
}

TEST_F(RenewalCalendarTest, NeitherTheKeyNorTheNotesLeaveTheVault)
{
    LicenseItem item = record("Sublime Text");
    item.company = "Sublime HQ";
    item.email = "me@example.com";
    item.website = "https://www.sublimetext.com";
    item.tags = {"editor"};
    item.licenseKey = "KEYMARKER-7731-QZ\nsecond line of the key";
    item.notes = "NOTEMARKER 5527, with a comma\nand a second line";
    const QByteArray file = RenewalCalendar::write({item}, 7, now);
    // Unfolded and unescaped, so that neither a fold nor an escape hides a marker.
    QByteArray plain = file;
    plain.replace("\r\n ", "").replace("\\", "");
    for (const char *marker : {"KEYMARKER", "7731", "NOTEMARKER", "5527", "second line"})
        EXPECT_FALSE(plain.contains(marker)) << marker;
}

// Reads a calendar file with python3-vobject, validating it as it goes, and prints its events
// as JSON; exits with 77 where vobject is not installed.
constexpr char vobjectReader[] = R"(
import json, sys
try:
    import vobject
except ImportError:
    sys.exit(77)
with open(sys.argv[1], encoding="utf-8", newline="") as file:
    calendar = vobject.readOne(file.read(), validate=True)
calendar.validate(raiseException=True)
def one(component, name):
    return component.contents[name][0].value if name in component.contents else None
events = []
for event in calendar.contents.get("vevent", []):
    alarms = [{"description": one(alarm, "description"), "daysBefore": -one(alarm, "trigger").days}
              for alarm in event.contents.get("valarm", [])]
    events.append({"uid": one(event, "uid"), "start": one(event, "dtstart").isoformat(),
                   "end": one(event, "dtend").isoformat(), "summary": one(event, "summary"),
                   "description": one(event, "description"), "url": one(event, "url"),
                   "categories": one(event, "categories"), "alarms": alarms})
print(json.dumps(events))
)";

// An event as parse() reads it, in the form the vobject reader prints.
QJsonObject asJson(const Component &event)
{
    auto orNull = [](const auto &value) { return value ? QJsonValue(QString(*value)) : QJsonValue(); };
    auto isoDate = [&](const char *name) {
        return QDate::fromString(QString::fromLatin1(event.value(name).value_or("")), u"yyyyMMdd").toString(Qt::ISODate);
    };
    const std::optional<QByteArray> categories = event.value("CATEGORIES");
    QJsonArray alarms;
    for (const Component *alarm : event.childrenOf("VALARM")) {
        // A lead time in whole days: -P<days>D.
        const QByteArray trigger = alarm->value("TRIGGER").value_or("");
        const QJsonValue daysBefore = trigger.startsWith("-P") && trigger.endsWith('D')
                                          ? QJsonValue(trigger.sliced(2, trigger.size() - 3).toInt())
                                          : QJsonValue(QString(trigger));
        alarms.append(QJsonObject{{"description", orNull(alarm->text("DESCRIPTION"))}, {"daysBefore", daysBefore}});
    }
    return QJsonObject{
        {"uid", orNull(event.value("UID"))},
        {"start", isoDate("DTSTART")},
        {"end", isoDate("DTEND")},
        {"summary", orNull(event.text("SUMMARY"))},
        {"description", orNull(event.text("DESCRIPTION"))},
        {"url", orNull(event.value("URL"))},
        {"categories", categories ? QJsonValue(QJsonArray::fromStringList(unescapedTextList(*categories).value_or(QStringList())))
                                  : QJsonValue()},
        {"alarms", alarms},
    };
}

TEST_F(RenewalCalendarTest, ACalendarLibraryValidatesTheFileAndReadsWhatWeRead)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        GTEST_SKIP() << "no " << python.toStdString();
    LicenseItem punctuated = record("Foo, Bar; C:\\new\nline", utc(2026, 5, 1));
    punctuated.company = "Acme, Inc.; EU";
    punctuated.email = "me@example.com";
    punctuated.tags = {"work, team", "a;b", "back\\slash"};
    punctuated.website = "https://example.com/a,b;c";
    LicenseItem wide = record(QString("許可証🔑").repeated(30), utc(2026, 4, 30));
    wide.company = QString("é").repeated(80);
    wide.tags = {QString("🔑").repeated(20)};
    const std::vector<LicenseItem> items{punctuated, wide, record("Plain", utc(2027, 1, 1)), record("No date", std::nullopt)};
    const QByteArray file = RenewalCalendar::write(items, 7, now);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("renewals.ics");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const auto result = fakes::run(python, {"-I", "-c", vobjectReader, path});
    if (result.exitCode == 77)
        GTEST_SKIP() << "python3-vobject is not installed";
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();

    QJsonArray ours;
    for (const Component &event : eventsOf(parse(file)))
        ours.append(asJson(event));
    ASSERT_EQ(ours.size(), 3);
    EXPECT_EQ(QJsonDocument::fromJson(result.output.toUtf8()).array(), ours) << result.output.toStdString();
}

} // namespace
