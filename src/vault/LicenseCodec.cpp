/*
 * Converts licence records between LicenseItem values, or compact LicenseRecords, and JSON text,
 * either plain or escaped as the inside of a JSON string. Encoding appends fixed key literals and
 * field texts straight into one QByteArray, field by field in a fixed order, and reserves room
 * from size estimates. Vaults of 20000 records or more are written in two halves on two threads
 * and then joined. Decoding a vault tries QuickVaultReader first and falls back to simdjson's DOM
 * parser, which retries once with widened long integers. RecordReader checks each record's members
 * in a fixed order and returns the first problem as a translated sentence.
 */
#include "LicenseCodec.h"

#include <QCoreApplication>

#include "JsonText.h"
#include "QuickVaultReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <thread>

namespace vantorel::LicenseCodec {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Why one record could not be read, before it is placed in the vault.
struct FieldProblem {
    // The translated sentence, already filled in with the member name or the entry position.
    QString text;
};

// Each problem is one whole sentence; a member's name is its placeholder, never translated.
FieldProblem sentence(const char *text, const char *key)
{
    // The source text is translated first and only then given the key, so the translated sentence
    // keeps its %1 for the member name.
    return {QCoreApplication::translate("LicenseCodec", text).arg(QLatin1String(key))};
}

FieldProblem missing(const char *key)
{
    return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "The required member \"%1\" is missing."), key);
}

// What a member should have been, each kind its own sentence.
enum class Expected { Text, Seconds, Texts, TrueOrFalse, Details, Files };

// Each expected kind has its own translatable sentence, so translators see every whole message
// rather than a kind word spliced into one.
FieldProblem wrongType(const char *key, Expected expected)
{
    switch (expected) {
    case Expected::Text: return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not text."), key);
    case Expected::Seconds:
        return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not a number of seconds."), key);
    case Expected::Texts: return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not a list of texts."), key);
    case Expected::TrueOrFalse:
        return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is neither true nor false."), key);
    case Expected::Details:
        return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not a list of details."), key);
    case Expected::Files: return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not a list of files."), key);
    }
    // Reached only for a value outside the enumerators, which then gets the text sentence.
    return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not text."), key);
}

// A problem of the entry at position (from 1) of the list "details" or "files", and of its member.
FieldProblem entryProblem(const char *text, qsizetype position)
{
    return {QCoreApplication::translate("LicenseCodec", text).arg(position)};
}

FieldProblem entryProblem(const char *text, qsizetype position, const char *member)
{
    // %1 takes the position and %2 the member, in that order: for example, position 3 and "name"
    // give the sentence saying that detail 3 of "details" has no text "name".
    return {QCoreApplication::translate("LicenseCodec", text).arg(position).arg(QLatin1String(member))};
}

