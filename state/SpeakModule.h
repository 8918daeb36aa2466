#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

// The kind of a line a pig says, numbered as declared. SpeakData rows name it by the member
// name as text (finshWork is spelled so).
enum class SpeakType : std::int32_t {
    startWork = 0,
    run = 1,
    rest = 2,
    sleep = 3,
    finshWork = 4,
};

namespace KoroGame {

// The lines pigs say in their speech bubble when they start work, run, rest, sleep or finish
// work: a random SpeakData row of the kind, in the player's language.
//
// It also keeps a dictionary under "SPEAKDIC" (Dictionary<int, int>) that is saved empty on a
// first start, loaded, and never changed.
class SpeakModule : public StateModule<SpeakModule> {
  public:
    static constexpr std::string_view save = "SPEAKDIC";

    engine::OrderedDict<std::int32_t, std::int32_t> dic;

    void LoadMessage() { LoadStructValue(save, dic); }
    void SaveMessage() { SaveStructValue(save, dic); }

    // A line of the kind, drawn anew on every call from the SpeakData rows whose SpeakType text
    // is the kind's member name (rows spelled otherwise are never chosen); the same line may
    // come twice in a row. A kind without any row gives the empty text, with one warning per
    // kind in a run.
    std::string GetRandomSpeak(SpeakType speakType);

    // The member name as SpeakData writes it; empty for a value outside the enumeration.
    static std::string_view SpeakTypeName(SpeakType speakType);

    // Empties the dictionary in memory only. Nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    std::set<std::int32_t> reportedEmpty_;
};

}  // namespace KoroGame
