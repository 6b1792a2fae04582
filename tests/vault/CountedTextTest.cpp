/*
 * Checks countedText: it prints the decimal count and the noun as given when the count is 1, and
 * adds "s" for every other count, including 0, -1 and counts beyond 32 bits.
 */
#include "vault/CountedText.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(CountedTextTest, OneIsSingularEveryOtherCountPlural)
{
    const struct {
        const char *name;
        qint64 count;
        const char *noun;
        const char *expected;
    } cases[] = {
        {"one", 1, "license", "1 license"},
        {"none", 0, "license", "0 licenses"},
        {"several", 3, "license", "3 licenses"},
        {"a noun of two words", 1, "renewal date", "1 renewal date"},
        {"a noun of two words, plural", 2, "renewal date", "2 renewal dates"},
        {"minus one", -1, "day", "-1 days"},
        {"large", 10000000000, "record", "10000000000 records"},
    };
    // A two-word noun gets its "s" only at the end, as in "2 renewal dates".
    for (const auto &c : cases)
        EXPECT_EQ(countedText(c.count, QString::fromUtf8(c.noun)), QString::fromUtf8(c.expected)) << c.name;
}

} // namespace
