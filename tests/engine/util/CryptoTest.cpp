/*
 * Checks the digests, AES-GCM, random bytes and hex conversion of Crypto against published vectors
 * and by round trips. Expected values are written as hex and turned into bytes by a helper that
 * itself uses Crypto::FromHex, so a fault there shows up in the other tests too. The AES-GCM tests
 * keep two kinds of failure apart: data that does not authenticate gives an empty result, while a
 * key, IV or detached tag of the wrong length throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Crypto.h"
#include "engine/Error.h"

namespace {

using engine::Bytes;
using engine::Crypto;

// A string that does not decode fails the test and names itself, but the test goes on with empty
// bytes. EXPECT is needed here because gtest's ASSERT macros return without a value and so cannot
// be used in a function that returns one.
Bytes Hex(std::string_view hex) {
    auto bytes = Crypto::FromHex(hex);
    EXPECT_TRUE(bytes.has_value()) << hex;
    return bytes.value_or(Bytes{});
}

struct DigestCase {
    std::string input;
    // The expected digest in lower-case hex; the SHA-256 test stores its digests here as well.
    const char* md5;
};

// RFC 1321, appendix A.5.
TEST(Crypto, Md5MatchesTheRfcSuite) {
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crypto::Md5Hex(c.input), c.md5) << '"' << c.input << '"';
        // The raw digest is checked besides the hex form. It is copied into Bytes so that it has
        // the same type as the decoded expectation.
        auto raw = Crypto::Md5(Crypto::View(c.input));
        EXPECT_EQ(Bytes(raw.begin(), raw.end()), Hex(c.md5));
    }
}

// FIPS 180-2, appendix B, and the empty message.
TEST(Crypto, Sha256MatchesTheFipsExamples) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // A failure prints the size and not the text, since one input is a million characters
        // long.
        EXPECT_EQ(Crypto::Sha256Hex(c.input), c.md5) << c.input.size() << " bytes";
        auto raw = Crypto::Sha256(Crypto::View(c.input));
        EXPECT_EQ(Bytes(raw.begin(), raw.end()), Hex(c.md5));
    }
    // Bytes above 0x7f and NULs are hashed as they are.
    EXPECT_EQ(Crypto::Sha256Hex(std::string("\0\xff", 2)), Crypto::Sha256Hex(Bytes{0x00, 0xff}));
}

// All fields but the name are hex. Ciphertext and tag are kept apart so that the joined and the
// detached calls can be checked from the same entry.
struct GcmCase {
    const char* name;
    const char* key;
    const char* iv;
    const char* plaintext;
    const char* aad;
    const char* ciphertext;
    const char* tag;
};

// Test cases 1 to 4, 13, 14 and 16 of "The Galois/Counter Mode of Operation (GCM)" (McGrew and
// Viega), the vectors NIST publishes with the mode.
const GcmCase kGcmCases[] = {
    {"1", "00000000000000000000000000000000", "000000000000000000000000", "", "", "",
     "58e2fccefa7e3061367f1d57a4e7455a"},
    {"2", "00000000000000000000000000000000", "000000000000000000000000", "00000000000000000000000000000000",
     "", "0388dace60b6a392f328c2b971b2fe78", "ab6e47d42cec13bdf53a67b21257bddf"},
    {"3", "feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf"
     "5aa0de657"
     "ba637b391aafd255",
     "",
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa051ba30b3"
     "96a0aac97"
     "3d58e091473f5985",
     "4d5c2af327cd64a62cf35abd2ba6fab4"},
    {"4", "feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf"
     "5aa0de657"
     "ba637b39",
     "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa051ba30b3"
     "96a0aac97"
     "3d58e091",
     "5bc94fbc3221a5db94fae95ae7121a47"},
    {"13", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
     "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
    {"14", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
     "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18",
     "d0d1c8a799996bf0265b98b5d48ab919"},
    {"16", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf"
     "5aa0de657"
     "ba637b39",
     "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6"
     "393ba7a0a"
     "bcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
};

TEST(Crypto, AesGcmMatchesThePublishedVectorsBothWays) {
    for (const auto& c : kGcmCases) {
        // Adds the case name to each failure in this pass, as the checks below do not name it
        // themselves.
        SCOPED_TRACE(std::string("test case ") + c.name);
        Bytes key = Hex(c.key), iv = Hex(c.iv), plain = Hex(c.plaintext), aad = Hex(c.aad);
        // The joined form is the ciphertext followed directly by the tag.
        Bytes sealed = Hex(std::string(c.ciphertext) + c.tag);

        // The output can be compared byte for byte because GCM gives the same result for the same
        // key, IV, text and associated data.
        EXPECT_EQ(Crypto::AesGcmEncrypt(key, iv, plain, aad), sealed);
        auto detached = Crypto::AesGcmEncryptDetached(key, iv, plain, aad);
        EXPECT_EQ(detached.ciphertext, Hex(c.ciphertext));
        EXPECT_EQ(Bytes(detached.tag.begin(), detached.tag.end()), Hex(c.tag));

        // The result is an optional compared with plain bytes: an empty one equals no value, so a
        // refused decryption fails here even when the plaintext is empty.
        EXPECT_EQ(Crypto::AesGcmDecrypt(key, iv, sealed, aad), plain);
        EXPECT_EQ(Crypto::AesGcmDecryptDetached(key, iv, Hex(c.ciphertext), Hex(c.tag), aad), plain);
    }
}

TEST(Crypto, AesGcmRefusesWhatIsNotAuthentic) {
    // The entry named "4". It has associated data, which the checks below change and leave out.
    const auto& c = kGcmCases[3];
    Bytes key = Hex(c.key), iv = Hex(c.iv), aad = Hex(c.aad);
    Bytes sealed = Hex(std::string(c.ciphertext) + c.tag);
    // The unchanged input must open first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(Crypto::AesGcmDecrypt(key, iv, sealed, aad).has_value());

    // Takes the bytes by value, so each check changes one bit of a fresh copy and `sealed`, `key`,
    // `iv` and `aad` stay intact.
    auto flipped = [](Bytes b, std::size_t at) {
        b[at] ^= 0x01;
        return b;
    };
    EXPECT_FALSE(Crypto::AesGcmDecrypt(key, iv, flipped(sealed, 0), aad).has_value()) << "ciphertext changed";
    // The tag comes last in the joined form, so the last byte belongs to it.
    EXPECT_FALSE(Crypto::AesGcmDecrypt(key, iv, flipped(sealed, sealed.size() - 1), aad).has_value())
        << "tag changed";
    EXPECT_FALSE(Crypto::AesGcmDecrypt(key, iv, sealed, flipped(aad, 3)).has_value())
        << "associated data changed";
    EXPECT_FALSE(Crypto::AesGcmDecrypt(key, iv, sealed).has_value()) << "associated data missing";
    EXPECT_FALSE(Crypto::AesGcmDecrypt(flipped(key, 5), iv, sealed, aad).has_value()) << "other key";
    EXPECT_FALSE(Crypto::AesGcmDecrypt(key, flipped(iv, 11), sealed, aad).has_value()) << "other IV";
    // Ten bytes cannot hold a 16-byte tag. This counts as data that is not authentic: the result
    // is empty and nothing is thrown.
    EXPECT_FALSE(Crypto::AesGcmDecrypt(key, iv, Bytes(sealed.begin(), sealed.begin() + 10), aad).has_value())
        << "shorter than a tag";
}

TEST(Crypto, AesGcmNamesAWrongKeyOrIvLength) {
    Bytes iv(12), plain{1, 2, 3};
    // 15 and 33 lie just outside the two accepted sizes. 24 is a key size AES itself knows, but
    // this interface takes 16 or 32 only.
    for (std::size_t size : {0u, 15u, 24u, 33u}) {
        try {
            Crypto::AesGcmEncrypt(Bytes(size), iv, plain);
            // Reached only if nothing was thrown; without it a wrongly accepted key would pass
            // unnoticed.
            ADD_FAILURE() << "accepted a key of " << size << " bytes";
        } catch (const engine::Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "AES-GCM key must be 16 or 32 bytes, got " + std::to_string(size));
        }
    }
    EXPECT_THROW(Crypto::AesGcmEncrypt(Bytes(16), Bytes(16), plain), engine::Error);
    // 20 bytes are enough for a 16-byte tag and the key length is right, so the 8-byte IV is what
    // has to be refused.
    EXPECT_THROW(Crypto::AesGcmDecrypt(Bytes(16), Bytes(8), Bytes(20)), engine::Error);
    // A detached tag of the wrong length throws, unlike joined data that is too short for a tag.
    EXPECT_THROW(Crypto::AesGcmDecryptDetached(Bytes(16), iv, plain, Bytes(12)), engine::Error);
}

TEST(Crypto, AesGcmRoundTripsAnUnevenLongText) {
    Bytes key = Crypto::RandomBytes(16);
    Bytes iv = Crypto::RandomBytes(Crypto::kGcmIvSize);
    // With the three UTF-8 bytes of 猪 the text has 100006 bytes: 6250 full AES blocks of 16 and 6
    // bytes over, so the last block is a partial one.
    std::string text(100003, 'z');
    text += "猪";
    Bytes sealed = Crypto::AesGcmEncrypt(key, iv, Crypto::View(text));
    // GCM does not pad, so the sealed form is longer by exactly the tag.
    ASSERT_EQ(sealed.size(), text.size() + Crypto::kGcmTagSize);
    auto plain = Crypto::AesGcmDecrypt(key, iv, sealed);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(std::string(plain->begin(), plain->end()), text);
}

TEST(Crypto, RandomBytesHaveTheLengthAndDiffer) {
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
    // A set drops duplicates, so 20 entries after 20 draws mean that all differ. A repeat by
    // chance among 16-byte values is too unlikely to matter.
    std::set<Bytes> seen;
    for (int i = 0; i < 20; ++i) {
        Bytes b = Crypto::RandomBytes(16);
        ASSERT_EQ(b.size(), 16u);
        seen.insert(b);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST(Crypto, HexBothWays) {
    // Each byte gives two lower-case digits, with the leading zero kept: 0x0f becomes "0f".
    // FromHex reads both cases.
    EXPECT_EQ(Crypto::ToHex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
    EXPECT_EQ(Crypto::FromHex("000FA0ff"), (Bytes{0x00, 0x0f, 0xa0, 0xff}));
    EXPECT_EQ(Crypto::FromHex(""), Bytes{});
    // An odd number of digits is refused. "zz" and "0x" have an even length but hold characters
    // that are no hex digits; a prefix is not skipped.
    EXPECT_FALSE(Crypto::FromHex("abc").has_value());
    EXPECT_FALSE(Crypto::FromHex("zz").has_value());
    EXPECT_FALSE(Crypto::FromHex("0x").has_value());
}

}  // namespace
