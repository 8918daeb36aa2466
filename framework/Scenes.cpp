/*
 * Ties two template field names to the object references that they fill.
 */
#include "framework/Scenes.h"

#include "engine/ComponentRegistry.h"

void Scenes::RegisterComponent() {
    engine::ComponentRegistry::Register<Scenes>(
        "Scenes", {engine::Field<Scenes>("top", &Scenes::top), engine::Field<Scenes>("down", &Scenes::down)});
}