QString toQString(std::string_view utf8)
{
    // A string_view need not end in a NUL, so its length is passed explicitly.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Reads the fields of one record object; returns a problem instead of throwing.
class RecordReader {
public:
    // The object is a view into a simdjson parser's document, so the reader is only usable while
    // that parser still holds the document.
    explicit RecordReader(object record) : m_record(record) {}

    std::optional<FieldProblem> read(LicenseItem &item)
    {
        // One pass over the members; each known key is remembered, the rest ignored.
        element id, appName, company, email, purchase, renewal, website, notes, key, tags, favorite, icon,
            created, updated, details, files;
        // seen[i] records that the member in the i-th slot below was present; the flags track
        // presence separately from the slots' values.
        bool seen[16] = {};
        for (auto [name, value] : m_record) {
            // A repeated key calls take again, so its last value replaces the earlier one.
            auto take = [&](int index, element &slot) { slot = value; seen[index] = true; };
            if (name == "id") take(0, id);
            else if (name == "appName") take(1, appName);
            else if (name == "company") take(2, company);
            else if (name == "email") take(3, email);
            else if (name == "purchaseDate") take(4, purchase);
            else if (name == "renewalDate") take(5, renewal);
            else if (name == "website") take(6, website);
            else if (name == "notes") take(7, notes);
            else if (name == "licenseKey") take(8, key);
            else if (name == "tags") take(9, tags);
            else if (name == "isFavorite") take(10, favorite);
            else if (name == "iconFilename") take(11, icon);
            else if (name == "createdAt") take(12, created);
            else if (name == "updatedAt") take(13, updated);
            else if (name == "details") take(14, details);
            else if (name == "files") take(15, files);
        }

        // Members are checked in this fixed order, and the first failure is returned, so a record
        // with both a bad id and a missing "tags" reports only the id.
        if (!seen[0]) return missing("id");
        if (!id.is_string()) return wrongType("id", Expected::Text);
        // parseCanonicalUuid decides which text counts; a string it rejects gets the "not a valid
        // identifier" sentence rather than a type error.
        const auto uuid = parseCanonicalUuid(toQString(std::string_view(id)));
        if (!uuid) return sentence(QT_TRANSLATE_NOOP("LicenseCodec", "\"%1\" is not a valid identifier."), "id");
        item.id = *uuid;

        if (auto problem = requiredText("appName", seen[1], appName, item.appName)) return problem;
        if (auto problem = requiredText("company", seen[2], company, item.company)) return problem;
        if (auto problem = requiredText("email", seen[3], email, item.email)) return problem;
        if (auto problem = optionalDate("purchaseDate", seen[4], purchase, item.purchaseDate)) return problem;
        if (auto problem = optionalDate("renewalDate", seen[5], renewal, item.renewalDate)) return problem;
        if (auto problem = requiredText("website", seen[6], website, item.website)) return problem;
        if (auto problem = requiredText("notes", seen[7], notes, item.notes)) return problem;

        // An absent or null licenseKey leaves item.licenseKey as it was; any other value that is
        // not a string is a type error.
        if (seen[8] && !key.is_null()) {
            if (!key.is_string()) return wrongType("licenseKey", Expected::Text);
            item.licenseKey = toQString(std::string_view(key));
        }

        if (!seen[9]) return missing("tags");
        if (!tags.is_array()) return wrongType("tags", Expected::Texts);
        // One element that is not a string fails the whole list, after the tags before it have
        // already been appended.
        for (element tag : simdjson::dom::array(tags)) {
            if (!tag.is_string()) return wrongType("tags", Expected::Texts);
            item.tags.append(toQString(std::string_view(tag)));
        }

        // isFavorite and iconFilename follow the same rule: absent or null keeps the item's
        // default, and the wrong type fails.
        if (seen[10] && !favorite.is_null()) {
            if (!favorite.is_bool()) return wrongType("isFavorite", Expected::TrueOrFalse);
            item.isFavorite = bool(favorite);
        }
        if (seen[11] && !icon.is_null()) {
            if (!icon.is_string()) return wrongType("iconFilename", Expected::Text);
            item.iconFilename = toQString(std::string_view(icon));
        }

        // Details and files are checked before the dates, so a bad detail is reported even when a
        // date is also wrong.
        if (seen[14] && !details.is_null())
            if (auto problem = readDetails(details, item.details)) return problem;
        if (seen[15] && !files.is_null())
            if (auto problem = readFiles(files, item.files)) return problem;

        // Required dates go into optionals because number sets its output only on success; null
        // here counts as the wrong type, unlike for the optional dates.
        std::optional<Timestamp> createdAt, updatedAt;
        if (auto problem = requiredDate("createdAt", seen[12], created, createdAt)) return problem;
        if (auto problem = requiredDate("updatedAt", seen[13], updated, updatedAt)) return problem;
        // Reached only when both requiredDate calls returned none, which means number filled each
        // optional.
        item.createdAt = *createdAt;
        item.updatedAt = *updatedAt;
        return std::nullopt;
    }

private:
    // Each detail an object with the texts "name" and "value" and an optional "secret" flag;
    // other keys are ignored and a repeated key replaces an earlier one, as in a record.
    static std::optional<FieldProblem> readDetails(element list, LicenseDetails &out)
    {
        if (!list.is_array()) return wrongType("details", Expected::Details);
        qsizetype position = 0;
        for (element entry : simdjson::dom::array(list)) {
            // Incremented before the checks, so the first entry is reported as 1.
            ++position;
            if (!entry.is_object())
                return entryProblem(QT_TRANSLATE_NOOP("LicenseCodec", "Detail %1 of \"details\" is not an object."), position);
            element name, value, secret;
            bool seenName = false, seenValue = false, seenSecret = false;
            for (auto [key, member] : object(entry)) {
                if (key == "name") name = member, seenName = true;
                else if (key == "value") value = member, seenValue = true;
                else if (key == "secret") secret = member, seenSecret = true;
            }
            const char *noText = QT_TRANSLATE_NOOP("LicenseCodec", "Detail %1 of \"details\" has no text \"%2\".");
            // A missing member and one of the wrong type give the same sentence.
            if (!seenName || !name.is_string()) return entryProblem(noText, position, "name");
            if (!seenValue || !value.is_string()) return entryProblem(noText, position, "value");
            // A null "secret" is accepted like an absent one, and both are stored as false.
            if (seenSecret && !secret.is_null() && !secret.is_bool())
                return entryProblem(
                    QT_TRANSLATE_NOOP("LicenseCodec", "Detail %1 of \"details\" has a \"secret\" that is neither true nor false."),
                    position);
            // secret is true only when the member is present and is the boolean true.
            out.append({toQString(std::string_view(name)), toQString(std::string_view(value)),
                        seenSecret && secret.is_bool() && bool(secret)});
        }
        return std::nullopt;
    }

    // Each file an object with the identity "id", the texts "name", "key" and "hash" and a
    // whole number "size"; other keys are ignored, a repeated key replaces an earlier one.
    static std::optional<FieldProblem> readFiles(element list, LicenseFiles &out)
    {
        if (!list.is_array()) return wrongType("files", Expected::Files);
        qsizetype position = 0;
        for (element entry : simdjson::dom::array(list)) {
            ++position;
            if (!entry.is_object())
                return entryProblem(QT_TRANSLATE_NOOP("LicenseCodec", "File %1 of \"files\" is not an object."), position);
            element id, name, size, key, hash;
            bool seen[5] = {};
            for (auto [member, value] : object(entry)) {
                if (member == "id") id = value, seen[0] = true;
                else if (member == "name") name = value, seen[1] = true;
                else if (member == "size") size = value, seen[2] = true;
                else if (member == "key") key = value, seen[3] = true;
                else if (member == "hash") hash = value, seen[4] = true;
            }
            LicenseFile file;
            // A missing id, one that is not a string and one that parseCanonicalUuid rejects all
            // give the same sentence.
            const auto uuid = seen[0] && id.is_string() ? parseCanonicalUuid(toQString(std::string_view(id))) : std::nullopt;
            if (!uuid)
                return entryProblem(QT_TRANSLATE_NOOP("LicenseCodec", "File %1 of \"files\" has no identity \"id\"."), position);
            file.id = *uuid;
            const char *noText = QT_TRANSLATE_NOOP("LicenseCodec", "File %1 of \"files\" has no text \"%2\".");
            if (!seen[1] || !name.is_string()) return entryProblem(noText, position, "name");
            if (!seen[3] || !key.is_string()) return entryProblem(noText, position, "key");
            if (!seen[4] || !hash.is_string()) return entryProblem(noText, position, "hash");
            std::optional<Timestamp> bytes;
            // The size goes through number, so an integer or a double is accepted; number's own
            // problem is dropped in favour of this entry sentence. Because of short-circuiting,
            // bytes is dereferenced only after number has set it, and the value must then pass
            // isFileSize.
            if (!seen[2] || number("size", size, bytes) || !isFileSize(bytes->secondsSinceReferenceDate()))
                return entryProblem(
                    QT_TRANSLATE_NOOP("LicenseCodec", "File %1 of \"files\" has no whole number of bytes \"size\"."), position);
            file.name = toQString(std::string_view(name));
            // Taken from the double that number produced, once isFileSize has accepted it.
            file.size = qint64(bytes->secondsSinceReferenceDate());
            file.key = toQString(std::string_view(key));
            file.hash = toQString(std::string_view(hash));
            out.append(file);
        }
        return std::nullopt;
    }

    // Absent gives the missing sentence; present but not a string, null included, gives the text
    // type error.
    static std::optional<FieldProblem> requiredText(const char *key, bool seen, element value, QString &out)
    {
        if (!seen) return missing(key);
        if (!value.is_string()) return wrongType(key, Expected::Text);
        out = toQString(std::string_view(value));
        return std::nullopt;
    }

    // All three simdjson number kinds are widened to double; any other kind, including null, a
    // string or a boolean, gives the seconds type error.
    static std::optional<FieldProblem> number(const char *key, element value, std::optional<Timestamp> &out)
    {
        switch (value.type()) {
        case element_type::INT64: out = Timestamp(double(int64_t(value))); return std::nullopt;
        case element_type::UINT64: out = Timestamp(double(uint64_t(value))); return std::nullopt;
        case element_type::DOUBLE: out = Timestamp(double(value)); return std::nullopt;
        default: return wrongType(key, Expected::Seconds);
        }
    }

    static std::optional<FieldProblem> optionalDate(const char *key, bool seen, element value,
                                                    std::optional<Timestamp> &out)
    {
        // Absent or null returns none and leaves out untouched; present but not a number is an
        // error.
        if (!seen || value.is_null()) return std::nullopt;
        return number(key, value, out);
    }

    static std::optional<FieldProblem> requiredDate(const char *key, bool seen, element value,
                                                    std::optional<Timestamp> &out)
    {
        if (!seen) return missing(key);
        return number(key, value, out);
    }

    object m_record;
};

// The document as simdjson's full parser reads it, also when it holds integers beyond 64
// bits, which that parser refuses but which are numbers like any other for a date.
simdjson::error_code parseWhole(simdjson::dom::parser &parser, const QByteArray &json, element &root)
{
    // get(root) returns the error code, and zero means success, which is why callers test the code
    // with if.
    const auto code = parser.parse(json.constData(), size_t(json.size())).get(root);
    // Only a number error triggers the retry; every other syntax error is returned as it is.
    if (code != simdjson::NUMBER_ERROR)
        return code;
    const auto widened = JsonText::widenLongIntegers(std::string_view(json.constData(), size_t(json.size())));
    // When widening produces nothing, the original number error is reported.
    if (!widened)
        return code;
    return parser.parse(widened->constData(), size_t(widened->size())).get(root);
}

Error syntaxError(simdjson::error_code code)
{
    // error_message supplies simdjson's own wording for the code, placed inside the translated
    // sentence.
    return Error{QCoreApplication::translate("LicenseCodec", "The saved data is not valid JSON (%1).")
                     .arg(QString::fromUtf8(simdjson::error_message(code)))};
}

// Fixed JSON text, such as a key with its comma and colon, made at compile time both as it
// is and as the inside of another JSON string, and appended in one piece.
template <std::size_t size>
struct Literal {
    char plain[size] = {};
    // Twice the array size leaves room for the case where every character gains a backslash.
    char inString[2 * size] = {};
    std::size_t inStringSize = 0;

    consteval Literal(const char (&text)[size])
    {
        // Stops before the terminating NUL that size counts, so plain holds size - 1 characters.
        // For example, idKey's six characters become eight in inString, because each of its two
        // quotes gets a backslash.
        for (std::size_t i = 0; i + 1 < size; ++i) {
            plain[i] = text[i];
            if (text[i] == '"' || text[i] == '\\')
                inString[inStringSize++] = '\\';
            inString[inStringSize++] = text[i];
        }
    }
};

template <bool inString, std::size_t size>
void append(QByteArray &out, const Literal<size> &literal)
{
    if constexpr (inString)
        out.append(literal.inString, qsizetype(literal.inStringSize));
    else
        out.append(literal.plain, qsizetype(size - 1));
}

template <bool inString, typename Text>
void appendText(QByteArray &out, const Text &text)
{
    if constexpr (inString)
        JsonText::appendStringInString(out, text);
    else
        JsonText::appendString(out, text);
}

// The identity in canonicalUuidText's form, quoted, written straight into the output:
// making idText()'s two QStrings took a quarter of the time of encoding a record.
template <bool inString>
void appendId(QByteArray &out, const QUuid &id)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    // 36 characters of identity, two quotes and, inside a string, a backslash before each quote:
    // at most 40.
    char text[40];
    char *at = text;
    auto quote = [&at] {
        if constexpr (inString)
            *at++ = '\\';
        *at++ = '"';
    };
    auto hex = [&at](std::uint64_t value, int digits) {
        // Writes the most significant digit first, four bits at a time; for example, data2 0x00AB
        // with 4 digits gives 00AB in upper case.
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            *at++ = hexDigits[(value >> shift) & 0xF];
    };
    quote();
    hex(id.data1, 8);
    *at++ = '-';
    hex(id.data2, 4);
    *at++ = '-';
    hex(id.data3, 4);
    *at++ = '-';
    // The first two data4 bytes form the fourth group as one 16-bit value; the other six bytes
    // form the last group, two digits each.
    hex((unsigned(id.data4[0]) << 8) | id.data4[1], 4);
    *at++ = '-';
    for (int i = 2; i < 8; ++i)
        hex(id.data4[i], 2);
    quote();
    out.append(text, at - text);
}

