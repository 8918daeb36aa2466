/*
 * Keeps the tree of objects: each parent owns its children and the engine owns the roots, so
 * moving an object means handing its unique_ptr from one list to another. Activation and teardown
 * walk that tree and deliver component callbacks through the current engine. Those callbacks may
 * change the tree in mid-walk, so the walks use handles or indices and check again after each
 * call. Deferred destruction is queued with the engine, while the immediate form runs the
 * callbacks and frees the object before returning.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Ownership goes to the parent's child list or to the engine's roots, and the caller gets only a
// handle. The new object becomes the last child of a given parent.
Ref<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Engine::Current().AdoptRoot(std::move(object));
    }
    return Ref<GameObject>(raw);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// Callbacks run only if the effective state changes. Under an inactive parent, switching the own
// flag on or off just stores it, and it takes effect when the parent is activated.
void GameObject::SetActive(bool active) {
    if (active == active_) return;
    bool was = ActiveInHierarchy();
    active_ = active;
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

// Handles this object's components first, then its children. A child whose own flag is off is
// skipped with its whole subtree, as its effective state did not change.
void GameObject::PropagateActivation(bool now_active) {
    Engine& engine = Engine::Current();
    // Held separately so the checks below can tell whether this object still exists before reading
    // any of its members.
    auto life = Life();
    // Callbacks may add, destroy or reorder components and children; walk handles taken before
    // the first call, so that removing an earlier one does not make a later one miss its call.
    std::vector<Ref<Component>> components;
    components.reserve(components_.size());
    for (auto& owned : components_)
        components.emplace_back(owned.get());
    for (const Ref<Component>& handle : components) {
        Component* target = handle.Get();
        // An earlier callback may have removed this component, begun its destruction or left it
        // with another owner.
        if (!target || target->destroying_ || target->owner_ != this) continue;
        Component& c = *target;
        if (now_active) {
            engine.DeliverAwakeEnable(c);
        } else {
            engine.StopRoutinesOf(c);
            engine.DeliverDisable(c);
        }
        // A callback may have flipped the state back or destroyed the object.
        if (!life->alive || ActiveInHierarchy() != now_active) return;
    }
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (auto& owned : children_)
        children.emplace_back(owned.get());
    for (const Ref<GameObject>& handle : children) {
        GameObject* child = handle.Get();
        if (!child || child->parent_ != this) continue;
        if (child->active_ && !child->destroying_) child->PropagateActivation(now_active);
        if (!life->alive || ActiveInHierarchy() != now_active) return;
    }
}

// Moves the object to the end of the new parent's children, or to the roots when parent is null.
// Without keep_world_position the local transform values stay as they are, so the object may shift
// in the world.
void GameObject::SetParent(GameObject* parent, bool keep_world_position) {
    if (parent == parent_) return;
    // The search starts at the new parent itself, so an object cannot become its own parent
    // either. It throws before anything has been changed.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw Error("cannot put " + Path() + " under its own descendant");
    // World values depend on the old ancestors, so they must be read before detaching.
    Vec3 world = transform_.Position();
    float rotation = transform_.Rotation();
    Vec3 scale = transform_.LossyScale();
    bool was = ActiveInHierarchy();

    std::unique_ptr<GameObject> self = DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        Engine::Current().AdoptRoot(std::move(self));
    }
    if (keep_world_position) {
        transform_.SetPosition(world);
        transform_.SetRotation(rotation);
        Vec3 ps = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
        // Local scale is world scale divided by the parent's: 6 under a parent scaled 2 becomes 3.
        // On an axis where the parent's scale is 0, the world value is used undivided.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

// The caller receives ownership and must store the pointer in another list, or the object is freed
// when it goes out of scope.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_) return Engine::Current().ReleaseRoot(*this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Takes one path segment per pass: for "A/B" it finds child A, then looks for B inside it. The
// first sibling with a matching name is final, so a second A is not tried if the first has no B.
// An empty path returns this object.
GameObject* GameObject::ChildByName(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : current->children_)
            if (!c->destroying_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// Direct children are all checked before any subtree, so a near match wins over a deeper one. The
// subtrees are then searched in sibling order.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (!c->destroying_ && c->name_ == name) return c.get();
    for (auto& c : children_)
        if (GameObject* found = c->FindChild(name)) return found;
    return nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : Engine::Current().roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : Engine::Current().roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : Engine::Current().roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// The owner is set and the engine tracks the component before any callback can run. On an inactive
// object the awake and enable calls wait until PropagateActivation reaches it.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.Track(c);
    if (ActiveInHierarchy()) engine.DeliverAwakeEnable(c);
    return c;
}

void GameObject::Destroy(GameObject* object) {
    if (object && !object->destroying_) Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component && !component->destroying_) Engine::Current().QueueDestroy(*component);
}

void GameObject::Destroy(GameObject* object, double delay) {
    if (object && !object->destroying_) Engine::Current().QueueDestroyAfter(object, nullptr, delay);
}

void GameObject::Destroy(Component* component, double delay) {
    if (component && !component->destroying_) Engine::Current().QueueDestroyAfter(nullptr, component, delay);
}

// Matches are listed parent before child. An object being destroyed is left out together with
// everything below it.
std::vector<GameObject*> GameObject::ChildrenNameContaining(std::string_view text, bool descendants) const {
    std::vector<GameObject*> out;
    auto visit = [&](auto& self, const GameObject& parent) -> void {
        for (auto& child : parent.children_) {
            if (child->destroying_) continue;
            if (child->name_.find(text) != std::string::npos) out.push_back(child.get());
            if (descendants) self(self, *child);
        }
    };
    visit(visit, *this);
    return out;
}

// Runs in passes over the whole subtree, so every component found there is disabled before the
// first destroy callback. It frees nothing itself; the caller does that afterwards.
void GameObject::TearDown() {
    Engine& engine = Engine::Current();
    // Mark the whole subtree first so lookups made by callbacks no longer see it.
    std::vector<GameObject*> subtree{this};
    // Indexed because the list grows while it is being walked, which collects the subtree level by
    // level.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroying_ = true;
        for (auto& c : subtree[i]->children_)
            subtree.push_back(c.get());
    }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            engine.StopRoutinesOf(*o->components_[i]);
            engine.DeliverDisable(*o->components_[i]);
        }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            engine.DeliverDestroy(*o->components_[i]);
    // Objects the callbacks made below the subtree go with it: left alone they would be freed
    // with their parent while the engine still tracks their components.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->children_.size(); ++i)
            if (!o->children_[i]->destroying_) o->children_[i]->TearDown();
    for (GameObject* o : subtree)
        o->MarkDead();
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying_) return;
    object->TearDown();
    // Detached only after the callbacks, which therefore still see the object in its place.
    // Leaving the scope frees it and its subtree.
    std::unique_ptr<GameObject> gone = object->DetachFromParent();
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || component->destroying_) return;
    Engine& engine = Engine::Current();
    component->destroying_ = true;
    engine.StopRoutinesOf(*component);
    engine.DeliverDisable(*component);
    engine.DeliverDestroy(*component);
    auto& list = component->owner_->components_;
    // Looked up only now because the callbacks may have changed the list. Erasing the entry frees
    // the component.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
}

// The mark goes on the topmost ancestor, so calling this on a child covers the whole tree it
// belongs to.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_)
        root = root->parent_;
    root->survive_load_ = true;
}

}  // namespace engine
