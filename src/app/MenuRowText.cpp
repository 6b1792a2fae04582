/*
 * Picks a menu row's key line: the no-key text when no key is stored, else the key shown or
 * masked.
 */
#include "MenuRowText.h"

#include "vault/LicensePresentation.h"

namespace vantorel {

MenuRowText::MenuRowText(QObject *parent) : QObject(parent) {}

QString MenuRowText::keyLine(const QString &licenseKey, bool isRevealed)
{
    if (!hasStoredKey(licenseKey))
        return LicensePresentation::noKeyText;
    return isRevealed ? licenseKey : LicensePresentation::maskedKey;
}

} // namespace vantorel
