/*
 * Alternates an animal between resting and walking, driven by RUN notices. SetAnimalID stores the
 * box, enters SetIdle and subscribes; from then on Run counts time down, starts SetRun when the
 * rest is over and returns to SetIdle on arrival. A tween does the moving, so Run merely compares
 * the position with targetPos.
 */
#include "buildings/Animal.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/CacheModule.h"
#include "lands/PlotParts.h"
#include "tables/AnimalData.h"

void Animal::SetAnimalID(int id, float maxX_, float minX_, float maxY_, float minY_) {
    animalID = id;
    auto row = AnimalData::GetData(id);
    if (animator && row) {
        auto controller = KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Controller>(
            row->Animator);
        if (controller && controller->controller) animator->SetController(controller->controller);
    }
    maxX = maxX_;
    minX = minX_;
    maxY = maxY_;
    minY = minY_;
    SetIdle();
    Listen(true);
}

void Animal::OnEnable() {
    // Until SetAnimalID has given it an id, an enabled object stays unsubscribed, so no tick can
    // move it inside a zero-sized box.
    if (animalID != 0) Listen(true);
}

void Animal::OnDisable() {
    Listen(false);
}

void Animal::Listen(bool on) {
    PlotParts::Listen<Animal>(
        this, on, {{NoticeEnum::RUN, &Animal::Run}, {NoticeEnum::REMOVEANIMAL, &Animal::RemoveAnimal}});
}

void Animal::SetIdle() {
    isRun = false;
    if (engine::Random::Range(0, 2) == 1)
        ChangeAnimation_Play();
    else
        ChangeAnimation_Idle();
    idleTime = time = engine::Random::Range(5, 11);
}

void Animal::SetRun() {
    isRun = true;
    ChangeAnimation_Run();
    targetPos = {engine::Random::Range(minX, maxX), engine::Random::Range(minY, maxY)};
    engine::Transform& t = gameObject().transform();
    const engine::Vec3 at = t.Position();
    t.SetTurned(targetPos.x > at.x);
    const float dx = targetPos.x - at.x, dy = targetPos.y - at.y;
    // An earlier tween would pull against the new one, so it is killed first. A target 3 across
    // and 4 up is 5 units away and takes 25 seconds.
    engine::Tween::KillAll(gameObject());
    engine::Tween::Move(gameObject(), {targetPos.x, targetPos.y, 0},
                        kSecondsPerUnit * std::sqrt(dx * dx + dy * dy));
}

void Animal::Run(NoticeEnum, engine::Args&) {
    // The count goes on below zero during a walk; isRun holds back the next walk until SetIdle
    // sets a fresh time.
    --time;
    if (isRun) {
        const engine::Vec3 at = gameObject().transform().Position();
        const float dx = targetPos.x - at.x, dy = targetPos.y - at.y;
        if (std::sqrt(dx * dx + dy * dy) < 0.02f) SetIdle();
    }
    if (time <= 0 && !isRun) SetRun();
}

void Animal::RemoveAnimal(NoticeEnum, engine::Args& args) {
    if (!args.empty() && engine::Arg<int>(args, 0) == animalID) engine::GameObject::Destroy(&gameObject());
}

void Animal::ChangeAnimation_Idle() {
    PlayState(false, false);
}

void Animal::ChangeAnimation_Run() {
    PlayState(true, false);
}

void Animal::ChangeAnimation_Play() {
    PlayState(false, true);
}

void Animal::PlayState(bool run, bool play) {
    auto row = AnimalData::GetData(animalID);
    if (!animator || !row) return;
    const std::string& state = run ? row->Animaton_Run : play ? row->Animaton_Play : row->Animaton_Idle;
    // A state already playing is left alone, so resting twice in the same way does not restart it.
    if (animator->CurrentStateName() != state) animator->Play(state);
}

void Animal::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Animal>("Animal", {Field<Animal>("animator", &Animal::animator)});
}
