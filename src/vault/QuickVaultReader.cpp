#include "QuickVaultReader.h"

#include "JsonText.h"

#include <simdjson.h>

#include <string_view>
#include <utility>

namespace vantorel {

namespace {

namespace ondemand = simdjson::ondemand;

class QuickVaultReaderImpl {
public:
    // Hands each record to `sink.add`, after `sink.reserve` with their count; false on
    // anything the reader leaves to the full parser.
    template <typename Sink>
    bool read(const QByteArray &json, Sink &sink)
    {
        const auto size = size_t(json.size());
        simdjson::padded_string copy;
        simdjson::padded_string_view input;
        if (size_t(json.capacity()) >= size + simdjson::SIMDJSON_PADDING) {
            input = simdjson::padded_string_view(json.constData(), size, size_t(json.capacity()));
        } else {
            copy = simdjson::padded_string(json.constData(), size);
            input = copy;
        }

        ondemand::parser parser;
        ondemand::document document;
        ondemand::array records;
        size_t count = 0;
        if (parser.iterate(input).get(document) || document.get_array().get(records)
            || records.count_elements().get(count))
            return false;
        sink.reserve(count);
        Utf8Record record;
        for (auto value : records) {
            ondemand::object object;
            if (value.get_object().get(object) || !readRecord(object, record))
                return false;
            sink.add(record);
        }
        // Nothing may follow the list.
        const char *trailing = nullptr;
        return document.current_location().get(trailing) == simdjson::OUT_OF_BOUNDS;
    }

private:
    enum Key { Id, AppName, Company, Email, PurchaseDate, RenewalDate, Website, Notes, LicenseKey, Tags,
               IsFavorite, IconFilename, CreatedAt, UpdatedAt, Unknown };

    static Key keyOf(std::string_view name)
    {
        static constexpr std::pair<std::string_view, Key> keys[] = {
            {"id", Id}, {"appName", AppName}, {"company", Company}, {"email", Email},
            {"purchaseDate", PurchaseDate}, {"renewalDate", RenewalDate}, {"website", Website}, {"notes", Notes},
            {"licenseKey", LicenseKey}, {"tags", Tags}, {"isFavorite", IsFavorite},
            {"iconFilename", IconFilename}, {"createdAt", CreatedAt}, {"updatedAt", UpdatedAt}};
        for (const auto &[text, key] : keys)
            if (text == name)
                return key;
        return Unknown;
    }

    // The key as written, when it holds no escape; none when it does.
    static std::optional<std::string_view> plainKey(ondemand::field &field)
    {
        const char *start = field.key().raw();
        for (const char *p = start;; ++p) {
            if (*p == '"')
                return std::string_view(start, size_t(p - start));
            if (*p == '\\')
                return std::nullopt;
        }
    }

    // Each key read in turn; a repeated key replaces what an earlier one set, as in the
    // full parser.
    bool readRecord(ondemand::object object, Utf8Record &item)
    {
        item.tags.clear();
        item.purchaseDate.reset();
        item.renewalDate.reset();
        item.licenseKey = {};
        item.isFavorite = false;
        item.iconFilename.reset();
        bool seen[Unknown] = {};
        for (auto entry : object) {
            ondemand::field field;
            if (std::move(entry).get(field))
                return false;
            const auto name = plainKey(field);
            if (!name)
                return false;
            const Key key = keyOf(*name);
            ondemand::value value = field.value();
            bool ok = false;
            switch (key) {
            case Id: ok = readId(value, item.id); break;
            case AppName: ok = readText(value, item.appName); break;
            case Company: ok = readText(value, item.company); break;
            case Email: ok = readText(value, item.email); break;
            case Website: ok = readText(value, item.website); break;
            case Notes: ok = readText(value, item.notes); break;
            case LicenseKey: ok = readOptionalText(value, item.licenseKey); break;
            case IconFilename: {
                std::string_view text;
                bool null = false;
                ok = isNull(value, null) && (null || readText(value, text));
                if (null)
                    item.iconFilename.reset();
                else if (ok)
                    item.iconFilename = text;
                break;
            }
            case PurchaseDate: ok = readOptionalDate(value, item.purchaseDate); break;
            case RenewalDate: ok = readOptionalDate(value, item.renewalDate); break;
            case CreatedAt: ok = readDate(value, item.createdAt); break;
            case UpdatedAt: ok = readDate(value, item.updatedAt); break;
            case Tags: ok = readTags(value, item.tags); break;
            case IsFavorite: {
                bool null = false;
                ok = isNull(value, null) && (null || !value.get_bool().get(item.isFavorite));
                if (null)
                    item.isFavorite = false;
                break;
            }
            case Unknown: ok = skip(value, 0); break;
            }
            if (!ok)
                return false;
            if (key != Unknown)
                seen[key] = true;
        }
        for (Key required : {Id, AppName, Company, Email, Website, Notes, Tags, CreatedAt, UpdatedAt})
            if (!seen[required])
                return false;
        return true;
    }

    static bool isNull(ondemand::value &value, bool &null)
    {
        return !value.is_null().get(null);
    }

    // The text of a string value in UTF-8: where it lies in the input when it holds no
    // escape, else unescaped by the parser.
    static bool readUtf8(ondemand::value &value, std::string_view &utf8)
    {
        ondemand::json_type type;
        if (value.type().get(type) || type != ondemand::json_type::string)
            return false;
        // The token runs from the opening quote to the closing one, then any spaces.
        std::string_view token = value.raw_json_token();
        while (token.back() != '"')
            token.remove_suffix(1);
        utf8 = token.substr(1, token.size() - 2);
        if (utf8.find('\\') == std::string_view::npos) {
            ondemand::raw_json_string consumed;
            return !value.get_raw_json_string().get(consumed);
        }
        return !value.get_string().get(utf8);
    }

