/*
 * Turns a record into short display texts (initials, tag line, subtitle, company line), with
 * fallback texts for missing values translated under the LicensePresentation context.
 */
#include "LicensePresentation.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace vantorel::LicensePresentation {

QString noKeyText()
{
    return QCoreApplication::translate("LicensePresentation", "No key saved");
}

QString noCompanyText()
{
    return QCoreApplication::translate("LicensePresentation", "No company saved");
}

QString initials(const LicenseItem &item)
{
    const QStringList words = item.displayName().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString letters;
    // Only the first two space-separated words count; empty pieces from repeated spaces are
    // skipped.
    for (qsizetype i = 0; i < words.size() && i < 2; ++i) {
        // A whole user-perceived character: a letter with its accents, a flag's two letters.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, words[i]);
        const qsizetype end = graphemes.toNextBoundary();
        // When no boundary is found, the whole word is taken.
        letters += words[i].left(end > 0 ? end : words[i].size());
    }
    return letters.isEmpty() ? QStringLiteral("?") : letters.toUpper();
}

QString tagLine(const LicenseItem &item)
{
    return item.tags.join(QStringLiteral("  "));
}

QString subtitle(const LicenseItem &item)
{
    return item.company.isEmpty() ? item.email : item.company;
}

QString companyLine(const LicenseItem &item)
{
    return item.company.isEmpty() ? noCompanyText() : item.company;
}

} // namespace vantorel::LicensePresentation
