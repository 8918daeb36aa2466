/*
 * Animates an exploring pig by chance. OnEnable scatters it and looks up the popup template,
 * SetAdventureID subscribes it to the tick, and each Tick draws a number that leads to Bob, Find
 * or nothing. OnDisable ends the subscription, so a pig shown again needs SetAdventureID once more
 * to move.
 */
#include "adventure/ExplorePig.h"

#include "adventure/ExploreResourcesLog.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

constexpr float kPopupRise = 25;
// Shorter than the one-second tick, so a bob has ended before the next one can begin.
constexpr double kBobSeconds = 0.8;

}  // namespace

void ExplorePig::OnEnable() {
    resourceLog = engine::Templates::Exists(kResourceLog);
    if (!resourceLog) engine::Log::Error(std::string("ExplorePig: 未发现Prefab ") + kResourceLog);
    engine::Transform& t = gameObject().transform();
    const engine::Vec3 at = t.LocalPosition();
    // Taken before the random offset is added, so Bob compares with the undisturbed height.
    startY = at.y;
    t.SetLocalPosition({at.x + engine::Random::Range(-rX, rX), at.y + engine::Random::Range(-rY, rY), at.z});
}

void ExplorePig::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &ExplorePig::Tick));
}

void ExplorePig::SetAdventureID(int id) {
    adventureID = id;
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &ExplorePig::Tick));
}

void ExplorePig::Tick(NoticeEnum, engine::Args&) {
    // Less than one second left counts as over, and the pig then keeps still.
    if (KoroGame::TimerModule::Instance().GetNextTime(KoroGame::AdventureModule::adventureSlotID) < 1) return;
    rNum = engine::Random::Range(0, 5);
    if (rNum >= 3)
        Bob();
    else if (rNum <= 1)
        Find();
}

void ExplorePig::Bob() {
    const float r = engine::Random::Range(0.0f, rY);
    engine::Transform& t = gameObject().transform();
    engine::Vec3 to = t.Position();
    // Below startY it goes up, otherwise down, which keeps it near its row: at local y 90 with a
    // startY of 100, a draw of 30 lifts it by 30.
    to.y += t.LocalPosition().y < startY ? r : -r;
    engine::Tween::Move(gameObject(), to, kBobSeconds);
}

void ExplorePig::Find() {
    rNum = engine::Random::Range(1, 5);
    itemID = FoundItem(rNum);
    if (!resourceLog) return;
    engine::Vec3 at = gameObject().transform().Position();
    at.y += kPopupRise;
    engine::Ref<engine::GameObject> popup =
        engine::Templates::Instantiate(kResourceLog, at, gameObject().Parent());
    if (!popup) return;
    if (auto* log = popup->GetComponent<ExploreResourcesLog>()) log->Init(itemID);
}

void ExplorePig::RegisterComponent() {
    using engine::Field;
    using T = ExplorePig;
    engine::ComponentRegistry::Register<T>("ExplorePig", {Field<T>("anim", &T::anim)});
}
