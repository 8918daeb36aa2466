#pragma once
#include <optional>
#include <string>

#include "framework/OneKeyStruct.h"
#include "tables/Module.h"

namespace KoroFramework {

// The build's configuration of the players' group and the overseas ad unit. Nothing calls
// SetData and nothing reads the module; the settings window joins the group with its own values.
//
// The values are deployment secrets, so they come from the settings' secrets object, never
// from the repository: qq_group, qq_ios_key (64 lower-case hexadecimal digits),
// qq_android_key (32 letters and digits) and ad_unit_id.
class ConfigModule : public Module<ConfigModule> {
  public:
    std::optional<OneKeyStruct> OneKey;
    std::string MinVersion;
    std::string NowVersion;
    bool StoreOpen = false;
    bool Inited = false;
    std::string AdUnit;
    int TimeZoneOffset = 8;

    void Init() override {}
    // Logs "LOGICMODULE SETDATA", fills OneKey and AdUnit from the settings and returns true.
    // A join key of the wrong form is an error: OneKey is none, the reason is logged, false.
    // `json` is not read. The ad unit id is a secret: its log line says only whether it is set.
    bool SetData(const std::string& json);
};

}  // namespace KoroFramework
