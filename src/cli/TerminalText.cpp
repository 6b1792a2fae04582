/*
 * Rewrites text for terminal output so that control, bidirectional and separator characters, and
 * lone surrogates, appear as backslash escapes. Every other character, valid surrogate pairs
 * included, passes through unchanged.
 */
#include "TerminalText.h"

namespace vantorel::TerminalText {

namespace {

// Characters that reorder the text around them when a terminal lays out bidirectional text.
bool isBidiControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString hex(char32_t code, int width)
{
    // rightJustified pads but never truncates, so 0x200E at width 2 stays "200e".
    return QString::number(code, 16).rightJustified(width, u'0');
}

} // namespace

QString escaped(QStringView text)
{
    // Indexed by c - 0x07: LF (0x0A) gives index 3, which is 'n'.
    static constexpr char16_t named[] = u"abtnvfr"; // U+0007 to U+000D
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\') {
            result += QStringLiteral("\\\\");
        } else if (c >= 0x07 && c <= 0x0D) {
            result += u'\\';
            result += QChar(named[c - 0x07]);
        } else if (c == 0x1B) {
            result += QStringLiteral("\\e");
        } else if (c < 0x20 || c == 0x7F) {
            result += QStringLiteral("\\x") + hex(c, 2);
        } else if ((c >= 0x80 && c <= 0x9F) || isBidiControl(c) || c == 0x2028 || c == 0x2029) {
            result += QStringLiteral("\\u{") + hex(c, 2) + u'}';
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += text[i];
            result += text[++i];
        } else if (QChar::isSurrogate(c)) {
            result += QStringLiteral("\\u{") + hex(c, 4) + u'}';
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace vantorel::TerminalText
