#include "ViewPresentation.h"

#include "LicenseIconProvider.h"

#include "vault/LicensePresentation.h"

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

QString ViewPresentation::copyToolTip(const QString &title)
{
    return QStringLiteral("Copy ") + title.toLower();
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
