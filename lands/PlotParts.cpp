/*
 * Helpers shared by the plots: prices and amounts, buying and building, checks before work starts,
 * and small wrappers for buttons, effects and sounds. They keep no state between calls and read
 * slots, timers, pigs and items afresh from the modules. A purchase goes from BuyPlot through
 * AskToBuy to a build timer, which BuildTick later counts down and removes.
 */
#include "lands/PlotParts.h"

#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/OpenWindow.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/ItemsData.h"
#include "tables/LandAndSlotData.h"
#include "tables/SlotData.h"
#include "world/CameraOrthSize.h"

namespace PlotParts {

// Limits the factor first, then rounds, then applies the minimum, which therefore has the last
// word. With t 200, factor 0.01 and minimum 15, the factor becomes 0.05, the product 10 and the
// result 15.
int FinalTime(int t, float factor, int minimum, const std::string& logFormat) {
    if (factor < 0.05f) {
        factor = 0.05f;
        engine::Log::Info("触发最高加成");
    }
    int result = MyTool::ToIntMidpointRounding(factor * static_cast<float>(t));
    if (result < minimum) result = minimum;
    engine::Log::Info(engine::NumberText::Format(logFormat, t, factor, result));
    return result;
}

// Has no limits, unlike FinalTime: a gain of 1.2 turns 7 into 8 (8.4 rounded), and a gain of 0
// gives 0.
int FinalCount(int n, float gain, const std::string& logFormat) {
    const int result = MyTool::ToIntMidpointRounding(gain * static_cast<float>(n));
    engine::Log::Info(engine::NumberText::Format(logFormat, n, gain, result));
    return result;
}

// Payment happens in the message's callback, not during this call, so work that depends on it
// belongs in after. The price is captured by value, so the amount shown is the amount charged.
void AskToBuy(int price, std::function<void(bool paid)> after) {
    const std::string text =
        engine::NumberText::Format(KoroGame::LanguageModule::Instance().GetLanguage("解锁"), price,
                                   MyTool::GetItemName(KoroGame::PayModule::coinID));
    MyTool::ShowMessage(text, [price, after = std::move(after)] {
        const bool paid = KoroGame::PayModule::Instance().PayCoin(price);
        if (after) after(paid);
    });
}

// Only the first cost entry counts; a missing row or an empty list gives 0.
int UnlockPrice(int slotID) {
    auto row = SlotData::GetData(slotID);
    if (!row || row->UnlockCost.empty()) return 0;
    return row->UnlockCost[0];
}

int WorkPlaceOf(int landID) {
    auto row = LandAndSlotData::GetData(landID);
    if (!row || row->CorrespondingID.empty()) return 0;
    return row->CorrespondingID[0];
}

// Returns 0 for an index outside the list: with one pig at work, index 1 gives 0.
int Pig(int workPlaceID, int index) {
    const std::vector<int> pigs = KoroGame::RoleModule::Instance().GetWokringRole(workPlaceID);
    return index >= 0 && index < static_cast<int>(pigs.size()) ? pigs[index] : 0;
}

int FirstPig(int workPlaceID) {
    return Pig(workPlaceID, 0);
}

void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (!button) return;
    // Clearing first lets callers rebind as often as they like and still have one handler run per
    // click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

void Rebind(const engine::Ref<engine::GameObject>& object, std::function<void()> fn) {
    if (!object) return;
    if (engine::Button* button = object->GetComponent<engine::Button>())
        Rebind(engine::Ref<engine::Button>(button), std::move(fn));
}

bool CanTapMap() {
    // Without a camera instance taps are allowed.
    const CameraOrthSize* camera = CameraOrthSize::Instance();
    return !camera || camera->CanButtonEvent();
}

void PlaceEffect(const std::string& templatePath, const engine::Ref<engine::GameObject>& at, double seconds) {
    if (!at) return;
    // The effect is created without a parent at the anchor's current position, so it does not
    // follow the anchor if that moves.
    engine::Ref<engine::GameObject> effect =
        engine::Templates::Instantiate(templatePath, at->transform().Position(), nullptr);
    if (effect) engine::GameObject::Destroy(effect.Get(), seconds);
}

// Returns true when the time is up, with the timer already deleted. The caller must act on it, or
// the plot is left with neither timer nor slot.
bool BuildTick(int plotID, const engine::Ref<engine::Text>& text) {
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    const int left = timers.GetNextTime(plotID);
    if (text) text->SetText(MyTool::TimeFormat(left));
    if (left > 0) return false;
    timers.DeleteTimer(plotID);
    return true;
}

// Opens the bag for the plot, or, if the pig cannot start the job, shows a message whose callback
// opens the coffee bag for that pig.
void OfferWork(int pig, PPData::PPEnum job, BagType bag, int plotID) {
    if (!KoroGame::RoleModule::Instance().CanStartWork(pig, job)) {
        MyTool::ShowMessage(
            KoroGame::LanguageModule::Instance().GetLanguage("精力不足"),
            [pig] {
                Sound(11);
                KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, BagType::coffee, pig);
            },
            true);
        return;
    }
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, bag, plotID);
}

