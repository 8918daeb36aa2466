#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace engine::nrbf {

// A refused stream, thrown inside the reader and turned into an error result at its surface.
// It carries what was wrong, the byte offset, and the path of members that led there.
class Failure : public std::exception {
  public:
    Failure(std::string what, std::size_t offset) : what_(std::move(what)), offset_(offset) {}

    // Puts a member name or an element index in front of the path ("pp", "[3]").
    void Within(const std::string& segment) {
        if (path_.empty() || path_.front() == '[')
            path_ = segment + path_;
        else
            path_ = segment + "." + path_;
    }

    const char* what() const noexcept override { return what_.c_str(); }
    std::size_t Offset() const { return offset_; }
    // "expected Int32, found String at offset 120 (in [3].value.pp)"
    std::string Message() const {
        std::string m = what_ + " at offset " + std::to_string(offset_);
        if (!path_.empty()) m += " (in " + path_ + ")";
        return m;
    }

  private:
    std::string what_;
    std::size_t offset_;
    std::string path_;
};

}  // namespace engine::nrbf
