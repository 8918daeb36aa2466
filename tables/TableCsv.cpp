/*
 * Splits CSV text into rows of cells with their positions, and quotes cells for writing. Split is
 * a single pass over the text in which each turn of the main loop reads one cell, quoted or plain,
 * and then handles the comma, line break or end of text behind it. Problems are collected while
 * the scan goes on, except for an unclosed quote, which ends it. What Quote wraps and doubles,
 * Split undoes.
 */
#include "tables/TableCsv.h"

#include "engine/nrbf/Utf8.h"

namespace tables {

std::string CsvProblem::Text() const {
    std::string out = file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
    if (!columnName.empty()) out += "column '" + columnName + "': ";
    return out + reason;
}

std::vector<std::vector<CsvCell>> TableCsv::Split(std::string_view text, const std::string& file,
                                                  std::vector<CsvProblem>& problems) {
    std::vector<std::vector<CsvCell>> rows;
    // A leading UTF-8 byte order mark is dropped; otherwise it would become part of the first
    // column name, which would then match no column.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<CsvCell> row;
    CsvCell cell;
    int line = 1, column = 1;
    std::size_t i = 0;
    bool rowHasText = false;  // a line holding nothing at all is skipped

    auto endCell = [&] {
        // A cell with invalid UTF-8 is emptied but still added, so the cells after it keep their
        // column numbers.
        if (!engine::nrbf::IsValidUtf8(cell.text)) {
            problems.push_back({file, cell.line, cell.column, "", "the cell is not valid UTF-8"});
            cell.text.clear();
        }
        row.push_back(std::move(cell));
        cell = CsvCell{};
    };
    auto endRow = [&] {
        // A blank line has one empty cell by now, and the flag keeps it out of the result. A comma
        // or a pair of quotes sets the flag, so a line with just a comma is a row of two empty
        // cells. The line number advances either way.
        if (rowHasText) rows.push_back(std::move(row));
        row.clear();
        rowHasText = false;
        ++line;
        column = 1;
    };

    // The loop also runs once at the end of the text: in "a," the empty cell after the comma is
    // still to be added, and the row has not been stored yet.
    while (i <= text.size()) {
        cell.line = line;
        cell.column = column;
        if (i < text.size() && text[i] == '"') {
            // A quoted cell: up to the closing quote, "" standing for one quote.
            rowHasText = true;
            int startLine = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i];
                if (c == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell.text += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                // Breaks inside quotes count as lines, so later positions stay right; the cell
                // itself keeps the line of its opening quote.
                if (c == '\n') ++line;
                cell.text += c;
                ++i;
            }
            // The open cell has swallowed the rest of the text, so nothing is left to scan and the
            // partial row is returned.
            if (!closed) {
                problems.push_back({file, startLine, cell.column, "", "the quoted cell is not closed"});
                endCell();
                if (!row.empty()) rows.push_back(std::move(row));
                return rows;
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                problems.push_back({file, line, cell.column, "", "text after the closing quote of the cell"});
                // Skipping to the next separator gives one problem for the stray text, and the
                // cell keeps its quoted part.
                while (i < text.size() && text[i] != ',' && text[i] != '\n')
                    ++i;
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                if (text[i] == '"') {
                    problems.push_back(
                        {file, line, cell.column, "", "a quote inside a cell that does not start with one"});
                }
                cell.text += text[i];
                ++i;
            }
            if (!cell.text.empty()) rowHasText = true;
        }
        if (i < text.size() && text[i] == '\r') ++i;
        if (i >= text.size()) {
            if (rowHasText || !row.empty()) {
                rowHasText = true;
                endCell();
            }
            if (rowHasText) rows.push_back(std::move(row));
            break;
        }
        if (text[i] == ',') {
            rowHasText = true;
            endCell();
            ++i;
            ++column;
            continue;
        }
        // A line break ends the row.
        endCell();
        ++i;
        endRow();
    }
    return rows;
}

// An inner quote is doubled, so 5" pipe, long becomes "5"" pipe, long". An empty cell stays bare,
// and the emptiness test guards front() and back().
std::string TableCsv::Quote(std::string_view cell) {
    bool quote = cell.find_first_of(",\"\n\r") != std::string_view::npos ||
                 (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t'));
    if (!quote) return std::string(cell);
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace tables
