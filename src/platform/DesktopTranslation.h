#pragma once

class QLocale;
class QTranslator;

namespace vantorel {

// Installs the translation of Vantorel's texts for the first of the locale's languages that has
// one, else the English one (its plural forms). Needs the QCoreApplication, which owns the
// translator answered.
QTranslator *installTranslation(const QLocale &locale);

// The desktop's language: the first of LANGUAGE's list, else LC_ALL, LC_MESSAGES or LANG.
QTranslator *installDesktopTranslation();

} // namespace vantorel
