/*
 * Forwards the building panels' card calls to one replaceable set of functions. The set starts as
 * the plain card, which fills in only init and set, so UpdatePP, CanRemove and CantRemove do
 * nothing until Register supplies them. Every forwarder skips a missing holder and an empty
 * function, so panels can call without checking.
 */
#include "buildings/WorkCard.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"

namespace {
// Null both for a missing child and for a child without the component, so callers need a single
// test.
template <typename T>
T* Part(engine::GameObject& holder, std::string_view name) {
    engine::GameObject* part = holder.FindChild(name);
    return part ? part->GetComponent<T>() : nullptr;
}

void ShowPart(engine::GameObject& holder, std::string_view name, bool shown) {
    if (engine::GameObject* part = holder.FindChild(name)) part->SetActive(shown);
}

// The plain card of the panels' templates, for as long as no pig card has registered: an add
// button that opens the pig list for the place, and the pig's picture and name.
WorkCard::Calls PlainCard() {
    WorkCard::Calls calls;
    calls.init = [](engine::GameObject& holder, int place, RoleState job) {
        ShowPart(holder, "AddButton", true);
        ShowPart(holder, "Role", false);
        if (auto* add = Part<engine::Button>(holder, "AddButton")) {
            // Init can run again on the same holder; without clearing, one press would also run
            // the listeners of earlier places.
            add->onClick.RemoveAllListeners();
            // Place and job are captured by value because the press comes after this call has
            // returned.
            add->onClick.AddListener([place, job] {
                KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(3)});
                KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowRoles, place, job);
            });
        }
    };
    calls.set = [](engine::GameObject& holder, int roleID) {
        ShowPart(holder, "AddButton", false);
        ShowPart(holder, "Role", true);
        if (auto* name = Part<engine::Text>(holder, "RoleName")) name->SetText(MyTool::GetItemName(roleID));
        if (auto* pic = Part<engine::Image>(holder, "RolePic")) {
            const MyTool::SpritePtr picture = MyTool::GetItemPicture(roleID);
            pic->SetSprite(picture ? picture->path : std::string());
        }
    };
    return calls;
}
}  // namespace

WorkCard::Calls& WorkCard::Registered() {
    // Built on first use, so Register works however early it is called.
    static Calls calls = PlainCard();
    return calls;
}

void WorkCard::Register(Calls calls) {
    // Replaces the whole set: a function left empty in the new calls becomes a no-op and does not
    // fall back to the plain card.
    Registered() = std::move(calls);
}

void WorkCard::Init(const engine::Ref<engine::GameObject>& holder, int place, RoleState job) {
    if (holder && Registered().init) Registered().init(*holder, place, job);
}

void WorkCard::Set(const engine::Ref<engine::GameObject>& holder, int roleID) {
    if (holder && Registered().set) Registered().set(*holder, roleID);
}

void WorkCard::UpdatePP(const engine::Ref<engine::GameObject>& holder) {
    if (holder && Registered().updatePP) Registered().updatePP(*holder);
}

void WorkCard::CanRemove(const engine::Ref<engine::GameObject>& holder) {
    if (holder && Registered().canRemove) Registered().canRemove(*holder);
}

void WorkCard::CantRemove(const engine::Ref<engine::GameObject>& holder) {
    if (holder && Registered().cantRemove) Registered().cantRemove(*holder);
}
