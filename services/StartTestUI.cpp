/*
 * Turns five buttons into two kinds of broadcast, both behind the same tests: no choice made yet,
 * and developer inputs on. The first accepted choice raises a flag, sends its two booleans and
 * hides the window.
 */
#include "services/StartTestUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"

namespace {

// Asked at each press, not once in Init, so a change of the setting counts while the window is
// open.
bool DeveloperInputs() {
    return GameSettings::Current().GetBool("developer_inputs");
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (button) button->onClick.AddListener(std::move(fn));
}

}  // namespace

void StartTestUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    Bind(op, [this] { Choose(true, false); });
    Bind(tu, [this] { Choose(false, true); });
    Bind(optu, [this] { Choose(true, true); });
    Bind(game, [this] { Choose(false, false); });
    Bind(clear, [this] { Clear(); });
}

void StartTestUI::Choose(bool opening, bool tutorial) {
    if (haveChosen || !DeveloperInputs()) return;
    // Raised before the broadcast, so a listener that leads back here cannot choose a second time.
    haveChosen = true;
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::GAMESTART_GM,
                                         engine::Args{engine::Box(opening), engine::Box(tutorial)});
    HideFrame(frameEnum);
}

void StartTestUI::Clear() {
    if (haveChosen || !DeveloperInputs()) return;
    // The flag stays down, so the wipe can be asked for again and a choice can still follow.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CLEARALLDATA, engine::Args{engine::Box(false)});
}

void StartTestUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<StartTestUI>(
        "StartTestUI",
        {Field<StartTestUI>("op", &StartTestUI::op), Field<StartTestUI>("tu", &StartTestUI::tu),
         Field<StartTestUI>("optu", &StartTestUI::optu), Field<StartTestUI>("game", &StartTestUI::game),
         Field<StartTestUI>("clear", &StartTestUI::clear)});
}
