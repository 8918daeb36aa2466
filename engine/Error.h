#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The failure a caller is expected to catch at a guard (a notice listener, a routine step, a
// load): a wrong argument, a missing row, a bad stream. It keeps the stack at the throw site so
// the guard can log where it came from.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message);
    const std::string& StackTrace() const { return stack_; }

  private:
    std::string stack_;
};

// The stack of the calling thread as text, one frame a line.
std::string CurrentStackTrace(int skip = 1);

}  // namespace engine
