#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DataTools.h"
#include "tables/Module.h"

namespace KoroGame {

// The save layer over per-user keys, and the login's user id. Every key below is the given name
// followed directly by the user id ("ROLEDIC" for the user u1 is "ROLEDICu1"); before the login
// the id is empty and the key is the bare name. The encoding is DataTools'.
class AccountModule : public KoroFramework::Module<AccountModule> {
  public:
    void Init() override {}

    // The logged-in user id; empty until SetUserID.
    std::string userID;

    // Fixes the user id that ends every per-user key from now on. The test account (see
    // IshighLevelAccount) gets its set-up right away, so that its grants are saved under its keys.
    void SetUserID(const std::string& id);
    const std::string& GetUserID() const { return userID; }

    // The store key of `dataname` for the current user.
    std::string Key(std::string_view dataname) const { return std::string(dataname) + userID; }

    bool HasStruct(std::string_view dataname) const {
        return KoroFramework::DataTools::HasStruct(Key(dataname));
    }
    bool HasKey(std::string_view dataname) const { return HasStruct(dataname); }
    void RemoveStruct(std::string_view dataname) const {
        KoroFramework::DataTools::RemoveStruct(Key(dataname));
    }

    template <class T>
    bool SaveStruct(std::string_view dataname, const T& data) const {
        return KoroFramework::DataTools::SaveStruct(Key(dataname), data);
    }
    // Throws engine::Error when the entry is missing or unreadable (see DataTools).
    template <class T>
    T LoadStruct(std::string_view dataname) const {
        return KoroFramework::DataTools::LoadStruct<T>(Key(dataname));
    }
    // For a module's load: false and `value` unchanged when missing or unreadable (logged, kept
    // aside; see DataTools).
    template <class T>
    bool TryLoadStruct(std::string_view dataname, T& value) const {
        return KoroFramework::DataTools::TryLoadStruct(Key(dataname), value);
    }

    // Plain entries; 0, 0 and "" when missing.
    bool SaveInt(std::string_view dataname, std::int32_t value) const {
        return KoroFramework::DataTools::SaveInt(Key(dataname), value);
    }
    std::int32_t LoadInt(std::string_view dataname) const {
        return KoroFramework::DataTools::LoadInt(Key(dataname));
    }
    bool SaveString(std::string_view dataname, std::string_view value) const {
        return KoroFramework::DataTools::SaveString(Key(dataname), value);
    }
    std::string LoadString(std::string_view dataname) const {
        return KoroFramework::DataTools::LoadString(Key(dataname));
    }
    bool SaveFloat(std::string_view dataname, float value) const {
        return KoroFramework::DataTools::SaveFloat(Key(dataname), value);
    }
    float LoadFloat(std::string_view dataname) const {
        return KoroFramework::DataTools::LoadFloat(Key(dataname));
    }

    // Whether the logged-in user is the test account: the setting test_account_id, honoured only
    // while developer inputs are on.
    bool IshighLevelAccount() const;

    // The test account's set-up. It grants from modules that the framework does not see, so the
    // code that sets up the game installs it with SetHighLevelSetUp.
    void SetHighLevel();
    using HighLevelSetUp = std::function<void(AccountModule&)>;
    static void SetHighLevelSetUp(HighLevelSetUp setup) { HighLevelSetUpSlot() = std::move(setup); }

  private:
    static HighLevelSetUp& HighLevelSetUpSlot();
};

}  // namespace KoroGame
