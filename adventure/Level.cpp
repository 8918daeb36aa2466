/*
 * Turns an area and a button position into one running level number, then compares it with the
 * player's current level to pick the picture the button shows.
 */
#include "adventure/Level.h"

#include "engine/ComponentRegistry.h"
#include "state/AdventureModule.h"
#include "state/PlayerText.h"

int Level::LevelOf(int i, int area) {
    // The two formulas join without a gap: area 4, button 8 gives 8 + 32 - 8 = 32, and area 5,
    // button 1 gives 1 + 60 - 28 = 33.
    return area <= 4 ? i + 8 * area - 8 : i + 12 * area - 28;
}

void Level::SetLevel(int i, int area) {
    level = LevelOf(i, area);
    if (box) box->SetActive(level % 4 == 0);
    if (flag) flag->SetActive(false);
    if (levelText)
        levelText->SetText(KoroGame::playertext::Format("Level", KoroGame::playertext::Tr("章节"), level));
    for (auto& state : states)
        if (state) state->SetActive(false);
    const int now = KoroGame::AdventureModule::Instance().FindAdventureLevel1();
    const int shown = level < now ? cleared : level > now ? locked : current;
    if (shown < static_cast<int>(states.size()) && states[shown]) states[shown]->SetActive(true);
}

void Level::RegisterComponent() {
    using engine::Field;
    using T = Level;
    engine::ComponentRegistry::Register<T>(
        "Level", {Field<T>("levelText", &T::levelText), Field<T>("states", &T::states),
                  Field<T>("box", &T::box), Field<T>("flag", &T::flag)});
}
