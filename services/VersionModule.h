#pragma once
#include <string>

#include "tables/Module.h"

namespace KoroGame {

// The version manifest: a JSON object in "version.json" of the channel's object-storage folder
// (ChannelConfigs.OSSURLJSON) with the game's address "gameurl" (required) and an urgent
// message "urgentmsg" (optional). The game never starts the fetch, and nothing reads the result;
// a downloaded address is never opened by itself.
class VersionModule : public KoroFramework::Module<VersionModule> {
  public:
    bool Inited = false;
    bool Error = false;
    std::string ErrorText;
    std::string URL;
    std::string UrgentNotice;
    bool HaveRead = false;  // set by whoever shows the notice

    bool HaveNotice() const { return !UrgentNotice.empty(); }
    const std::string& VerJson() const { return verJson; }

    void Init() override {}
    // Starts the fetch of the manifest as a routine of the module.
    void LoadVersion();
    // The fetch's result: on failure "OSS连接失败" and the failure text logged; on success the
    // manifest read (a text that is not a JSON object, or one without "gameurl", is
    // "无法解析服务器地址").
    void ReadManifest(bool success, const std::string& text);

  private:
    std::string verJson;
};

}  // namespace KoroGame
