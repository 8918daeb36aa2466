/*
 * Swaps the model of a map piece whenever the home level changes. The first enabling reads the
 * level directly and later changes arrive as SETHOMELEVEL; both end in the integer overload of
 * SetHomeLevel, which does the work.
 */
#include "buildings/HomePart.h"

#include "buildings/HouseModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void HomePart::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::SETHOMELEVEL, NoticeCall(this, &HomePart::SetHomeLevel));
    // Only the first enabling pulls the level; from then on the notice supplies it.
    if (first_) {
        first_ = false;
        SetHomeLevel(MyTool::GetHomeLevel());
    }
}

void HomePart::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::SETHOMELEVEL, NoticeCall(this, &HomePart::SetHomeLevel));
}

void HomePart::SetHomeLevel(NoticeEnum, engine::Args& args) {
    SetHomeLevel(engine::Arg<int>(args, 0));
}

void HomePart::SetHomeLevel(int homeLevel) {
    levelNow = homeLevel;
    const int n = static_cast<int>(stageModels.size());
    unlockLevel = 6 - n;
    engine::GameObject* parent = stageParent ? stageParent.Get() : &gameObject();
    // Cleared up front, so the error path below leaves no reference to the model it replaces.
    shown_ = {};
    const bool staged = levelNow > 5 - n;
    std::string model = lockModel;
    if (staged) {
        // Maps the last stage model to home level 5. With three models, level 3 gives index 0 and
        // level 5 gives 2; level 6 gives 3, which is past the end and takes the error branch.
        const int index = levelNow + n - 6;
        if (index >= n) {
            engine::Log::Error("home part " + gameObject().Name() + " has no stage model for home level " +
                               std::to_string(levelNow));
            // This path returns before buildingPart is touched, so that object keeps its earlier
            // state.
            HouseModel::Replace(*parent, "");
            return;
        }
        model = stageModels[index];
    }
    shown_ = HouseModel::Replace(*parent, model);
    if (buildingPart) buildingPart->SetActive(staged);
}

void HomePart::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<HomePart>("HomePart",
                                                  {Field<HomePart>("stageParent", &HomePart::stageParent),
                                                   Field<HomePart>("lockModel", &HomePart::lockModel),
                                                   Field<HomePart>("stageModels", &HomePart::stageModels),
                                                   Field<HomePart>("buildingPart", &HomePart::buildingPart)});
}
