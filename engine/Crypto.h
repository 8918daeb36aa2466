#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Hashes, AES-GCM and secure random bytes, all through OpenSSL's EVP interface. Every function
// takes bytes as a span or as a string_view (its bytes as they are, no encoding applied).
//
// AES-GCM: the key is 16 bytes (AES-128) or 32 bytes (AES-256), the IV (nonce) 12 bytes, the tag
// 16 bytes. AesGcmEncrypt returns the ciphertext with the tag appended (ciphertext || tag, as long
// as the plaintext plus 16); AesGcmDecrypt takes that same form. The ...Detached forms keep the
// tag separate. A wrong key or IV length is a caller's mistake and throws engine::Error; a failed
// authentication (wrong key, IV, data or tag) is an expected outcome and gives std::nullopt. An
// IV must never be used twice with one key: take it from RandomBytes(12).
class Crypto {
  public:
    static constexpr std::size_t kGcmIvSize = 12;
    static constexpr std::size_t kGcmTagSize = 16;

    using Md5Digest = std::array<std::uint8_t, 16>;
    using Sha256Digest = std::array<std::uint8_t, 32>;
    using GcmTag = std::array<std::uint8_t, kGcmTagSize>;

    struct Sealed {
        Bytes ciphertext;
        GcmTag tag;
    };

    static Md5Digest Md5(ByteView data);
    static Md5Digest Md5(std::string_view data);
    static std::string Md5Hex(ByteView data);
    static std::string Md5Hex(std::string_view data);

    static Sha256Digest Sha256(ByteView data);
    static Sha256Digest Sha256(std::string_view data);
    static std::string Sha256Hex(ByteView data);
    static std::string Sha256Hex(std::string_view data);

    static Bytes AesGcmEncrypt(ByteView key, ByteView iv, ByteView plaintext, ByteView aad = {});
    static Sealed AesGcmEncryptDetached(ByteView key, ByteView iv, ByteView plaintext, ByteView aad = {});
    static std::optional<Bytes> AesGcmDecrypt(ByteView key, ByteView iv, ByteView ciphertextAndTag,
                                              ByteView aad = {});
    static std::optional<Bytes> AesGcmDecryptDetached(ByteView key, ByteView iv, ByteView ciphertext,
                                                      ByteView tag, ByteView aad = {});

    // Bytes from the operating system's secure generator (through OpenSSL's RAND_bytes); throws
    // engine::Error if the generator fails.
    static Bytes RandomBytes(std::size_t count);

    // Lower-case hex digits of the bytes, two per byte.
    static std::string ToHex(ByteView data);
    // The bytes of a hex text (either case); nullopt for an odd length or a non-hex character.
    static std::optional<Bytes> FromHex(std::string_view hex);

    static ByteView View(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace engine
