#pragma once

#include "LicenseItem.h"

#include <QUrl>

namespace vantorel {

// The editor's working copy of a record: dates always present with an on/off switch,
// tags as one comma-separated text, and the icon as the user's pending choice.
struct LicenseDraft {
    QUuid id;
    QString appName;
    QString company;
    QString email;
    QString licenseKey;
    Timestamp purchaseDate;
    bool hasPurchaseDate = false;
    Timestamp renewalDate;
    bool hasRenewalDate = false;
    QString website;
    QString notes;
    QString tagText;
    bool isFavorite = false;
    std::optional<QString> iconFilename;
    std::optional<QUrl> selectedIconURL;
    bool removedIcon = false;
    // As typed, in order; rows with neither a name nor a value are dropped on save.
    LicenseDetails details;
    // Those of the record and those added since, already in the file store; the store
    // removes the ones a save drops or a closed editor leaves unsaved.
    LicenseFiles files;
    Timestamp createdAt;

    // A draft for a new record: a new identity, empty texts, both dates at the current time.
    static LicenseDraft empty(const Clock &clock);
    // A draft that edits the record.
    static LicenseDraft from(const LicenseItem &item, const Clock &clock);

    // The record the draft describes: texts trimmed, tags split at commas, switched-off
    // dates and blank details dropped. `selectedIconURL` is left to the store, which imports the file.
    LicenseItem makeItem(const Clock &clock) const;
    // Save is offered only for a name that is not blank.
    bool canSave() const;

    // The editor's icon choices keep the combinations the store expects.
    void chooseIcon(const QUrl &file);
    void removeIcon();

    bool operator==(const LicenseDraft &) const = default;
};

// Tags from comma-separated text: trimmed, empty pieces dropped, order and duplicates kept.
QStringList splitTags(const QString &tagText);

} // namespace vantorel
