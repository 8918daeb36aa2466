/*
 * Carries a map expansion from its offer through a paid construction to its opening. An
 * expansion's whole state lies in two shared modules under one id: a slot in SlotModule means
 * open, a timer in TimerModule means under construction. AskToBuild adds the timer, Tick reports
 * its end, and Open then has to be called by the owner, since Tick itself records no slot. The
 * speed-up callbacks change only the timer, so their effect shows at the next Tick.
 */
#include "lands/ExpansionParts.h"

#include <algorithm>
#include <utility>

#include "engine/Box.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/nav/Navigation.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TimerModule.h"

using KoroGame::SlotModule;
using KoroGame::TimerModule;

namespace ExpansionParts {

int BuildCost(int slotID) {
    return PlotParts::UnlockPrice(slotID);
}

void AskToBuild(int slotID, int seconds, std::function<void()> built) {
    auto busy = [slotID] {
        return SlotModule::Instance().HaveKey(slotID) || TimerModule::Instance().HaveKey(slotID);
    };
    // Tested here so that no confirmation opens for an expansion already begun or finished.
    if (busy()) {
        engine::Log::Warning("扩建" + std::to_string(slotID) + "已在建造或已完成");
        return;
    }
    PlotParts::AskToBuy(BuildCost(slotID), [slotID, seconds, busy, built = std::move(built)](bool paid) {
        // The answer comes through a callback, and the slot or timer may have appeared meanwhile,
        // so the test is repeated before a timer is added.
        if (!paid || busy()) return;
        TimerModule::Instance().AddTimer(slotID, 0, engine::Clock::Now(), seconds, 1, false);
        if (built) built();
    });
}

bool Tick(int slotID, const engine::Ref<engine::Text>& text) {
    return PlotParts::BuildTick(slotID, text);
}

void Open(int slotID, SlotType type) {
    SlotModule::Instance().AddSlot(slotID, SlotSeri(slotID, 1, type));
}

void OpenParts(const std::vector<std::string>& parts, std::initializer_list<int> slotIDs) {
    std::size_t i = 0;
    for (int slotID : slotIDs) {
        // A slot without a part name, or with an empty one, is passed over.
        if (i < parts.size() && !parts[i].empty() && SlotModule::Instance().HaveKey(slotID))
            engine::Navigation::Current().SetPartOpen(parts[i], true);
        // Counts skipped slots too, which keeps entry i of `parts` paired with slot i.
        ++i;
    }
}

void AdEvent(int slotID, bool success) {
    if (success) TimerModule::Instance().ADTimeJump(slotID);
}

void DiamondEvent(int slotID) {
    TimerModule::Instance().CompleteTimer(slotID);
}

void SpeedUp(int slotID, AdReason reason, AdCallback ad, std::function<void()> diamonds) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(3)});
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ADCommon, reason, std::move(ad), std::move(diamonds),
                              true, TimerModule::Instance().GetNextTime(slotID));
}

void SpeedUp(int slotID, AdReason reason) {
    // Both callbacks capture the id alone, so they don't depend on the map object still existing.
    SpeedUp(
        slotID, reason, [slotID](AdReason, bool success) { AdEvent(slotID, success); },
        [slotID] { DiamondEvent(slotID); });
}

void Bind(const std::vector<engine::Ref<engine::GameObject>>& buildButtons,
          const std::vector<engine::Ref<engine::Button>>& adButtons, std::function<void(int k)> build,
          std::function<void(int k)> speedUp) {
    // The longer list sets the count; At gives an empty Ref where the shorter one has no entry k.
    const int n = static_cast<int>(std::max(buildButtons.size(), adButtons.size()));
    for (int k = 1; k <= n; ++k) {
        PlotParts::Rebind(At(buildButtons, k), [build, k] { build(k); });
        PlotParts::Rebind(At(adButtons, k), [speedUp, k] { speedUp(k); });
    }
}

int OpenCount(const std::vector<int>& slotIDs) {
    // Searches from the end, so gaps don't matter: with slots 1 and 3 open and 2 closed the result
    // is 3. An empty list gives 0.
    for (int k = static_cast<int>(slotIDs.size()); k >= 1; --k)
        if (SlotModule::Instance().HaveKey(slotIDs[k - 1])) return k;
    return 0;
}

int InOrder(const std::vector<int>& slotIDs, const CoverLooks& looks, int perSign, SlotType plotType) {
    const int n = static_cast<int>(slotIDs.size());
    // Stops at the first expansion that isn't open; both branches below return, so only one
    // expansion is ever offered or shown under construction.
    for (int k = 1; k <= n; ++k) {
        if (SlotModule::Instance().HaveKey(slotIDs[k - 1])) {
            PlotParts::Show(At(looks.cover, k), false);
            PlotParts::Show(At(looks.button, k), false);
            PlotParts::Show(At(looks.build, k), false);
            continue;
        }
        if (TimerModule::Instance().HaveKey(slotIDs[k - 1])) {
            PlotParts::Show(At(looks.cover, k), true);
            // Hides the whole list of buttons, so nothing else can be bought from here while this
            // one is being built.
            PlotParts::Show(looks.button, false);
            PlotParts::Show(At(looks.build, k), true);
            return k;
        }
        for (int i = 1; i <= n; ++i)
            PlotParts::Show(At(looks.button, i), i == k);
        const int plots = SlotModule::Instance().GetSlotCount(plotType);
        for (int i = k; i <= n; ++i) {
            PlotParts::Show(At(looks.cover, i), true);
            PlotParts::Show(At(looks.build, i), false);
            // With perSign 2 and 5 plots the thresholds are 2, 4 and 6, so hammers 1 and 2 show
            // and hammer 3 stays hidden.
            PlotParts::Show(At(looks.hammer, i), plots >= perSign * i);
        }
        return 0;
    }
    return 0;
}

}  // namespace ExpansionParts
