/*
 * Mirrors the fenced monsters of FertilizerMonsterModule onto a fixed row of sprites. A record key
 * is turned into a kind, the kind into a table row and the row into a sprite path; a break
 * anywhere in that chain yields an empty string, which Refresh takes as "hide this place". Nothing
 * is kept between refreshes, so the RUN notice simply rebuilds the whole view.
 */
#include "lands/FertilizerMonsterFence.h"

#include "engine/ComponentRegistry.h"
#include "framework/CacheModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "lands/PlotParts.h"
#include "state/FertilizerMonsterModule.h"
#include "tables/FertilizerMonsterData.h"
#include "tables/FrameData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::FertilizerMonsterModule;

int FencedMonsterKind(int key) {
    const auto* record = FertilizerMonsterModule::Instance().dic.Find(key);
    return record ? record->monsterID : 0;
}

std::string FencedMonsterPicture(int key) {
    const int kind = FencedMonsterKind(key);
    // Kind 0 stands for no record, so the table isn't asked for it.
    const auto row = kind ? FertilizerMonsterData::GetData(kind) : nullptr;
    if (!row || row->Picture.empty()) return {};
    using KoroFramework::CacheModule;
    auto sprite = CacheModule::Instance().Load<CacheModule::Sprite>(row->Picture);
    return sprite ? sprite->path : std::string();
}

void FertilizerMonsterFence::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &FertilizerMonsterFence::OnRun));
    PlotParts::Rebind(openButton, [] {
        KoroFramework::PlaySound(KoroFramework::Sound::tap);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_FertilizerMonsterFence);
    });
    // Fills the places at once instead of leaving the old view until the next RUN.
    Refresh();
}

void FertilizerMonsterFence::OnDisable() {
    // Names the same object and method as the registration in OnEnable; the two must stay in step.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &FertilizerMonsterFence::OnRun));
}

void FertilizerMonsterFence::OnRun(NoticeEnum, engine::Args&) {
    Refresh();
}

void FertilizerMonsterFence::Refresh() {
    const std::vector<int> fenced = FertilizerMonsterModule::Instance().FindAllFenceMonster();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        if (!monsters[i]) continue;
        // Place i belongs to entry i: with four places and two fenced monsters, places 2 and 3 are
        // hidden. Monsters beyond the last place aren't drawn, and one without a picture leaves a
        // gap, as later ones don't move up.
        const std::string picture = i < fenced.size() ? FencedMonsterPicture(fenced[i]) : std::string();
        monsters[i]->gameObject().SetActive(!picture.empty());
        if (!picture.empty()) monsters[i]->sprite = picture;
    }
}

void FertilizerMonsterFence::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<FertilizerMonsterFence>(
        "FertilizerMonsterFence",
        {Field<FertilizerMonsterFence>("monsters", &FertilizerMonsterFence::monsters),
         Field<FertilizerMonsterFence>("openButton", &FertilizerMonsterFence::openButton)});
}