// Every key literal begins with the comma that ends the member before it, except idKey, which
// opens the object. That way appendRecord needs no separate comma logic for members.
constexpr Literal idKey("{\"id\":");
constexpr Literal appNameKey(",\"appName\":");
constexpr Literal companyKey(",\"company\":");
constexpr Literal emailKey(",\"email\":");
constexpr Literal purchaseDateKey(",\"purchaseDate\":");
constexpr Literal renewalDateKey(",\"renewalDate\":");
constexpr Literal websiteKey(",\"website\":");
constexpr Literal notesKey(",\"notes\":");
constexpr Literal licenseKeyKey(",\"licenseKey\":");
// tagsKey opens the tags array and favoriteTrue or favoriteFalse closes it, so isFavorite always
// directly follows the tags.
constexpr Literal tagsKey(",\"tags\":[");
constexpr Literal favoriteTrue("],\"isFavorite\":true");
constexpr Literal favoriteFalse("],\"isFavorite\":false");
constexpr Literal iconFilenameKey(",\"iconFilename\":");
constexpr Literal detailsKey(",\"details\":[");
constexpr Literal detailNameKey("{\"name\":");
constexpr Literal detailValueKey(",\"value\":");
// The secret literals also close the detail's object.
constexpr Literal detailSecret(",\"secret\":true}");
constexpr Literal detailNotSecret(",\"secret\":false}");
constexpr Literal filesKey(",\"files\":[");
constexpr Literal fileIdKey("{\"id\":");
constexpr Literal fileNameKey(",\"name\":");
constexpr Literal fileSizeKey(",\"size\":");
constexpr Literal fileKeyKey(",\"key\":");
constexpr Literal fileHashKey(",\"hash\":");
constexpr Literal createdAtKey(",\"createdAt\":");
constexpr Literal updatedAtKey(",\"updatedAt\":");

