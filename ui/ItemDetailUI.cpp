/*
 * Shows one item by its id: Init reads the id from the opening arguments and fills the widgets,
 * and the close button, wired in OnEnable, leads to Close. Each widget is tested before use, so a
 * template may leave some out.
 */
#include "ui/ItemDetailUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;

void ItemDetailUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 0 is the window's own id, so the item id sits at position 1.
    itemID = engine::Arg<int>(args, 1);
    if (nameText) nameText->SetText(MyTool::GetItemName(itemID));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(itemID));
    if (itemPic) {
        // The picture may be null; an empty path is then set instead of reading through the null
        // pointer.
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(itemID);
        itemPic->SetSprite(picture ? picture->path : std::string());
    }
}

void ItemDetailUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void ItemDetailUI::OnEnable() {
    if (!closeButton) return;
    closeButton->onClick.AddListener([this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        Close();
    });
}

void ItemDetailUI::Close() {
    KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
    HideFrame(frameEnum);
}

void ItemDetailUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<ItemDetailUI>(
        "ItemDetailUI", {Field<ItemDetailUI>("itemPic", &ItemDetailUI::itemPic),
                         Field<ItemDetailUI>("nameText", &ItemDetailUI::nameText),
                         Field<ItemDetailUI>("messageText", &ItemDetailUI::messageText),
                         Field<ItemDetailUI>("closeButton", &ItemDetailUI::closeButton)});
}
