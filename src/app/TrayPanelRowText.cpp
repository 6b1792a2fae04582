/*
 * Builds the key text of a tray panel row: a placeholder when no key is stored, otherwise the key
 * itself or its mask.
 */
#include "TrayPanelRowText.h"

#include "vault/LicensePresentation.h"

namespace vantorel {

TrayPanelRowText::TrayPanelRowText(QObject *parent) : QObject(parent) {}

QString TrayPanelRowText::keyLine(const QString &licenseKey, bool isRevealed)
{
    if (!hasStoredKey(licenseKey))
        return LicensePresentation::noKeyText();
    return isRevealed ? licenseKey : LicensePresentation::maskedKey;
}

} // namespace vantorel
