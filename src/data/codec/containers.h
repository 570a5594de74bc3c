#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace brisolet {

/// A list of records. References to its entries stay valid while others are appended.
template <class Record>
using RecordList = std::deque<Record>;

/// The first entry whose `ID` is `id`, or null.
template <class List>
auto FindById(List& list, int id) -> decltype(&list.front()) {
    for (auto& entry : list) {
        if (entry.ID == id) return &entry;
    }
    return nullptr;
}

/// The first entry with the `ID` of `fresh`, which is appended if there is none.
template <class Record>
Record& FindOrAdd(RecordList<Record>& list, Record fresh) {
    Record* entry = FindById(list, fresh.ID);
    return entry ? *entry : list.emplace_back(std::move(fresh));
}

/// Records by number, as (key, record) pairs in the order in which they were added.
/// References to them stay valid until one is erased.
template <class Record>
class RecordMap {
public:
    const Record* Find(int key) const {
        const auto found = mPositions.find(key);
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }
    Record* Find(int key) { return const_cast<Record*>(std::as_const(*this).Find(key)); }

    /// The record under that key, added empty if there is none.
    Record& operator[](int key) {
        const auto [position, isNew] = mPositions.try_emplace(key, mEntries.size());
        if (isNew) mEntries.emplace_back(key, Record{});
        return mEntries[position->second].second;
    }

    void Erase(int key) {
        if (mPositions.erase(key) == 0) return;
        std::erase_if(mEntries, [key](const auto& entry) { return entry.first == key; });
        for (size_t i = 0; i < mEntries.size(); ++i) mPositions[mEntries[i].first] = i;
    }

    size_t size() const { return mEntries.size(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::deque<std::pair<int, Record>> mEntries;
    std::unordered_map<int, size_t> mPositions;
};

}  // namespace brisolet
