/*
 * Runs the route picker, a window with a fixed and a temporary tab for one trade slot. Init stores
 * the slot, collects the entry objects, adds copies for temporary routes and opens the fixed tab.
 * ShowTab then hands the routes held to the entries by position, and each entry reports a choice
 * itself. Closing goes through a notice, which the entries and the close button send and this
 * window hears while enabled.
 */
#include "buildings/TradeRoutesBag.h"

#include <algorithm>

#include "buildings/TimedWork.h"
#include "buildings/TradeRouteButton.h"
#include "buildings/TradeRouteTEM.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/TradeRoutesModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {
// Appends the parent's children not yet in the list and hides them all.
void Gather(const engine::Ref<engine::GameObject>& parent,
            std::vector<engine::Ref<engine::GameObject>>& list) {
    if (!parent) return;
    for (int k = 0; k < parent->ChildCount(); ++k) {
        engine::GameObject* child = parent->Child(k);
        // Objects already in the list, from the template or an earlier Init, are not added twice,
        // since a double entry would be given two routes and show the later one.
        if (std::none_of(list.begin(), list.end(), [child](const auto& r) { return r.Get() == child; }))
            list.emplace_back(child);
        child->SetActive(false);
    }
}

// An index past the end or an empty reference is ignored, so a template may have fewer than two
// looks for a switch.
void ShowButton(const std::vector<engine::Ref<engine::Button>>& buttons, std::size_t k, bool shown) {
    if (k < buttons.size() && buttons[k]) buttons[k]->gameObject().SetActive(shown);
}
}  // namespace

// Argument 1 is the trade slot the route is picked for. The lists must be gathered before
// ShowFixedRoutes, which fills them.
void TradeRoutesBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    tradeSlotID = engine::Arg<int>(args, 1);
    Gather(fixedRouteButtonsParent, fixedRouteButtons);
    Gather(temporaryRouteButtonsParent, temporaryRouteButtons);
    TimedWork::Show(fixedRouteScrollView, false);
    TimedWork::Show(temporaryRouteScrollView, false);
    const std::size_t temporary = KoroGame::TradeRoutesModule::Instance().FindAllTemporaryTradeRoute().size();
    // Copies go under temContent when the template names one, else under the parent of the
    // existing entries.
    engine::GameObject* content = temContent ? temContent.Get() : temporaryRouteButtonsParent.Get();
    // Counting from 1 makes one copy fewer than the routes held, which relies on an entry being
    // there already: 3 routes give 2 copies.
    for (std::size_t k = 1; k < temporary && content && !temBox.empty(); ++k) {
        engine::Ref<engine::GameObject> copy = engine::Templates::Instantiate(temBox, content);
        if (!copy) break;
        copy->transform().SetLocalScale({1, 1, 1});
        // The copy joins the list, so ShowTab can fill and hide it like the gathered entries.
        temporaryRouteButtons.push_back(copy);
    }
    ShowFixedRoutes();
}

void TradeRoutesBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSESHOWTRADEROUTESUI, NoticeCall(this, &TradeRoutesBag::Close));
    // Binds the button at index 0, the look shown while its tab is not selected. The look at index
    // 1 belongs to the open tab and gets no handler here.
    auto bind = [](const std::vector<engine::Ref<engine::Button>>& buttons, std::function<void()> fn) {
        if (buttons.empty() || !buttons[0]) return;
        buttons[0]->onClick.RemoveAllListeners();
        buttons[0]->onClick.AddListener(std::move(fn));
    };
    bind(fixedRouteSwitchButtons, [this] {
        TimedWork::PlaySound(8);
        ShowFixedRoutes();
    });
    bind(temporaryRouteSwitchButtons, [this] {
        TimedWork::PlaySound(8);
        ShowTemporaryRoutes();
    });
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        // Sends the notice instead of hiding the window, so this button and a chosen route close
        // it through the same handler.
        closeButton->onClick.AddListener([] {
            TimedWork::PlaySound(5);
            NoticeTool::Broadcast(NoticeEnum::CLOSESHOWTRADEROUTESUI);
        });
    }
}

void TradeRoutesBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSESHOWTRADEROUTESUI,
                                 NoticeCall(this, &TradeRoutesBag::Close));
}

void TradeRoutesBag::ShowFixedRoutes() {
    ShowTab(true);
}
void TradeRoutesBag::ShowTemporaryRoutes() {
    ShowTab(false);
}

// Switches both the tab looks and the lists, reading the routes afresh from the module each time.
void TradeRoutesBag::ShowTab(bool fixed) {
    for (std::size_t k = 0; k < 2; ++k) {
        ShowButton(fixedRouteSwitchButtons, k, false);
        ShowButton(temporaryRouteSwitchButtons, k, false);
    }
    // The selected tab shows look 1 and the other look 0: with the fixed tab open these are fixed
    // 1 and temporary 0, which leaves the temporary switch as the one that can be pressed.
    ShowButton(fixedRouteSwitchButtons, fixed ? 1 : 0, true);
    ShowButton(temporaryRouteSwitchButtons, fixed ? 0 : 1, true);
    TimedWork::Show(fixedRouteScrollView, fixed);
    TimedWork::Show(temporaryRouteScrollView, !fixed);
    auto& routes = KoroGame::TradeRoutesModule::Instance();
    const std::vector<int> shown =
        fixed ? routes.FindAllFixedTradeRoute() : routes.FindAllTemporaryTradeRoute();
    auto& entries = fixed ? fixedRouteButtons : temporaryRouteButtons;
    // Hiding the whole list first clears entries left from a longer list of routes.
    for (auto& e : entries)
        TimedWork::Show(e, false);
    // Routes beyond the number of entries are logged and not shown: 6 routes with 4 entries show
    // the first 4.
    if (shown.size() > entries.size()) engine::Log::Error("贸易路线选择界面的条目少于拥有的路线");
    for (std::size_t i = 0; i < shown.size() && i < entries.size(); ++i) {
        if (!entries[i]) continue;
        entries[i]->SetActive(true);
        // The tabs use different entry components, so each is looked up by its own type; an object
        // without it stays visible but unfilled.
        if (fixed) {
            if (auto* entry = entries[i]->GetComponent<TradeRouteButton>()) entry->Set(tradeSlotID, shown[i]);
        } else if (auto* entry = entries[i]->GetComponent<TradeRouteTEM>()) {
            entry->Set(tradeSlotID, shown[i]);
        }
    }
}

void TradeRoutesBag::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void TradeRoutesBag::RegisterComponent() {
    using engine::Field;
    using T = TradeRoutesBag;
    engine::ComponentRegistry::Register<T>(
        "TradeRoutesBag", {Field<T>("fixedRouteSwitchButtons", &T::fixedRouteSwitchButtons),
                           Field<T>("temporaryRouteSwitchButtons", &T::temporaryRouteSwitchButtons),
                           Field<T>("fixedRouteScrollView", &T::fixedRouteScrollView),
                           Field<T>("temporaryRouteScrollView", &T::temporaryRouteScrollView),
                           Field<T>("fixedRouteButtonsParent", &T::fixedRouteButtonsParent),
                           Field<T>("temporaryRouteButtonsParent", &T::temporaryRouteButtonsParent),
                           Field<T>("temContent", &T::temContent), Field<T>("temBox", &T::temBox),
                           Field<T>("closeButton", &T::closeButton)});
}
