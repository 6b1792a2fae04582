/*
 * Checks that openSealedInPlace opens XChaCha20-Poly1305 secrets sealed directly by libsodium,
 * across many sizes and lengths of associated data. Opening decrypts over the sealed buffer
 * itself. Any flipped bit in the ciphertext, tag or associated data must fail and leave the whole
 * buffer zeroed, and so must a buffer cut short.
 */
#include "platform/linux/SealedSecret.h"

#include <gtest/gtest.h>

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vantorel {
namespace {

using Bytes = std::vector<unsigned char>;

// A secret sealed by libsodium itself, as the store writes its items.
struct Sealed {
    Bytes key = Bytes(crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    Bytes nonce = Bytes(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    Bytes associated;
    Bytes plain;
    Bytes sealed;

    Sealed(std::size_t size, std::size_t associatedSize) : associated(associatedSize), plain(size)
    {
        randombytes_buf(key.data(), key.size());
        randombytes_buf(nonce.data(), nonce.size());
        randombytes_buf(associated.data(), associated.size());
        randombytes_buf(plain.data(), plain.size());
        // The sealed form is the ciphertext, as long as the plaintext, followed by the ABYTES-long
        // tag.
        sealed.resize(size + crypto_aead_xchacha20poly1305_ietf_ABYTES);
        unsigned long long length = 0;
        // The secret-nonce argument is not used by this construction and is passed as null.
        crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data(), &length, plain.data(), plain.size(),
                                                   associated.data(), associated.size(), nullptr, nonce.data(),
                                                   key.data());
    }

    // Decrypts bytes in place with this secret's nonce and key but the associated data given, so a
    // test can alter either side; it is true only when the tag verifies.
    bool open(Bytes &bytes, const Bytes &withAssociated) const
    {
        return openSealedInPlace(bytes.data(), bytes.size(), withAssociated.data(), withAssociated.size(),
                                 nonce.data(), key.data());
    }
};

class SealedSecretTest : public ::testing::Test {
protected:
    // sodium_init returns 1 when already initialised, so only a negative result is a failure.
    static void SetUpTestSuite() { ASSERT_GE(sodium_init(), 0); }
};

// Sizes on both sides of where two threads take over, of the 64-byte block and of the chunks
// the threads take in turn.
constexpr std::size_t megabyte = std::size_t(1) << 20;
constexpr std::size_t sizes[] = {0, 1, 63, 64, 65, megabyte - 1, megabyte, megabyte + 1,
                                 megabyte + (256 << 10) - 64, 3 * megabyte + 17, 9 * megabyte + 4095};

TEST_F(SealedSecretTest, OpensWhatLibsodiumSealedInPlace)
{
    for (std::size_t size : sizes) {
        for (std::size_t associatedSize : {std::size_t(0), std::size_t(37), std::size_t(64)}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, " << associatedSize << " associated");
            const Sealed secret(size, associatedSize);
            // A copy, since opening overwrites the buffer it is given.
            Bytes bytes = secret.sealed;
            ASSERT_TRUE(secret.open(bytes, secret.associated));
            EXPECT_TRUE(std::equal(secret.plain.begin(), secret.plain.end(), bytes.begin()));
        }
    }
}

// A change anywhere fails the whole secret, and what was already decrypted is wiped.
TEST_F(SealedSecretTest, AnyChangeFailsAndLeavesNoPlaintext)
{
    for (std::size_t size : {std::size_t(100), 3 * megabyte + 17}) {
        const Sealed secret(size, 37);
        // The tag begins right after the ciphertext, at offset size, so tag + 7 lands inside its
        // 16 bytes.
        const std::size_t tag = size;
        struct Case {
            const char *name;
            std::size_t at; // in the sealed bytes, or in the associated data
            bool inAssociated;
        };
        const Case cases[] = {
            {"first byte", 0, false},
            {"middle", size / 2, false},
            {"last byte of the secret", size - 1, false},
            {"tag", tag + 7, false},
            {"associated data", 36, true},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << size << " bytes, " << c.name);
            Bytes bytes = secret.sealed;
            // The line below flips the lowest bit of one byte, in either the sealed bytes or this
            // copy of the associated data.
            Bytes associated = secret.associated;
            (c.inAssociated ? associated : bytes)[c.at] ^= 0x01;
            EXPECT_FALSE(secret.open(bytes, associated));
            EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; }));
        }
        Bytes cut(secret.sealed.begin(), secret.sealed.end() - 1);
        EXPECT_FALSE(secret.open(cut, secret.associated)) << "one byte short";
    }
    // A buffer shorter than a tag cannot hold any sealed secret, not even an empty one.
    Bytes tooShort(crypto_aead_xchacha20poly1305_ietf_ABYTES - 1);
    const Sealed any(0, 0);
    EXPECT_FALSE(any.open(tooShort, any.associated));
}

} // namespace
} // namespace vantorel
