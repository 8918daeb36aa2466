#pragma once
#include <string>

// The records of the makers' account-service interface. No part of the game implements the
// interface or fills them: the login goes through TapTapSDK and TapTapScene alone.
struct iAccountErrorMsg {
    std::string errMsg;
};

struct iAccountUserInfo : iAccountErrorMsg {
    std::string uid;
    std::string userName;
    std::string token;
};

struct iAccountPayResult {
    std::string orderId;
    std::string cpOrderId;
    std::string extraParam;
};
