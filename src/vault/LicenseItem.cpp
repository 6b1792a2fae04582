/*
 * Implements the derived texts, equality and identifier form of a licence record. A blank name
 * falls back to an "Untitled app" name, either translated or in its English source form. Search
 * text joins the record's fields and the values of its non-secret details, then lower-cases the
 * result. Equality compares field by field, and treats texts as equal when their NFC forms match.
 * parseCanonicalUuid checks the exact 8-4-4-4-12 shape before handing the text to QUuid.
 */
#include "LicenseItem.h"

#include <QCoreApplication>

namespace vantorel {

namespace {

// For example, "é" as one code point equals "e" followed by a combining accent. The plain
// comparison runs first, so identical texts are never normalised.
bool sameText(const QString &a, const QString &b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// Marked for translation but stored as the source text, so untranslatedDisplayName can use it as
// is while untitledName looks up the translation.
const char *const untitledSource = QT_TRANSLATE_NOOP("LicenseItem", "Untitled app");

} // namespace

LicenseItem::LicenseItem(const Clock &clock)
    : id(QUuid::createUuid()), createdAt(clock.now()), updatedAt(clock.now())
{
}

QString LicenseItem::untitledName()
{
    return QCoreApplication::translate("LicenseItem", untitledSource);
}

QString LicenseItem::displayName() const
{
    // A name of only spaces counts as blank, but any other name is returned untrimmed.
    return appName.trimmed().isEmpty() ? untitledName() : appName;
}

QString LicenseItem::untranslatedDisplayName() const
{
    return appName.trimmed().isEmpty() ? QString::fromLatin1(untitledSource) : appName;
}

bool LicenseItem::hasLicenseKey() const
{
    return !licenseKey.trimmed().isEmpty();
}

QString LicenseItem::searchableText() const
{
    // Fields are joined with single spaces, so a query like "a b" can match across the end of one
    // field and the start of the next.
    QStringList parts{appName, company, email, website, notes};
    parts += tags;
    // Values of secret details are left out, so a search never matches them.
    for (const LicenseDetail &detail : details)
        if (!detail.secret)
            parts.append(detail.value);
    return parts.join(QLatin1Char(' ')).toLower();
}

QString LicenseItem::idText() const
{
    return canonicalUuidText(id);
}

bool LicenseItem::operator==(const LicenseItem &other) const
{
    if (id != other.id || !sameText(appName, other.appName) || !sameText(company, other.company)
        || !sameText(email, other.email) || purchaseDate != other.purchaseDate
        || renewalDate != other.renewalDate || !sameText(website, other.website)
        || !sameText(notes, other.notes) || !sameText(licenseKey, other.licenseKey)
        || tags.size() != other.tags.size())
        return false;
    // Tags are compared in order; the same tags in another order make the records unequal.
    for (qsizetype i = 0; i < tags.size(); ++i)
        if (!sameText(tags[i], other.tags[i]))
            return false;
    if (isFavorite != other.isFavorite || iconFilename.has_value() != other.iconFilename.has_value())
        return false;
    if (iconFilename && !sameText(*iconFilename, *other.iconFilename))
        return false;
    if (details.size() != other.details.size())
        return false;
    for (qsizetype i = 0; i < details.size(); ++i) {
        const LicenseDetail &a = details[i], &b = other.details[i];
        if (a.secret != b.secret || !sameText(a.name, b.name) || !sameText(a.value, b.value))
            return false;
    }
    if (files != other.files)
        return false;
    return createdAt == other.createdAt && updatedAt == other.updatedAt;
}

QString canonicalUuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseCanonicalUuid(QStringView text)
{
    // 36 is 32 hex digits plus 4 dashes. Braced or undashed forms fail here, even though
    // QUuid::fromString would accept them.
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (dash ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

} // namespace vantorel
