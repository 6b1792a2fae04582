#pragma once

#include "platform/Timestamp.h"

#include <QString>

namespace vantorel::DateText {

// The abbreviated (medium) date of the user's locale and time zone, such as "Apr 25, 2024".
QString abbreviatedDate(Timestamp time);
// The same with the short time, such as "Apr 25, 2024 at 3:07 PM".
QString abbreviatedDateTime(Timestamp time);

} // namespace vantorel::DateText