// The details' objects, comma-separated, and the list's closing bracket.
template <bool inString, typename Details>
void appendDetails(QByteArray &out, const Details &details)
{
    bool first = true;
    for (const auto &detail : details) {
        if (!first)
            out.append(',');
        first = false;
        append<inString>(out, detailNameKey);
        appendText<inString>(out, detail.name);
        append<inString>(out, detailValueKey);
        appendText<inString>(out, detail.value);
        if (detail.secret)
            append<inString>(out, detailSecret);
        else
            append<inString>(out, detailNotSecret);
    }
    // Only the closing bracket is written here: the opening one comes from detailsKey, or from
    // encodeDetails.
    out.append(']');
}

// The files' objects, comma-separated, and the list's closing bracket.
template <bool inString, typename Files>
void appendFiles(QByteArray &out, const Files &files)
{
    bool first = true;
    for (const auto &file : files) {
        if (!first)
            out.append(',');
        first = false;
        append<inString>(out, fileIdKey);
        appendId<inString>(out, file.id);
        append<inString>(out, fileNameKey);
        appendText<inString>(out, file.name);
        append<inString>(out, fileSizeKey);
        // Digits need no escaping, so the same bytes serve both modes.
        out.append(QByteArray::number(file.size));
        append<inString>(out, fileKeyKey);
        appendText<inString>(out, file.key);
        append<inString>(out, fileHashKey);
        appendText<inString>(out, file.hash);
        out.append('}');
    }
    out.append(']');
}

