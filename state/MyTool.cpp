/*
 * Opens message and announcement windows, reads building texts and levels, and works on scene
 * objects. Building operations start from a table row: its texts are translated on each call, and
 * its key is what the slot module is asked for a level. The announcement path joins these, turning
 * a building's name and current level into a page and handing it to the window. Nothing is kept
 * between calls.
 */
#include "state/MyTool.h"

#include <string>

#include "engine/Transform.h"
#include "framework/OpenWindow.h"
#include "state/MyToolRows.h"
#include "state/SlotModule.h"
#include "tables/FrameData.h"

// MyTool's messages, buildings and scene objects; the items are in MyToolItems.cpp, the pig
// numbers in MyToolRoles.cpp.

using namespace KoroGame::mytool;

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

void MyTool::ShowMessage(const std::string& message) {
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_WindowCommon, message);
}

void MyTool::ShowMessage(const std::string& message, Action a) {
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_WindowCommon, message, std::move(a));
}

void MyTool::ShowMessage(const std::string& message, Action a, bool isCoffee) {
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_WindowCommon, message, std::move(a), isCoffee);
}

// The parameters are taken by value: a routine keeps its own copies across its wait.
engine::Routine MyTool::DelaySM(std::string message, float delayTime) {
    // The text was built before the wait, so any value formatted into it is the one from the time
    // of the call, not from when the dialog opens.
    co_await engine::WaitSeconds{delayTime};
    ShowMessage(message);
}

engine::Routine MyTool::DelaySM(std::string message, Action a, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    ShowMessage(message, std::move(a));
}

// ---------------------------------------------------------------------------------------------
// Buildings
// ---------------------------------------------------------------------------------------------

std::string MyTool::GetBuildingName(int buildingID) {
    return GetBuildingName_Chinese(buildingID);
}

std::string MyTool::GetBuildingName_Chinese(int buildingID) {
    // The empty string is the answer for a missing row; the lambda runs only on a row that was
    // found.
    return WithRow<BuildingData>(buildingID, std::string(),
                                 [](const BuildingData& r) { return Tr(r.BuildingName); });
}

std::string MyTool::GetBuildingMessage(int buildingID) {
    return GetBuildingMessage_Chinese(buildingID);
}

std::string MyTool::GetBuildingMessage_Chinese(int buildingID) {
    return WithRow<BuildingData>(buildingID, std::string(),
                                 [](const BuildingData& r) { return Tr(r.Message); });
}

std::string MyTool::GetBuildingInstructions(int buildingID) {
    return WithRow<BuildingData>(buildingID, std::string(),
                                 [](const BuildingData& r) { return Tr(r.Instructions); });
}

int MyTool::GetbuildingID(BuildingData::BuildingEnum buildingEnum) {
    return BuildingData::FirstWhere([=](const BuildingData& r) { return r.BuildingType == buildingEnum; })
        .value_or(0);
}

int MyTool::GetHomeLevel() {
    // Without a statuary row the id is 0, and the slot module is asked for the level of slot 0.
    return KoroGame::SlotModule::Instance().GetSlotLevel(GetbuildingID(BuildingData::BuildingEnum::statuary));
}

GeneralSeri MyTool::GetBuildingLevelUpGeneral(int buildingID) {
    const std::string name = GetBuildingName(buildingID);
    // The level is read at the time of the call, so a slot must be raised before its page is
    // built; otherwise the page shows the old level.
    const int level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    return GeneralSeri(GeneralType::buildingLevelUp, Fmt(Tr("升级建筑小标题"), name),
                       Fmt(Tr("升级建筑信息"), name, level));
}

void MyTool::BuildingLevelUp_ShowMessage(int buildingID) {
    std::vector<GeneralSeri> pages{GetBuildingLevelUpGeneral(buildingID)};
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_General, std::move(pages));
}

// ---------------------------------------------------------------------------------------------
// Scene objects
// ---------------------------------------------------------------------------------------------

engine::Vec3 MyTool::GetNewPos(const engine::Transform& t) {
    const engine::Vec3 p = t.Position();
    // A y of 2 gives depth 36 and a y of -4 gives 18, so the lower object has the smaller depth.
    // Below y -10 the depth turns negative.
    return {p.x, p.y, (p.y + 10) * 3};
}

engine::Transform* MyTool::FindChild(engine::Transform* parent, const std::string& childName) {
    if (!parent) return nullptr;
    // Direct children are tried before any subtree, so a direct child wins over a deeper match
    // under an earlier sibling. Among deeper matches, one far down in the first child's subtree
    // wins over a nearer one under the second child.
    if (engine::Transform* t = parent->Find(childName.c_str())) return t;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::Transform* t = FindChild(parent->Child(i), childName)) return t;
    return nullptr;
}
