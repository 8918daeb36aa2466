/*
 * Turns the window notices into window objects and keeps the open ones, by id, in layers. AddFrame
 * resolves the id to its FrameData row, finds the drawing layer, builds the template there and
 * passes the notice's arguments on to the window. DelFrame and DelAllFrame both end in
 * CloseWindows, which drops the entry at once and leaves the objects to delayed routines. The
 * handlers are connected between OnEnable and OnDisable, and the references in layers can turn
 * null when a window is destroyed elsewhere.
 */
#include "framework/KoroFrameManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "framework/TimeTools.h"
#include "tables/TableSchema.h"

namespace KoroGame {

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

// Window ids that GetLayer leaves out: the guide and the adventure maps, which stay open over
// the map without blocking its switching.
constexpr FrameEnum kNotCounted[] = {
    FrameEnum::UI_AdventureAreaMap, FrameEnum::UI_AdventureRole,     FrameEnum::UI_Guide,
    FrameEnum::UI_GuideMask,        FrameEnum::UI_AdventureLevelMap, FrameEnum::UI_AdventureLevelMap2,
    FrameEnum::UI_AdventureExplore};

// Windows that FRAME_DEL_ALL leaves open.
constexpr FrameEnum kKeptOpen[] = {FrameEnum::BaseTab, FrameEnum::UI_Guide, FrameEnum::UI_GuideMask,
                                   FrameEnum::UI_Loading};

template <std::size_t N>
bool In(const FrameEnum (&ids)[N], FrameEnum id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// args[0] as a window id; a missing array or another type fails naming the notice.
FrameEnum WindowId(const engine::Args& args, const char* notice) {
    if (args.empty())
        throw engine::Error(std::string("KoroFrameManager: ") + notice +
                            " without arguments; expected [window id, ...]");
    try {
        return engine::Arg<FrameEnum>(args, 0);
    } catch (const engine::Error& e) {
        throw engine::Error(std::string("KoroFrameManager: ") + notice + ": " + e.what());
    }
}

// The row of the id; the table has logged a missing one, and the notice fails here.
std::shared_ptr<const FrameData> RowOf(FrameEnum id, const char* notice) {
    std::shared_ptr<const FrameData> row = FrameData::GetData(id);
    if (!row)
        throw engine::Error(std::string("KoroFrameManager: ") + notice + ": no FrameData row for window " +
                            tables::EnumText(id));
    return row;
}

}  // namespace

KoroFrameManager* KoroFrameManager::GetShared() {
    return shared.Get();
}

void KoroFrameManager::Awake() {
    shared = engine::Ref<KoroFrameManager>(this);
}

void KoroFrameManager::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, NoticeCall(this, &KoroFrameManager::AddFrame));
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_DEL, NoticeCall(this, &KoroFrameManager::DelFrame));
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_DEL_ALL, NoticeCall(this, &KoroFrameManager::DelAllFrame));
}

void KoroFrameManager::OnDisable() {
    // Each notice and method here must pair with one registered in OnEnable.
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_ADD, NoticeCall(this, &KoroFrameManager::AddFrame));
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_DEL, NoticeCall(this, &KoroFrameManager::DelFrame));
    NoticeTool::UnRegisterNotice(NoticeEnum::FRAME_DEL_ALL, NoticeCall(this, &KoroFrameManager::DelAllFrame));
}

void KoroFrameManager::OnDestroy() {
    // The pending closes are routines of this component and end with it.
    StopAllRoutines();
    // A later manager may have put itself into shared in its Awake, and that reference must
    // survive the end of this one.
    if (shared.Get() == this) shared.Reset();
}

bool KoroFrameManager::HaveFrame(FrameEnum id) const {
    return layers.Contains(id);
}

int KoroFrameManager::GetLayer() const {
    // Counts ids, not windows: BaseTab, UI_Guide and one other id with three windows give 3 - 1 =
    // 2.
    int count = layers.Count();
    for (FrameEnum id : kNotCounted)
        if (layers.Contains(id)) --count;
    return count;
}

std::vector<KoroFrame*> KoroFrameManager::GetFrames(FrameEnum id) const {
    // Windows destroyed without a notice are skipped, so the result can be empty while HaveFrame
    // is still true.
    std::vector<KoroFrame*> out;
    if (const auto* list = layers.Find(id))
        for (const auto& frame : *list)
            if (KoroFrame* f = frame.Get()) out.push_back(f);
    return out;
}

std::string KoroFrameManager::LayerName(int index) {
    // Widened before abs because the lowest int has no positive counterpart. 3 becomes "layer03",
    // -3 "layer-03" and 120 "layer120".
    std::string digits = std::to_string(std::abs(static_cast<long long>(index)));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return std::string("layer") + (index < 0 ? "-" : "") + digits;
}

