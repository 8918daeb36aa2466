#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/nrbf/Nrbf.h"

namespace KoroFramework {

// Object-template instancing, child search, screen positions of world points and deep copies.
class ObjTools {
  public:
    // A new copy of the template at `pathName` (through the asset cache) under `parent` (a root
    // of the scene when null), at local position zero and local scale one. Nothing, with the
    // error "未发现Prefab<path>", when the template is missing or cannot be built.
    static engine::Ref<engine::GameObject> CreatePrefab(engine::GameObject* parent,
                                                        const std::string& pathName);

    // The first object named `name` below `trans`: its direct children first, then each child's
    // subtree in order. Nothing when there is none or `trans` is null.
    static engine::GameObject* FindChild(const engine::GameObject* trans, std::string_view name);

    // The main camera's projection of a world position to screen coordinates (pixels from the
    // lower left corner). Throws engine::Error while there is no main camera.
    static engine::Vec2 Worldpos2UIpos(engine::Vec3 worldpos);

    // A copy of `obj` that shares nothing with it: the value written as an MS-NRBF stream and
    // read back. T is a type the save streams can hold (a declared record, a list, a dictionary
    // ...); nothing (a null pointer or an empty optional) stays nothing. A value the stream
    // cannot hold, or a stream that does not read back, throws engine::Error with the reason.
    template <typename T>
    static T DeepCopy(const T& obj) {
        if constexpr (IsNullable<T>::value) {
            if (!obj) return T{};
        }
        engine::nrbf::Result<T> copy = engine::nrbf::Decode<T>(engine::nrbf::Encode(obj));
        if (!copy) throw engine::Error("ObjTools.DeepCopy: " + copy.Error());
        return std::move(copy).Value();
    }

  private:
    template <typename T>
    struct IsNullable : std::false_type {};
    template <typename T>
    struct IsNullable<std::shared_ptr<T>> : std::true_type {};
    template <typename T>
    struct IsNullable<std::optional<T>> : std::true_type {};
};

}  // namespace KoroFramework
