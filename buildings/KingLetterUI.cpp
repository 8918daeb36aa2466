/*
 * Shows a king's letter and hands over what came with it, in two steps: GetButton takes the letter
 * through KingModule and swaps the buttons, and ConfirmButton closes the window. Init picks the
 * text and the gift by the goodwill the king has before the letter is taken.
 */
#include "buildings/KingLetterUI.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/KingModule.h"
#include "tables/KingData.h"

void KingLetterUI::OnEnable() {
    MapButtons::Bind(getButton, [this] { GetButton(); });
    MapButtons::Bind(comfirmButton, [this] { ConfirmButton(); });
}

void KingLetterUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Puts back the button swap that GetButton made, for a window opened again.
    if (comfirmButton) comfirmButton->gameObject().SetActive(false);
    if (getButton) getButton->gameObject().SetActive(true);
    kingID = engine::Arg<int>(args, 1);
    slotID = engine::Arg<int>(args, 2);
    ShopHooks::SetText(kingNameText, MyTool::GetItemName(kingID));
    ShopHooks::SetItemPicture(kingIcon, kingID);
    goodWill = KoroGame::KingModule::Instance().GetKingGoodwill(kingID);
    std::string letter;
    int giftBack = 0;
    if (auto row = KingData::GetData(kingID)) {
        const auto g = static_cast<std::size_t>(goodWill);
        if (goodWill >= 0 && g < row->LetterMessage.size()) letter = ShopHooks::Tr(row->LetterMessage[g]);
        // GiftID is read at every second entry: goodwill 3 takes LetterMessage[3] and GiftID[6]. A
        // goodwill beyond either list leaves that part empty.
        if (goodWill >= 0 && 2 * g < row->GiftID.size()) giftBack = row->GiftID[2 * g].Value();
    }
    ShopHooks::SetText(kingLetterText, letter);
    // 0 means no gift was found, and the picture is hidden.
    if (giftBackIcon) giftBackIcon->gameObject().SetActive(giftBack != 0);
    ShopHooks::SetItemPicture(giftBackIcon, giftBack);
}

void KingLetterUI::GetButton() {
    // Grants the return gifts, records the step, raises the goodwill, ends the timer and frees
    // the pig; refused (and nothing granted) when no gift has arrived in the slot.
    if (!KoroGame::KingModule::Instance().TakeLetter(kingID, slotID)) return;
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEKINGUI);
    if (comfirmButton) comfirmButton->gameObject().SetActive(true);
    if (getButton) getButton->gameObject().SetActive(false);
}

void KingLetterUI::ConfirmButton() {
    MapButtons::PlaySound(5);
    // Asks KingModule again because TakeLetter has raised the value since Init: a window opened at
    // goodwill 5 finds 6 here and shows the message.
    if (KoroGame::KingModule::Instance().GetKingGoodwill(kingID) >= kNewVisitorsGoodwill)
        ShopHooks::Message("解锁新游客");
    HideFrame(frameEnum);
}

void KingLetterUI::RegisterComponent() {
    using engine::Field;
    using T = KingLetterUI;
    engine::ComponentRegistry::Register<T>(
        "KingLetterUI",
        {Field<T>("kingIcon", &T::kingIcon), Field<T>("kingNameText", &T::kingNameText),
         Field<T>("kingLetterText", &T::kingLetterText), Field<T>("giftBackIcon", &T::giftBackIcon),
         Field<T>("getButton", &T::getButton), Field<T>("comfirmButton", &T::comfirmButton)});
}