engine::GameObject& KoroFrameManager::FindOrMakeLayer(int index) {
    std::string name = LayerName(index);
    engine::GameObject* layer = gameObject().ChildByName(name);
    if (!layer) {
        engine::Ref<engine::GameObject> made = engine::GameObject::Create(name, &gameObject());
        engine::RectTransform::Of(*made).StretchToParent();
        made->transform().SetLocalPosition({0, 0, 0});
        made->transform().SetLocalScale({1, 1, 1});
        layer = made.Get();
    }
    // Layers after every other child, the lower number first (drawn under the higher).
    std::vector<engine::Ref<engine::GameObject>> found;
    // The layers are collected first, since moving a child to the end would shift the indices this
    // loop walks.
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        engine::GameObject* child = gameObject().Child(i);
        if (child->Name().starts_with("layer")) found.emplace_back(child);
    }
    // Names compare as text; the padding to two digits makes that agree with the numbers from 0 to
    // 99, so "layer09" comes before "layer10".
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    for (auto& child : found)
        child->SetAsLastSibling();
    return *layer;
}

void KoroFrameManager::AddFrame(NoticeEnum, engine::Args& args) {
    // The id and its row are resolved before anything is made, so a bad notice leaves no new layer
    // or entry.
    FrameEnum id = WindowId(args, "FRAME_ADD");
    std::shared_ptr<const FrameData> row = RowOf(id, "FRAME_ADD");
    engine::GameObject& layer = FindOrMakeLayer(row->LayerIndex);
    // True only for the id's first window; a failed second window must not remove the entry of the
    // first.
    bool entered = layers.TryAdd(id, {});

    // Whatever fails from here on leaves no entry the id did not have before.
    auto forget = [&] {
        if (entered) layers.Remove(id);
    };
    engine::Ref<engine::GameObject> object =
        KoroFramework::ObjTools::CreatePrefab(&layer, row->PrefabPathFile);
    if (!object) {  // logged by the template loader
        forget();
        return;
    }
    KoroFrame* frame = object->GetComponent<KoroFrame>();
    if (!frame) {
        engine::Log::Error("KoroFrameManager: the template " + row->PrefabPathFile + " of window " +
                           tables::EnumText(id) + " has no KoroFrame; the window is not opened");
        engine::GameObject::DestroyImmediate(object.Get());
        forget();
        return;
    }
    engine::Ref<KoroFrame> window(frame);
    // Entered before the set-up runs, so code called from Init already finds this id open.
    layers[id].push_back(window);
    // PreInit has to come first: it sets the animation player, without which AnimationPlay plays
    // nothing and returns 0.
    window->PreInit(args);
    window->Init(args);
    // Init may destroy its own window; the reference is then null and the opening clip is skipped.
    if (window && !row->StartAnim.empty()) window->AnimationPlay(row->StartAnim, FrameAniType::In);
}

void KoroFrameManager::DelFrame(NoticeEnum, engine::Args& args) {
    FrameEnum id = WindowId(args, "FRAME_DEL");
    if (id == FrameEnum::BaseTab) return;  // the tab bar is never closed
    std::shared_ptr<const FrameData> row = RowOf(id, "FRAME_DEL");
    // Closing an id that is not open does nothing, but an id without a row has already failed
    // above.
    if (!layers.Contains(id)) return;
    CloseWindows(id, row->EndAnim);
}

void KoroFrameManager::DelAllFrame(NoticeEnum, engine::Args&) {
    for (FrameEnum id : layers.Keys()) {
        // Contains is asked at each id's turn, so one whose entry has gone by then is passed over.
        if (In(kKeptOpen, id) || !layers.Contains(id)) continue;
        // An open id had its row when it opened; should it be gone, its windows close at once.
        std::shared_ptr<const FrameData> row = FrameData::GetData(id);
        CloseWindows(id, row ? row->EndAnim : std::string());
    }
}

void KoroFrameManager::CloseWindows(FrameEnum id, const std::string& endAnim) {
    // A copy, so a change to the entry while clips are being started cannot disturb the loop.
    std::vector<engine::Ref<KoroFrame>> windows = layers.At(id);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        KoroFrame* frame = it->Get();
        if (!frame) continue;  // destroyed by other means
        // The clip's length is also the wait before destruction: a 0.3 second clip gives 0.3, and
        // an empty path or missing clip gives 0.
        float delay = frame->AnimationPlay(endAnim, FrameAniType::Out);
        engine::Ref<engine::GameObject> object(&frame->gameObject());
        // The routine holds a reference rather than a pointer because the object may be destroyed
        // during the wait. Detaching it first takes it out of its layer before Destroy is called.
        StartRoutine(KoroFramework::TimeTools::DelayCallback(delay, [object] {
            if (!object) return;
            object->SetParent(nullptr);
            engine::GameObject::Destroy(object.Get());
        }));
    }
    // The pending routines keep their own references, so a window opened under this id during the
    // closing clips gets a fresh entry and is not touched by them.
    layers.Remove(id);
}

void KoroFrameManager::RegisterComponent() {
    engine::ComponentRegistry::Register<KoroFrameManager>("KoroFrameManager");
}

}  // namespace KoroGame
