/*
 * Start reads the area and checks the templates, and sets the repeating timer only if both
 * succeeded. From then on each tick runs Spawn, which rolls the chance and hands over to the water
 * or the flying variant; both create their bird through Make. A flying bird gets a tween for its
 * path and the area for its own removal, after which the spawner keeps no reference to it.
 */
#include "world/BirdFly2.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/ObjTools.h"
#include "state/MyTool.h"
#include "world/Bird.h"

namespace {
constexpr float kSpeedSpread = 0.2f;
constexpr float kWaterShift = 1;
}  // namespace

void BirdFly2::Start() {
    ready_ = ReadArea();
    if (!ready_) return;
    InvokeRepeating([this] { Spawn(); }, kFirstSpawn, intervalTime);
}

bool BirdFly2::ReadArea() {
    bool ok = true;
    // Logs a missing child and clears `ok` instead of stopping, so one start reports all the
    // missing children and templates together.
    auto read = [&](const char* name, float& out, bool x) {
        const engine::GameObject* child = KoroFramework::ObjTools::FindChild(&gameObject(), name);
        if (!child) {
            engine::Log::Error("BirdFly2: " + gameObject().Name() + " has no \"" + name +
                               "\"; no birds spawn");
            ok = false;
            return;
        }
        const engine::Vec3 p = child->transform().Position();
        out = x ? p.x : p.y;
    };
    read("xMin", xMin, true);
    read("xMax", xMax, true);
    read("yMin", yMin, false);
    read("yMax", yMax, false);
    for (const char* path : {kBirdUp, kBirdDown, kBirdSide, kBirdWater}) {
        if (engine::Templates::Exists(path)) continue;
        engine::Log::Error(std::string("BirdFly2: ") + gameObject().Name() + ": the bird template " + path +
                           " is missing; no birds spawn");
        ok = false;
    }
    return ok;
}

engine::GameObject* BirdFly2::Make(const char* path, engine::Vec3 at) {
    engine::Ref<engine::GameObject> bird = KoroFramework::ObjTools::CreatePrefab(&gameObject(), path);
    // Callers have to expect null here, when the prefab could not be created.
    if (!bird) return nullptr;
    bird->transform().SetPosition(at);
    return bird.Get();
}

void BirdFly2::Spawn() {
    if (!MyTool::RandomSucess_100(probability)) return;
    if (managerType == ManagerType::water)
        SpawnWater();
    else
        SpawnFlying();
}

void BirdFly2::SpawnWater() {
    const float y = engine::Random::Range(yMin, yMax);
    // Moves the bird up to kWaterShift to either side of the edge, so with xMax 10 it appears
    // between 9 and 11.
    const float d = engine::Random::Range(-kWaterShift, kWaterShift);
    if (engine::Random::Value01() < 0.5f) {
        Make(kBirdWater, {xMax + d, y, 0});
        return;
    }
    if (engine::GameObject* bird = Make(kBirdWater, {xMin + d, y, 0})) {
        engine::Vec3 s = bird->transform().LocalScale();
        // Negating the x scale mirrors the bird and keeps its size, whatever scale the template
        // has.
        bird->transform().SetLocalScale({-s.x, s.y, s.z});
    }
}

void BirdFly2::SpawnFlying() {
    // The upper bound 4 has to be exclusive, as FlyType ends at 3.
    const auto fly = static_cast<FlyType>(engine::Random::Range(0, 4));
    // A draw of 0.2 gives 0.8 and a draw of -0.2 gives 1.2; a smaller factor means a shorter,
    // faster flight.
    const float f = 1 - engine::Random::Range(-kSpeedSpread, kSpeedSpread);
    // These are durations, not lengths: a height of 10 with timeUnit 1 and f 0.8 takes 8 seconds.
    const float height = (yMax - yMin) * timeUnit * f;
    const float width = (xMax - xMin) * timeUnit * f;
    // Straight across the area: up and down at a random x, left and right at a random y, from
    // the high edge when flying down or left.
    const bool vertical = fly == FlyType::up || fly == FlyType::down;
    const bool fromHigh = fly == FlyType::down || fly == FlyType::left;
    // The coordinate that stays fixed during the flight; `at` joins it with the moving one in the
    // right order.
    const float across = vertical ? engine::Random::Range(xMin, xMax) : engine::Random::Range(yMin, yMax);
    const float low = vertical ? yMin : xMin;
    const float high = vertical ? yMax : xMax;
    auto at = [&](float along) {
        return vertical ? engine::Vec3{across, along, 0} : engine::Vec3{along, across, 0};
    };
    const engine::Vec3 from = at(fromHigh ? high : low);
    const engine::Vec3 to = at(fromHigh ? low : high);
    const float seconds = vertical ? height : width;
    const char* path = fly == FlyType::up ? kBirdUp : fly == FlyType::down ? kBirdDown : kBirdSide;
    engine::GameObject* bird = Make(path, from);
    if (!bird) return;
    // Left and right share one template, so the flight to the right has to turn it.
    if (fly == FlyType::right) bird->transform().SetTurned(true);
    engine::Tween::Move(*bird, to, seconds).SetEase(engine::Ease::Linear);
    if (Bird* b = bird->GetComponent<Bird>())
        b->SetArea(xMin, xMax, yMin, yMax);
    else
        engine::Log::Error(std::string("BirdFly2: the template ") + path + " has no Bird component");
}

void BirdFly2::RegisterComponent() {
    using C = BirdFly2;
    engine::EnumNames::Register<ManagerType>(
        {{"normal", ManagerType::normal}, {"water", ManagerType::water}});
    engine::ComponentRegistry::Register<C>(
        "BirdFly2",
        {engine::Field<C>("intervalTime", &C::intervalTime), engine::Field<C>("probability", &C::probability),
         engine::Field<C>("timeUnit", &C::timeUnit), engine::Field<C>("managerType", &C::managerType)});
}
