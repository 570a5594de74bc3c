/*
 * Turns a reward into drawable parts and builds new rewards out of others or out of chest draws.
 * Cells and grids are filled from the list of parts, so its order, diamonds, gold, items, then
 * hearts, is the order on screen. Items travel as a flat list of strings in which each id is
 * followed by its count, and adding, multiplying and drawing keep that pairing.
 */
#include "data/player/rewards.h"

#include "data/tables.h"
#include "engine/core/random.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "shell/window/base_window.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

using enum RewardPart::EKind;

// Id and count go in together, or the pairs after them would shift: item 7 twice is "7", "2".
void AddItem(RewardBase& reward, int id, int count) {
    reward.Items.push_back(std::to_string(id));
    reward.Items.push_back(std::to_string(count));
}

RewardBase Times(const RewardBase& reward, int factor) {
    RewardBase result{.Gold = reward.Gold * factor, .Dimond = reward.Dimond * factor};
    result.WuDiTime = reward.WuDiTime * factor;
    // Pairs are rebuilt one by one since the counts grow but the ids stay: "7", "2" times 3
    // becomes "7", "6".
    for (const auto& [id, count] : ItemsOf(reward)) AddItem(result, id, count * factor);
    return result;
}

}  // namespace

std::string RewardPart::Text(bool withName) const {
    if (Kind == UnlimitedHearts) return withName ? Localize("无限+{0}分钟", Amount) : "+" + Localize("{0}分钟", Amount);
    const std::string amount = fmt::format("+{}", Amount);
    // The key is the join alone: Chinese runs the name into the amount, and most other languages space them.
    return withName ? Localize("{0}{1}", Localize(Name), amount) : amount;
}

void RewardPart::ShowIn(const Object& cell, bool withName) const {
    At<ui::Sprite>(cell, "Sprite/SpriteIcon")->SetSprite(Icon);
    At<ui::Label>(cell, "Sprite/Label")->SetText(Text(withName));
}

std::vector<RewardPart> PartsOf(const RewardBase& reward) {
    // The coin's sprite depends on the chapter; while none is recorded, chapter 1 stands in.
    const int chapter = SceneHelper::mChapterLast ? SceneHelper::mChapterLast->ID : 1;
    std::vector<RewardPart> parts;
    if (reward.Dimond > 0) parts.push_back({Diamonds, "奖励钻石", "钻石", reward.Dimond});
    if (reward.Gold > 0) parts.push_back({Gold, fmt::format("金币_{}", chapter), "金币", reward.Gold});
    for (const auto& [id, count] : ItemsOf(reward)) {
        const ItemBase* item = ItemBaseManager::Instance().GetItem(id);
        // An id without a row yields no part, so this list can be shorter than ComputerRewardSize
        // says.
        if (item) parts.push_back({RewardPart::EKind::Item, item->Icon, item->Name, count});
    }
    if (reward.WuDiTime > 0) parts.push_back({UnlimitedHearts, "无限体力", "无限红心", reward.WuDiTime});
    return parts;
}

// Every pair counts, also one whose item the tables lack and which no cell shows.
int UIHelper::ComputerRewardSize(const RewardBase& reward) {
    return (reward.Dimond > 0) + (reward.Gold > 0) + static_cast<int>(ItemsOf(reward).size()) + (reward.WuDiTime > 0);
}

void UIHelper::FillRewardLiBao(const RewardBase& reward, ui::RowLayout& grid, const Object& cellTemplate,
                               bool withNames, int startIndex, int length) {
    grid.Clear();
    const auto parts = PartsOf(reward);
    const int count = static_cast<int>(parts.size());
    // length bounds the index itself and is not counted from startIndex: of 5 parts, startIndex 1
    // and length 3 show parts 1 and 2. Zero or less shows all up to the end.
    for (int i = std::max(startIndex, 0); i < (length > 0 ? std::min(length, count) : count); ++i) {
        parts[i].ShowIn(grid.AddRow(cellTemplate), withNames);
    }
    grid.Reposition();
}

void UIHelper::SetRewardLiBao(const RewardBase& reward, const Object& cell, bool withNames) {
    const auto parts = PartsOf(reward);
    // Shows the first part alone; an empty reward leaves the cell as it was.
    if (!parts.empty()) parts.front().ShowIn(cell, withNames);
}

RewardBase UIHelper::MakeRandomChestReward(int draws) {
    const auto drawFrom = [](const std::vector<int>& entries) {
        return entries.empty() ? 0 : entries[Random::Range(0, static_cast<int>(entries.size()))];
    };
    RewardBase reward;
    const ChestRandom* chest = ChestRandomManager::Instance().GetItem(1);
    for (int i = 0; chest && i < draws; ++i) {
        const int kind = Random::Range(0, 3);
        if (kind == 0) reward.Gold += drawFrom(chest->Golds);
        if (kind == 1) reward.Dimond += drawFrom(chest->Zuan);
        // Checked here because drawFrom answers 0 for an empty list, which would go in as an item
        // id. Repeated draws of an item stay separate pairs.
        if (kind == 2 && !chest->Items.empty()) AddItem(reward, drawFrom(chest->Items), 1);
    }
    return reward;
}

RewardBase UIHelper::RewardBasePlus(const RewardBase& first, const RewardBase& second) {
    RewardBase sum{.Gold = first.Gold + second.Gold, .Dimond = first.Dimond + second.Dimond, .Items = first.Items};
    sum.WuDiTime = first.WuDiTime + second.WuDiTime;
    // The lists are joined without merging, so an id in both rewards keeps two pairs.
    sum.Items.insert(sum.Items.end(), second.Items.begin(), second.Items.end());
    return sum;
}

RewardBase UIHelper::RewardBaseDouble(const RewardBase& reward) {
    return Times(reward, 2);
}

RewardBase UIHelper::RewardBaseTriple(const RewardBase& reward) {
    return Times(reward, 3);
}

}  // namespace brisolet
