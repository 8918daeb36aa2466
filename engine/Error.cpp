/*
 * Captures the call stack as text while an Error is being constructed, using the glibc backtrace
 * calls and demangling each frame, so that the exception carries its origin to whoever catches it.
 */
#include "engine/Error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Turns "binary(_ZN6engine5ErrorC1E...+0x1f) [0x...]" into a readable frame.
std::string Demangle(const char* symbol) {
    std::string line = symbol;
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // A frame without a symbol name, such as "app(+0x1f)", has nothing to demangle and is returned
    // unchanged.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !name) return line;
    return std::string(name.get());
}

}  // namespace

std::string CurrentStackTrace(int skip) {
    void* frames[48];
    int count = backtrace(frames, 48);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string out;
    if (!symbols) return out;
    for (int i = skip; i < count; ++i) {
        out += "  at ";
        out += Demangle(symbols.get()[i]);
        out += '\n';
    }
    return out;
}

// Skips two frames, CurrentStackTrace and this constructor, so the text starts where the Error was
// created.
Error::Error(const std::string& message) : std::runtime_error(message), stack_(CurrentStackTrace(2)) {}

}  // namespace engine
