#pragma once
#include <string>

#include "engine/Box.h"
#include "engine/OrderedDict.h"
#include "framework/NoticeEnum.h"
#include "tables/Module.h"

namespace KoroFramework {

// The tutorial guide's progress: a map of named integer flags (the guide flags), tested by the
// conditions of the LogicData steps and written by their activation. Saved whole under the
// storage key LogicDict (per user) by the steps that ask for it; never flag by flag.
//
// While enabled (from its creation on) it listens to MASK_LOGIC_FINISH [step id], which
// activates that step, and to LOGICMODULELOADSTRUCT, which the start window sends after the
// login so that the logged-in user's flags replace whatever was read before.
class LogicModule : public Module<LogicModule> {
  public:
    // Guide steps with an action of their own, and the last step that can keep the tutorial
    // running.
    static constexpr int kPlotSeven = 7;
    static constexpr int kTutorialPlant = 14;
    static constexpr int kPlotEight = 23;
    static constexpr int kPlotNine = 33;
    static constexpr int kGuideEnd = 39;
    static constexpr int kLastTutorialStep = 94;
    static constexpr int kPlotOpened = 98;
    static constexpr int kPlotFinished = 99;

    // Flag name to value; a name that is not held counts as absent, not as 0.
    engine::OrderedDict<std::string, int> logicdict;
    std::string stro;

    // Loads the stored flags, or starts with none (an unreadable entry is logged and kept aside).
    void Init() override;
    // LOGICMODULELOADSTRUCT: loads again, as Init does.
    void LoadStruct(NoticeEnum id, engine::Args& args);
    // MASK_LOGIC_FINISH [int step id]: Active of that step.
    void Handler(NoticeEnum id, engine::Args& args);

    // Activates a step: MASK_CLEAR, HIDEGUIDEMESSAGE, the analytics event "logic", the step's
    // own action (plot windows 7, 8 and 9, the scripted planting, the end of the guide), the
    // flags it writes, the save when its StoreNode asks for it, and MASK_UPDATE. A step without a
    // row stops after its action; a write without its value is skipped with an error log.
    void Active(int logicID);
    // Whether every condition of the step holds: an empty name, a held flag equal to the value,
    // or an absent flag and the value 0. A condition without its value does not hold. Throws
    // engine::Error for a step without a row.
    bool IsPrepared(int logicID) const;
    // Whether the player is still inside the tutorial: never for the test account; otherwise
    // whether a condition of the last step not above 94 (in table order) is not yet passed. A
    // condition is passed by an empty name, a held flag strictly above the value, or an absent
    // flag and the value 0. With no such step the guide counts as over (logged once).
    bool IsInTU() const;
    // The step's finger template path; throws engine::Error for a step without a row.
    std::string Prefab(int logicID) const;

    // Stores the flags under LogicDict.
    void Save();
    // Deletes the stored flags (when there are any) and starts with none.
    void ClearAll();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The value of the flag, when it is held.
    const int* Flag(const std::string& name) const;

    mutable bool reportedNoLastStep_ = false;
};

}  // namespace KoroFramework
