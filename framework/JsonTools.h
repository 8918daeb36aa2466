#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Error.h"
#include "engine/Json.h"

namespace KoroFramework {

// Path access into JSON documents. A path is a text of parts separated by "/" (empty parts count
// as parts): a part selects a member of an object by name, or an element of an array by its
// decimal index.
class JsonTools {
  public:
    // The node at the path; nothing for a missing member, an index that is not a number or lies
    // beyond the array's end, or a null value.
    static const engine::Json* GetJsonData(const engine::Json& json, std::string_view key);
    static engine::Json* GetJsonData(engine::Json& json, std::string_view key);

    // Puts `jsonvalue` at the path, creating the missing objects on the way. A path that cannot
    // be walked (a missing member whose name is a number, a bad index, a member of a plain value)
    // logs the information "数据不存在" and changes nothing.
    static void SetJsonData(engine::Json& json, std::string_view key, engine::Json jsonvalue);

    // The node at the path converted to T, or `def` when there is no node.
    template <typename T>
    static T Get(const engine::Json& json, std::string_view key, T def) {
        const engine::Json* node = GetJsonData(json, key);
        return node ? Convert<T>(*node) : def;
    }

    // A node made from `value`, put at the path with SetJsonData. A float is stored widened to a
    // double; lists, maps and types with a JSON mapping become the JSON they map to.
    template <typename T>
    static void Set(engine::Json& json, std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, float>)
            SetJsonData(json, key, engine::Json(static_cast<double>(value)));
        else
            SetJsonData(json, key, engine::Json(value));
    }

    // The node converted to T by the JSON library (a float is read as a double and narrowed);
    // a type the library cannot map gives T's zero value. A node of the wrong kind throws
    // engine::Error naming the node.
    template <typename T>
    static T Convert(const engine::Json& jsonData) {
        try {
            if constexpr (std::is_same_v<T, float>) {
                return static_cast<float>(jsonData.get<double>());
            } else if constexpr (requires { jsonData.get<T>(); }) {
                return jsonData.get<T>();
            } else {
                return T{};
            }
        } catch (const engine::Json::exception& e) {
            throw engine::Error("JsonTools.Convert: " + Shown(jsonData) + ": " + e.what());
        }
    }

    // True when there is no node at the path, or the node is an empty text.
    static bool IsCleaned(const engine::Json& json, std::string_view key);

    // Whether T is a list, or a dictionary, of the standard library.
    template <typename T>
    static constexpr bool IsList() {
        return IsSpecialisationOf<T, std::vector>::value || IsSpecialisationOf<T, std::list>::value;
    }
    template <typename T>
    static constexpr bool IsDictionary() {
        return IsSpecialisationOf<T, std::map>::value || IsSpecialisationOf<T, std::unordered_map>::value;
    }

  private:
    template <typename T, template <typename...> class Template>
    struct IsSpecialisationOf : std::false_type {};
    template <template <typename...> class Template, typename... A>
    struct IsSpecialisationOf<Template<A...>, Template> : std::true_type {};

    // The node's JSON text, shortened for messages.
    static std::string Shown(const engine::Json& node);
};

}  // namespace KoroFramework
