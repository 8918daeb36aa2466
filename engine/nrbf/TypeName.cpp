/*
 * Rewrites a .NET type name without the library names inside its generic arguments, so "A`1[[B,
 * Lib]]" becomes "A`1[[B]]". Type and Arguments call each other down the nesting, moving i_ over
 * the input and copying what is kept to out_. Any malformed part makes the whole name come back as
 * nullopt.
 */
#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {

namespace {

constexpr int kMaxGenericDepth = 8;

class NameParser {
  public:
    explicit NameParser(std::string_view text) : s_(text) {}

    std::optional<std::string> Run() {
        // Text left over is an error: "A, Lib" stops at the comma and is refused. The result is
        // moved out, so a parser runs once.
        if (!Type(0) || i_ != s_.size()) return std::nullopt;
        return std::move(out_);
    }

  private:
    bool At(char c) const { return i_ < s_.size() && s_[i_] == c; }
    void Take(char c) {
        ++i_;
        out_ += c;
    }
    static bool NameChar(char c) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative.
        return c != '[' && c != ']' && c != ',' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    }

    bool Type(int depth) {
        // The outermost name has depth 0, so eight nested levels pass and a ninth is refused,
        // which bounds the recursion.
        if (depth > kMaxGenericDepth) return false;
        std::size_t start = i_;
        while (i_ < s_.size() && NameChar(s_[i_]))
            ++i_;
        if (i_ == start) return false;
        out_.append(s_.substr(start, i_ - start));
        // Two brackets open generic arguments; a single one starts an array suffix such as "[]" or
        // "[,]".
        if (i_ + 1 < s_.size() && s_[i_] == '[' && s_[i_ + 1] == '[' && !Arguments(depth)) return false;
        while (At('[')) {
            Take('[');
            while (At(','))
                Take(',');
            if (!At(']')) return false;
            Take(']');
        }
        return true;
    }

    // [[Name, Library],[Name, Library]]; the library names are skipped.
    bool Arguments(int depth) {
        Take('[');
        for (;;) {
            if (!At('[')) return false;
            Take('[');
            if (!Type(depth + 1)) return false;
            if (At(',')) {
                // Stepped over without Take, so neither the comma nor the library reaches out_.
                ++i_;
                std::size_t start = i_;
                while (i_ < s_.size() && s_[i_] != ']' && s_[i_] != '[' && s_[i_] != '\\' &&
                       static_cast<unsigned char>(s_[i_]) >= 0x20)
                    ++i_;
                // A comma must be followed by more than spaces.
                if (s_.substr(start, i_ - start).find_first_not_of(' ') == std::string_view::npos)
                    return false;
            }
            if (!At(']')) return false;
            Take(']');
            if (At(',')) {
                Take(',');
                continue;
            }
            if (!At(']')) return false;
            Take(']');
            return true;
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string out_;
};

}  // namespace

std::optional<std::string> NormalizeTypeName(std::string_view name) {
    return NameParser(name).Run();
}

}  // namespace engine::nrbf
