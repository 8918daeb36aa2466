/*
 * Turns the category of a finished job into a label and a tap. Set looks up the category's row for
 * the text and binds the button to Tap, which picks the notice to broadcast and, for some
 * categories, the window to open after it. Tap is static and works from the category alone, so the
 * listener holds no pointer to the component.
 */
#include "ui/Remind.h"

#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"

using Category = TimerCheckData::TimerCheckEnum;
using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeTool;

void Remind::Set(Category category) {
    timerCheckEnum = category;
    if (remindText) {
        auto row = TimerCheckData::GetData(category);
        // A category without a table row gets an empty label rather than keeping the previous one.
        remindText->SetText(row ? KoroGame::LanguageModule::Instance().GetLanguage(row->Name)
                                : std::string());
    }
    if (remindButton) {
        // Set can be called again with another category; without this the earlier listener would
        // fire as well and send the player to two places.
        remindButton->onClick.RemoveAllListeners();
        remindButton->onClick.AddListener([category] { Tap(category); });
    }
}

// SMITHY, for example, broadcasts NOTICEHOME and then shows UI_Smithy, while FARM broadcasts
// NOTICEPLANTING and shows no window.
void Remind::Tap(Category category) {
    // The home buildings and the harbour's windows open on their map.
    auto homeThen = [](FrameEnum window) {
        NoticeTool::Broadcast(NoticeEnum::NOTICEHOME);
        KoroGame::KoroFrame::ShowFrame(window);
    };
    auto tradeThen = [](FrameEnum window) {
        NoticeTool::Broadcast(NoticeEnum::NOTICETRADE);
        KoroGame::KoroFrame::ShowFrame(window);
    };
    switch (category) {
        case Category::MINING:
            NoticeTool::Broadcast(NoticeEnum::NOTICEMINING);
            break;
        case Category::LUMBERING:
            NoticeTool::Broadcast(NoticeEnum::NOTICELUMBERING);
            break;
        case Category::FISH:
            NoticeTool::Broadcast(NoticeEnum::NOTICEFISH);
            break;
        case Category::FARM:
            NoticeTool::Broadcast(NoticeEnum::NOTICEPLANTING);
            break;
        case Category::SMITHY:
            homeThen(FrameEnum::UI_Smithy);
            break;
        case Category::SCHOOL:
            homeThen(FrameEnum::UI_School);
            break;
        case Category::RESTAURANT:
            homeThen(FrameEnum::UI_Restaurant);
            break;
        case Category::TECHNOLOGY:
            homeThen(FrameEnum::UI_Technology);
            break;
        case Category::WARTECH:
            homeThen(FrameEnum::UI_WarTechnology);
            break;
        case Category::TRADE:
            tradeThen(FrameEnum::UI_Trade);
            break;
        case Category::KING:
            tradeThen(FrameEnum::UI_King);
            break;
        case Category::EXPEDITION:
            NoticeTool::Broadcast(NoticeEnum::NOTICEADVENTURE);
            break;
        // None and any category not listed above do nothing, so a new category needs its own case
        // before its tap has an effect.
        default:
            break;
    }
}

void Remind::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Remind>("Remind",
                                                {Field<Remind>("remindText", &Remind::remindText),
                                                 Field<Remind>("remindButton", &Remind::remindButton)});
}
