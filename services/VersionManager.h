#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/Singleton.h"

// The build flavour: the domestic build with its login platform, or the overseas build.
enum class Version : int { taptap = 0, overseas = 1 };

// Knows the build flavour and starts the ad service of that flavour. The flavour comes from the
// setting "flavour" ("overseas" unless the settings say "taptap") and is read when the manager
// wakes, so the game controller, the start window and the ad windows find it from their own
// Start on. When it starts, the manager shows its overseas object only in the overseas build,
// then starts the ads: the overseas build through the scene's AdMobManager, the domestic one
// through GameAdModule (whose creation has started the service once already). It touches no
// player state; it runs before the login.
class VersionManager : public Singleton<VersionManager> {
  public:
    Version currentVersion = Version::overseas;
    // Shown only in the overseas build (template field).
    engine::Ref<engine::GameObject> overSeaObj;

    // The flavour of the current settings.
    static Version FlavourSetting();
    // The scene's manager's flavour, or the settings' when there is no manager.
    static Version Current();
    static bool Overseas() { return Current() == Version::overseas; }

    // Registers the component under "VersionManager" with its field "overSeaObj".
    static void RegisterComponent();

  protected:
    void OnInstanceAwake() override;
    void Start() override;
};
