#include "RenewalCalendar.h"

#include "LicenseIndex.h"

#include "platform/LocalDates.h"

#include <QDate>
#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace vantorel::RenewalCalendar {

namespace {

// The longest content line in octets, its CRLF aside.
constexpr qsizetype lineLimit = 75;

struct Event {
    const LicenseItem *item;
    QDate day;
};

// The local calendar day of the renewal; none without a date, or when it or the day after
// lies beyond the four-digit years of an iCalendar date.
std::optional<QDate> renewalDay(const LicenseItem &item, const LocalDates &dates)
{
    if (!item.renewalDate)
        return std::nullopt;
    const QDate day = dates.of(*item.renewalDate);
    if (!day.isValid() || day.year() < 1 || day.addDays(1).year() > 9999)
        return std::nullopt;
    return day;
}

// In the list's renewal date order: by the day as the user sees it, then by name.
std::vector<Event> eventsInOrder(const std::vector<LicenseItem> &items)
{
    LicenseIndex index;
    index.reset(items.size());
    std::vector<Event> events;
    const LocalDates dates;
    for (const int position : index.sorted(LicenseRecords(items), LicenseSortOrder::RenewalDate)) {
        const LicenseItem &item = items[std::size_t(position)];
        if (const std::optional<QDate> day = renewalDay(item, dates))
            events.push_back({&item, *day});
    }
    return events;
}

// Appends a content line folded at 75 octets: each further part on a line of its own after
// one space, which counts towards its 75. A cut never falls inside a UTF-8 character.
void appendLine(QByteArray &out, QByteArrayView line)
{
    qsizetype limit = lineLimit;
    while (line.size() > limit) {
        qsizetype cut = limit;
        while ((uchar(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.first(cut));
        out.append("\r\n ");
        line = line.sliced(cut);
        limit = lineLimit - 1;
    }
    out.append(line);
    out.append("\r\n");
}

// A TEXT value escaped. Tab is the one control character TEXT may hold; the others are
// dropped rather than escaped, as the format has no escape for them.
QByteArray escapedText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\': out += u"\\\\"; break;
        case u';': out += u"\\;"; break;
        case u',': out += u"\\,"; break;
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"\\n";
            break;
        case u'\n': out += u"\\n"; break;
        default:
            if ((c >= 0x20 && c != 0x7F) || c == u'\t')
                out += QChar(c);
        }
    }
    return out.toUtf8();
}

void appendText(QByteArray &out, const char *name, QStringView text)
{
    appendLine(out, QByteArray(name) + ':' + escapedText(text));
}

// The website as a URI value: only an http or https address, percent-encoded throughout so
// that it holds no space, and without a user name or password in it.
std::optional<QByteArray> websiteUri(const QString &website)
{
    const QString text = website.trimmed();
    // A line break or another control character: no address anyone typed, so no link.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    const QUrl url(text);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url.toEncoded(QUrl::FullyEncoded | QUrl::RemoveUserInfo);
}

QByteArray dateText(QDate day)
{
    return day.toString(u"yyyyMMdd").toLatin1();
}

void appendEvent(QByteArray &out, const Event &event, int reminderDays, const QByteArray &stamp)
{
    const LicenseItem &item = *event.item;
    const QString summary = item.untranslatedDisplayName() + QStringLiteral(" renews");
    appendLine(out, "BEGIN:VEVENT");
    appendLine(out, "UID:" + item.idText().toLower().toLatin1() + "@renewals.vantorel.app");
    appendLine(out, "DTSTAMP:" + stamp);
    appendLine(out, "DTSTART;VALUE=DATE:" + dateText(event.day));
    appendLine(out, "DTEND;VALUE=DATE:" + dateText(event.day.addDays(1)));
    appendText(out, "SUMMARY", summary);
    QStringList about;
    if (const QString vendor = item.company.trimmed(); !vendor.isEmpty())
        about.append(QStringLiteral("Vendor: ") + vendor);
    if (const QString account = item.email.trimmed(); !account.isEmpty())
        about.append(QStringLiteral("Account: ") + account);
    if (!about.isEmpty())
        appendText(out, "DESCRIPTION", about.join(u'\n'));
    if (const std::optional<QByteArray> uri = websiteUri(item.website))
        appendLine(out, "URL:" + *uri);
    QByteArrayList categories;
    for (const QString &tag : item.tags)
        if (!tag.trimmed().isEmpty())
            categories.append(escapedText(tag));
    if (!categories.isEmpty())
        appendLine(out, "CATEGORIES:" + categories.join(','));
    appendLine(out, "TRANSP:TRANSPARENT");
    if (reminderDays > 0) {
        appendLine(out, "BEGIN:VALARM");
        appendLine(out, "ACTION:DISPLAY");
        appendText(out, "DESCRIPTION", summary);
        appendLine(out, "TRIGGER:-P" + QByteArray::number(reminderDays) + 'D');
        appendLine(out, "END:VALARM");
    }
    appendLine(out, "END:VEVENT");
}

} // namespace

QByteArray write(const std::vector<LicenseItem> &items, int reminderDays, Timestamp now)
{
    QByteArray out;
    appendLine(out, "BEGIN:VCALENDAR");
    appendLine(out, "VERSION:2.0");
    appendLine(out, "PRODID:-//Vantorel//License Renewals//EN");
    appendLine(out, "CALSCALE:GREGORIAN");
    // No METHOD: a published calendar would need an organizer, and a file to import needs none.
    appendLine(out, "X-WR-CALNAME:License Renewals");
    const QByteArray stamp = now.toDateTime().toString(u"yyyyMMdd'T'HHmmss'Z'").toLatin1();
    for (const Event &event : eventsInOrder(items))
        appendEvent(out, event, reminderDays, stamp);
    appendLine(out, "END:VCALENDAR");
    return out;
}

qsizetype eventCount(const std::vector<LicenseItem> &items)
{
    const LocalDates dates;
    return std::count_if(items.begin(), items.end(),
                         [&dates](const LicenseItem &item) { return renewalDay(item, dates).has_value(); });
}

} // namespace vantorel::RenewalCalendar
