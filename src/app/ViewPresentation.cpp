#include "ViewPresentation.h"

#include "LicenseIconProvider.h"

#include "vault/LicensePresentation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantorel {

ViewPresentation::ViewPresentation(QObject *parent) : QObject(parent) {}

QString ViewPresentation::keyText(bool revealKey, const QString &revealedKeyValue, bool hasLicenseKey)
{
    if (revealKey)
        return revealedKeyValue;
    return hasLicenseKey ? LicensePresentation::maskedKey : LicensePresentation::noKeyText();
}

QString ViewPresentation::keyToCopy(bool revealKey, const QString &revealedKeyValue, const QString &storedKey)
{
    return revealKey ? revealedKeyValue : storedKey;
}

QString ViewPresentation::plainValue(const QString &value)
{
    return value.isEmpty() ? notSavedText() : value;
}

QString ViewPresentation::oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    bool gap = false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph) {
            gap = !line.isEmpty();
            continue;
        }
        if (gap)
            line += QLatin1Char(' ');
        gap = false;
        line += c;
    }
    return line;
}

QString ViewPresentation::accessibleName(const QString &label, const QString &value, const QString &hint)
{
    QString name = oneLine(label);
    const QString oneLineValue = oneLine(value);
    if (!oneLineValue.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + oneLineValue;
    const QString oneLineHint = oneLine(hint);
    if (!oneLineHint.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + oneLineHint;
    return name;
}

QString ViewPresentation::copyToolTip(const QString &title)
{
    // Whether a title is lower-cased inside a sentence depends on the language (German keeps
    // its nouns' capitals), so the translation says.
    //: Answer "as written" where a field's title keeps its capitals inside "Copy %1", else "lower case".
    const bool lowerCase = tr("lower case") != QLatin1String("as written");
    //: A button's tool tip; %1 is the field's title, as in "Copy license key".
    return tr("Copy %1").arg(lowerCase ? title.toLower() : title);
}

QString ViewPresentation::lockToolTip(double autoLockSeconds)
{
    if (!(autoLockSeconds > 0) || !std::isfinite(autoLockSeconds))
        return tr("Lock now");
    // Past what a count can show, the delay is shown in whole hours at most.
    const qint64 seconds = std::max<qint64>(1, std::llround(std::min(autoLockSeconds, 3600.0 * std::numeric_limits<int>::max())));
    if (seconds % 3600 == 0)
        return tr("Lock now \u00b7 Auto-locks after %Ln hours", nullptr, int(seconds / 3600));
    if (seconds % 60 == 0 && seconds / 60 <= std::numeric_limits<int>::max())
        return tr("Lock now \u00b7 Auto-locks after %Ln minutes", nullptr, int(seconds / 60));
    if (seconds <= std::numeric_limits<int>::max())
        return tr("Lock now \u00b7 Auto-locks after %Ln seconds", nullptr, int(seconds));
    return tr("Lock now \u00b7 Auto-locks after %Ln hours", nullptr, int(seconds / 3600));
}

QString ViewPresentation::deleteTitle(const QString &displayName)
{
    //: %1 is the license's name.
    return tr("Delete %1?").arg(displayName);
}

QString ViewPresentation::storedIconSource(const QString &iconFilename, double updatedAt)
{
    if (iconFilename.isEmpty())
        return {};
    return LicenseIconProvider::storedIconSource(iconFilename, Timestamp(updatedAt));
}

} // namespace vantorel
