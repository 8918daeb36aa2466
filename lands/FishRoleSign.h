#pragma once
#include <functional>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// The worker sign beside a work place on the farm, fish and zoo maps (and on a fishing spot): the
// assign look while nobody works there, the assigned look while a pig does, hidden while both of
// its plots are locked. Pressing it opens the worker window of the place (the fishing window for
// a spot). A farm or fish sign makes its work place's slot (farmRole, fishRole) the first time
// one of its plots is open, and after each change of workers tells the idle plots of the place
// (LISTENFARMROLEBUTTON, LISTENFISHROLEBUTTON).
class FishRoleSign : public engine::Component {
  public:
    enum class RoleSignType : int { farm = 0, fish = 1, fishing = 2, zoo = 3 };

    // Template fields.
    RoleSignType roleSignType = RoleSignType::farm;
    int slotID = 0;
    engine::Ref<engine::GameObject> roleButton, removeRoleButton;

    int landID[2] = {0, 0};
    int roleID = 0;

    // The zoo registers how an enclosure object tells its id (0 when the object holds none); the
    // zoo sign asks it of the object three levels above it.
    static inline std::function<int(engine::GameObject&)> zooLandIdHook;

    void Init();
    void Press();

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh(NoticeEnum id, engine::Args& args);
    static engine::GameObject* Above(engine::GameObject& from, int levels);
};
