#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeEnum.h"

// One zoo animal walking about, in the open area or inside an enclosure: it rests 5 to 10 ticks
// (standing or playing), then walks to a random point of its box at 5 seconds per unit of
// distance, facing the way it goes, and rests again once it has arrived. It goes when
// REMOVEANIMAL names its animal.
class Animal : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::Animator> animator;

    int animalID = 0;
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    bool isRun = false;
    int idleTime = 0;
    int time = 0;
    engine::Vec2 targetPos{};

    static constexpr const char* kTemplate = "Prefabs/role/Animal";
    static constexpr double kSecondsPerUnit = 5;

    // Binds the object to the animal and its box and starts it resting.
    void SetAnimalID(int id, float maxX, float minX, float maxY, float minY);
    void SetIdle();
    void SetRun();
    void ChangeAnimation_Idle();
    void ChangeAnimation_Run();
    void ChangeAnimation_Play();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(bool on);
    void Run(NoticeEnum id, engine::Args& args);
    void RemoveAnimal(NoticeEnum id, engine::Args& args);
    void PlayState(bool run, bool play);
};
