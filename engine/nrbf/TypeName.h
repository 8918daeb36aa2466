#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine::nrbf {

// Class names in a stream carry the libraries of their generic arguments:
//   System.Collections.Generic.List`1[[KoroGame.RoleSeri, Snoutfield, Version=0.0.0.0, ...]]
// Types are matched by full name whatever library a stream names, so names are compared in a
// normalized form with those library names dropped:
//   System.Collections.Generic.List`1[[KoroGame.RoleSeri]]
// Nothing comes back for a text that is not a well-formed type name (unbalanced brackets, an
// empty name, an escape, a control character, generic arguments nested deeper than 8).
std::optional<std::string> NormalizeTypeName(std::string_view name);

}  // namespace engine::nrbf
