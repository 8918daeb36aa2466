#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "engine/ui/Text.h"

// The restaurant panel UI_Restaurant: the dining room of the level (L / 2) with its waiters, the
// kitchens (0 to L / 2 unlocked), the card of its one cook, the counter with a box per dish on
// sale and the takings with their collect button.
//
// Selling: while a cook works and dishes are on sale, a timer under the restaurant's building id
// runs cycles of 60 s x (1 - the cook's count bonus) (factor at least 0.05, rounded half away from
// zero; 999 cycles, repeating). Each cycle sells one portion of a dish drawn uniformly among those
// on sale and adds its Price to the takings. Selling happens inside the panel: on every build the
// cycles passed since the timer's start (while the panel was closed or the game not running) are
// sold at once, and the fresh timer keeps the part of the current cycle already spent. Without a
// cook the restaurant is closed and the timer goes, dropping the cycles not yet sold.
class RestaurantUI : public BuildingUI {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> kitchenSlots;
    std::vector<engine::Ref<engine::GameObject>> foodSelling;
    engine::Ref<engine::GameObject> rolePanel;
    std::vector<engine::Ref<engine::GameObject>> restaurantScenes;
    engine::Ref<engine::GameObject> closeSign;
    engine::Ref<engine::Text> sellMoneyText;
    engine::Ref<engine::GameObject> getMoneyButton;

    int workingRoleID = 0;
    // The waiter figures of the dining room shown, gathered on each build.
    std::vector<engine::Ref<engine::GameObject>> restaurantRoles;

    static constexpr int kSellSeconds = 60;
    static constexpr int kSellCycles = 999;
    static constexpr int kCookingSound = 29;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void UpdateRestaurant(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void Run(NoticeEnum id, engine::Args& args);
    void SellFood();
    void SellFood_Offline();
    void AddTimer();
    int GetFinalTime() const;
    void SellAnim();
    void Upgrade() override;
    void GetMoney();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild();
    void RegisterRun();
    void UnregisterRun();
};