// A LicenseItem, or a Utf8Record whose texts are written as they lie: the same bytes.
template <bool inString, typename Record>
void appendRecord(QByteArray &out, const Record &item)
{
    // Members are written in a fixed order, so equal records give equal bytes.
    append<inString>(out, idKey);
    appendId<inString>(out, item.id);
    append<inString>(out, appNameKey);
    appendText<inString>(out, item.appName);
    append<inString>(out, companyKey);
    appendText<inString>(out, item.company);
    append<inString>(out, emailKey);
    appendText<inString>(out, item.email);
    // An absent date is left out, and RecordReader reads that back as absent.
    if (item.purchaseDate) {
        append<inString>(out, purchaseDateKey);
        JsonText::appendNumber(out, item.purchaseDate->secondsSinceReferenceDate());
    }
    if (item.renewalDate) {
        append<inString>(out, renewalDateKey);
        JsonText::appendNumber(out, item.renewalDate->secondsSinceReferenceDate());
    }
    append<inString>(out, websiteKey);
    appendText<inString>(out, item.website);
    append<inString>(out, notesKey);
    appendText<inString>(out, item.notes);
    append<inString>(out, licenseKeyKey);
    appendText<inString>(out, item.licenseKey);
    append<inString>(out, tagsKey);
    bool firstTag = true;
    for (const auto &tag : item.tags) {
        if (!firstTag)
            out.append(',');
        firstTag = false;
        appendText<inString>(out, tag);
    }
    if (item.isFavorite)
        append<inString>(out, favoriteTrue);
    else
        append<inString>(out, favoriteFalse);
    // The icon is written only when set; without it the key is omitted too.
    if (item.iconFilename) {
        append<inString>(out, iconFilenameKey);
        appendText<inString>(out, *item.iconFilename);
    }
    // Left out when empty, so that a record without details keeps the bytes it always had.
    if (!item.details.empty()) {
        append<inString>(out, detailsKey);
        appendDetails<inString>(out, item.details);
    }
    if (!item.files.empty()) {
        append<inString>(out, filesKey);
        appendFiles<inString>(out, item.files);
    }
    append<inString>(out, createdAtKey);
    // Both dates are always written, matching RecordReader's requirement that they be present.
    JsonText::appendNumber(out, item.createdAt.secondsSinceReferenceDate());
    append<inString>(out, updatedAtKey);
    JsonText::appendNumber(out, item.updatedAt.secondsSinceReferenceDate());
    out.append('}');
}

} // namespace

