/*
 * Picks one tip out of a list by the player's home level and lets a button dismiss the window.
 * Init hides the whole list first and then shows a single entry, so a tip left active in the
 * template cannot remain beside the chosen one. OnEnable wires the button separately from that
 * choice.
 */
#include "ui/LocationTipsUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"

void LocationTipsUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    for (auto& tip : levelTips)
        if (tip) tip->SetActive(false);
    const int level = MyTool::GetHomeLevel();
    // Level 2 gives index 0 and level 4 gives index 2; level 1 gives -1, which must be rejected
    // before the cast to an unsigned index.
    const int index = level - kFirstLevel;
    if (index < 0 || index >= static_cast<int>(levelTips.size())) {
        engine::Log::Error("LocationTipsUI: no tip for home level " + std::to_string(level));
        return;
    }
    if (levelTips[static_cast<std::size_t>(index)])
        levelTips[static_cast<std::size_t>(index)]->SetActive(true);
}

void LocationTipsUI::OnEnable() {
    PanelButtons::Rebind(comfirmButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
}

void LocationTipsUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<LocationTipsUI>(
        "LocationTipsUI", {Field<LocationTipsUI>("levelTips", &LocationTipsUI::levelTips),
                           Field<LocationTipsUI>("comfirmButton", &LocationTipsUI::comfirmButton)});
}
