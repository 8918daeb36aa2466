/*
 * Shows all achievements as rows under a progress text and slider, rebuilt as a whole by SetUp.
 * SetUp runs once from Init and again for each UPDATEACHIEVEMENTUI notice, which a row broadcasts
 * after a claim. The first child of content is kept and refilled, while later children are
 * destroyed and instantiated anew. The notice is heard only between OnEnable and OnDisable.
 */
#include "ui/AchievementUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "engine/Templates.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/AchievementModule.h"
#include "state/LanguageModule.h"
#include "tables/AchievementData.h"
#include "ui/AchievementBox.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::AchievementModule;

void AchievementUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    SetUp();
}

void AchievementUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEACHIEVEMENTUI,
                               NoticeCall(this, &AchievementUI::UpdateAchievementUI));
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
    PanelButtons::Rebind(playTimeButton, [] {
        KoroFramework::PlaySound(KoroFramework::Sound::tap);
        ShowFrame(FrameData::FrameEnum::UI_PlayerData);
    });
}

void AchievementUI::OnDisable() {
    // The NoticeCall built here names the same object and method as the one in OnEnable, which is
    // how the registration is matched.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEACHIEVEMENTUI,
                                 NoticeCall(this, &AchievementUI::UpdateAchievementUI));
}

void AchievementUI::SetUp() {
    AchievementModule& achievements = AchievementModule::Instance();
    // This has to come before the counts and the id list are read, since it can change the states
    // they are drawn from.
    achievements.CheckAchievement();
    // The copies go at the end of the frame: a claim button pressed in one of them is still
    // running its listener.
    if (content)
        for (int i = content->ChildCount() - 1; i >= 1; --i)
            engine::GameObject::Destroy(content->Child(i));
    const int rewarded = achievements.GetCompletedAchievementCountNow();
    const int total = static_cast<int>(AchievementData::GetKeys().size());
    if (achievementCompleteProgressText)
        achievementCompleteProgressText->SetText(engine::NumberText::Format(
            KoroGame::LanguageModule::Instance().GetLanguage("成就进度"), rewarded, total));
    // With 3 of 12 rewarded the slider stands at 0.25; an empty table gives 0 instead of a
    // division by zero.
    if (slider) slider->SetValue(total > 0 ? static_cast<float>(rewarded) / static_cast<float>(total) : 0.0f);
    const std::vector<int> ids = achievements.GetAllAchievement();
    // Without any achievement the row template has nothing to show.
    if (achievementBox) achievementBox->SetActive(!ids.empty());
    if (ids.empty()) return;
    // A null row, or one without an AchievementBox, is passed over.
    auto set = [](engine::GameObject* row, int id) {
        if (auto* box = row ? row->GetComponent<AchievementBox>() : nullptr) box->Set(id);
    };
    set(achievementBox.Get(), ids[0]);
    // Starts at 1 because ids[0] already sits in the kept row; five ids therefore need four
    // copies.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        engine::Ref<engine::GameObject> row =
            engine::Templates::Instantiate(achievementBoxTemplate, content.Get());
        if (!row) return;  // the missing template is logged
        row->transform().SetLocalScale({1, 1, 1});
        set(row.Get(), ids[i]);
    }
}

std::vector<engine::GameObject*> AchievementUI::Rows() const {
    std::vector<engine::GameObject*> rows;
    if (!content) return rows;
    for (int i = 0; i < content->ChildCount(); ++i) {
        engine::GameObject* child = content->Child(i);
        // Destroyed copies stay among the children until the frame ends, so right after a rebuild
        // content holds old and new rows together. The check keeps the old ones out.
        if (!child->IsDestroying() && child->GetComponent<AchievementBox>()) rows.push_back(child);
    }
    return rows;
}

void AchievementUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<AchievementUI>(
        "AchievementUI",
        {Field<AchievementUI>("achievementBox", &AchievementUI::achievementBox),
         Field<AchievementUI>("achievementBoxTemplate", &AchievementUI::achievementBoxTemplate),
         Field<AchievementUI>("content", &AchievementUI::content),
         Field<AchievementUI>("achievementCompleteProgressText",
                              &AchievementUI::achievementCompleteProgressText),
         Field<AchievementUI>("slider", &AchievementUI::slider),
         Field<AchievementUI>("playTimeButton", &AchievementUI::playTimeButton),
         Field<AchievementUI>("closeButton", &AchievementUI::closeButton)});
}
