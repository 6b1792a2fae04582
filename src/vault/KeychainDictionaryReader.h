#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace vantorel {

// Reads the store item's object of texts as Keychain writes it in one pass, unescaping each
// text where it lies: a vault's text is most of the item, and a copy of it would cost tens of
// megabytes of fresh memory. The largest value keeps the item's buffer; the others are
// copied out. Anything else (another kind of value, a \u escape of a surrogate, a syntax
// error) is answered with nothing, for the full parser to judge; the buffer may then be
// partly unescaped. The data must already be known to be UTF-8.
class KeychainDictionaryReader {
public:
    using Dictionary = QMap<QString, QByteArray>;

    static std::optional<Dictionary> readInPlace(QByteArray &data);

    // A copy of the bytes followed by simdjson's padding of zero bytes inside its
    // allocation, so that a vault kept in it is parsed where it lies rather than copied.
    static QByteArray paddedCopy(const char *data, qsizetype size);
};

} // namespace vantorel
