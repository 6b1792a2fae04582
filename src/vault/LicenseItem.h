#pragma once

#include "LicenseDetail.h"
#include "LicenseFile.h"
#include "platform/Clock.h"
#include "platform/Timestamp.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace vantorel {

// One licence record: a plain value, copied and never shared, identified by `id`.
struct LicenseItem {
    QUuid id;
    QString appName;
    QString company;
    QString email;
    std::optional<Timestamp> purchaseDate;
    std::optional<Timestamp> renewalDate;
    QString website;
    QString notes;
    QString licenseKey;
    QStringList tags;
    bool isFavorite = false;
    std::optional<QString> iconFilename;
    LicenseDetails details;
    LicenseFiles files;
    Timestamp createdAt;
    Timestamp updatedAt;

    // A null record; the decoder and containers fill it in.
    LicenseItem() = default;
    // A new record: a random identity, and creation and change times read from the clock.
    explicit LicenseItem(const Clock &clock);

    // "Untitled app", the name of a record whose name is blank, in the user's language.
    static QString untitledName();

    // The name as stored, or untitledName() when it is blank.
    QString displayName() const;
    // The same in English whatever the language, for a file that other programs read.
    QString untranslatedDisplayName() const;
    bool hasLicenseKey() const;
    // The lower-cased text that search matches: name, company, e-mail, website, notes, tags,
    // and the values of the details that are not secret.
    QString searchableText() const;
    // The identity in canonical upper-case 8-4-4-4-12 form.
    QString idText() const;

    // Field by field; texts by canonical equivalence.
    bool operator==(const LicenseItem &other) const;
};

// The canonical upper-case form of an identifier, as stored and used in file names.
QString canonicalUuidText(const QUuid &id);
// Parses exactly the 8-4-4-4-12 hexadecimal form, in any letter case.
std::optional<QUuid> parseCanonicalUuid(QStringView text);

} // namespace vantorel
