/*
 * Holds the diamonds, gold and keys that the game changes while it runs, apart from the copies in
 * the player record. `Init` takes them from the record and `Save` writes them back, so changes
 * made in between are lost if `Init` runs again first. Both need a record to exist.
 */
#include "data/player_data_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/player_data_manager.h"

namespace brisolet {
namespace {

// Adds in 64 bits because the sum can pass the range of `int`: 999,999,999 + 2,000,000,000 would
// overflow before the clamp. Taking 50 from 30 leaves 0 without telling the caller, so check the
// balance before spending.
void AddClamped(int& balance, int amount) {
    balance = static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, 0, PlayerDataHelper::kMaxBalance));
}

}  // namespace

void PlayerDataHelper::Init() {
    const UserAttrib& user = Player().UserAttrib();
    Gem = user.Gem;
    ChapterGolds = user.ChapterGolds;
    ChapterCards = user.ChapterCards;
}

void PlayerDataHelper::Save() {
    UserAttrib& user = Player().UserAttrib();
    user.Gem = Gem;
    user.ChapterGolds = ChapterGolds;
    user.ChapterCards = ChapterCards;
}

void PlayerDataHelper::AddZuan(int amount) {
    AddClamped(Gem, amount);
}

void PlayerDataHelper::AddGold(int chapter, int amount) {
    if (chapter > 0) AddClamped(ChapterEntry(ChapterGolds, chapter), amount);
}

int PlayerDataHelper::GetGold(int chapter) {
    return chapter > 0 ? ChapterEntry(ChapterGolds, chapter) : 0;
}

// For chapter 0 the read gives 0 and the write is ignored, so no check is needed here.
void PlayerDataHelper::AddCards(int chapter, int amount) {
    SetCards(chapter, GetCards(chapter) + amount);
}

void PlayerDataHelper::SetCards(int chapter, int count) {
    if (chapter > 0) ChapterEntry(ChapterCards, chapter) = count;
}

int PlayerDataHelper::GetCards(int chapter) {
    return chapter > 0 ? ChapterEntry(ChapterCards, chapter) : 0;
}

std::string PlayerDataHelper::GetGoldTrackString() {
    std::vector<std::string> pairs;
    pairs.reserve(ChapterGolds.size());
    // The size is read before the push, so it serves as the index: the first entry is "gold0".
    for (const int gold : ChapterGolds) pairs.push_back(fmt::format(R"("gold{}":"{}")", pairs.size(), gold));
    return fmt::to_string(fmt::join(pairs, ","));
}

std::string PlayerDataHelper::GetItemsTrackString() {
    std::vector<std::string> pairs;
    for (const Item* item : Player().BackPack().GetAllItems()) {
        pairs.push_back(fmt::format(R"("{}":"{}")", item->Base, item->Num));
    }
    return fmt::to_string(fmt::join(pairs, ","));
}

}  // namespace brisolet
