/*
 * Shows a found item for a moment and removes itself. OnEnable sets the size, then Init must be
 * called once with the item id to set the picture, start the rise and schedule the removal.
 */
#include "adventure/ExploreResourcesLog.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/CacheModule.h"
#include "tables/ItemsData.h"

void ExploreResourcesLog::OnEnable() {
    gameObject().transform().SetLocalScale({3, 3, 0});
}

void ExploreResourcesLog::Init(int id) {
    auto row = ItemsData::GetData(id);  // a missing row is logged by the table
    if (resourcePic && row) {
        auto sprite = KoroFramework::CacheModule::Instance().LoadSprite(row->Picture);
        // A sprite that cannot be loaded gives an empty path; without a table row the picture
        // stays as the template has it.
        resourcePic->SetSprite(sprite ? sprite->path : std::string());
    }
    engine::Vec3 to = gameObject().transform().Position();
    to.y += 25;
    engine::Tween::Move(gameObject(), to, 0.7);
    // Runs even when no picture was set, so a popup cannot be left behind. The rise ends 0.3 s
    // earlier.
    engine::GameObject::Destroy(&gameObject(), 1.0);
}

engine::Routine ExploreResourcesLog::MoveText() {
    engine::Tween::Scale(gameObject(), {0.15f, 0.15f, 0}, 0.35);
    co_await engine::WaitSeconds{0.35};
    engine::Tween::Scale(gameObject(), {0.1f, 0.1f, 0}, 0.35);
}

void ExploreResourcesLog::RegisterComponent() {
    using engine::Field;
    using T = ExploreResourcesLog;
    engine::ComponentRegistry::Register<T>("ExploreResourcesLog", {Field<T>("resourcePic", &T::resourcePic)});
}
