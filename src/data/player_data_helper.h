#pragma once

#include <string>
#include <vector>

namespace brisolet {

/// The live balances: diamonds, and each chapter's gold and keys ("cards"). Every save copies them over
/// those in the record. Chapters count from 1; chapter 0 holds nothing and takes nothing.
class PlayerDataHelper {
public:
    static constexpr int kMaxBalance = 999'999'999;

    static inline int Gem = 0;
    static inline std::vector<int> ChapterGolds;
    static inline std::vector<int> ChapterCards;

    /// From the current record.
    static void Init();
    /// Into the current record.
    static void Save();

    // An amount may be negative. Diamonds and gold stay between 0 and `kMaxBalance`; keys have no bounds.
    static void AddZuan(int amount);
    static void AddGold(int chapter, int amount);
    static int GetGold(int chapter);
    static void AddCards(int chapter, int amount);
    static void SetCards(int chapter, int count);
    static int GetCards(int chapter);

    /// For the state log: `"gold0":"120","gold1":"0"`.
    static std::string GetGoldTrackString();
    /// For the state log: `"1000":"3","1001":"2"`.
    static std::string GetItemsTrackString();
};

}  // namespace brisolet
