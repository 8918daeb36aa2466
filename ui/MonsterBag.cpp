/*
 * Builds a list of enemies for one of two tabs and fills each row according to whether the enemy
 * has been met. Init and both tab buttons end in Build, which reads isBoss, clears the old copies
 * and hands one id to each row. MonsterBox::Set then decides between the real data and the
 * placeholders.
 */
#include "ui/MonsterBag.h"

#include "engine/ComponentRegistry.h"
#include "engine/Templates.h"
#include "framework/CacheModule.h"
#include "framework/Sound.h"
#include "state/EnemyModule.h"
#include "state/MyTool.h"
#include "tables/EnemyData.h"
#include "ui/PanelButtons.h"

using KoroGame::EnemyModule;

// Writes every part that is present on each call, in both branches, so a row reused for another id
// keeps nothing from the earlier enemy.
void MonsterBox::Set(int id) {
    auto unknown =
        KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Sprite>(kNullPicture);
    nullPic = unknown ? unknown->path : std::string();
    monsterID = id;
    const bool met = EnemyModule::Instance().HaveKey(id);
    if (met) {
        if (monsterNameText) monsterNameText->SetText(MyTool::GetItemName(id));
        if (monsterMessageText) monsterMessageText->SetText(MyTool::GetItemMessage(id));
        if (monsterPic) {
            // A missing table row or a picture that fails to load ends in an empty path, which
            // replaces the previous sprite.
            auto row = EnemyData::GetData(id);
            auto picture = row ? KoroFramework::CacheModule::Instance().LoadSprite(row->Picture) : nullptr;
            monsterPic->SetSprite(picture ? picture->path : std::string());
        }
    } else {
        if (monsterNameText) monsterNameText->SetText(kUnknownName);
        if (monsterMessageText) monsterMessageText->SetText(kUnknownMessage);
        if (monsterPic) monsterPic->SetSprite(nullPic);
    }
    if (mask) mask->SetActive(!met);
    if (monsterDetailButton) monsterDetailButton->SetActive(met);
}

void MonsterBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<MonsterBox>(
        "MonsterBox", {Field<MonsterBox>("monsterNameText", &MonsterBox::monsterNameText),
                       Field<MonsterBox>("monsterMessageText", &MonsterBox::monsterMessageText),
                       Field<MonsterBox>("monsterPic", &MonsterBox::monsterPic),
                       Field<MonsterBox>("mask", &MonsterBox::mask),
                       Field<MonsterBox>("monsterDetailButton", &MonsterBox::monsterDetailButton)});
}

void MonsterBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    Build();
}

void MonsterBag::OnEnable() {
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
    // The position in the list decides the tab, and the size checks let a template have fewer than
    // two buttons.
    if (!buttons.empty()) PanelButtons::Rebind(buttons[0], [this] { ShowTab(false); });
    if (buttons.size() > 1) PanelButtons::Rebind(buttons[1], [this] { ShowTab(true); });
}

// There is no test for the current tab, so choosing it again rebuilds the list.
void MonsterBag::ShowTab(bool boss) {
    isBoss = boss;
    Build();
}

// Removes children from the end until none are left, which relies on each destruction lowering the
// child count at once.
void MonsterBag::Build() {
    // No button lives in the rows, so they can go at once.
    if (content)
        while (content->ChildCount() > 0)
            engine::GameObject::DestroyImmediate(content->Child(content->ChildCount() - 1));
    for (auto& tag : tags)
        if (tag) tag->SetActive(false);
    const std::size_t shown = isBoss ? 1 : 0;
    if (shown < tags.size() && tags[shown]) tags[shown]->SetActive(true);
    const std::vector<int> ids = isBoss ? EnemyModule::GetAllBoss() : EnemyModule::GetAllNormalEnemy();
    // Leaving here comes after the cleanup and the tag switch, so an empty tab still shows its own
    // tag.
    if (ids.empty()) return;
    // Accepts a null row or one without a MonsterBox and leaves it unfilled.
    auto set = [](engine::GameObject* row, int id) {
        if (auto* box = row ? row->GetComponent<MonsterBox>() : nullptr) box->Set(id);
    };
    if (monsterBox) monsterBox->SetActive(true);
    set(monsterBox.Get(), ids[0]);
    // Starts at 1 because the fixed row already took ids[0]: five enemies need four copies.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        engine::Ref<engine::GameObject> row =
            engine::Templates::Instantiate(monsterBoxTemplate, content.Get());
        // Later copies would use the same template, so the loop ends here with the first enemy
        // still listed.
        if (!row) return;  // the missing template is logged
        row->transform().SetLocalScale({1, 1, 1});
        set(row.Get(), ids[i]);
    }
}

void MonsterBag::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<MonsterBag>(
        "MonsterBag",
        {Field<MonsterBag>("monsterBox", &MonsterBag::monsterBox),
         Field<MonsterBag>("monsterBoxTemplate", &MonsterBag::monsterBoxTemplate),
         Field<MonsterBag>("content", &MonsterBag::content),
         Field<MonsterBag>("buttons", &MonsterBag::buttons), Field<MonsterBag>("tags", &MonsterBag::tags),
         Field<MonsterBag>("closeButton", &MonsterBag::closeButton),
         Field<MonsterBag>("isBoss", &MonsterBag::isBoss)});
}
