#pragma once
#include <vector>

#include "buildings/AnimalButton.h"
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "lands/RolePanel.h"

// The enclosure window UI_Zoo, opened with [UI_Zoo, enclosure id]: one cell per animal the
// enclosure can hold and the keeper's pig card with the button that opens the pig list. Closing
// it (and its going) sends ZOOCHECK, on which the enclosure starts or stops its production.
class ZooUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<AnimalButton>> animalButton;
    engine::Ref<RolePanel> rolePanel;
    engine::Ref<engine::Button> roleButton, closeButton;

    int zooID = 0;
    int workingRoleID = 0;

    void Init(engine::Args& args) override;
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
    void Check();
};
