#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/PlotParts.h"
#include "state/RewardSeri.h"

class Animal;

// One animal enclosure of the zoo map. Bought in coins and built in 5 s like a farm plot, then
// unlocked for good: the player puts animals in and assigns a keeper in the zoo window, and on
// closing it the enclosure starts (animals and a keeper) or stops (no keeper) its production, an
// endless timer whose every finished period earns zoo items and coins; one collection pays at
// most 10 periods and starts the next run at once. While it holds animals it asks the zoo for a
// keeper visit every 40 to 99 ticks. The first enclosure is 181.
class ZooLand : public engine::Component {
  public:
    // Template fields.
    int landID = 0;
    PlotParts::Objects animalPos;
    PlotParts::Objects fences;  // top, bottom, left, right
    engine::Ref<engine::GameObject> sign, setButton, buildButton, harvestButton;
    PlotParts::Objects lockList, buildingList, unlockList;
    engine::Ref<engine::Text> isBuildingTimeText;
    engine::Ref<engine::GameObject> buildingCompleteEffect;

    // Run-time state.
    std::vector<int> animalsID;
    int roleID = 0;
    float maxY = 0, minY = 0, maxX = 0, minX = 0;
    bool isBuilding = false;
    int requestTime = 0;
    int time = 0;

    static constexpr int kFirstZoo = 181;
    static constexpr int kMinRequestTime = 40;
    static constexpr int kMaxRequestTime = 100;
    static constexpr int kMaxPeriods = 10;
    static constexpr int kRepeats = 99999;

    void Init();
    // Zoo items and coins for the finished periods (at most 10), by the mean of the animals when
    // the run started and now.
    std::vector<RewardSeri> GetAllReward();
    // Collects; with `oneKey` everything but the grant. The next run starts at once.
    void Harvest(bool oneKey);
    bool HarvestShown() const { return PlotParts::Shown(harvestButton); }
    // The animals, the keeper and the sign, read again.
    void GetZooData();
    int GetFinalTime(int t);
    int GetFinalCount(int n);
    void PressBuild();
    void PressSet();
    // The enclosure's animal objects on the map.
    const std::vector<engine::Ref<Animal>>& AnimalObjects() const { return animals_; }

    static void RegisterComponent();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listeners(bool on);
    void ListenToRun(bool on);
    void LandIsLock();
    void LandIsBuilding();
    void LandIsUnlocked();
    void Unlock();
    void StartProduction();
    void PlaceAnimal(int animalID, int posIndex);
    void ClearAnimals();
    void Run(NoticeEnum id, engine::Args& args);
    void AddAnimalToZoo(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void UnlockBuildButton(NoticeEnum id, engine::Args& args);
    void ZooCheck(NoticeEnum id, engine::Args& args);
    void ReInitGame(NoticeEnum id, engine::Args& args);
    bool Mine(const engine::Args& args) const;

    std::vector<engine::Ref<Animal>> animals_;
    bool listeningRun_ = false;
};
