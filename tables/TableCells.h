#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/NumberText.h"
#include "tables/TableSchema.h"

// The text forms of table cells: what GetDictionary shows, and how a sheet cell of the table
// sources (CSV) is read and written. A sheet cell holds a number, a flag (True or False), a
// text, an enumeration member's name, or a list with "|" between its elements; an empty cell is
// an empty value (null in a blob).
namespace tables {

template <typename T>
inline constexpr bool kIsXvalue =
    std::is_same_v<T, Xint> || std::is_same_v<T, Xfloat> || std::is_same_v<T, Xbool>;

template <typename T>
struct ListElement {
    using Type = void;
};
template <>
struct ListElement<XintArray> {
    using Type = Xint;
};
template <>
struct ListElement<XfloatArray> {
    using Type = Xfloat;
};
template <>
struct ListElement<StringArray> {
    using Type = std::string;
};
template <typename T>
inline constexpr bool kIsList = !std::is_void_v<typename ListElement<T>::Type>;

// The name .NET gives the type of a list cell; GetDictionary shows it, as ToString of an array
// does.
template <typename T>
constexpr std::string_view ListTypeName() {
    if constexpr (std::is_same_v<T, XintArray>) return "Xint[]";
    if constexpr (std::is_same_v<T, XfloatArray>) return "Xfloat[]";
    return "System.String[]";
}

// The text of a cell as GetDictionary gives it: the plain value of a protected value, a text as
// it is, an enumeration member's name, a list's type name; an empty cell gives the empty text.
template <typename T>
std::string CellText(const T& value) {
    if constexpr (kIsXvalue<T>) {
        return value.Internal() ? value.ToString() : std::string();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, int>) {
        return std::to_string(value);
    } else if constexpr (kIsList<T>) {
        return value.empty() ? std::string() : std::string(ListTypeName<T>());
    } else {
        return EnumText(value);
    }
}

// A sheet cell's text for a value: numbers in the invariant culture, flags True or False, list
// elements joined by "|"; empty for an empty value.
template <typename T>
std::string FormatCell(const T& value) {
    if constexpr (kIsXvalue<T>) {
        return value.Internal() ? value.ToString() : std::string();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, int>) {
        return std::to_string(value);
    } else if constexpr (kIsList<T>) {
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += '|';
            out += FormatCell(value[i]);
        }
        return out;
    } else {
        return EnumText(value);
    }
}

// Reads a sheet cell into `out`; the reason when the text is no value of the type. A key must
// not be empty; an empty cell of any other kind is an empty value.
template <typename T>
std::optional<std::string> ParseCell(std::string_view text, T& out, bool is_key = false) {
    if (is_key && text.empty()) return "a key must not be empty";
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, int>) {
        auto v = engine::NumberText::ParseInt(text);
        if (!v) return "'" + std::string(text) + "' is not a 32-bit whole number";
        out = *v;
        return std::nullopt;
    } else if constexpr (kIsXvalue<T>) {
        if (text.empty()) {
            out = T();
            return std::nullopt;
        }
        // The number reader skips group separators, so "1,5" would read as 15: a decimal
        // comma is refused instead of being read wrong.
        if constexpr (std::is_same_v<T, Xfloat>) {
            if (text.find(',') != std::string_view::npos)
                return "'" + std::string(text) + "' has a comma; a decimal number is written with '.' (1.5)";
        }
        T probe;
        auto v = probe.ConvertFromString(text);
        if (!v) {
            if constexpr (std::is_same_v<T, Xint>)
                return "'" + std::string(text) + "' is not a 32-bit whole number";
            if constexpr (std::is_same_v<T, Xfloat>) return "'" + std::string(text) + "' is not a number";
            return "'" + std::string(text) + "' is neither True nor False";
        }
        if constexpr (std::is_same_v<T, Xfloat>) {
            if (!std::isfinite(*v)) return "'" + std::string(text) + "' is not a finite number";
        }
        out = T(*v);
        return std::nullopt;
    } else if constexpr (kIsList<T>) {
        using E = typename ListElement<T>::Type;
        out.clear();
        if (text.empty()) return std::nullopt;
        std::size_t start = 0, index = 0;
        while (true) {
            std::size_t bar = text.find('|', start);
            std::string_view part =
                text.substr(start, bar == std::string_view::npos ? text.size() - start : bar - start);
            E element{};
            if constexpr (!std::is_same_v<E, std::string>) {
                if (part.empty()) return "list element " + std::to_string(index) + " is empty";
            }
            if (auto error = ParseCell(part, element))
                return "list element " + std::to_string(index) + ": " + *error;
            out.push_back(std::move(element));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
            ++index;
        }
        return std::nullopt;
    } else {
        if (text.empty()) return "no member of " + std::string(EnumClassName<T>()) + " named";
        auto v = EnumFromName<T>(text);
        if (!v) return "'" + std::string(text) + "' is no member of " + std::string(EnumClassName<T>());
        out = *v;
        return std::nullopt;
    }
}

}  // namespace tables
