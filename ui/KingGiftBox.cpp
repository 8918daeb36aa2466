/*
 * Hands out a king's gift when its button is tapped. Set has to come first, since it supplies the
 * king and the position that Get looks up in KingData.
 */
#include "ui/KingGiftBox.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "state/KingModule.h"
#include "state/MyTool.h"
#include "tables/KingData.h"

void KingGiftBox::Set(int king, int giftIndex) {
    kingID = king;
    index = giftIndex;
}

void KingGiftBox::OnEnable() {
    if (!getButton) return;
    // OnEnable can run again on the same object; a leftover listener would grant the gift twice
    // for one tap.
    getButton->onClick.RemoveAllListeners();
    getButton->onClick.AddListener([this] { Get(); });
}

void KingGiftBox::Get() {
    auto row = KingData::GetData(kingID);
    if (!row) return;
    const auto k = static_cast<std::size_t>(index);
    // Both lists are checked because their lengths may differ: with 3 ids and 2 counts, position 2
    // is refused.
    if (index < 0 || k >= row->GiftID.size() || k >= row->GiftCount.size()) {
        engine::Log::Error("KingGiftBox: the king " + std::to_string(kingID) + " has no gift " +
                           std::to_string(index));
        return;
    }
    MyTool::AddOneItem(row->GiftID[k], row->GiftCount[k]);
    KoroGame::KingModule::Instance().GetGift(kingID, index);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEKINGUI);
}

void KingGiftBox::RegisterComponent() {
    engine::ComponentRegistry::Register<KingGiftBox>(
        "KingGiftBox", {engine::Field<KingGiftBox>("getButton", &KingGiftBox::getButton)});
}