void ShowDetail(int plotID) {
    Sound(3);
    if (KoroGame::TimerModule::Instance().HaveKey(plotID))
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ShowLandDetail, plotID);
}

// Checks that the plot is unlocked and unoccupied and that the item is of the right kind and in
// stock. An extraID of 0 or less means no extra, and freeID needs no stock.
bool CanStart(int plotID, int itemID, const std::string& kind, int& extraID, int freeID,
              const std::string& where) {
    if (!KoroGame::SlotModule::Instance().HaveKey(plotID) ||
        KoroGame::TimerModule::Instance().HaveKey(plotID)) {
        engine::Log::Warning(where + "：未解锁或已在进行");
        return false;
    }
    auto row = ItemsData::GetData(itemID);
    if (!row || row->Type != kind || KoroGame::ItemsModule::Instance().GetItemsCount(itemID) < 1) {
        engine::Log::Warning(where + "：没有" + std::to_string(itemID));
        return false;
    }
    if (extraID > 0 && extraID != freeID && MyTool::GetItemCount(extraID) < 1) {
        engine::Log::Warning(where + "：没有" + std::to_string(extraID));
        // Clears the caller's variable too, so a second attempt with it goes ahead without the
        // extra.
        extraID = 0;
        return false;
    }
    return true;
}

void BuyPlot(int plotID, bool sound, bool always, std::function<void()> done) {
    // A plot still being built has a timer but no slot, so either one counts as bought.
    auto bought = [plotID] {
        return KoroGame::SlotModule::Instance().HaveKey(plotID) ||
               KoroGame::TimerModule::Instance().HaveKey(plotID);
    };
    if (bought()) {
        engine::Log::Warning(std::to_string(plotID) + "已购买");
        return;
    }
    // A failed payment skips done unless always is set. The early return above never calls it.
    AskToBuy(UnlockPrice(plotID), [plotID, sound, always, bought, done = std::move(done)](bool paid) {
        if (paid && !bought()) {
            if (sound) Sound(25);
            KoroGame::TimerModule::Instance().AddTimer(plotID, 0, engine::Clock::Now(), kBuildSeconds, 1,
                                                       false);
        } else if (!always) {
            return;
        }
        if (done) done();
    });
}

void AnnounceUnlock(int plotID, const engine::Ref<engine::GameObject>& fence) {
    // A null fence drops only the effect; both notices still go out.
    PlaceEffect(kCompleteEffect, fence);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDING, engine::Args{});
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UNLOCKBUILDBUTTON, engine::Args{engine::Box(plotID)});
}

void Sound(int id) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(id)});
}

}  // namespace PlotParts
