#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Camera;
class Effect;
class Engine;
class SpriteRenderer;

// Collects what a frame draws: the world's sprites (sprite renderers and playing effects with a
// sprite) seen through the main camera, sorted by sorting layer, order in layer and depth, then
// whatever the UI collector adds (canvases, in their own order). One per engine; the presenters
// call Collect after each frame.
class Renderer {
  public:
    explicit Renderer(Engine& engine);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the current engine.
    static Renderer& Current();

    // Adds the UI's draw items after the world's, in place of the UI's own drawing
    // (UiDrawing::Append) when set; it is given the main camera (none when the scene has none).
    using UiCollector = std::function<void(Engine& engine, DrawList& out, const Camera* main_camera)>;
    static void SetUiCollector(UiCollector collector);
    static const UiCollector& GetUiCollector();

    // Clears `out` and fills it with this frame's items in drawing order.
    void Collect(DrawList& out);

    // Sorting layers, back to front; "Default" is always one of them (added at the front when the
    // list lacks it). A sprite naming an unknown layer is drawn in "Default", logged once.
    void SetSortingLayers(std::vector<std::string> names);
    const std::vector<std::string>& SortingLayers() const { return layers_; }
    int SortingLayerIndex(const std::string& name);

    Camera* MainCamera() const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }

  private:
    friend class SpriteRenderer;
    friend class Effect;
    friend class Camera;

    struct Candidate {
        int layer;
        int order;
        float z;
        std::uint64_t serial;
        Vec3 position;                 // world position
        const SpriteRenderer* sprite;  // one of the two is set
        const Effect* effect;
    };

    void Add(SpriteRenderer& s);
    void Remove(SpriteRenderer& s);
    void Add(Effect& e);
    void Remove(Effect& e);
    void Add(Camera& c);
    void Remove(Camera& c);
    template <typename T>
    static void AddTo(std::vector<T*>& list, T& item, Renderer* renderer);
    template <typename T>
    static void RemoveFrom(std::vector<T*>& list, T& item);
    struct Projection {
        Vec2 eye, centre, viewport_min, viewport_max, screen, to_list;
        float pixels_per_unit = 1;
    };
    void Emit(const Candidate& c, const Projection& p, DrawList& out) const;

    Engine& engine_;
    // Listed while enabled and active, not owned; each knows its slot for a quick removal.
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Effect*> effects_;
    std::vector<Camera*> cameras_;  // in the order they were enabled
    std::vector<std::string> layers_{"Default"};
    std::unordered_map<std::string, int> layer_index_{{"Default", 0}};
    std::unordered_map<std::string, bool> unknown_layers_;
    std::vector<Candidate> scratch_;
    bool world_view_set_ = false;
};

}  // namespace engine
