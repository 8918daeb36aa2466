#pragma once
#include <string_view>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/AdReason.h"
#include "tables/PPData.h"

class RolePanel;

// The timed work places of the buildings (school slots, the smithy, trade slots): a place keeps
// no state of its own; its state follows from the timer stored under its key, so a run goes on
// while its panel is closed or the game is not running.
namespace TimedWork {

enum class State { idle, run, complete };

// idle: no timer under the key; run: seconds are left; complete: the timer has run out.
State StateOf(int key);

// Work time with a pig's bonus: round(max(factor, 0.05) x normalTime), the product in single
// precision, halves away from zero. A factor below 0.05 logs "触发最高加成"; `logFormat` (with
// {0} the normal time, {1} the factor, {2} the result) is logged every time.
int FinalTime(int normalTime, float factor, std::string_view logFormat);

// Entry 0 (time) and entry 1 (count) of the pig's work bonuses; 0 for a pig that is not held.
float TimeBonus(int roleID);
float CountBonus(int roleID);

// The first pig working at the place; 0 when none.
int Worker(int place);

// Whether a start may go on: false (and the message dialog with "精力不足" and a coffee button
// for that pig) when the pig has not the stamina of the job.
bool CheckStamina(int roleID, PPData::PPEnum job);

// PLAYSOUND 11, then the coffee page of the bag for the pig.
void GetCoffee(int roleID);

// The speed-up offer of a running place: sound 3, then the ad-or-diamonds dialog with the
// seconds left. A watched ad moves the timer on by DiamondJumpTime; diamonds finish it; an ad
// that reports failure changes nothing. Both are saved at once.
void SpeedUp(int key, AdReason reason);

// Show or hide an object that may be missing.
inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The pig card inside `holder`: the one the template placed there, else a card made from the
// card's template (ui/roles/RolePanel) the first time, scaled to the holder's height. Null
// without a holder.
RolePanel* Card(const engine::Ref<engine::GameObject>& holder);

// Shows or hides the object of a button that may be missing.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown);

// The countdown of a running place: the seconds left as "hh:mm:ss" and the slider at the share
// of the run that is done. Returns the seconds left.
int ShowCountdown(int key, const engine::Ref<engine::Text>& timeText,
                  const engine::Ref<engine::Slider>& slider);

// Whether a closing panel may still reach the player's state: false while the game is being
// reloaded (the modules are gone, and one made now would load before the player logs in).
bool StateReachable();

// PLAYSOUND [id].
void PlaySound(int id);

}  // namespace TimedWork
