#pragma once

#include "LicenseItem.h"

namespace vantorel::LicensePresentation {

// Sixteen bullets, whatever the key's length.
inline const QString maskedKey = QString(16, QChar(0x2022));
// "No key saved" and "No company saved", in the user's language.
QString noKeyText();
QString noCompanyText();

// Upper-case first letters of the first two words of the display name; "?" when none.
QString initials(const LicenseItem &item);
// The tags on one line, two spaces apart.
QString tagLine(const LicenseItem &item);
// The company, or the e-mail when there is no company (a list row's second line).
QString subtitle(const LicenseItem &item);
// The company, or "No company saved".
QString companyLine(const LicenseItem &item);

} // namespace vantorel::LicensePresentation
