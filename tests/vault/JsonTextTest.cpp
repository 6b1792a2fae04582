#include "vault/JsonText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vantorel {
namespace {

// The count sums sixteen-byte blocks in byte counters that would overflow after 255 blocks of
// matches, so lengths around those boundaries, and text made only of the byte counted.
TEST(JsonTextCountByte, CountsEveryOccurrenceAtAnyLength)
{
    const std::size_t lengths[] = {0, 1, 15, 16, 17, 255 * 16 - 1, 255 * 16, 255 * 16 + 1, 3 * 255 * 16 + 7, 100'003};
    for (std::size_t length : lengths) {
        for (const char *kind : {"all", "mixed"}) {
            SCOPED_TRACE(testing::Message() << length << " bytes, " << kind);
            std::string text(length, '{');
            if (std::string(kind) == "mixed")
                for (std::size_t i = 0; i < length; ++i)
                    text[i] = "{a\"{}\xc3{"[i % 7];
            const std::size_t expected = std::size_t(std::count(text.begin(), text.end(), '{'));
            EXPECT_EQ(JsonText::countByte(text.data(), text.data() + text.size(), '{'), expected);
            // From an offset that is not a multiple of sixteen.
            if (length > 3) {
                EXPECT_EQ(JsonText::countByte(text.data() + 3, text.data() + text.size(), '{'),
                          std::size_t(std::count(text.begin() + 3, text.end(), '{')));
            }
        }
    }
}

} // namespace
} // namespace vantorel
