#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace vantorel {

// Reads the store item's object of texts as Keychain writes it in one pass, unescaping each
// value straight into its own buffer: a vault's text is most of the item, and simdjson's
// DOM would copy it twice more. Anything else (another kind of value, a \u escape of a
// surrogate, a syntax error) is answered with nothing, for the full parser to judge. The
// data must already be known to be UTF-8.
class KeychainDictionaryReader {
public:
    using Dictionary = QMap<QString, QByteArray>;

    explicit KeychainDictionaryReader(const QByteArray &data) : m_data(data) {}

    std::optional<Dictionary> read() const;

    // A copy of the bytes followed by simdjson's padding of zero bytes inside its
    // allocation, so that a vault kept in it is parsed where it lies rather than copied.
    static QByteArray paddedCopy(const char *data, qsizetype size);

private:
    class Impl;
    const QByteArray &m_data;
};

} // namespace vantorel
