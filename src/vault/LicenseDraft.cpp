/*
 * Converts between a stored LicenseItem and the editor's LicenseDraft. empty() and from() build a
 * draft whose dates always hold a value and whose tags are one text, and makeItem() turns the
 * draft back into a record. removedIcon is set by removeIcon() and cleared by chooseIcon(), and it
 * decides whether makeItem() carries the icon file name. splitTags() turns the tag text into a
 * list.
 */
#include "LicenseDraft.h"

namespace vantorel {

LicenseDraft LicenseDraft::empty(const Clock &clock)
{
    LicenseDraft draft;
    draft.id = QUuid::createUuid();
    draft.purchaseDate = clock.now();
    draft.renewalDate = clock.now();
    draft.createdAt = clock.now();
    return draft;
}

LicenseDraft LicenseDraft::from(const LicenseItem &item, const Clock &clock)
{
    // Starting from empty() gives any date the record lacks the current time, so switching it on
    // in the editor proposes now, while its has… flag stays false.
    LicenseDraft draft = empty(clock);
    draft.id = item.id;
    draft.appName = item.appName;
    draft.company = item.company;
    draft.email = item.email;
    draft.licenseKey = item.licenseKey;
    draft.website = item.website;
    draft.notes = item.notes;
    draft.isFavorite = item.isFavorite;
    draft.iconFilename = item.iconFilename;
    draft.details = item.details;
    draft.files = item.files;
    draft.createdAt = item.createdAt;
    if (item.purchaseDate) {
        draft.purchaseDate = *item.purchaseDate;
        draft.hasPurchaseDate = true;
    }
    if (item.renewalDate) {
        draft.renewalDate = *item.renewalDate;
        draft.hasRenewalDate = true;
    }
    draft.tagText = item.tags.join(QStringLiteral(", "));
    return draft;
}

LicenseItem LicenseDraft::makeItem(const Clock &clock) const
{
    LicenseItem item;
    item.id = id;
    item.appName = appName.trimmed();
    item.company = company.trimmed();
    item.email = email.trimmed();
    item.website = website.trimmed();
    item.notes = notes.trimmed();
    item.licenseKey = licenseKey.trimmed();
    if (hasPurchaseDate)
        item.purchaseDate = purchaseDate;
    if (hasRenewalDate)
        item.renewalDate = renewalDate;
    item.tags = splitTags(tagText);
    item.isFavorite = isFavorite;
    // After removeIcon() the record keeps no icon name. chooseIcon() clears the flag but leaves
    // iconFilename as it was, for the store to settle.
    if (!removedIcon)
        item.iconFilename = iconFilename;
    for (const LicenseDetail &detail : details) {
        const LicenseDetail trimmed{detail.name.trimmed(), detail.value.trimmed(), detail.secret};
        if (!trimmed.name.isEmpty() || !trimmed.value.isEmpty())
            item.details.append(trimmed);
    }
    item.files = files;
    item.createdAt = createdAt;
    item.updatedAt = clock.now();
    return item;
}

bool LicenseDraft::canSave() const
{
    return !appName.trimmed().isEmpty();
}

void LicenseDraft::chooseIcon(const QUrl &file)
{
    selectedIconURL = file;
    removedIcon = false;
}

void LicenseDraft::removeIcon()
{
    selectedIconURL.reset();
    iconFilename.reset();
    removedIcon = true;
}

QStringList splitTags(const QString &tagText)
{
    QStringList tags;
    // For "a, ,b,,a", SkipEmptyParts drops the piece between the two adjacent commas, and trimming
    // empties " ", which the check below drops, so the result is a, b, a.
    for (const QString &piece : tagText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString tag = piece.trimmed();
        if (!tag.isEmpty())
            tags.append(tag);
    }
    return tags;
}

} // namespace vantorel
