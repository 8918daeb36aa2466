/*
 * Keeps one decoration plot in step with BaseBoxDecorationModule and moves decorations between it
 * and the player's stock. Add opens the bag for the plot, and the choice comes back as a
 * CHANGEDECORATION notice, which Change checks before it takes the item and redraws. Remove goes
 * the other way, returning the item and clearing the plot. A decoration has no building time, so
 * Init shows it at once. Add and remove modes share a single button, which is given its action
 * whenever it is shown.
 */
#include "buildings/BaseBox_Decoration.h"

#include <string>
#include <vector>

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/RandomTools.h"
#include "state/BaseBoxDecorationModule.h"
#include "state/DecorationModule.h"
#include "state/MyTool.h"
#include "world/CameraOrthSize.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::BaseBoxDecorationModule;
using MapButtons::Bind;
using MapButtons::PlaySound;
using MapButtons::SetShown;

namespace {
// The same list serves registration and unregistration, so the two cannot drift apart.
constexpr NoticeEnum kNotices[] = {NoticeEnum::TODECORATION, NoticeEnum::EXITDECORATION,
                                   NoticeEnum::TOREMOVEDECORATION, NoticeEnum::EXITREMOVEDECORATION,
                                   NoticeEnum::CHANGEDECORATION};
}  // namespace

// Picks the bag page for a kind of decoration. Kinds other than the three named ones fall through
// to decoration11.
BagType BaseBox_Decoration::BagTypeOf(DecorationData::DecorationEnum type) {
    switch (type) {
        case DecorationData::DecorationEnum::Type12:
            return BagType::decoration12;
        case DecorationData::DecorationEnum::Type21:
            return BagType::decoration21;
        case DecorationData::DecorationEnum::Type22:
            return BagType::decoration22;
        default:
            return BagType::decoration11;
    }
}

void BaseBox_Decoration::SetBaseBoxID(int id) {
    baseBoxID = id;
    auto& plots = BaseBoxDecorationModule::Instance();
    // For a high-level account an empty plot is filled at random with a decoration of its own
    // kind. Nothing is taken from stock, and a plot that already holds something keeps it.
    if (KoroGame::AccountModule::Instance().IshighLevelAccount() && !plots.BaseIsUnlock(baseBoxID)) {
        std::vector<int> kind;
        for (int key : DecorationData::GetKeys())
            if (auto row = DecorationData::GetData(key); row && row->DecorationType == decorationType)
                kind.push_back(key);
        // With no decoration of this kind in the table there is nothing to draw from, and the plot
        // stays empty.
        if (!kind.empty())
            plots.AddDecoration(
                baseBoxID, kind[KoroFramework::RandomTools::GetRandomInt(0, static_cast<int>(kind.size()))]);
    }
    Init();
}

// Rebuilds the model from the module's record. The old model goes first on every path, so repeated
// calls never leave two, and decorationID becomes 0 for an empty plot, which ShowAdd and
// ShowRemove rely on.
void BaseBox_Decoration::Init() {
    auto& plots = BaseBoxDecorationModule::Instance();
    if (decoration) engine::GameObject::Destroy(decoration.Get());
    decoration = {};
    if (!plots.BaseIsUnlock(baseBoxID)) {
        decorationID = 0;
        return;
    }
    decorationID = plots.GetBaseDecorationID(baseBoxID);
    auto row = DecorationData::GetData(decorationID);
    // An id without a table row stays in decorationID, so the plot shows no model but still counts
    // as filled.
    if (!row) return;
    engine::GameObject* parent = decorationParent ? decorationParent.Get() : &gameObject();
    decoration = engine::Templates::Instantiate(row->ModelPath, parent->transform().Position(), parent);
}

void BaseBox_Decoration::Start() {
    ShowAdd(false);
    ShowRemove(false);
}

void BaseBox_Decoration::OnEnable() {
    for (NoticeEnum id : kNotices)
        NoticeTool::RegisterNotice(id, NoticeCall(this, &BaseBox_Decoration::OnNotice));
}

void BaseBox_Decoration::OnDisable() {
    for (NoticeEnum id : kNotices)
        NoticeTool::UnRegisterNotice(id, NoticeCall(this, &BaseBox_Decoration::OnNotice));
}

