#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

// A bird spawner on a map. Its area comes from the child objects "xMin", "xMax" (their x) and
// "yMin", "yMax" (their y). 2 s after it starts, and every `intervalTime` seconds after that, it
// rolls `probability` percent; on success a bird appears:
// - water type: a water bird at a random height of the area, just inside its right edge, or
//   mirrored at its left edge (50 % each, x shifted by up to 1 unit either way); it rises from
//   the water and goes when its animation ends (WaterBird);
// - normal type: a bird flies straight across the area, up, down, left or right (each a quarter
//   of the time), at constant speed, taking 0.8 to 1.2 x the distance x `timeUnit` seconds; it
//   is handed the area and leaves once it reaches the bounds (Bird).
// A spawner without one of the four area children or one of its templates logs which and
// spawns nothing.
class BirdFly2 : public engine::Component {
  public:
    enum class ManagerType : int { normal = 0, water = 1 };
    enum class FlyType : int { up = 0, down = 1, left = 2, right = 3 };

    // Template fields.
    int intervalTime = 10;
    int probability = 50;
    float timeUnit = 1;
    ManagerType managerType = ManagerType::normal;

    static constexpr const char* kBirdUp = "Prefabs/Element/birdfly_up";
    static constexpr const char* kBirdDown = "Prefabs/Element/birdfly_down";
    static constexpr const char* kBirdSide = "Prefabs/Element/birdfly_side";
    static constexpr const char* kBirdWater = "Prefabs/Element/birdwater_side";
    static constexpr double kFirstSpawn = 2;

    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    // One spawn try (the step the timer calls).
    void Spawn();
    // Whether the area and the templates were found when the spawner started.
    bool Ready() const { return ready_; }

    static void RegisterComponent();

  protected:
    void Start() override;

  private:
    bool ReadArea();
    engine::GameObject* Make(const char* path, engine::Vec3 at);
    void SpawnWater();
    void SpawnFlying();
    bool ready_ = false;
};
