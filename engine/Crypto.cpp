/*
 * Wraps OpenSSL's digests, AES-GCM and random generator, and converts bytes to and from hex. Wrong
 * key, IV or tag sizes and library failures throw Error, while data that fails authentication or
 * text that is not hex gives an empty optional, so callers can tell misuse from bad input. The
 * joined AES-GCM forms are built on the detached ones and store the tag straight after the
 * ciphertext. Nothing is kept between calls: each encryption or decryption makes its own cipher
 * context.
 */
#include "engine/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/Error.h"

namespace engine {

namespace {

// The text of OpenSSL's oldest queued error, after the caller's own description.
std::string OpenSslError(const std::string& what) {
    // Takes the oldest error and then empties the thread's queue, so that a later failure does not
    // report a stale one. A code of 0 means nothing was queued.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return what + ": " + text;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// N must be the digest's real size in bytes; the size check turns a mismatched pair of N and md
// into an error.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, ByteView data, const char* name) {
    std::array<std::uint8_t, N> out{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1 || size != N)
        throw Error(OpenSslError(std::string(name) + " failed"));
    return out;
}

// Picks AES-128 or AES-256 from the key's length alone, and throws for any other key length or an
// IV that is not 12 bytes.
const EVP_CIPHER* GcmCipher(ByteView key, ByteView iv) {
    if (iv.size() != Crypto::kGcmIvSize)
        throw Error("AES-GCM IV must be 12 bytes, got " + std::to_string(iv.size()));
    switch (key.size()) {
        case 16:
            return EVP_aes_128_gcm();
        case 32:
            return EVP_aes_256_gcm();
        default:
            throw Error("AES-GCM key must be 16 or 32 bytes, got " + std::to_string(key.size()));
    }
}

// OpenSSL takes lengths as int, so a size is checked before it is narrowed. The limit of half of
// INT_MAX keeps well clear of overflow.
int Length(std::size_t size, const char* what) {
    if (size > static_cast<std::size_t>(INT_MAX / 2))
        throw Error(std::string("AES-GCM ") + what + " is too long");
    return static_cast<int>(size);
}

CipherContext NewContext() {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw Error(OpenSslError("AES-GCM: no cipher context"));
    return ctx;
}

}  // namespace

Crypto::Md5Digest Crypto::Md5(ByteView data) {
    return Digest<16>(EVP_md5(), data, "MD5");
}
Crypto::Md5Digest Crypto::Md5(std::string_view data) {
    return Md5(View(data));
}
std::string Crypto::Md5Hex(ByteView data) {
    return ToHex(Md5(data));
}
std::string Crypto::Md5Hex(std::string_view data) {
    return ToHex(Md5(data));
}

Crypto::Sha256Digest Crypto::Sha256(ByteView data) {
    return Digest<32>(EVP_sha256(), data, "SHA-256");
}
Crypto::Sha256Digest Crypto::Sha256(std::string_view data) {
    return Sha256(View(data));
}
std::string Crypto::Sha256Hex(ByteView data) {
    return ToHex(Sha256(data));
}
std::string Crypto::Sha256Hex(std::string_view data) {
    return ToHex(Sha256(data));
}

// GCM needs a fresh IV for every message under one key, and choosing it is left to the caller.
// Associated data is authenticated but not encrypted, so decryption must be given the same bytes.
Crypto::Sealed Crypto::AesGcmEncryptDetached(ByteView key, ByteView iv, ByteView plaintext, ByteView aad) {
    const EVP_CIPHER* cipher = GcmCipher(key, iv);
    int plainLength = Length(plaintext.size(), "plaintext");
    int aadLength = Length(aad.size(), "associated data");
    CipherContext ctx = NewContext();
    Sealed out{Bytes(plaintext.size()), {}};
    // The steps below have a fixed order: key and IV, associated data, text, final step, then the
    // tag, which exists only once the final step is done. A null output pointer marks the input as
    // associated data.
    int written = 0;
    int total = 0;
    // The default IV length of GCM in OpenSSL is 12 bytes, so no length control is needed.
    if (EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data()) != 1 ||
        (aadLength > 0 && EVP_EncryptUpdate(ctx.get(), nullptr, &written, aad.data(), aadLength) != 1) ||
        (plainLength > 0 &&
         EVP_EncryptUpdate(ctx.get(), out.ciphertext.data(), &written, plaintext.data(), plainLength) != 1))
        throw Error(OpenSslError("AES-GCM encryption failed"));
    // Associated data also sets written, so the count is used only if plaintext was processed.
    // With 20 bytes of associated data and no plaintext, the ciphertext must be empty, not 20
    // bytes long.
    total = plainLength > 0 ? written : 0;
    // GCM writes nothing at the end; the scratch block only keeps the pointer valid.
    std::uint8_t scratch[16];
    if (EVP_EncryptFinal_ex(ctx.get(), scratch, &written) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize), out.tag.data()) !=
            1)
        throw Error(OpenSslError("AES-GCM encryption failed"));
    out.ciphertext.resize(static_cast<std::size_t>(total));
    return out;
}

