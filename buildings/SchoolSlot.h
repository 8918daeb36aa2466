#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"

// One class-room of the school: a pig studies one book for a time; the coins are paid at the
// start and the harvest gives one copy of the book. The slot's state is its timer under slotID
// (idle, run, complete); its slot record (classRoom, level 1) is made the first time it opens.
// A start is tested whole before anything is charged, and a slot that already runs does not
// start again.
class SchoolSlot : public engine::Component {
  public:
    int slotID = 0;
    int workingRoleID = 0;
    int bookID = 0;
    int buildingID = 0;

    // Template fields.
    engine::Ref<engine::GameObject> lockUI, unlockUI;
    engine::Ref<engine::Text> bookName, costText, timeText, harvestText, predictTimeText;
    engine::Ref<engine::Button> bookButton, startButton, removeBookButton, harvestButton, adButton;
    engine::Ref<engine::GameObject> time, bookAnimParent, bookPanel, rolePanel;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> doneBookPic;
    std::vector<engine::Ref<engine::GameObject>> idleObjects, runObjects, completeObjects;

    static constexpr const char* kTimeLog = "造书时间加成测试，原时间{0},gain{1},最终时间{2}";

    void Init(int buildingID);
    void Lock();
    void SetBook(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void UpdateBook();
    void UpdateText();
    void SetPredictTime(bool isActive);
    int GetFinalTime(int normalTime) const;
    void StartWork();
    void Run(NoticeEnum id, engine::Args& args);
    void Harvest(NoticeEnum id, engine::Args& args);
    void Harvest();
    void IsIdle();
    void IsRun();
    void IsCompeleted();
    void GetCoffee();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown);
    void Listen(NoticeEnum id, bool on);
    void ShowStartButton();
};
