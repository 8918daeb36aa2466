/*
 * Fills an icon, a count and a tap action from one item id, each Set replacing what the last one
 * left.
 */
#include "ui/GeneralIcon.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"

void GeneralIcon::Set(int id, int count) {
    itemID = id;
    if (icon) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        icon->SetSprite(picture ? picture->path : std::string());
    }
    if (countText) countText->SetText(std::to_string(count));
    if (button) {
        // Without the clearing, Set(5, 2) followed by Set(7, 1) would ask for the windows of both
        // items on one tap. The listener keeps its own copy of id, so writing itemID alone does
        // not change what a tap opens.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([id] {
            KoroFramework::PlaySound(KoroFramework::Sound::tap);
            KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowItemDetail, id);
        });
    }
}

void GeneralIcon::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GeneralIcon>(
        "GeneralIcon", {Field<GeneralIcon>("icon", &GeneralIcon::icon),
                        Field<GeneralIcon>("countText", &GeneralIcon::countText),
                        Field<GeneralIcon>("button", &GeneralIcon::button)});
}
