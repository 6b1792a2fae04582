#include "ViewPresentation.h"

#include "LicenseIconProvider.h"

#include "vault/CountedText.h"
#include "vault/LicensePresentation.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

ViewPresentation::ViewPresentation(QObject *parent) : QObject(parent) {}

QString ViewPresentation::keyText(bool revealKey, const QString &revealedKeyValue, bool hasLicenseKey)
{
    if (revealKey)
        return revealedKeyValue;
    return hasLicenseKey ? LicensePresentation::maskedKey : LicensePresentation::noKeyText;
}

QString ViewPresentation::keyToCopy(bool revealKey, const QString &revealedKeyValue, const QString &storedKey)
{
    return revealKey ? revealedKeyValue : storedKey;
}

QString ViewPresentation::plainValue(const QString &value)
{
    return value.isEmpty() ? notSavedText : value;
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
    return QStringLiteral("Copy ") + title.toLower();
}

QString ViewPresentation::lockToolTip(double autoLockSeconds)
{
    const QString lockNow = QStringLiteral("Lock now");
    if (!(autoLockSeconds > 0) || !std::isfinite(autoLockSeconds))
        return lockNow;
    const qint64 seconds = std::max<qint64>(1, std::llround(std::min(autoLockSeconds, 9.0e15)));
    QString delay;
    if (seconds % 3600 == 0)
        delay = countedText(seconds / 3600, QStringLiteral("hour"));
    else if (seconds % 60 == 0)
        delay = countedText(seconds / 60, QStringLiteral("minute"));
    else
        delay = countedText(seconds, QStringLiteral("second"));
    return lockNow + QStringLiteral(" \u00b7 Auto-locks after ") + delay;
}

QString ViewPresentation::deleteTitle(const QString &displayName)
{
    return QStringLiteral("Delete ") + displayName + QStringLiteral("?");
}

QString ViewPresentation::storedIconSource(const QString &iconFilename, double updatedAt)
{
    if (iconFilename.isEmpty())
        return {};
    return LicenseIconProvider::storedIconSource(iconFilename, Timestamp(updatedAt));
}

} // namespace vantorel
