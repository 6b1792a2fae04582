#pragma once

#include <cstddef>

namespace vantorel {

// Opens a secret sealed with XChaCha20-Poly1305 (IETF) where it lies: `sealed` holds the
// ciphertext followed by its 16-byte tag and, once the tag checks out, the plaintext in the
// ciphertext's place. Exactly what libsodium's crypto_aead_xchacha20poly1305_ietf_decrypt
// answers, but a large secret is opened by two threads: one authenticates the ciphertext
// while both decrypt it, so a vault of tens of megabytes opens in about half the time.
// False when the secret is shorter than a tag or does not authenticate; the plaintext
// written by then is wiped.
bool openSealedInPlace(unsigned char *sealed, std::size_t sealedSize, const unsigned char *associated,
                       std::size_t associatedSize, const unsigned char *nonce, const unsigned char *key);

} // namespace vantorel
