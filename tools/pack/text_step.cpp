/*
 * Gathers all translations into one text with a row for each key and its columns in a fixed order.
 * Each file's header is matched against kColumns first, and the resulting order is used to pick
 * the cells of its rows. Check reports empty cells and differing placeholders, but the row is
 * still added. When files share a key, the file that is read first wins.
 */
#include <fmt/format.h>

#include <array>
#include <span>

#include "engine/core/strings.h"
#include "pack/csv.h"
#include "pack/steps.h"

namespace brisolet::pack {
namespace {

constexpr std::array<std::string_view, 10> kColumns = {
    "key",    "ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Korean", "Spanish", "French",
    "German", "Portuguese"};
// These two are positions in kColumns and must change along with it.
constexpr size_t kKey = 0;
constexpr size_t kSimplified = 1;
// The separators are control characters, so commas, quotes and line breaks in a cell need no
// escaping.
constexpr std::string_view kCellSeparator = "\x1f";
constexpr std::string_view kRowSeparator = "\x1e";

using Entry = std::array<std::string_view, kColumns.size()>;
/// For each of `kColumns`, the cell of a row that fills it.
using ColumnOrder = std::array<size_t, kColumns.size()>;

std::optional<ColumnOrder> ReadHeader(const CsvRow& header, Problems& problems) {
    const auto& cells = header.Cells;
    const bool hasSimplified = std::ranges::count(cells, kColumns[kSimplified]) > 0;
    ColumnOrder order{};
    for (size_t column = 0; column < kColumns.size(); ++column) {
        // Without a column for simplified Chinese, the key's own cell stands in for it, so both
        // entries of the order point at the same cell.
        const std::string_view name = kColumns[column == kSimplified && !hasSimplified ? kKey : column];
        order[column] = std::ranges::find(cells, name) - cells.begin();
        if (order[column] == cells.size()) {
            problems.Error(header.Where, "the header lacks the column \"{}\"", name);
            return std::nullopt;
        }
    }
    // All wanted columns were found, so the right count leaves no room for an unknown or doubled
    // one. That is 10 cells, or 9 when the key stands in.
    if (cells.size() == kColumns.size() - !hasSimplified) return order;
    problems.Error(header.Where, "the header has a column too many; there are {}",
                   fmt::format("{}", fmt::join(kColumns, ", ")));
    return std::nullopt;
}

/// Those like {0} or {1:00}, each once and sorted, since a translation may put them in another order.
std::string PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> found;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        // "{1} of {0}, {1}" gives "{0} {1}". A brace that is never closed is recorded as a lone
        // "{", so it shows up as a difference.
        found.insert(text.substr(open, close == text.npos ? 1 : close - open + 1));
    }
    return found.empty() ? "none" : fmt::format("{}", fmt::join(found, " "));
}

void Check(const Entry& entry, const Place& place, Problems& problems) {
    const std::string expected = PlaceholdersOf(entry[kSimplified]);
    for (size_t column = 0; column < kColumns.size(); ++column) {
        const std::string placeholders = PlaceholdersOf(entry[column]);
        // A key without braces may be a mere identifier and needn't repeat the placeholders. One
        // with braces must match the simplified text like any translation.
        const bool isPlainKey = column == kKey && entry[kKey].find('{') == std::string_view::npos;
        if (Trim(entry[column]).empty()) {
            problems.Error(place, "the {} cell is empty", kColumns[column]);
        } else if (placeholders != expected && !isPlainKey) {
            problems.Error(place, "the {} cell's placeholders are {}, but should be {}", kColumns[column], placeholders,
                           expected);
        }
    }
}

}  // namespace

void PackTexts(Job& job) {
    std::string table = fmt::format("{}", fmt::join(kColumns, kCellSeparator));
    StringMap<Place> firstSeen;
    for (const Source& source : ReadSources(job.Content / "text", ".csv")) {
        const std::vector<CsvRow> rows = ReadCsv(source, job.Problems);
        const auto order = rows.empty() ? std::nullopt : ReadHeader(rows[0], job.Problems);
        if (!order) continue;
        for (const CsvRow& row : std::span(rows).subspan(1)) {
            Entry entry;
            std::ranges::transform(
                *order, entry.begin(), [&](size_t cell) -> auto& { return row.Cells[cell]; });
            Check(entry, row.Where, job.Problems);

            const std::string key(entry[kKey]);
            // try_emplace leaves a known key alone, so this is the place where the key was first
            // seen.
            const Place& first = firstSeen.try_emplace(key, row.Where).first->second;
            // Files come sorted by path, so the first one wins. A repeat within the same file goes
            // on to Define.
            if (first.File != row.Where.File) {
                job.Problems.Warning(row.Where, "\"{}\" is already translated at {}", key, first.ToString());
                continue;
            }
            job.Catalog.Define(EReference::Text, key, row.Where);
            // The separator goes in front, since the header is already there, and so none is left
            // at the end.
            table += fmt::format("{}{}", kRowSeparator, fmt::join(entry, kCellSeparator));
        }
    }
    job.Output.Append({kBuiltIn}, "localization", table);
}

}  // namespace brisolet::pack
