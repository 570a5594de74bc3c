/*
 * Turns a table's file into rows and builds the sorted list of keys by which a row is found. The
 * `TableManager` constructor calls `Read`, then hands the rows' keys to `TableIndex`, so a
 * position in the index is a position in that vector of rows. The templates are defined here, so a
 * row type can be used elsewhere only if `BRISOLET_EACH_TABLE` names it.
 */
#include "data/tables/table_manager.h"

#include "data/codec/table_file.h"
#include "data/resources/resources_manager.h"
#include "data/tables/row_fields.h"
#include "engine/core/log.h"

namespace brisolet {

TableIndex::TableIndex(std::string_view table, std::span<const int64_t> keys) {
    mSorted.reserve(keys.size());
    for (const int64_t key : keys) mSorted.emplace_back(key, mSorted.size());
    std::ranges::sort(mSorted);
    for (size_t i = 1; i < mSorted.size(); ++i) {
        const auto [key, position] = mSorted[i];
        if (key == mSorted[i - 1].first) Log::Error("TableManager: 存在重复Key表格数据[{0}] ID[{1}]", table, position);
    }
}

// Equal keys are sorted by position, so the entry before `upper_bound` is the last row in the
// file: with (5, 0) and (5, 3), key 5 gives 3.
std::optional<size_t> TableIndex::Find(int64_t key) const {
    const auto after = std::ranges::upper_bound(mSorted, key, {}, &std::pair<int64_t, size_t>::first);
    if (after == mSorted.begin() || std::prev(after)->first != key) return std::nullopt;
    return std::prev(after)->second;
}

template <class Row>
std::string_view TableRows<Row>::Name() {
    return Fields<Row>::kName;
}

template <class Row>
std::vector<Row> TableRows<Row>::Read() {
    const auto file = ResourcesManager::Instance().Load<std::string>("table", Name());
    auto rows = file ? DecodeTable<Row>(*file) : std::nullopt;
    if (rows) return std::move(*rows);
    if (file) Log::Error("TableManager: the file of table [{0}] is damaged", Name());
    Log::Error("TableManager: 找不到表格数据数据[{0}]", Name());
    return {};
}

#define BRISOLET_INSTANTIATE(Row) template struct TableRows<Row>;
BRISOLET_EACH_TABLE(BRISOLET_INSTANTIATE)

}  // namespace brisolet
