/*
 * Fills one gain line and drives its short life with delayed calls and tweens. SetItem queues both
 * the fade and the removal, so they count from SetItem and not from creation. Move and Update
 * share isMoving and targetPos: Move raises the flag when it starts a tween, and Update lowers it
 * once the line stands on its target.
 */
#include "world/GetItemsLog.h"

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"
#include "framework/CacheModule.h"
#include "state/MyTool.h"
#include "tables/ItemsData.h"

using KoroFramework::CacheModule;

void GetItemsLog::Awake() {
    targetPos = transform().Position();
    ShowParts(false);
    Invoke([this] { ShowParts(true); }, kShowDelay);
}

void GetItemsLog::ShowParts(bool show) {
    const engine::Component* parts[] = {pic.Get(), countText.Get(), nameText.Get(), itemBox.Get()};
    for (const engine::Component* part : parts)
        if (part) part->gameObject().SetActive(show);
}

void GetItemsLog::SetItem(int itemID, int count) {
    if (pic) {
        if (auto row = ItemsData::GetData(itemID))
            if (auto sprite = CacheModule::Instance().Load<CacheModule::Sprite>(row->Picture))
                pic->sprite = sprite->path;
    }
    if (countText) countText->text = engine::NumberText::Format("X{0}", count);
    if (nameText) nameText->text = MyTool::GetItemName(itemID);
    Invoke([this] { Fade(); }, kFadeDelay);
    Invoke([this] { engine::GameObject::Destroy(&gameObject()); }, kLifetime);
}

void GetItemsLog::Fade() {
    engine::Graphic* parts[] = {pic.Get(), countText.Get(), nameText.Get()};
    for (engine::Graphic* part : parts)
        if (part) engine::Tween::Fade(*part, 0, kFadeSeconds).SetEase(engine::Ease::OutSine);
}

void GetItemsLog::Move() {
    // Shifts add up on the target and not on the present position, so a call in the middle of a
    // tween loses no distance. A screen 1680 high gives 50 per call.
    targetPos.y -= engine::Screen::Height() / kLineHeightShare;
    if (isMoving) {
        // Stops the running tween from pulling the line toward its older target.
        move_.Pause();
        transform().SetPosition(targetPos);
        return;
    }
    move_ = engine::Tween::Move(gameObject(), targetPos, kMoveSeconds);
    isMoving = true;
}

void GetItemsLog::Update() {
    if (!isMoving) return;
    const engine::Vec3 d = transform().Position() - targetPos;
    // Squared distance: closer than 0.00001 units.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) isMoving = false;
}

void GetItemsLog::RegisterComponent() {
    using C = GetItemsLog;
    engine::ComponentRegistry::Register<C>(
        "GetItemsLog",
        {engine::Field<C>("pic", &C::pic), engine::Field<C>("itemBox", &C::itemBox),
         engine::Field<C>("countText", &C::countText), engine::Field<C>("nameText", &C::nameText)});
}
