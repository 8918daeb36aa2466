/*
 * Keeps clouds drifting by a chain of one-shot timers: Start fills the band and arms the first
 * timer, and NewCloud adds a cloud and arms the next. Both go through Place, which picks the
 * template and starts the movement. With no templates Start returns before arming anything, so the
 * chain never begins.
 */
#include "world/CloudManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/ObjTools.h"
#include "world/Cloud.h"

void CloudManager::Start() {
    if (clouds.empty()) {
        engine::Log::Error("CloudManager: " + gameObject().Name() +
                           " has no cloud templates; no clouds drift");
        return;
    }
    for (int i = 0; i < count_Start; ++i) {
        const float x = engine::Random::Range(x_Min, x_Max);
        const float y = engine::Random::Range(y_Min, y_Max);
        // In the default band of -10 to 10, x = 4 lies 14 from the left edge and 6 from the right,
        // so the target is -10; a tie goes to the right edge.
        const float target = x - x_Min > x_Max - x ? x_Min : x_Max;
        Place(x, y, target, engine::Random::Range(kStartTimeFactor * time_Min, time_Max), true);
    }
    ScheduleNext();
}

void CloudManager::ScheduleNext() {
    Invoke([this] { NewCloud(); }, engine::Random::Range(interval_Min, interval_Max));
}

void CloudManager::NewCloud() {
    const bool fromRight = engine::Random::Value01() < 0.5f;
    const float x = fromRight ? x_Max : x_Min;
    const float target = fromRight ? x_Min : x_Max;
    Place(x, engine::Random::Range(y_Min, y_Max), target, engine::Random::Range(time_Min, time_Max), false);
    ScheduleNext();
}

void CloudManager::Place(float x, float y, float targetX, float seconds, bool isStart) {
    const std::string& path =
        clouds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clouds.size())))];
    engine::Ref<engine::GameObject> made = KoroFramework::ObjTools::CreatePrefab(&gameObject(), path);
    // A failed creation costs just this cloud, as NewCloud schedules the next one regardless.
    if (!made) return;
    made->transform().SetPosition({x, y, 0});
    if (Cloud* cloud = made->GetComponent<Cloud>()) {
        cloud->targetX = targetX;
        cloud->isStart = isStart;
    } else {
        // Without a Cloud the object still drifts, but it lacks the per-frame test that removes it
        // at its edge.
        engine::Log::Error("CloudManager: the template " + path + " has no Cloud component");
    }
    // Start and end share the same y, so the path is level, and linear easing keeps the speed
    // constant.
    engine::Tween::Move(*made, {targetX, y, 0}, seconds).SetEase(engine::Ease::Linear);
}

void CloudManager::RegisterComponent() {
    using C = CloudManager;
    engine::ComponentRegistry::Register<C>(
        "CloudManager",
        {engine::Field<C>("clouds", &C::clouds), engine::Field<C>("x_Min", &C::x_Min),
         engine::Field<C>("x_Max", &C::x_Max), engine::Field<C>("y_Min", &C::y_Min),
         engine::Field<C>("y_Max", &C::y_Max), engine::Field<C>("time_Min", &C::time_Min),
         engine::Field<C>("time_Max", &C::time_Max), engine::Field<C>("interval_Min", &C::interval_Min),
         engine::Field<C>("interval_Max", &C::interval_Max),
         engine::Field<C>("count_Start", &C::count_Start)});
}
