/*
 * Turns a C++ type's mangled name into readable text for messages.
 */
#include "engine/Box.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string text = (status == 0 && name) ? name.get() : type.name();
    if (text.find("std::__cxx11::basic_string<char") == 0) return "string";
    return text;
}

}  // namespace engine