    static bool readText(ondemand::value &value, std::string_view &out)
    {
        return readUtf8(value, out);
    }

    static bool readId(ondemand::value &value, QUuid &out)
    {
        std::string_view utf8;
        // The canonical form is 36 ASCII characters; anything else is left to the full parser.
        if (!readUtf8(value, utf8) || utf8.size() != 36)
            return false;
        char16_t text[36];
        for (std::size_t i = 0; i < 36; ++i)
            text[i] = char16_t((unsigned char)utf8[i]);
        const auto uuid = parseCanonicalUuid(QStringView(text, 36));
        if (!uuid)
            return false;
        out = *uuid;
        return true;
    }

    static bool readOptionalText(ondemand::value &value, std::string_view &out)
    {
        bool null = false;
        if (!isNull(value, null))
            return false;
        if (null) {
            out = {};
            return true;
        }
        return readText(value, out);
    }

    static std::string_view numberToken(ondemand::value &value)
    {
        std::string_view token = value.raw_json_token();
        while (!token.empty() && (token.back() == ' ' || token.back() == '\n' || token.back() == '\r'
                                  || token.back() == '\t'))
            token.remove_suffix(1);
        return token;
    }

    static bool readDate(ondemand::value &value, Timestamp &out)
    {
        // simdjson 3.0's on-demand number reads some numbers of 20 digits or more as 0, so
        // those are read from their text; the value is then skipped with the record.
        const std::string_view token = numberToken(value);
        if (token.size() > maximumNumberLength) {
            ondemand::json_type type;
            if (value.type().get(type) || type != ondemand::json_type::number)
                return false;
            const auto seconds = JsonText::parseNumber(token);
            if (!seconds)
                return false;
            out = Timestamp(*seconds);
            return true;
        }
        ondemand::number number;
        if (value.get_number().get(number))
            return false;
        switch (number.get_number_type()) {
        case ondemand::number_type::signed_integer: out = Timestamp(double(number.get_int64())); return true;
        case ondemand::number_type::unsigned_integer: out = Timestamp(double(number.get_uint64())); return true;
        case ondemand::number_type::floating_point_number: out = Timestamp(number.get_double()); return true;
        }
        return false;
    }

    static bool readOptionalDate(ondemand::value &value, std::optional<Timestamp> &out)
    {
        bool null = false;
        if (!isNull(value, null))
            return false;
        if (null) {
            out.reset();
            return true;
        }
        Timestamp date;
        if (!readDate(value, date))
            return false;
        out = date;
        return true;
    }

    static bool readTags(ondemand::value &value, std::vector<std::string_view> &out)
    {
        ondemand::array tags;
        if (value.get_array().get(tags))
            return false;
        out.clear();
        for (auto entry : tags) {
            ondemand::value tag;
            if (entry.get(tag) || !readText(tag, out.emplace_back()))
                return false;
        }
        return true;
    }

    // Reads a value nothing uses, so that it is checked as the full parser checks it.
    static bool skip(ondemand::value &value, int depth)
    {
        if (depth > maximumSkippedDepth)
            return false;
        ondemand::json_type type;
        if (value.type().get(type))
            return false;
        switch (type) {
        case ondemand::json_type::array: {
            ondemand::array array;
            if (value.get_array().get(array))
                return false;
            for (auto entry : array) {
                ondemand::value element;
                if (entry.get(element) || !skip(element, depth + 1))
                    return false;
            }
            return true;
        }
        case ondemand::json_type::object: {
            ondemand::object object;
            if (value.get_object().get(object))
                return false;
            for (auto entry : object) {
                ondemand::field field;
                std::string_view name;
                if (std::move(entry).get(field) || field.unescaped_key().get(name) || !skip(field.value(), depth + 1))
                    return false;
            }
            return true;
        }
        case ondemand::json_type::number: {
            const std::string_view token = numberToken(value);
            if (token.size() > maximumNumberLength)
                return JsonText::parseNumber(token).has_value();
            ondemand::number number;
            return !value.get_number().get(number);
        }
        case ondemand::json_type::string: {
            std::string_view text;
            return !value.get_string().get(text);
        }
        case ondemand::json_type::boolean: {
            bool flag = false;
            return !value.get_bool().get(flag);
        }
        case ondemand::json_type::null: {
            bool null = false;
            return isNull(value, null) && null;
        }
        }
        return false;
    }

    static constexpr int maximumSkippedDepth = 32;
    static constexpr std::size_t maximumNumberLength = 19;
};

} // namespace

std::optional<std::vector<LicenseItem>> QuickVaultReader::read(const QByteArray &json) const
{
    struct Items {
        std::vector<LicenseItem> items;
        void reserve(std::size_t count) { items.reserve(count); }
        void add(const Utf8Record &record) { items.push_back(record.toItem()); }
    } sink;
    if (!QuickVaultReaderImpl().read(json, sink))
        return std::nullopt;
    return std::move(sink.items);
}

std::optional<LicenseRecords> QuickVaultReader::readRecords(const QByteArray &json) const
{
    // Un-escaped texts are never longer than the JSON they were read from.
    struct Records {
        std::size_t textCapacity;
        std::optional<LicenseRecords::Builder> builder;
        void reserve(std::size_t count) { builder.emplace(textCapacity, count); }
        void add(const Utf8Record &record) { builder->add(record); }
    } sink{std::size_t(json.size()), {}};
    if (!QuickVaultReaderImpl().read(json, sink))
        return std::nullopt;
    return std::move(*sink.builder).finish();
}

} // namespace vantorel
