/*
 * Switches a zoo cell between its empty and filled look and hands removals on to the rest of the
 * game. Init gives the empty look and Set the filled one. Remove changes neither panel itself: it
 * updates AnimalModule and then sends notices.
 */
#include "buildings/AnimalButton.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/RectTransform.h"
#include "framework/CacheModule.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/AnimalModule.h"
#include "state/BagType.h"
#include "tables/AnimalData.h"
#include "tables/FrameData.h"

using KoroFramework::NoticeTool;
using PlotParts::Show;

void AnimalButton::Init(int zooID_) {
    zooID = zooID_;
    animalID = 0;
    Show(animalPanel, false);
    Show(addPanel, true);
    PlotParts::Rebind(addButton, [this] {
        PlotParts::Sound(3);
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, BagType::animal, zooID);
    });
}

void AnimalButton::Set(int animalID_) {
    animalID = animalID_;
    if (animalPic) {
        auto row = AnimalData::GetData(animalID);
        auto sprite = row ? KoroFramework::CacheModule::Instance().LoadSprite(row->Picture) : nullptr;
        animalPic->SetSprite(sprite ? sprite->path : std::string());
        animalPic->gameObject().SetActive(true);
        engine::RectTransform& rect = engine::RectTransform::Of(animalPic->gameObject());
        // Taken once, before the first resize; read later, it would give an already shrunken
        // picture as the limit.
        if (frame_.x <= 0) frame_ = rect.SizeDelta();
        // Ten times the pivot point, as the pictures are cut; kept within the cell's box.
        engine::Vec2 size = sprite ? sprite->Pivot() * 10.0f : frame_;
        if (size.x > 0 && size.y > 0 && frame_.x > 0 && frame_.y > 0) {
            // The 1.0 keeps small pictures from being enlarged. In a 100 by 80 frame, a size of 80
            // by 160 gives a fit of 0.5 and ends as 40 by 80.
            const float fit = std::min({1.0f, frame_.x / size.x, frame_.y / size.y});
            size = size * fit;
        }
        if (size.x > 0 && size.y > 0) rect.SetSizeDelta(size);
    }
    Show(animalPanel, true);
    Show(addPanel, false);
    PlotParts::Rebind(removeButton, [this] { Remove(); });
}

void AnimalButton::Remove() {
    // The copy makes all the calls below name the same animal, even if a listener changes animalID
    // meanwhile.
    const int id = animalID;
    PlotParts::Sound(11);
    KoroGame::AnimalModule::Instance().FreeAnimal(id);
    // Walking objects with this id destroy themselves on this notice. Sent after ADDANIMALTOZOO2,
    // it would also hit one newly created for the same id.
    NoticeTool::Broadcast(NoticeEnum::REMOVEANIMAL, engine::Args{engine::Box(id)});
    NoticeTool::Broadcast(NoticeEnum::ADDANIMALTOZOO2, engine::Args{engine::Box(id)});
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE, engine::Args{});
}

void AnimalButton::RegisterComponent() {
    using engine::Field;
    using C = AnimalButton;
    engine::ComponentRegistry::Register<C>(
        "AnimalButton", {Field<C>("animalPic", &C::animalPic), Field<C>("animalPanel", &C::animalPanel),
                         Field<C>("addPanel", &C::addPanel), Field<C>("addButton", &C::addButton),
                         Field<C>("removeButton", &C::removeButton)});
}
