#include "LicensePresentation.h"

namespace vantorel::LicensePresentation {

QString initials(const LicenseItem &item)
{
    const QStringList words = item.displayName().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString letters;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i) {
        // A whole character, also beyond the basic plane.
        const QString &word = words[i];
        letters += word.left(word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1);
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
    return item.company.isEmpty() ? noCompanyText : item.company;
}

} // namespace vantorel::LicensePresentation
