#include "ui/Bag.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/ItemsModule.h"
#include "ui/GeneralIcon.h"
#include "ui/PanelButtons.h"

void Bag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    bagType = engine::Arg<BagType>(args, 1);
    if (args.size() > 2) targetID = engine::Arg<int>(args, 2);
    using KoroGame::ItemsModule;
    const ItemsModule& items = ItemsModule::Instance();
    std::vector<int> ids;
    for (int currency = 1; currency <= 4; ++currency)
        if (items.GetItemsCount(currency) > 0) ids.push_back(currency);
    for (std::string_view type :
         {ItemsModule::itemType_Seed, ItemsModule::itemType_Crop, ItemsModule::itemType_Fruit,
          ItemsModule::itemType_Fry, ItemsModule::itemType_FreshwaterFish,
          ItemsModule::itemType_SaltwaterFish, ItemsModule::itemType_Wood, ItemsModule::itemType_Ore,
          ItemsModule::itemType_Fertilizer, ItemsModule::itemType_Other})
        for (int id : items.FindAllItemsSortByLevel(type))
            ids.push_back(id);
    if (!cellParent) return;
    for (int i = 0; i < cellParent->ChildCount(); ++i) {
        engine::GameObject* cell = cellParent->Child(i);
        const bool used = i < static_cast<int>(ids.size());
        cell->SetActive(used);
        if (!used) continue;
        const int id = ids[static_cast<std::size_t>(i)];
        if (GeneralIcon* icon = cell->GetComponent<GeneralIcon>()) icon->Set(id, items.GetItemsCount(id));
    }
}

void Bag::OnEnable() {
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
}

void Bag::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Bag>(
        "Bag", {Field<Bag>("titleText", &Bag::titleText), Field<Bag>("cellParent", &Bag::cellParent),
                Field<Bag>("closeButton", &Bag::closeButton)});
}
