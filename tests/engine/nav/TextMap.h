#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/nav/GridGraph.h"

namespace navtest {

// A small grid drawn as text, first line on top:
//   '.'        walkable (an area of the default part)
//   '#'        nothing declared: blocked
//   'a' .. 'z' walkable cells of the part of that letter
//   other      walkable marks (S, G, ...) whose cell centres Mark() gives
// Every run of equal part in a row becomes one rectangle area, and the graph is scanned.
struct TextMap {
    explicit TextMap(std::vector<std::string> picture, float cell = 1.0f, engine::Vec2 origin = {})
        : rows(std::move(picture)),
          graph(origin, cell, static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())) {
        const int height = static_cast<int>(rows.size());
        for (int line = 0; line < height; ++line) {
            const std::string& row = rows[static_cast<std::size_t>(line)];
            if (row.size() != rows[0].size())
                throw std::invalid_argument("ragged map row " + std::to_string(line));
            const int y = height - 1 - line;
            std::size_t x = 0;
            while (x < row.size()) {
                if (row[x] == '#') {
                    ++x;
                    continue;
                }
                const std::string part = PartOf(row[x]);
                std::size_t end = x;
                while (end < row.size() && row[end] != '#' && PartOf(row[end]) == part) {
                    if (row[end] != '.' && PartOf(row[end]).empty())
                        marks[row[end]] = Center(graph, int(end), y);
                    ++end;
                }
                graph.AddArea(origin + engine::Vec2{float(x), float(y)} * cell,
                              origin + engine::Vec2{float(end), float(y + 1)} * cell, part);
                x = end;
            }
        }
        graph.Scan();
    }

    engine::Vec2 Mark(char c) const {
        auto it = marks.find(c);
        if (it == marks.end()) throw std::invalid_argument(std::string("no mark ") + c);
        return it->second;
    }

    static std::string PartOf(char c) { return c >= 'a' && c <= 'z' ? std::string(1, c) : std::string(); }
    static engine::Vec2 Center(const engine::GridGraph& g, int x, int y) {
        return g.NodeCenter(g.NodeIndex(x, y));
    }

    std::vector<std::string> rows;
    engine::GridGraph graph;
    std::map<char, engine::Vec2> marks;
};

// The walkability of a graph drawn like a TextMap: '.' walkable, '#' blocked.
inline std::vector<std::string> Picture(const engine::GridGraph& graph) {
    std::vector<std::string> out;
    for (int y = graph.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < graph.Width(); ++x)
            row += graph.IsWalkableAt(x, y) ? '.' : '#';
        out.push_back(row);
    }
    return out;
}

}  // namespace navtest
