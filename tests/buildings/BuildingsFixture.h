/*
 * Builds the scene objects that the building tests need and widens the set of notices the lands'
 * fixture records. Objects are put together while inactive, because activation is the moment their
 * components start up and read their fields. Tests then drive the building through its methods,
 * notices and ticks, and read back what was recorded.
 */
#pragma once
#include <string>
#include <vector>

#include "buildings/OtherBuilding.h"
#include "engine/ui/Slider.h"
#include "lands/PlotParts.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "tests/lands/LandsFixture.h"

namespace buildings_test {

// The lands' fixture with the notices the home buildings and their panels send, and builders of
// small fixture objects: made inactive, filled, then activated, as a template would be.
class BuildingsTest : public lands_test::LandsTest {
  protected:
    void SetUp() override {
        LandsTest::SetUp();
        // The base fixture's ids are copied before Listen and put back joined with the new ones,
        // so ids_ covers both sets whatever Listen itself leaves there.
        auto ids = ids_;
        const std::vector<NoticeEnum> more{NoticeEnum::SETHOMELEVEL,
                                           NoticeEnum::HOMELEVELUP,
                                           NoticeEnum::UPGRADEBUILDING,
                                           NoticeEnum::UPDATEUNLOCKPART_HOME,
                                           NoticeEnum::UPDATEBASEBUTTON,
                                           NoticeEnum::FRAME_DEL,
                                           NoticeEnum::UPDATETECHNOLOGY,
                                           NoticeEnum::UPDATEWARTECHNOLOGY,
                                           NoticeEnum::CHECKFERTILIZERMAKINGEFFECT};
        Listen(more);
        ids.insert(ids.end(), more.begin(), more.end());
        ids_ = ids;
    }

    // The object comes back inactive; the caller fills it and must activate it.
    static engine::GameObject* Root(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name).Get();
        root->SetActive(false);
        return root;
    }

    // A timed-build building of kind T with every object its looks use.
    template <typename T>
    T& MakeBuilding(BuildingData::BuildingEnum kind) {
        engine::GameObject* root = Root("Building");
        T& b = root->AddComponent<T>();
        b.buildingEnum = kind;
        b.lockObjects = Look(root, "Lock");
        b.buildingObjects = Look(root, "Building");
        b.idleObjects = Look(root, "Idle");
        b.stageParent = engine::Ref<engine::GameObject>(Child(root, "Stage"));
        b.buildingCanvas = engine::Ref<engine::GameObject>(Child(root, "Canvas"));
        b.buildButton = engine::Ref<engine::GameObject>(Child(b.buildingCanvas.Get(), "Build"));
        b.buildButton->template AddComponent<engine::Button>();
        b.idleButton = engine::Ref<engine::GameObject>(Child(root, "Tap"));
        b.idleButton->template AddComponent<engine::Button>();
        b.buildingTimeText = With<engine::Text>(b.buildingCanvas.Get(), "Time");
        // No field is set for this child, unlike the ones above, so its name is the only handle on
        // it.
        With<engine::Button>(b.buildingCanvas.Get(), "ADsButton");
        root->SetActive(true);
        return b;
    }

    // The text of the last message dialog opened.
    std::string LastMessage() const {
        const auto& heard = lands_test::LandsTest::heard_;
        // The search runs from the newest notice back. Argument 1 is read only once the window id
        // matches, since other windows carry other types there, such as a building id. Without a
        // message dialog the result is empty.
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->id == NoticeEnum::FRAME_ADD &&
                engine::Arg<FrameData::FrameEnum>(it->args, 0) == FrameData::FrameEnum::UI_WindowCommon)
                return engine::Arg<std::string>(it->args, 1);
        return {};
    }
};

}  // namespace buildings_test
