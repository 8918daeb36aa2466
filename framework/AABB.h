#pragma once
#include <string>

namespace KoroFramework {

// Small text-encoding routines; nothing in the game calls them. Texts are taken character by
// character (Unicode code points of their UTF-8), except MD5, which digests ASCII bytes (any
// other character as "?"), and Encode, which adds UTF-8 bytes.
class AABB {
  public:
    // Logs "{" + for each character its code minus its position (from 0), joined by "," + "}".
    static void Show(const std::string& key);
    // The text of the built-in table: character i has the code of entry i plus i.
    static std::string Secret();
    // s = s1 + length(s1) + s2 + length(s2); t1 gets the characters at even positions of s, t2
    // those at odd positions, and "$" is added to t2 when their lengths then differ.
    static void Interweave(const std::string& s1, const std::string& s2, std::string& t1, std::string& t2);
    // 32 lower-case hexadecimal digits.
    static std::string MD5(const std::string& input);
    // "@" + (byte i of src + byte (i modulo its length) of key) for every byte of src; src itself
    // when the key is empty.
    static std::string Encode(const std::string& src, const std::string& key);
    // (t1, t2) = Interweave(gid, secret); s = t1 + sourceData; Encode(MD5(s) + s, t2).
    static std::string EncodeInterweaved(const std::string& sourceData, const std::string& gid,
                                         const std::string& secret);
    // MD5(EncodeInterweaved(input, gid, the build's one-character secret)).
    static std::string GetMD5Verify(const std::string& input, const std::string& gid);
};

}  // namespace KoroFramework
