/*
 * Splits a source into lines and each line into cells. TakeCell eats one cell from the front of
 * the line, CellsOf repeats that until the line is used up, and ReadCsv checks the count against
 * the first row kept. Lines are split before quotes are looked at, so a quoted cell can't go on in
 * the next line.
 */
#include "pack/csv.h"

#include <optional>

#include "engine/core/strings.h"

namespace brisolet::pack {
namespace {

/// Takes one cell off the front of the line, up to its comma.
std::optional<std::string> TakeCell(std::string_view& line) {
    if (!line.starts_with('"')) {
        // Without a comma, find gives npos and the cell is the rest of the line. The comma itself
        // stays for CellsOf to drop.
        const std::string_view cell = line.substr(0, line.find(','));
        line.remove_prefix(cell.size());
        return std::string(cell);
    }
    for (std::string cell;; cell += '"') {
        // Takes the text between two quotes. If another quote follows directly, it was a doubled
        // one: the loop adds a single quote and goes on, so "a""b",c gives a"b and leaves ,c.
        const size_t quote = line.find('"', 1);
        if (quote == line.npos) return std::nullopt;
        cell += line.substr(1, quote - 1);
        line.remove_prefix(quote + 1);
        if (line.empty() || line.starts_with(',')) return cell;
        if (!line.starts_with('"')) return std::nullopt;
    }
}

std::optional<std::vector<std::string>> CellsOf(std::string_view line) {
    // The step drops the comma after a cell. For "a," that leaves an empty line, which still gives
    // one more, empty cell.
    for (std::vector<std::string> cells;; line.remove_prefix(1)) {
        const auto cell = TakeCell(line);
        if (!cell) return std::nullopt;
        cells.push_back(WithLineBreaks(*cell));
        if (line.empty()) return cells;
    }
}

}  // namespace

std::vector<CsvRow> ReadCsv(const Source& source, Problems& problems) {
    std::vector<CsvRow> rows;
    int number = 0;
    for (std::string_view line : Split(source.Text(), '\n')) {
        const Place place = source.AtLine(++number);
        // Otherwise the \r would end up in the last cell, or make a closing quote there look
        // misplaced.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (Trim(line).empty() || line.starts_with('#')) continue;
        auto cells = CellsOf(line);
        if (!cells) {
            problems.Error(place, "a quoted cell must end in a quote before the next comma; double the quotes in it");
        } else if (!rows.empty() && cells->size() != rows[0].Cells.size()) {
            problems.Error(place, "{} cells where the header has {}; a cell with a comma needs quotes", cells->size(),
                           rows[0].Cells.size());
        } else {
            rows.push_back({place, std::move(*cells)});
        }
    }
    return rows;
}

}  // namespace brisolet::pack