QByteArray encodeDetails(const LicenseDetails &details)
{
    // Starts with the bracket that detailsKey would supply inside a record.
    QByteArray out("[");
    appendDetails<false>(out, details);
    return out;
}

QByteArray encode(const LicenseItem &item)
{
    QByteArray out;
    // 512 bytes is a first guess for one record; QByteArray grows beyond it as needed.
    out.reserve(512);
    appendRecord<false>(out, item);
    return out;
}

namespace {

// The keys and punctuation of one detail.
constexpr qsizetype detailOverhead = 40;
// The keys, identity, size and punctuation of one file.
constexpr qsizetype fileOverhead = 100;

// UTF-16 units of a record's texts: about the bytes they take in the output.
qsizetype textUnits(const LicenseItem &item)
{
    // UTF-16 units stand in for output bytes; non-ASCII text and escapes take more bytes than this
    // count.
    qsizetype units = item.appName.size() + item.company.size() + item.email.size() + item.website.size()
                      + item.notes.size() + item.licenseKey.size() + (item.iconFilename ? item.iconFilename->size() : 0);
    for (const QString &tag : item.tags)
        units += tag.size() + 3;
    for (const LicenseDetail &detail : item.details)
        units += detail.name.size() + detail.value.size() + detailOverhead;
    for (const LicenseFile &file : item.files)
        units += file.name.size() + file.key.size() + file.hash.size() + fileOverhead;
    return units;
}

// The bytes of a record's texts.
qsizetype textUnits(const Utf8Record &item)
{
    // The same estimate for UTF-8 records, whose sizes are already bytes.
    std::size_t bytes = item.appName.size() + item.company.size() + item.email.size() + item.website.size()
                        + item.notes.size() + item.licenseKey.size() + (item.iconFilename ? item.iconFilename->size() : 0);
    for (std::string_view tag : item.tags)
        bytes += tag.size() + 3;
    for (const Utf8Detail &detail : item.details)
        bytes += detail.name.size() + detail.value.size() + detailOverhead;
    for (const Utf8File &file : item.files)
        bytes += file.name.size() + file.key.size() + file.hash.size() + fileOverhead;
    return qsizetype(bytes);
}

// Room for the keys, the identity, three dates and the punctuation of one record.
constexpr qsizetype recordOverhead = 320;

// The records of a vector one by one, as they are.
struct ItemSource {
    const std::vector<LicenseItem> &items;
    std::size_t size() const { return items.size(); }
    const LicenseItem &at(std::size_t i) const { return items[i]; }
};

// The records of a LicenseRecords one by one, their texts where they lie.
struct RecordSource {
    const LicenseRecords &records;
    std::size_t size() const { return records.size(); }
    Utf8Record at(std::size_t i) const { return records.view(i); }
};

// Records [begin, end) of `source` in order, comma-separated, into `out`.
template <bool inString, typename Source>
void appendRecords(QByteArray &out, const Source &source, std::size_t begin, std::size_t end, bool first)
{
    // The first pass sums an estimate over the whole range, so one reserve usually covers it; in
    // string mode the estimate is doubled.
    qsizetype expected = out.size();
    for (std::size_t i = begin; i != end; ++i)
        expected += (inString ? 2 : 1) * (textUnits(source.at(i)) + recordOverhead);
    out.reserve(expected);
    for (std::size_t i = begin; i != end; ++i) {
        const auto &item = source.at(i);
        // A reserve grows the buffer in place where an append would copy it, so make room for
        // the record's worst case first; escapes beyond it grow in place too.
        const qsizetype bound = out.size() + (inString ? 2 : 1) * (3 * textUnits(item) + recordOverhead);
        if (bound > out.capacity())
            out.reserve(std::max(bound, out.capacity() + out.capacity() / 2));
        // The second half is called with first set to false, so it starts with the comma that
        // joins it to the first half.
        if (!first)
            out.append(',');
        first = false;
        appendRecord<inString>(out, item);
    }
}

// From this many records on, the second half is written by a second thread meanwhile.
constexpr std::size_t halvedRecordCount = 20000;

template <bool inString, typename Source>
void appendVault(QByteArray &out, const Source &source)
{
    out.append('[');
    const std::size_t count = source.size();
    // Below the threshold, every record is written in one pass on the calling thread.
    if (count < halvedRecordCount) {
        appendRecords<inString>(out, source, 0, count, true);
    } else {
        // With 20001 records, this thread writes records 0 to 9999 and the writer thread writes
        // 10000 to 20000 into its own buffer.
        const std::size_t middle = count / 2;
        QByteArray second;
        // The lambda captures by reference, and both threads only read source. The join comes
        // before second is used and before source can go away.
        std::thread writer([&] { appendRecords<inString>(second, source, middle, count, false); });
        appendRecords<inString>(out, source, 0, middle, true);
        writer.join();
        // The second half already begins with its comma, because it was written with first set to
        // false.
        out.append(second);
    }
    out.append(']');
}

} // namespace

