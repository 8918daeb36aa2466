#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The base of the windows of upgradable buildings: the building's name, a detail button with its
// instructions and the level-up box (LevelUpPanel). The upgrade of every building is told here.
// Upgrading building b from level L costs, for each entry i of its ResourceCount, item i + 1 in
// the amount ResourceCount[i] + L x ResourceAdd[i]. Upgrade refuses slot levels of 5 or more
// with an error log; otherwise it pays (PayModule::Pay: "资源不足" and nothing charged when
// short), plays 18, raises the slot level (SlotModule sends UPGRADEBUILDING itself), sends
// UPGRADEBUILDING once more and opens the level-up page in UI_General.
class BuildingUI : public KoroGame::KoroFrame {
  public:
    int buildingID = 0;
    int level = 0;

    // Template fields.
    engine::Ref<engine::Text> buildingNameText;
    engine::Ref<engine::Button> detailButton;
    engine::Ref<engine::GameObject> levelUpPanel;
    engine::Ref<engine::Button> closeButton;

    static constexpr int kUpgradeSound = 18;
    static constexpr int kCloseSound = 5;
    static constexpr int kTopLevel = 5;

    void SetBuildingName();
    void UpdateText();
    void Upgrade_Message();
    virtual void Upgrade();
    void Close(NoticeEnum id, engine::Args& args);
    void Close();

    // The text of the level's row: LevelText followed by the level.
    std::string LevelMessage(int levelShown) const;

    // The fields of the base, for the registration of a window.
    template <typename T>
    static std::vector<engine::FieldDescriptor<T>> Fields() {
        using engine::Field;
        return {Field<T>("buildingNameText", &BuildingUI::buildingNameText),
                Field<T>("detailButton", &BuildingUI::detailButton),
                Field<T>("levelUpPanel", &BuildingUI::levelUpPanel),
                Field<T>("closeButton", &BuildingUI::closeButton)};
    }
};
