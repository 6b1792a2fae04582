#include "SealedSecret.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>

namespace vantorel {

namespace {

constexpr std::size_t tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Below this a second thread costs about what it saves.
constexpr std::size_t parallelFrom = std::size_t(1) << 20;
// A whole number of ChaCha20's 64-byte blocks, so that a chunk's block counter is its offset
// over 64 (plus the one block that made the MAC's key).
constexpr std::size_t chunkBytes = std::size_t(256) << 10;
constexpr unsigned char zeros[16] = {};

void appendLength(crypto_onetimeauth_poly1305_state &mac, std::uint64_t length)
{
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(length >> (8 * i));
    crypto_onetimeauth_poly1305_update(&mac, bytes, sizeof bytes);
}

// The IETF construction, written out so that its two halves can run side by side: the MAC's
// key is the first keystream block under HChaCha20's subkey, the MAC covers the associated
// data, the ciphertext (each padded to 16 bytes) and both lengths, and the plaintext is the
// ciphertext XOR the keystream from block 1 on. The MAC reads a chunk before either thread
// overwrites it with plaintext.
class ParallelOpening {
public:
    ParallelOpening(unsigned char *sealed, std::size_t length, const unsigned char *nonce, const unsigned char *key)
        : m_text(sealed), m_length(length)
    {
        crypto_core_hchacha20(m_subkey, nonce, key, nullptr);
        std::memcpy(m_counterNonce + 4, nonce + 16, 8);
        unsigned char macKey[64];
        crypto_stream_chacha20_ietf(macKey, sizeof macKey, m_counterNonce, m_subkey);
        crypto_onetimeauth_poly1305_init(&m_mac, macKey);
        sodium_memzero(macKey, sizeof macKey);
    }
    ~ParallelOpening()
    {
        sodium_memzero(m_subkey, sizeof m_subkey);
        sodium_memzero(&m_mac, sizeof m_mac);
        sodium_memzero(m_computedTag, sizeof m_computedTag);
    }
    ParallelOpening(const ParallelOpening &) = delete;
    ParallelOpening &operator=(const ParallelOpening &) = delete;

    bool open(const unsigned char *associated, std::size_t associatedSize)
    {
        crypto_onetimeauth_poly1305_update(&m_mac, associated, associatedSize);
        crypto_onetimeauth_poly1305_update(&m_mac, zeros, (0x10 - associatedSize) & 0xf);
        std::thread helper;
        try {
            helper = std::thread([this, associatedSize] { authenticateThenDecrypt(associatedSize); });
        } catch (const std::system_error &) {
            authenticateThenDecrypt(associatedSize); // no second thread: the same work in turn
        }
        decryptChunks();
        if (helper.joinable())
            helper.join();
        return crypto_verify_16(m_computedTag, m_text + m_length) == 0;
    }

private:
    void authenticateThenDecrypt(std::size_t associatedSize)
    {
        for (std::size_t start = 0; start < m_length; start += chunkBytes) {
            const std::size_t end = std::min(start + chunkBytes, m_length);
            crypto_onetimeauth_poly1305_update(&m_mac, m_text + start, end - start);
            m_authenticated.store(end, std::memory_order_release);
            m_authenticated.notify_all();
        }
        crypto_onetimeauth_poly1305_update(&m_mac, zeros, (0x10 - m_length) & 0xf);
        appendLength(m_mac, associatedSize);
        appendLength(m_mac, m_length);
        crypto_onetimeauth_poly1305_final(&m_mac, m_computedTag);
        decryptChunks();
    }

    // Takes chunks in turn until none is left; each waits until the MAC has read it.
    void decryptChunks()
    {
        for (;;) {
            const std::size_t start = m_nextChunk.fetch_add(chunkBytes, std::memory_order_relaxed);
            if (start >= m_length)
                return;
            const std::size_t end = std::min(start + chunkBytes, m_length);
            for (std::size_t read = m_authenticated.load(std::memory_order_acquire); read < end;
                 read = m_authenticated.load(std::memory_order_acquire))
                m_authenticated.wait(read, std::memory_order_acquire);
            crypto_stream_chacha20_ietf_xor_ic(m_text + start, m_text + start, end - start, m_counterNonce,
                                               std::uint32_t(1 + start / 64), m_subkey);
        }
    }

    unsigned char *m_text;
    const std::size_t m_length;
    unsigned char m_subkey[crypto_core_hchacha20_OUTPUTBYTES];
    unsigned char m_counterNonce[crypto_stream_chacha20_ietf_NONCEBYTES] = {};
    crypto_onetimeauth_poly1305_state m_mac;
    unsigned char m_computedTag[crypto_onetimeauth_poly1305_BYTES] = {};
    std::atomic<std::size_t> m_authenticated{0}; // bytes of ciphertext the MAC has read
    std::atomic<std::size_t> m_nextChunk{0};
};

} // namespace

bool openSealedInPlace(unsigned char *sealed, std::size_t sealedSize, const unsigned char *associated,
                       std::size_t associatedSize, const unsigned char *nonce, const unsigned char *key)
{
    if (sealedSize < tagBytes)
        return false;
    const std::size_t length = sealedSize - tagBytes;
    bool opened = false;
    if (length < parallelFrom) {
        unsigned long long openedLength = 0;
        opened = crypto_aead_xchacha20poly1305_ietf_decrypt(sealed, &openedLength, nullptr, sealed, sealedSize,
                                                            associated, associatedSize, nonce, key)
            == 0;
    } else {
        opened = ParallelOpening(sealed, length, nonce, key).open(associated, associatedSize);
    }
    if (!opened)
        sodium_memzero(sealed, sealedSize);
    return opened;
}

} // namespace vantorel
