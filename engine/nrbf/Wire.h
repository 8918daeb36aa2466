#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/Document.h"

namespace engine::nrbf {

// How one C++ type is named and typed on the wire. Each codec keeps one, built once.
struct Wire {
    std::string name;        // as class records write it
    std::string normalized;  // without library names (TypeName.h): what reading compares
    std::string qualified;   // "name, library": how it stands as a generic argument
    bool own = false;        // a type of the game's library, not of mscorlib
    MemberType member;       // how a member or array element of this type is declared
    // Addresses that stand for the per-type objects .NET shares within a stream: the empty
    // array of every empty List<T>, and the equality comparer of every Dictionary<T, ...>.
    char emptyListTag = 0;
    char comparerTag = 0;
};

Wire PrimitiveWire(PrimitiveType type);
Wire StringWire();
Wire OwnClassWire(std::string_view name);
Wire SystemClassWire(std::string_view name);
// "System.Collections.Generic.List`1" with arguments -> List`1[[System.Int32, mscorlib, ...]]
Wire GenericWire(std::string_view name, std::initializer_list<const Wire*> arguments);
Wire ArrayWire(const Wire& element);

// A class record's member list.
struct ClassLayout {
    const Wire* type = nullptr;
    std::vector<std::string> memberNames;
    std::vector<const Wire*> memberWires;
    bool needsLibrary = false;  // the class or one of its member types is the game's own

    ClassLayout() = default;
    ClassLayout(const Wire& type,
                std::initializer_list<std::pair<std::string_view, const Wire*>> members = {});
    void Add(std::string_view name, const Wire& wire);
};

}  // namespace engine::nrbf