void BaseBox_Decoration::OnNotice(NoticeEnum id, engine::Args& args) {
    switch (id) {
        case NoticeEnum::TODECORATION:
            ShowAdd(true);
            break;
        case NoticeEnum::EXITDECORATION:
            ShowAdd(false);
            break;
        case NoticeEnum::TOREMOVEDECORATION:
            ShowRemove(true);
            break;
        case NoticeEnum::EXITREMOVEDECORATION:
            ShowRemove(false);
            break;
        case NoticeEnum::CHANGEDECORATION:
            // The arguments are the plot id and then the decoration id. All enabled plots receive
            // the notice, and Change drops it where the plot id is not its own.
            Change(engine::Arg<int>(args, 0), engine::Arg<int>(args, 1));
            break;
        default:
            break;
    }
}

// Offers the add marker on an empty plot only. Hiding it also hides the shared button, so one mode
// has to be left before the other is entered; an EXITDECORATION arriving after TOREMOVEDECORATION
// would hide the remove button.
void BaseBox_Decoration::ShowAdd(bool shown) {
    const bool on = shown && decorationID == 0;
    SetShown(addPart, on);
    SetShown(button, on);
    if (on && button)
        if (auto* b = button->GetComponentInChildren<engine::Button>(true)) {
            // The button may still carry the remove action or an earlier add action; without
            // clearing, one tap would run them all.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { Add(); });
        }
}

void BaseBox_Decoration::ShowRemove(bool shown) {
    // The mirror of ShowAdd: it needs a filled plot, so at most one of the two markers can be
    // switched on for a given decorationID.
    const bool on = shown && decorationID != 0;
    SetShown(removePart, on);
    SetShown(button, on);
    if (on && button)
        if (auto* b = button->GetComponentInChildren<engine::Button>(true)) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { Remove(); });
        }
}

bool BaseBox_Decoration::Pinching() const {
    CameraOrthSize* camera = CameraOrthSize::Instance();
    return camera && camera->isPinchZoom;
}

void BaseBox_Decoration::Add() {
    if (Pinching()) return;
    // The plot id goes with the request because the notice that places a decoration has to name
    // its plot.
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_Bag, BagTypeOf(decorationType), baseBoxID);
}

void BaseBox_Decoration::Remove() {
    if (Pinching() || decorationID == 0) return;
    // The item is returned while decorationID still names it; the Init below sets it to 0.
    KoroGame::DecorationModule::Instance().AddDecoration(decorationID, 1);
    BaseBoxDecorationModule::Instance().RemoveDecoration(baseBoxID);
    Init();
    // Clears the marker and button of this plot alone; other filled plots stay in remove mode.
    ShowRemove(false);
}

void BaseBox_Decoration::Change(int plotID, int decorationChosen) {
    if (plotID != baseBoxID) return;
    auto row = DecorationData::GetData(decorationChosen);
    if (!row) return;
    // A plot accepts its own kind only. This check and the stock check come before any change, so
    // a refused choice costs nothing and leaves the plot as it was.
    if (row->DecorationType != decorationType) {
        engine::Log::Error("decoration " + std::to_string(decorationChosen) + " does not fit plot " +
                           std::to_string(baseBoxID) + " of another kind; nothing placed");
        return;
    }
    if (MyTool::GetItemCount(decorationChosen) < 1) {
        engine::Log::Error("decoration " + std::to_string(decorationChosen) + " is not in stock; plot " +
                           std::to_string(baseBoxID) + " stays as it is");
        return;
    }
    // One item leaves the stock, then the plot's record is written, and Init draws from that
    // record.
    MyTool::ReduceItem(decorationChosen, 1);
    BaseBoxDecorationModule::Instance().AddDecoration(baseBoxID, decorationChosen);
    Init();
    // Called after Init so that this plot's add marker goes away while other empty plots keep
    // theirs.
    ShowAdd(false);
}

void BaseBox_Decoration::RegisterComponent() {
    using engine::Field;
    std::vector<std::pair<std::string, DecorationData::DecorationEnum>> kinds;
    for (const auto& member : TableEnumMembers(DecorationData::DecorationEnum{}))
        kinds.emplace_back(std::string(member.name), member.value);
    // The enum's names are registered ahead of the component because its decorationType field is
    // of this type.
    engine::EnumNames::Register<DecorationData::DecorationEnum>(std::move(kinds));
    using T = BaseBox_Decoration;
    engine::ComponentRegistry::Register<T>(
        "BaseBox_Decoration",
        {Field<T>("decorationType", &T::decorationType), Field<T>("decorationParent", &T::decorationParent),
         Field<T>("addPart", &T::addPart), Field<T>("removePart", &T::removePart),
         Field<T>("button", &T::button)});
}
