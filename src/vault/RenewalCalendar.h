#pragma once

#include "LicenseItem.h"

#include "platform/Timestamp.h"

#include <QByteArray>

#include <vector>

// The renewal dates as an iCalendar file (RFC 5545) for a calendar program to import.
//
// One VCALENDAR (VERSION 2.0, named "License Renewals", no METHOD) holding one all-day
// VEVENT per record with a renewal date, in the list's renewal date order (by day, then by
// name):
// - UID "<record id in lower case>@renewals.vantorel.app", so that importing the file again
//   updates the events rather than adding them twice;
// - DTSTAMP the time of writing in UTC;
// - DTSTART the renewal's calendar date in the local time zone, DTEND the day after (the
//   end of an all-day event is exclusive); a record whose event would end after year 9999,
//   the last an iCalendar date can hold, is left out;
// - SUMMARY "<name> renews"; DESCRIPTION the vendor and the account e-mail, where given;
//   URL the website when it is an http or https address (less any password in it);
//   CATEGORIES the tags;
//   TRANSP TRANSPARENT, as a renewal takes no time in the day;
// - a display alarm the chosen number of days ahead, none when that is 0 or less.
// The licence key and the notes are never written: the file leaves the vault unencrypted.
//
// Lines end in CRLF and are folded at 75 octets, never inside a UTF-8 character. Text values
// are escaped (backslash, ';', ',', line breaks as \n); other control characters but tab are
// dropped, since no text value may hold them.
namespace vantorel::RenewalCalendar {

// The file for these records; `reminderDays` is the alarm's lead time (0 for none) and `now`
// the time stamped on every event.
QByteArray write(const std::vector<LicenseItem> &items, int reminderDays, Timestamp now);
// How many events write() makes for these records: those with a renewal date.
qsizetype eventCount(const std::vector<LicenseItem> &items);

} // namespace vantorel::RenewalCalendar
