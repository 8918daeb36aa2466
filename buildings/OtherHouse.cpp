/*
 * Runs a house of the home map that has a model, a store tap and a one-key harvest button. Start
 * picks the model from the home level and wires both buttons; the notice UPDATEONEKEYBUTTONSTATE,
 * heard while the house is enabled, shows or hides the harvest button. The houseType field decides
 * between fish and farm wherever they differ: the notice sent, the unlock asked for, the product
 * and the ad reason. OnEnable has to run before Start, since Start broadcasts the notice to set
 * the house's own button.
 */
#include "buildings/OtherHouse.h"

#include <algorithm>

#include "buildings/HouseModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/AdReason.h"
#include "state/MyTool.h"
#include "state/OneKeyHarvestModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::OneKeyHarvestModule;

void OtherHouse::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEONEKEYBUTTONSTATE,
                               NoticeCall(this, &OtherHouse::UpdateOneKey));
}

// Names the same object, method and notice as OnEnable; the two must stay a matching pair.
void OtherHouse::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEONEKEYBUTTONSTATE,
                                 NoticeCall(this, &OtherHouse::UpdateOneKey));
}

void OtherHouse::Start() {
    // This house, already listening, and the other one set their one-key buttons.
    NoticeTool::Broadcast(NoticeEnum::UPDATEONEKEYBUTTONSTATE);
    const int homeLevel = MyTool::GetHomeLevel();
    // Levels 0 and 1 both give index 0, and level 3 gives index 2, so the index cannot be
    // negative.
    const int index = std::max(homeLevel, 1) - 1;
    // Without a stageParent the model goes under the house object itself.
    engine::GameObject& holder = stageParent ? *stageParent : gameObject();
    // With four stages, home level 5 gives index 4 and lands here, as does any level when the list
    // is empty. The error is logged and the list is not read past its end.
    if (index >= static_cast<int>(stages.size())) {
        engine::Log::Error("house " + gameObject().Name() + " has no model for home level " +
                           std::to_string(homeLevel));
        HouseModel::Replace(holder, "");
    } else {
        HouseModel::Replace(holder, stages[static_cast<std::size_t>(index)]);
    }
    PlotParts::Rebind(idleButton, [this] { Tap(); });
    // The notice is chosen once and captured by value, so the press handler does not read
    // houseType again.
    const NoticeEnum harvest = houseType == OtherHouseType::fishHouse ? NoticeEnum::ONEKEYHARVEST_FISH
                                                                      : NoticeEnum::ONEKEYHARVEST_FARM;
    KoroFramework::ButtonFastLock::Rebind(gameObject(), buttonFastLock, oneKeyHarvestButton,
                                          [harvest] { NoticeTool::Broadcast(harvest); });
}

void OtherHouse::UpdateOneKey(NoticeEnum, engine::Args&) {
    const auto kind = houseType == OtherHouseType::fishHouse ? OneKeyHarvestModule::OneKeyType::fish
                                                             : OneKeyHarvestModule::OneKeyType::farm;
    // The unlock state is asked for anew on each notice and not stored in the house.
    PlotParts::Show(oneKeyHarvestButton, OneKeyHarvestModule::Instance().OneKeyIsOn(kind));
}

int OtherHouse::Product() const {
    return houseType == OtherHouseType::fishHouse ? 19012 : 19006;
}

void OtherHouse::Tap() {
    // A refused tap ends before the sound, so the player hears nothing when the map may not be
    // tapped.
    if (!PlotParts::CanTapMap()) return;
    PlotParts::Sound(3);
    // Copied into a local so that both callbacks hold the item id and not the house; they still
    // work if the house is gone when the store answers.
    const int product = Product();
    // Only a watched ad grants: a failed or cancelled show hands out nothing.
    AdCallback onAd = [product](AdReason, bool success) {
        if (success) MyTool::AddOneItem(product, kAdCount);
    };
    // This callback gets no success flag: being called is itself the grant of the 10 items,
    // offered at kDiamondPrice.
    std::function<void()> onDiamond = [product] { MyTool::AddOneItem(product, kDiamondCount); };
    KoroFramework::OpenWindow(
        FrameData::FrameEnum::UI_FFStore,
        houseType == OtherHouseType::fishHouse ? AdReason::Reward_Fodder : AdReason::Reward_Fert, onAd,
        onDiamond, kDiamondPrice);
}

void OtherHouse::RegisterComponent() {
    using engine::Field;
    using T = OtherHouse;
    engine::EnumNames::Register<OtherHouseType>(
        {{"farmHouse", OtherHouseType::farmHouse}, {"fishHouse", OtherHouseType::fishHouse}});
    engine::ComponentRegistry::Register<T>(
        "OtherHouse", {Field<T>("houseType", &T::houseType), Field<T>("stages", &T::stages),
                       Field<T>("stageParent", &T::stageParent), Field<T>("idleButton", &T::idleButton),
                       Field<T>("oneKeyHarvestButton", &T::oneKeyHarvestButton),
                       Field<T>("buttonFastLock", &T::buttonFastLock)});
}
