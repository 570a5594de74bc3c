#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/singleton.h"

namespace brisolet {

/// A negative second part borrows from the first.
constexpr int64_t CompositeKey(int first, int second) {
    return static_cast<int64_t>((static_cast<uint64_t>(first) << 32) + static_cast<uint64_t>(second));
}

/// Finds a row's position by its key.
class TableIndex {
public:
    TableIndex() = default;
    /// `keys` are in file order. A repeated key is logged, and its last row wins.
    TableIndex(std::string_view table, std::span<const int64_t> keys);

    std::optional<size_t> Find(int64_t key) const;

private:
    std::vector<std::pair<int64_t, size_t>> mSorted;
};

template <class Row>
struct TableRows {
    /// The name of the table's file.
    static std::string_view Name();
    /// A missing or damaged file is logged and has no rows.
    static std::vector<Row> Read();
};

/// One read-only table, read at its first use. Its rows stay where they are for the rest of the run,
/// so pointers to them may be kept.
template <class RowType, auto FirstKey = &RowType::ID, auto SecondKey = nullptr>
class TableManager : public Singleton<TableManager<RowType, FirstKey, SecondKey>> {
public:
    using Row = RowType;
    /// Answers true to be handed the next row.
    using CallbackHandler = std::function<bool(const Row&)>;
    static constexpr bool kIsComposite = !std::is_null_pointer_v<decltype(SecondKey)>;

    TableManager() : mItemArray(TableRows<Row>::Read()) {
        std::vector<int64_t> keys;
        keys.reserve(mItemArray.size());
        for (const Row& row : mItemArray) keys.push_back(Key(row));
        mItemMap = TableIndex(TableRows<Row>::Name(), keys);
    }

    static int64_t Key(const Row& row) {
        if constexpr (kIsComposite) {
            return CompositeKey(row.*FirstKey, row.*SecondKey);
        } else {
            return row.*FirstKey;
        }
    }

    /// Null, and nothing logged, when no row has that key.
    const Row* GetItem(int64_t key) const {
        const auto position = mItemMap.Find(key);
        return position ? &mItemArray[*position] : nullptr;
    }
    const Row* GetItem(int first, int second) const requires kIsComposite {
        return GetItem(CompositeKey(first, second));
    }

    /// In file order.
    const std::vector<Row>& GetAllItem() const { return mItemArray; }

    /// The rows with that first key part, provided that the file lists its rows by ascending first part.
    std::span<const Row> GetItems(int first) const {
        const auto end = mItemArray.end();
        const auto from =
            std::find_if(mItemArray.begin(), end, [=](const Row& row) { return Key(row) >> 32 >= first; });
        return {from, std::find_if(from, end, [=](const Row& row) { return Key(row) >> 32 > first; })};
    }

    /// Hands the rows of `GetItems` to the handler for as long as it answers true.
    void ForEach(int first, const CallbackHandler& handler) const {
        for (const Row& row : GetItems(first)) {
            if (!handler(row)) return;
        }
    }

private:
    std::vector<Row> mItemArray;
    TableIndex mItemMap;
};

}  // namespace brisolet
