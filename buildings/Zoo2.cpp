/*
 * Fills the zoo's open area with one wandering animal per free animal and adds more as
 * ADDANIMALTOZOO2 arrives. Init works out the box and then broadcasts that same notice for each
 * free animal, so both ways of adding run through AddAnimalToZoo2. The handler must therefore be
 * registered by OnEnable before Init runs.
 */
#include "buildings/Zoo2.h"

#include "buildings/Animal.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/MapPigs.h"
#include "state/AnimalModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void Zoo2::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::ADDANIMALTOZOO2, NoticeCall(this, &Zoo2::AddAnimalToZoo2));
}

void Zoo2::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::ADDANIMALTOZOO2, NoticeCall(this, &Zoo2::AddAnimalToZoo2));
}

void Zoo2::Init() {
    // The box has to be set before the broadcasts below, which place animals in it. A centre at
    // (3, 4) gives x from 2 to 4 and y from 3 to 6.
    const engine::Vec3 c = MapPigs::PositionOf(posCenter);
    maxX = c.x + xToCenter;
    minX = c.x - xToCenter;
    maxY = c.y + 2 * yToCenter;
    minY = c.y - yToCenter;
    KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Template>(Animal::kTemplate);
    // Set up again, the area replaces its animals instead of adding a second herd.
    for (const auto& a : animals_)
        if (a) engine::GameObject::Destroy(&a->gameObject());
    animals_.clear();
    for (int id : KoroGame::AnimalModule::Instance().FindAllFreeAnimals())
        NoticeTool::Broadcast(NoticeEnum::ADDANIMALTOZOO2, engine::Args{engine::Box(id)});
}

void Zoo2::AddAnimalToZoo2(NoticeEnum, engine::Args& args) {
    if (args.empty()) return;
    const engine::Vec3 at{engine::Random::Range(minX, maxX), engine::Random::Range(minY, maxY), 0};
    engine::Ref<engine::GameObject> o = engine::Templates::Instantiate(Animal::kTemplate, at);
    Animal* animal = o ? o->GetComponent<Animal>() : nullptr;
    if (!animal) {
        engine::Log::Error("动物模板没有Animal");
        // The object already stands in the scene, so it is removed when it cannot serve as an
        // animal.
        if (o) engine::GameObject::Destroy(o.Get());
        return;
    }
    animal->SetAnimalID(engine::Arg<int>(args, 0), maxX, minX, maxY, minY);
    animals_.emplace_back(animal);
}

void Zoo2::RegisterComponent() {
    engine::ComponentRegistry::Register<Zoo2>("Zoo2", {engine::Field<Zoo2>("posCenter", &Zoo2::posCenter)});
}
