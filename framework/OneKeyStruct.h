#pragma once
#include <string>

namespace KoroFramework {

// The players' QQ group: its number and its join keys for iOS and Android.
struct OneKeyStruct {
    std::string QQGroupUin;
    std::string QQGroupiOSKey;
    std::string QQGroupAndroidKey;
    bool Show = false;
};

}  // namespace KoroFramework
