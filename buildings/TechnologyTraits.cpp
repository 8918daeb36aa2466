/*
 * Forwards the calls the technology templates make through their traits to the table and the state
 * module of one kind. Both kinds share one conversion into the same plain Row, so callers get one
 * type whichever table the data came from. Progress stays in the two module singletons and nothing
 * is cached here.
 */
#include "buildings/TechnologyTraits.h"

#include "state/TechnologyModule.h"
#include "state/WarTechnologyModule.h"
#include "tables/TechnologyData.h"
#include "tables/WarTechnologyData.h"

namespace {

// A template, so that one body serves the row types of both tables; they need the same column
// names. An id without a row gives the default Row: has is false, the numbers are 0 and the lists
// are empty.
template <typename R>
TechnologyTraits<TechnologyKind::life>::Row Read(const R& row) {
    TechnologyTraits<TechnologyKind::life>::Row out;
    if (!row) return out;
    out.has = true;
    out.level = row->TechnologyLevel;
    out.value = row->Value;
    out.timeNeed = row->TimeNeed;
    for (const auto& v : row->ResourcesID)
        out.resourcesID.push_back(v.Value());
    for (const auto& v : row->ResourcesCount)
        out.resourcesCount.push_back(v.Value());
    return out;
}

}  // namespace

using Life = TechnologyTraits<TechnologyKind::life>;
using War = TechnologyTraits<TechnologyKind::war>;

Life::Row Life::Get(int id) {
    return Read(TechnologyData::GetData(id));
}
void Life::Seed() {
    KoroGame::TechnologyModule::Instance().AddTechnologyLevel();
}
std::vector<int> Life::List(int level) {
    return KoroGame::TechnologyModule::Instance().GetTechnolgy(level);
}
int Life::State(int id) {
    return KoroGame::TechnologyModule::Instance().GetTechnologyState(id);
}
void Life::Complete(int id) {
    KoroGame::TechnologyModule::Instance().CompleteTechology(id);
}

War::Row War::Get(int id) {
    return Read(WarTechnologyData::GetData(id));
}
void War::Seed() {
    KoroGame::WarTechnologyModule::Instance().AddWarTechnologyLevel();
}
std::vector<int> War::List(int level) {
    return KoroGame::WarTechnologyModule::Instance().GetWarTechnolgy(level);
}
int War::State(int id) {
    return KoroGame::WarTechnologyModule::Instance().GetWarTechnologyState(id);
}
void War::Complete(int id) {
    KoroGame::WarTechnologyModule::Instance().CompleteWarTechology(id);
}
