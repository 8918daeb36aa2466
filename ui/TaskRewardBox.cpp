/*
 * Shows one RewardSeri in a cell; each widget is optional and skipped when its reference is empty.
 */
#include "ui/TaskRewardBox.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "state/MyTool.h"

void TaskRewardBox::Set(const RewardSeri& reward) {
    if (itemPic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(reward.itemID);
        // An item without a picture sets an empty path, so the cell does not go on asking for the
        // previous item's sprite.
        itemPic->SetSprite(picture ? picture->path : std::string());
    }
    if (colorBox) colorBox->color = MyTool::GetLevelColor(reward.itemLevel).ToColor();
    // A count of 5 reads "X5".
    if (countText) countText->SetText("X" + std::to_string(reward.count));
}

void TaskRewardBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<TaskRewardBox>(
        "TaskRewardBox", {Field<TaskRewardBox>("countText", &TaskRewardBox::countText),
                          Field<TaskRewardBox>("itemPic", &TaskRewardBox::itemPic),
                          Field<TaskRewardBox>("colorBox", &TaskRewardBox::colorBox)});
}
