/*
 * Tests LegacyVault against in-memory fakes: a standard defaults store and a preferences folder of
 * named domains. Each case builds a fresh fixture, arranges data in it, then calls find() or
 * remove() and checks what comes back or what is left behind. The cases fix the lookup order.
 * Binary data under LegacyVault::defaultsKey in the standard store wins. Otherwise only the first
 * listed domain whose name ends in the matching suffix is consulted, even when that domain holds
 * nothing.
 */
#include "vault/LegacyVault.h"

#include "support/MemoryDefaultsStore.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vantorel;

namespace {

// Members are built in declaration order, so standard and folder already exist when legacy is
// constructed from them.
struct LegacyVaultFixture {
    fakes::MemoryDefaultsStore standard;
    fakes::MemoryPreferencesFolder folder;
    LegacyVault legacy{standard, folder};
};

TEST(LegacyVaultTest, FindsTheStandardDefaultsFirstThenOnlyTheFirstLegacyDomain)
{
    // Each case mutates a fresh fixture through arrange; expected is the bytes find() must return,
    // or nullopt when no vault should be found.
    const struct {
        const char *name;
        std::function<void(LegacyVaultFixture &)> arrange;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"nothing anywhere", [](LegacyVaultFixture &) {}, std::nullopt},
        {"standard defaults", [](LegacyVaultFixture &f) { f.standard.setData(LegacyVault::defaultsKey, "std"); },
         QByteArray("std")},
        {"standard defaults before a domain",
         [](LegacyVaultFixture &f) {
             // The domain is added before the standard data is set, so the expected "std" shows
             // the standard store wins by priority, not by insertion order.
             f.folder.addDomain(QStringLiteral("com.example.Orrisgate")).setData(LegacyVault::defaultsKey, "dom");
             f.standard.setData(LegacyVault::defaultsKey, "std");
         },
         QByteArray("std")},
        {"text in the standard defaults is no vault, a domain's data is",
         [](LegacyVaultFixture &f) {
             // A string under the key is not taken as a vault, so the lookup falls through to the
             // domain's binary data.
             f.standard.setString(LegacyVault::defaultsKey, QStringLiteral("std"));
             f.folder.addDomain(QStringLiteral("com.example.Orrisgate")).setData(LegacyVault::defaultsKey, "dom");
         },
         QByteArray("dom")},
        {"first matching domain in listing order",
         [](LegacyVaultFixture &f) {
             // Plain files come first in the listing, one of them with the suffix inside its name.
             // "com.example.Other" lacks the suffix. Both b and c match, and b is listed first.
             f.folder.addFile(QStringLiteral("notes.txt"));
             f.folder.addFile(QStringLiteral("a.Orrisgate.json.bak"));
             f.folder.addDomain(QStringLiteral("com.example.Other")).setData(LegacyVault::defaultsKey, "other");
             f.folder.addDomain(QStringLiteral("b.Orrisgate")).setData(LegacyVault::defaultsKey, "first");
             f.folder.addDomain(QStringLiteral("c.Orrisgate")).setData(LegacyVault::defaultsKey, "second");
         },
         QByteArray("first")},
        {"first matching domain without data hides the next",
         [](LegacyVaultFixture &f) {
             // b holds no data, yet the search stops there, so c's data is never reached.
             f.folder.addDomain(QStringLiteral("b.Orrisgate"));
             f.folder.addDomain(QStringLiteral("c.Orrisgate")).setData(LegacyVault::defaultsKey, "second");
         },
         std::nullopt},
        {"suffix alone in the middle of a name",
         [](LegacyVaultFixture &f) {
             // The suffix must end the name; here ".old" follows it, so the domain does not match.
             f.folder.addDomain(QStringLiteral("b.Orrisgate.old")).setData(LegacyVault::defaultsKey, "old");
         },
         std::nullopt},
        {"unlistable folder",
         [](LegacyVaultFixture &f) {
             f.folder.addDomain(QStringLiteral("b.Orrisgate")).setData(LegacyVault::defaultsKey, "dom");
             // Once the folder cannot be listed, even a matching domain with data yields nothing.
             f.folder.listable = false;
         },
         std::nullopt},
    };
    for (const auto &c : cases) {
        // A new fixture per case keeps one case's data from leaking into the next.
        LegacyVaultFixture f;
        c.arrange(f);
        EXPECT_EQ(f.legacy.find(), c.expected) << c.name;
    }
}

TEST(LegacyVaultTest, RemoveClearsTheStandardDefaultsAndTheFirstLegacyDomainOnly)
{
    LegacyVaultFixture f;
    f.standard.setData(LegacyVault::defaultsKey, "std");
    // An unrelated key in the same standard store must survive remove().
    f.standard.setString(QStringLiteral("settings.accent"), QStringLiteral("teal"));
    auto &first = f.folder.addDomain(QStringLiteral("b.Orrisgate"));
    auto &second = f.folder.addDomain(QStringLiteral("c.Orrisgate"));
    first.setData(LegacyVault::defaultsKey, "first");
    // A second key in the first domain checks that remove() deletes only the vault key, not the
    // whole domain.
    first.setString(QStringLiteral("other"), QStringLiteral("kept"));
    second.setData(LegacyVault::defaultsKey, "second");

    f.legacy.remove();
    EXPECT_FALSE(f.standard.contains(LegacyVault::defaultsKey));
    EXPECT_TRUE(f.standard.contains(QStringLiteral("settings.accent")));
    EXPECT_FALSE(first.contains(LegacyVault::defaultsKey));
    EXPECT_TRUE(first.contains(QStringLiteral("other")));
    EXPECT_TRUE(second.contains(LegacyVault::defaultsKey)) << "only the first legacy domain is read, so only it is cleared";
    EXPECT_FALSE(f.legacy.find()) << "the emptied first legacy domain still hides the next";
}

} // namespace