// The result is 16 bytes longer than the plaintext: 5 bytes become 21, with the tag last, where
// AesGcmDecrypt looks for it.
Bytes Crypto::AesGcmEncrypt(ByteView key, ByteView iv, ByteView plaintext, ByteView aad) {
    Sealed sealed = AesGcmEncryptDetached(key, iv, plaintext, aad);
    sealed.ciphertext.insert(sealed.ciphertext.end(), sealed.tag.begin(), sealed.tag.end());
    // A member of a local is not moved implicitly on return, so without std::move the ciphertext
    // would be copied.
    return std::move(sealed.ciphertext);
}

// Returns the plaintext only after its tag has been verified, and nothing if verification fails.
// An empty ciphertext is valid and gives empty bytes when the tag matches, so test the optional
// rather than the size.
std::optional<Bytes> Crypto::AesGcmDecryptDetached(ByteView key, ByteView iv, ByteView ciphertext,
                                                   ByteView tag, ByteView aad) {
    const EVP_CIPHER* cipher = GcmCipher(key, iv);
    if (tag.size() != kGcmTagSize)
        throw Error("AES-GCM tag must be 16 bytes, got " + std::to_string(tag.size()));
    int cipherLength = Length(ciphertext.size(), "ciphertext");
    int aadLength = Length(aad.size(), "associated data");
    CipherContext ctx = NewContext();
    Bytes plain(ciphertext.size());
    // The tag is copied because the control call takes a non-const pointer, while the view is
    // read-only.
    GcmTag expected{};
    std::copy(tag.begin(), tag.end(), expected.begin());
    int written = 0;
    if (EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data()) != 1 ||
        (aadLength > 0 && EVP_DecryptUpdate(ctx.get(), nullptr, &written, aad.data(), aadLength) != 1) ||
        (cipherLength > 0 &&
         EVP_DecryptUpdate(ctx.get(), plain.data(), &written, ciphertext.data(), cipherLength) != 1) ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize),
                            expected.data()) != 1)
        throw Error(OpenSslError("AES-GCM decryption failed"));
    int total = cipherLength > 0 ? written : 0;
    // The final step checks the tag; a mismatch is not an error of ours, the data is not authentic.
    std::uint8_t scratch[16];
    if (EVP_DecryptFinal_ex(ctx.get(), scratch, &written) != 1) {
        // Clears whatever the failed check queued, so the next OpenSSL error on this thread is
        // reported on its own.
        ERR_clear_error();
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(total));
    return plain;
}

std::optional<Bytes> Crypto::AesGcmDecrypt(ByteView key, ByteView iv, ByteView ciphertextAndTag,
                                           ByteView aad) {
    // Check the key and IV first so that a wrong length is reported as such, even for short input.
    GcmCipher(key, iv);
    // Input too short to hold a tag is treated as failed authentication, not as misuse. Exactly 16
    // bytes means an empty ciphertext, whose tag is still checked.
    if (ciphertextAndTag.size() < kGcmTagSize) return std::nullopt;
    std::size_t split = ciphertextAndTag.size() - kGcmTagSize;
    return AesGcmDecryptDetached(key, iv, ciphertextAndTag.first(split), ciphertextAndTag.subspan(split),
                                 aad);
}

// RAND_bytes takes an int count, so large requests go in chunks of at most 1 MiB; 2.5 MiB takes
// three calls. A failure throws, so a partly filled buffer is never returned.
Bytes Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    for (std::size_t done = 0; done < count;) {
        std::size_t chunk = std::min<std::size_t>(count - done, 1 << 20);
        if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1)
            throw Error(OpenSslError("secure random generator failed"));
        done += chunk;
    }
    return out;
}

std::string Crypto::ToHex(ByteView data) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // The high half comes first: 0x2f gives '2' and then 'f'.
        out += digits[b >> 4];
        out += digits[b & 0xf];
    }
    return out;
}

// Accepts digits of either case but no prefix or spaces. Empty text gives empty bytes, which
// differs from the empty optional returned for an odd length or a bad digit.
std::optional<Bytes> Crypto::FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]);
        int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "2F" gives 2 and 15, so the byte is 2 * 16 + 15 = 47.
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return out;
}

}  // namespace engine
