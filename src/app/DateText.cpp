/*
 * Formats timestamps with ICU's medium date style, with no time or a short time, in ICU's default
 * locale and time zone.
 */
#include "DateText.h"

#include <unicode/datefmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace vantorel::DateText {

namespace {

QString format(Timestamp time, icu::DateFormat::EStyle timeStyle)
{
    // A formatter is built on each call; when ICU cannot create one the result is an empty string.
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, timeStyle));
    if (!formatter)
        return {};
    icu::UnicodeString text;
    // UDate counts milliseconds since the Unix epoch, hence the factor of 1000.
    formatter->format(UDate(time.unixSeconds() * 1000.0), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString abbreviatedDate(Timestamp time)
{
    return format(time, icu::DateFormat::kNone);
}

QString abbreviatedDateTime(Timestamp time)
{
    return format(time, icu::DateFormat::kShort);
}

} // namespace vantorel::DateText
