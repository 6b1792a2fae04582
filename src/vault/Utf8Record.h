#pragma once

#include "LicenseItem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vantorel {

// A detail's texts as UTF-8 views, like the record's own.
struct Utf8Detail {
    std::string_view name;
    std::string_view value;
    bool secret = false;
};

// A file's entry as the vault holds it, its texts as UTF-8 views.
struct Utf8File {
    QUuid id;
    std::string_view name;
    qint64 size = 0;
    std::string_view key;
    std::string_view hash;
};

// One record with its texts as UTF-8 views into memory someone else holds: how the vault
// reader hands a record over and how LicenseRecords shows one without making QStrings.
struct Utf8Record {
    QUuid id;
    std::string_view appName;
    std::string_view company;
    std::string_view email;
    std::optional<Timestamp> purchaseDate;
    std::optional<Timestamp> renewalDate;
    std::string_view website;
    std::string_view notes;
    std::string_view licenseKey;
    std::vector<std::string_view> tags;
    bool isFavorite = false;
    std::optional<std::string_view> iconFilename;
    std::vector<Utf8Detail> details;
    std::vector<Utf8File> files;
    Timestamp createdAt;
    Timestamp updatedAt;

    // The record as a value of its own, its texts decoded.
    LicenseItem toItem() const;
    // LicenseItem::searchableText() in UTF-8, made without decoding texts that are ASCII.
    QByteArray searchableUtf8() const;
};

} // namespace vantorel
