#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "state/AllTechnologyModule.h"
#include "state/StateModule.h"
#include "tables/TechnologyData.h"

namespace KoroGame {

// The research state of every row of one research tree (`Data` is TechnologyData or
// WarTechnologyData): table id to 0 locked, 1 researchable, 2 done; an id not held reads as 0.
// Saved whole under `Self::save` after every change. Ids enter in table key order when the
// tree is seeded and are never removed, so every walk below is in that order. The modules do
// not refuse a change of state the tree allows; the research panels decide what the player may
// start. `Self` gives `Contribution(Value)`, what a completed row adds to its effect.
template <typename Self, typename Data>
class TechnologyTree : public DicModule<Self, int, int> {
  public:
    static constexpr int kLocked = 0;
    static constexpr int kResearchable = 1;
    static constexpr int kDone = 2;

    // The number of ids in state 2.
    int GetCompletedTechCount() const {
        int n = 0;
        for (const auto& [id, state] : this->dic)
            if (state == kDone) ++n;
        return n;
    }
    // The ids in the state, in dictionary order; the caller owns the list.
    std::vector<int> GetAllKeyByState(int state) const {
        std::vector<int> ids;
        for (const auto& [id, s] : this->dic)
            if (s == state) ids.push_back(id);
        return ids;
    }
    // Empties the states in memory only; nothing in the game calls it.
    void ClearAll() { this->dic.Clear(); }

  protected:
    int State(int id) const {
        const int* state = this->dic.Find(id);
        return state ? *state : kLocked;
    }

    // Adds every table id not yet held, in table key order: locked when it is high level,
    // researchable otherwise. Held ids keep their state. Saves in every case.
    void Seed() {
        for (int id : Data::GetKeys()) {
            if (this->dic.Contains(id)) continue;
            auto row = Data::GetData(id);
            if (!row) continue;  // the table has logged the missing row
            this->dic.Add(id, row->IsHighLevel.Value() ? kLocked : kResearchable);
        }
        static_cast<Self*>(this)->SaveMessage();
    }

    // The held ids listed under the building level: researchable, then locked, then done, each
    // in dictionary order; other states are left out.
    std::vector<int> ListLevel(int level) const {
        std::vector<int> researchable, locked, done;
        for (const auto& [id, state] : this->dic) {
            auto row = Data::GetData(id);
            if (!row || row->TechnologyLevel.Value() != level) continue;
            if (state == kResearchable)
                researchable.push_back(id);
            else if (state == kLocked)
                locked.push_back(id);
            else if (state == kDone)
                done.push_back(id);
        }
        researchable.insert(researchable.end(), locked.begin(), locked.end());
        researchable.insert(researchable.end(), done.begin(), done.end());
        return researchable;
    }

    // Marks the research done, raises its effect and, for a technology that is not high level,
    // makes the last high-level id of the same effect (in dictionary order) researchable again,
    // whatever its state. The effect is raised while the new state is already in memory, so the
    // task check it runs counts this research. An id without a table row is refused before
    // anything changes.
    void Complete(int id, std::string_view operation) {
        auto row = Data::GetData(id);
        if (!row) {
            engine::Log::Error(std::string(operation) + ": " + std::to_string(id) + " has no " +
                               std::string(Data::kClassName) + " row; the research state is unchanged");
            return;
        }
        this->dic.Set(id, kDone);
        const int target = row->TargetTechnology.Value();
        AllTechnologyModule::Instance().AddTechnology(target, Self::Contribution(row->Value.Value()));
        if (!row->IsHighLevel.Value()) {
            int twin = 0;
            for (const auto& [other, state] : this->dic) {
                auto r = Data::GetData(other);
                if (r && r->TargetTechnology.Value() == target && r->IsHighLevel.Value()) twin = other;
            }
            if (twin != 0) this->dic.Set(twin, kResearchable);
        }
        static_cast<Self*>(this)->SaveMessage();
    }
};

// Life technologies, researched in the technology building. Saved under "TECHNOLOGYDIC".
class TechnologyModule : public TechnologyTree<TechnologyModule, TechnologyData> {
  public:
    static constexpr std::string_view save = "TECHNOLOGYDIC";

    // A life technology adds Value / 100 (Value 3 adds 0.03).
    static float Contribution(int value) { return static_cast<float>(value) / 100.0f; }

    // Seeds the ids of the table not yet held (the technology panel calls it whenever it opens).
    void AddTechnologyLevel() { Seed(); }
    // The ids listed under the level: researchable, locked, done.
    std::vector<int> GetTechnolgy(int level) const { return ListLevel(level); }
    // Finishes the research of the id (its research timer has been collected).
    void CompleteTechology(int id) { Complete(id, "CompleteTechology"); }
    // The state, 0 for an id not held.
    int GetTechnologyState(int id) const { return State(id); }
};

}  // namespace KoroGame
