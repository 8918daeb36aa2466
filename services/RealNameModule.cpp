/*
 * Keeps one adult flag in step with its saved value, and checks an identity number by arithmetic
 * alone, without touching that flag.
 */
#include "services/RealNameModule.h"

#include <cctype>

void RealNameModule::LoadMessage() {
    isAge18 = false;
    LoadStructValue(kKey, isAge18);
}

void RealNameModule::SaveMessage() {
    SaveStructValue(kKey, isAge18);
}

void RealNameModule::SetAge18() {
    isAge18 = true;
    SaveMessage();
}

bool RealNameModule::CheckIDCard18(const std::string& text) {
    static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr const char* kChecks = "10X98765432";
    // From here on indexes 0 to 16 and substr(17) are valid.
    if (text.size() <= 17) return false;
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(c)) return false;
        sum += (c - '0') * kWeights[i];
    }
    const std::string rest = text.substr(17);
    // Example: seventeen 1s give the sum 100, and 100 % 11 = 1 selects '0', so only '0' may
    // follow.
    return rest.size() == 1 && std::toupper(static_cast<unsigned char>(rest[0])) == kChecks[sum % 11];
}