QByteArray encodeVault(const std::vector<LicenseItem> &items)
{
    QByteArray out;
    appendVault<false>(out, ItemSource{items});
    return out;
}

QByteArray encodeRecords(const LicenseRecords &records)
{
    QByteArray out;
    appendVault<false>(out, RecordSource{records});
    return out;
}

void appendVaultInString(QByteArray &out, const std::vector<LicenseItem> &items)
{
    // Appends to out without replacing it, and without surrounding quotes, which the caller
    // writes.
    appendVault<true>(out, ItemSource{items});
}

void appendRecordsInString(QByteArray &out, const LicenseRecords &records)
{
    appendVault<true>(out, RecordSource{records});
}

Result<LicenseItem> decode(const QByteArray &utf8Json)
{
    simdjson::dom::parser parser;
    element root;
    // A nonzero code is a failure; the full parser also widens integers beyond 64 bits.
    if (auto code = parseWhole(parser, utf8Json, root))
        return syntaxError(code);
    if (!root.is_object())
        return Error{QCoreApplication::translate("LicenseCodec", "The saved record is not a JSON object.")};
    LicenseItem item;
    // The record is a view into parser, which lives until this function returns.
    if (auto problem = RecordReader(object(root)).read(item))
        return Error{QCoreApplication::translate("LicenseCodec", "The saved record could not be read. %1").arg(problem->text)};
    return item;
}

