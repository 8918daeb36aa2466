/*
 * Offers the ways to log in that fit the build and turns one login notice into the start of the
 * game. Init decides which blocks are visible; OnEnable binds the buttons and the LOGINSUCCESS
 * listener, which OnDisable takes away again. The login buttons bound here only broadcast
 * LOGINSUCCESS with a user id, and LoginSuccess does the rest in a fixed order.
 */
#include "services/StartUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "framework/GameSettings.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/RootModule_Extern.h"
#include "services/GameAdModule.h"
#include "services/KoroExtern.h"
#include "services/VersionManager.h"
#include "state/GameAnalyticsModule.h"
#include "tables/FrameData.h"
#include "tables/RootModule.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

bool DeveloperInputs() {
    return GameSettings::Current().GetBool("developer_inputs");
}

}  // namespace

void StartUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    const Version flavour = VersionManager::Current();
    // Each block is set both ways, whatever the template left; a flavour other than these two
    // hides both.
    if (taptap) taptap->SetActive(flavour == Version::taptap);
    if (overSeas) overSeas->SetActive(flavour == Version::overseas);
    // The test account is a developer input: its button is there only while they are on.
    if (testButton) testButton->gameObject().SetActive(DeveloperInputs());
}

void StartUI::OnEnable() {
    if (ageTipsButton) {
        // OnEnable can run again on the same window, so old listeners go first; otherwise one
        // press would act several times.
        ageTipsButton->onClick.RemoveAllListeners();
        ageTipsButton->onClick.AddListener([] { KoroFrame::ShowFrame(FrameEnum::UI_AgeTips); });
    }
    if (testButton) {
        testButton->onClick.RemoveAllListeners();
        testButton->onClick.AddListener([] {
            // The button's visibility is decided in Init, so the press asks again in case the
            // setting has changed since.
            if (!DeveloperInputs()) {
                engine::Log::Warning("StartUI: the test account needs developer inputs");
                return;
            }
            NoticeTool::Broadcast(
                NoticeEnum::LOGINSUCCESS,
                engine::Args{engine::Box(GameSettings::Current().GetString("test_account_id"))});
        });
    }
    if (overSeasButton) {
        overSeasButton->onClick.RemoveAllListeners();
        overSeasButton->onClick.AddListener([] {
            // No answer is awaited here: the press itself logs in, with the id the device bridge
            // gives.
            NoticeTool::Broadcast(NoticeEnum::LOGINSUCCESS,
                                  engine::Args{engine::Box(KoroExtern::DeviceBundleID())});
        });
    }
    NoticeTool::RegisterNotice(NoticeEnum::LOGINSUCCESS, NoticeCall(this, &StartUI::LoginSuccess));
}

void StartUI::OnDisable() {
    // Names the same object and method as the registration in OnEnable, so the two must be changed
    // together.
    NoticeTool::UnRegisterNotice(NoticeEnum::LOGINSUCCESS, NoticeCall(this, &StartUI::LoginSuccess));
}

void StartUI::Update() {
    // The key is tested first, so the setting is looked up only on a frame with a press.
    if (!engine::Input::Current().GetKeyDown(engine::Key::D) || !DeveloperInputs()) return;
    engine::Log::Info("StartUI: developer key D, every saved entry is deleted");
    KoroFramework::DataTools::WipeAll();
}

void StartUI::LoginSuccess(NoticeEnum, engine::Args& args) {
    engine::Log::Info("LoginSucess");
    const std::string id = engine::Arg<std::string>(args, 0);
    engine::Log::Info("登陆成功！用户ID:" + id);
    // The id is handed out before the first broadcast, so a listener that asks AccountModule for
    // the user already gets this one.
    GameAnalyticsModule::Instance().SetUser(id);
    KoroGame::AccountModule::Instance().SetUserID(id);
    GameAdModule::Instance().SetUserID(id);
    NoticeTool::Broadcast(NoticeEnum::LOGICMODULELOADSTRUCT);
    NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, engine::Args{engine::Box(1)});
    // Sent before InitModules is called, so a listener must not count on what that call does.
    NoticeTool::Broadcast(NoticeEnum::GAMESTART);
    KoroGame::RootModule_Extern::InitModules(KoroFramework::RootModule::Instance());
    HideFrame(FrameEnum::UI_Start);
}

void StartUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<StartUI>(
        "StartUI",
        {Field<StartUI>("taptap", &StartUI::taptap), Field<StartUI>("overSeas", &StartUI::overSeas),
         Field<StartUI>("overSeasButton", &StartUI::overSeasButton),
         Field<StartUI>("testButton", &StartUI::testButton),
         Field<StartUI>("ageTipsButton", &StartUI::ageTipsButton)});
}
