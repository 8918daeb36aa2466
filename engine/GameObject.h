#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

// A named object of the scene with an own active flag, a parent, ordered children and ordered
// components. Root objects belong to the engine, children to their parent, components to their
// object.
class GameObject : public Object {
  public:
    // Makes an object under `parent`, or a root of the loaded scene when parent is null.
    static Ref<GameObject> Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Root/Child/Grandchild", for messages.
    std::string Path() const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    // Moves the object under another parent (null: a root), keeping its world position unless
    // told otherwise.
    void SetParent(GameObject* parent, bool keep_world_position = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    GameObject* ChildByName(std::string_view path) const;
    // Depth-first search: direct children first, then each child's subtree in order.
    GameObject* FindChild(std::string_view name) const;
    // The direct children whose name contains `text`, in child order; with `descendants`, every
    // object below this one, depth first (a child, then its subtree, then the next child).
    // Inactive objects count too; an empty text matches every name.
    std::vector<GameObject*> ChildrenNameContaining(std::string_view text, bool descendants = false) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Attaches a component made elsewhere (by the template loader).
    Component& Attach(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // This object's and its descendants' components of type T, depth first.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, include_inactive);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        auto all = GetComponentsInChildren<T>(include_inactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destroys at the end of the frame, or at once.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // Destroys after `delay` seconds of game time, at the end of the frame in which they ran
    // out (a delay of 0 or less is Destroy). Nothing happens when the target is gone before.
    static void Destroy(GameObject* object, double delay);
    static void Destroy(Component* component, double delay);

    // Keeps a root object (and its subtree) alive when another scene loads.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const { return survive_load_; }
    bool IsDestroying() const { return destroying_; }

  private:
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        for (auto& child : children_)
            child->CollectInChildren<T>(out, include_inactive);
    }

    // Delivers Awake/OnEnable or OnDisable to this subtree after its active state changed.
    void PropagateActivation(bool now_active);
    std::unique_ptr<GameObject> DetachFromParent();
    void TearDown();  // OnDisable, OnDestroy and stopping, for this subtree

    std::string name_;
    bool active_ = true;
    bool survive_load_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;  // the owner of this object, or null for a root
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
