/*
 * Turns the CSV files of the tables into encoded output. PackTables groups the files by table, and
 * PackTable then ties each column name to a field of one reused row, which ReadRows fills line by
 * line. Each finished row is kept twice: once with its place for CheckTables, and once for
 * encoding. The checks run after the last table, because they compare tables with each other.
 */
#include <algorithm>
#include <span>

#include "data/codec/table_file.h"
#include "data/tables/row_fields.h"
#include "engine/core/strings.h"
#include "pack/csv.h"
#include "pack/steps.h"
#include "pack/tables/tables.h"

namespace brisolet::pack {
namespace {

const Homes kTableHomes = {kBuiltIn, "table"};

/// Reads a cell, which isn't blank, into its field; false when it holds something other than numbers.
using CellReader = std::function<bool(std::string_view cell)>;
using Columns = std::map<std::string, CellReader>;

bool ReadCell(std::string_view cell, std::string& text) {
    text = cell;
    return true;
}

template <protobuf::Varint Number>
bool ReadCell(std::string_view cell, Number& number) {
    const auto parsed = ParseNumber(cell);
    number = static_cast<Number>(parsed.value_or(0));
    return parsed.has_value();
}

bool ReadCell(std::string_view cell, std::vector<std::string>& texts) {
    // "a | b" becomes "a" and "b".
    for (const std::string_view entry : Split(cell, '|')) texts.emplace_back(Trim(entry));
    return true;
}

bool ReadCell(std::string_view cell, std::vector<int>& numbers) {
    for (const std::string_view group : Split(cell, '|')) {
        // Both bars and blanks separate numbers, so "1 2|3" gives 1, 2 and 3, but an empty group
        // as in "1||2" is refused.
        if (Words(group).empty()) return false;
        for (const std::string_view word : Words(group)) {
            if (!ReadCell(word, numbers.emplace_back())) return false;
        }
    }
    return true;
}

template <class Member>
CellReader ReaderOf(Member& member) {
    // The reader keeps a reference to the field, so the row must outlive it and stay where it is.
    return [&member](std::string_view cell) { return ReadCell(cell, member); };
}

bool CheckHeader(const CsvRow& header, const Columns& columns, Problems& problems) {
    bool sound = true;
    for (const std::string& name : header.Cells) {
        if (!columns.contains(name)) {
            problems.Error(header.Where, "there is no column \"{}\"{}", name, Suggestion(name, columns));
        } else if (std::ranges::count(header.Cells, name) > 1) {
            // A doubled name comes by here once for each time it appears, but Problems keeps the
            // repeated message only once.
            problems.Error(header.Where, "the column \"{}\" is there twice", name);
        } else {
            continue;
        }
        sound = false;
    }
    return sound;
}

/// Reads each line through `columns`, and then calls `takeRow`, which answers with the row's key.
void ReadRows(std::span<const Source* const> files, const Columns& columns,
              const std::function<int64_t(const Place&)>& takeRow, Problems& problems) {
    // The keys are shared by all files of a table, so a key used in two of its files is caught
    // too.
    std::map<int64_t, Place> keys;
    for (const Source* file : files) {
        const std::vector<CsvRow> lines = ReadCsv(*file, problems);
        // With a bad header the names can't be trusted to find a reader, so the rest of the file
        // is left out.
        if (lines.empty() || !CheckHeader(lines[0], columns, problems)) continue;
        const auto& names = lines[0].Cells;
        for (const auto& [where, cells] : std::span(lines).subspan(1)) {
            for (size_t i = 0; i < cells.size(); ++i) {
                // A blank cell is skipped and leaves its field at the default.
                if (Trim(cells[i]).empty() || columns.at(names[i])(cells[i])) continue;
                problems.Error(where, "{} takes whole numbers, not \"{}\"", names[i], cells[i]);
            }
            // The row is taken even after a bad cell, which also clears it for the next line.
            const auto [first, isNew] = keys.try_emplace(takeRow(where), where);
            if (!isNew) problems.Error(where, "this key is already used at {}", first->second.ToString());
        }
    }
}

template <class Manager>
void PackTable(std::span<const Source* const> files, Tables& tables, Job& job) {
    using Row = typename Manager::Row;
    // All lines are read into this one row, which the readers in `columns` point into.
    Row row;
    Columns columns;
    Fields<Row>::Visit(row, [&](int, std::string_view name, auto& member) { columns.emplace(name, ReaderOf(member)); });

    std::vector<Row> rows;
    const auto takeRow = [&](const Place& where) {
        tables.Rows<Row>().push_back({row, where});
        // The exchange moves the values out and leaves a default row at the same address, so
        // nothing carries over to the next line and the readers stay valid.
        return Manager::Key(rows.emplace_back(std::exchange(row, {})));
    };
    ReadRows(files, columns, takeRow, job.Problems);
    job.Output.Append(kTableHomes, std::string(Fields<Row>::kName), EncodeTable(std::move(rows)));
}

}  // namespace

void PackTables(Job& job) {
    std::map<std::string, std::vector<const Source*>, std::less<>> filesByTable;
    // Looking up each name adds an empty list, so a table without files is still packed, and
    // Suggestion knows all the names.
    ForEachTable([&]<class Manager>() { filesByTable[std::string(Fields<typename Manager::Row>::kName)]; });

    std::vector<Source> sources = ReadSources(job.Content / "tables", ".csv");
    // The order decides the order of the rows, and which of two equal keys counts as the first. It
    // must be settled before pointers to the sources are taken below.
    std::ranges::sort(sources, {}, &Source::Name);  // "Name" comes before "Name/..."
    for (const Source& source : sources) {
        // A table may be split over a folder: "Name/extra" belongs to the table "Name".
        const std::string_view table = Split(source.Name(), '/').front();
        if (const auto files = filesByTable.find(table); files != filesByTable.end()) {
            files->second.push_back(&source);
        } else {
            job.Problems.Error(source.AtLine(1), "there is no table \"{}\"{}", table, Suggestion(table, filesByTable));
        }
    }

    Tables tables;
    ForEachTable([&]<class Manager>() {
        PackTable<Manager>(filesByTable.find(Fields<typename Manager::Row>::kName)->second, tables, job);
    });
    CheckTables(tables, job.Problems);
}

}  // namespace brisolet::pack
