#include "Keychain.h"

#include "JsonText.h"
#include "KeychainDictionaryReader.h"

#include <simdjson.h>

#include <optional>

namespace vantorel {

namespace {

// The item's object of texts by simdjson's DOM, which reads every form of JSON text.
std::optional<Keychain::Dictionary> fullDictionary(const QByteArray &data)
{
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parser.parse(data.constData(), size_t(data.size())).get(object))
        return std::nullopt;
    Keychain::Dictionary dictionary;
    for (auto [key, value] : object) {
        std::string_view text;
        if (value.get(text))
            return std::nullopt;
        dictionary.insert(QString::fromUtf8(key.data(), qsizetype(key.size())),
                          KeychainDictionaryReader::paddedCopy(text.data(), qsizetype(text.size())));
    }
    return dictionary;
}

// The dictionary as the item's JSON object; the value of `written`, when given, comes from
// its writer, in the account's place among the others.
QByteArray encodeDictionary(const Keychain::Dictionary &dictionary, const QString &written,
                            const Keychain::ValueWriter &writeInString)
{
    qsizetype size = 2;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        size += it.key().size() + it.value().size() + it.value().size() / 8 + 6;
    QByteArray out;
    out.reserve(size);
    out.append('{');
    bool first = true;
    bool writtenDone = written.isEmpty();
    auto appendKey = [&out, &first](const QString &key) {
        if (!first)
            out.append(',');
        first = false;
        JsonText::appendString(out, QStringView(key));
        out.append(':');
    };
    auto appendWritten = [&] {
        appendKey(written);
        out.append('"');
        writeInString(out);
        out.append('"');
        writtenDone = true;
    };
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        if (!writtenDone && written < it.key())
            appendWritten();
        if (!writtenDone && written == it.key())
            continue;
        appendKey(it.key());
        JsonText::appendString(out, std::string_view(it.value().constData(), size_t(it.value().size())));
    }
    if (!writtenDone)
        appendWritten();
    out.append('}');
    return out;
}

} // namespace

Keychain::Keychain(SecretItemStore &store, KeychainCache &cache) : m_store(store), m_cache(cache) {}

Result<QByteArray, KeychainError> Keychain::read(const QString &account, Missing missing)
{
    auto store = loadStore(Need::value, account, missing);
    if (!store)
        return store.error();
    return store.value().value(account);
}

Result<void, KeychainError> Keychain::save(const QByteArray &value, const QString &account)
{
    auto store = loadStore(Need::othersThan, account);
    if (!store)
        return store.error();
    Dictionary dictionary = std::move(store).value();
    dictionary.insert(account, value);
    return writeStore(dictionary);
}

Result<void, KeychainError> Keychain::saveWritten(const ValueWriter &writeInString, const QString &account)
{
    auto store = loadStore(Need::othersThan, account);
    if (!store)
        return store.error();
    Dictionary dictionary = std::move(store).value();
    dictionary.remove(account);
    return writeStore(dictionary, account, writeInString);
}

Result<void, KeychainError> Keychain::remove(const QString &account)
{
    // Every value: whether there is one to remove is known only with that one too.
    auto store = loadStore(Need::all, account);
    if (!store)
        return store.error();
    Dictionary dictionary = std::move(store).value();
    if (dictionary.remove(account) == 0)
        return {};
    return writeStore(dictionary);
}

Result<Keychain::Dictionary, KeychainError> Keychain::loadStore(Need need, const QString &account, Missing missing)
{
    if (auto cached = m_cache.values(need, account))
        return std::move(*cached);

    SecretLookup lookup = m_store.find(service, secureStoreAccount);
    Dictionary dictionary;
    if (lookup.status == SecretStatus::success) {
        if (!simdjson::validate_utf8(lookup.data.constData(), size_t(lookup.data.size())))
            return KeychainError::invalidData();
        auto decoded = KeychainDictionaryReader::readInPlace(lookup.data);
        if (!decoded) {
            // The quick reader may have taken its copy apart: the full parser reads the item again.
            const SecretLookup again = m_store.find(service, secureStoreAccount);
            if (again.status != SecretStatus::success)
                return KeychainError::unexpectedStatus(again.status);
            if (!simdjson::validate_utf8(again.data.constData(), size_t(again.data.size())))
                return KeychainError::invalidData();
            decoded = fullDictionary(again.data);
        }
        if (!decoded)
            return KeychainError::invalidData();
        dictionary = std::move(*decoded);
    } else if (lookup.status == SecretStatus::itemNotFound && missing == Missing::meansFailure) {
        return KeychainError::storedItemMissing();
    } else if (lookup.status == SecretStatus::itemNotFound) {
        auto gathered = gatherLegacyItems();
        if (!gathered)
            return gathered.error();
        // Written even when empty, so the store item exists from now on.
        if (auto written = writeStore(gathered.value()); !written)
            return written.error();
        return std::move(gathered).value();
    } else {
        return KeychainError::unexpectedStatus(lookup.status);
    }

    m_cache.keep(dictionary);
    return dictionary;
}

Result<Keychain::Dictionary, KeychainError> Keychain::gatherLegacyItems()
{
    const SecretListing listing = m_store.findAll(service);
    Dictionary dictionary;
    if (listing.status == SecretStatus::itemNotFound)
        return dictionary;
    if (listing.status != SecretStatus::success)
        return KeychainError::unexpectedStatus(listing.status);
    for (const SecretItem &item : listing.items) {
        if (item.account == secureStoreAccount || !item.data)
            continue;
        if (!simdjson::validate_utf8(item.data->constData(), size_t(item.data->size())))
            continue;
        dictionary.insert(item.account, *item.data); // a later item of the same account wins
    }
    return dictionary;
}

Result<void, KeychainError> Keychain::writeStore(const Dictionary &dictionary, const QString &written,
                                                const ValueWriter &writeInString)
{
    const QByteArray data = encodeDictionary(dictionary, written, writeInString);
    // A written value is text no one has checked yet; the item only ever holds UTF-8.
    if (!written.isEmpty() && !simdjson::validate_utf8(data.constData(), size_t(data.size())))
        return KeychainError::invalidData();
    std::int32_t status = m_store.update(service, secureStoreAccount, data);
    if (status == SecretStatus::itemNotFound)
        status = m_store.add(service, secureStoreAccount, data);
    // A keyring that dies mid-write may have stored the data before it failed to answer:
    // then the change stands, and undoing it would show what is no longer stored.
    if (status != SecretStatus::success) {
        const QString failureText = m_store.failureText();
        const SecretLookup stored = m_store.find(service, secureStoreAccount);
        if (stored.status != SecretStatus::success || stored.data != data)
            return KeychainError::unexpectedStatus(status, failureText);
    }
    m_cache.keep(dictionary, written);
    return {};
}

} // namespace vantorel
