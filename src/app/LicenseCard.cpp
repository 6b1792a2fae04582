/*
 * Builds the LicenseCard value a view binds to from one stored record: plain fields are copied,
 * presentation strings come from LicensePresentation, dates are formatted with DateText, and
 * details and files become lists of maps. The renewal fields depend on the window passed in, so
 * the same record can give a different card from one day to the next.
 */
#include "LicenseCard.h"

#include "DateText.h"
#include "LicenseIconProvider.h"

#include "vault/LicensePresentation.h"

#include <QLocale>

namespace vantorel {

QString LicenseCard::iconSourceFor(const LicenseItem &item)
{
    if (!item.iconFilename)
        return {};
    // The change time in the address makes a replaced picture load afresh.
    return LicenseIconProvider::storedIconSource(*item.iconFilename, item.updatedAt);
}

LicenseCard LicenseCard::from(const LicenseItem &item, const RenewalWindow &window)
{
    LicenseCard card;
    card.id = item.idText();
    card.appName = item.appName;
    card.displayName = item.displayName();
    card.company = item.company;
    card.companyLine = LicensePresentation::companyLine(item);
    card.subtitle = LicensePresentation::subtitle(item);
    card.email = item.email;
    card.website = item.website;
    card.notes = item.notes;
    card.tags = item.tags;
    card.details = detailRows(item.details);
    card.files = fileRows(item.files);
    card.tagLine = LicensePresentation::tagLine(item);
    card.licenseKey = item.licenseKey;
    card.hasLicenseKey = item.hasLicenseKey();
    card.isFavorite = item.isFavorite;
    card.initials = LicensePresentation::initials(item);
    card.iconSource = iconSourceFor(item);
    // Without a purchase date the text stays empty.
    card.purchasedText = item.purchaseDate ? DateText::abbreviatedDate(*item.purchaseDate) : QString();
    // Without a renewal date the renewal text and hint stay empty and both renewal marks stay
    // false.
    if (item.renewalDate) {
        card.renewalText = DateText::abbreviatedDate(*item.renewalDate);
        const RenewalOutlook outlook = RenewalOutlook::of(*item.renewalDate, window);
        // The hint is reckoned from the outlook's date against the window's today.
        card.renewalHint = RenewalOutlook::relativeText(outlook.date, window.today);
        card.isRenewalSoon = outlook.isSoon;
        card.isRenewalPast = outlook.isPast();
    }
    card.updatedText = DateText::abbreviatedDateTime(item.updatedAt);
    return card;
}

QVariantList LicenseCard::detailRows(const LicenseDetails &details)
{
    QVariantList rows;
    // Reserving avoids regrowth; the rows keep the details' order.
    rows.reserve(details.size());
    for (const LicenseDetail &detail : details)
        rows.append(QVariantMap{{QStringLiteral("name"), detail.name},
                                {QStringLiteral("value"), detail.value},
                                {QStringLiteral("secret"), detail.secret}});
    return rows;
}

QVariantList LicenseCard::fileRows(const LicenseFiles &files)
{
    QVariantList rows;
    rows.reserve(files.size());
    // The default locale formats each size, for example 1536 bytes as "1.50 KiB".
    const QLocale locale;
    for (const LicenseFile &file : files)
        rows.append(QVariantMap{{QStringLiteral("name"), file.name},
                                {QStringLiteral("sizeText"), locale.formattedDataSize(file.size)}});
    return rows;
}

} // namespace vantorel
