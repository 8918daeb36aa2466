/*
 * Pages through a list of announcements, one record at a time. Init stores the list and calls Show
 * for the first page; from then on each press of the next button calls Show again. indexNow links
 * the calls: it points at the page to come, and once it reaches the list's size Show closes the
 * window instead of filling it.
 */
#include "ui/GeneralUI.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/LanguageModule.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;

const char* GeneralUI::TitleKey(GeneralType type) {
    switch (type) {
        case GeneralType::unlockScene:
            return "解锁场景标题";
        case GeneralType::canBuild:
            return "可建造标题";
        case GeneralType::buildingLevelUp:
            return "升级建筑标题";
        case GeneralType::unlockTechnology:
            return "解锁生活科技标题";
        case GeneralType::unlockWarTechnology:
            return "解锁战斗科技标题";
        case GeneralType::unlockSeedTechnology:
            return "解锁种子科技标题";
        case GeneralType::unlockFryTechnology:
            return "解锁鱼苗科技标题";
        case GeneralType::completeArea:
            return "完成区域标题";
    }
    // Reached by a value outside the cases above; Show takes the empty key as a sign to leave the
    // title alone.
    return "";
}

void GeneralUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    if (generalBox) generalBox->SetActive(false);
    generals = engine::Arg<std::vector<GeneralSeri>>(args, 1);
    // With only two arguments the flag keeps its value, false by default.
    if (args.size() > 2) isHomeLevelUp = engine::Arg<bool>(args, 2);
    Show();
}

void GeneralUI::OnEnable() {
    if (!nextButton) return;
    // Enabling can happen more than once, and a second listener would make one press turn two
    // pages.
    nextButton->onClick.RemoveAllListeners();
    nextButton->onClick.AddListener([this] {
        KoroFramework::PlaySound(KoroFramework::Sound::next);
        Show();
    });
}

void GeneralUI::Show() {
    // With two records, Init shows record 0 and the first press record 1, leaving indexNow at 2;
    // the second press closes. The return is needed because generals[indexNow] would then lie past
    // the end.
    if (indexNow >= static_cast<int>(generals.size())) {
        Close();
        if (isHomeLevelUp) NoticeTool::Broadcast(NoticeEnum::UNLOCKNEWAREA);
        return;
    }
    if (generalBox) {
        // Shown again so that its appearing clip plays for every page.
        generalBox->SetActive(false);
        generalBox->SetActive(true);
    }
    const GeneralSeri& page = generals[static_cast<std::size_t>(indexNow)];
    generalType = page.generalType;
    const std::string key = TitleKey(page.generalType);
    if (titleText && !key.empty()) titleText->SetText(KoroGame::LanguageModule::Instance().GetLanguage(key));
    if (subtitleText) subtitleText->SetText(page.subtitle);
    if (messageText) messageText->SetText(page.message);
    ++indexNow;
}

void GeneralUI::Close() {
    HideFrame(frameEnum);
}

void GeneralUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GeneralUI>(
        "GeneralUI", {Field<GeneralUI>("generalBox", &GeneralUI::generalBox),
                      Field<GeneralUI>("titleText", &GeneralUI::titleText),
                      Field<GeneralUI>("subtitleText", &GeneralUI::subtitleText),
                      Field<GeneralUI>("messageText", &GeneralUI::messageText),
                      Field<GeneralUI>("nextButton", &GeneralUI::nextButton),
                      Field<GeneralUI>("indexNow", &GeneralUI::indexNow)});
}