Result<std::vector<LicenseItem>> decodeVault(const QByteArray &utf8Json)
{
    // When the quick reader gives no vault, the full parser runs, and it is the one that produces
    // the error message.
    if (auto items = QuickVaultReader().read(utf8Json))
        return std::move(*items);

    simdjson::dom::parser parser;
    element root;
    if (auto code = parseWhole(parser, utf8Json, root))
        return syntaxError(code);
    if (!root.is_array())
        return Error{QCoreApplication::translate("LicenseCodec", "The saved vault is not a list of records.")};
    const simdjson::dom::array records(root);
    std::vector<LicenseItem> items;
    items.reserve(records.size());
    std::size_t position = 0;
    // Positions count from 1 in the error sentences.
    for (element record : records) {
        ++position;
        if (!record.is_object())
            return Error{QCoreApplication::translate("LicenseCodec", "Record %1 of the saved vault is not a JSON object.").arg(position)};
        LicenseItem item;
        // The first bad record ends decoding; items read so far are discarded with the error.
        if (auto problem = RecordReader(object(record)).read(item))
            return Error{QCoreApplication::translate("LicenseCodec", "Record %1 of the saved vault could not be read. %2")
                             .arg(position)
                             .arg(problem->text)};
        items.push_back(std::move(item));
    }
    return items;
}

Result<LicenseRecords> decodeVaultRecords(const QByteArray &utf8Json)
{
    if (auto records = QuickVaultReader().readRecords(utf8Json))
        return std::move(*records);
    // Falling back through decodeVault gives the same acceptance and the same error messages; the
    // items are then converted into one LicenseRecords.
    auto items = decodeVault(utf8Json);
    if (!items.ok())
        return items.error();
    return LicenseRecords(items.value());
}

} // namespace vantorel::LicenseCodec
