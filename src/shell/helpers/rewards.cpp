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

struct RewardCell {
    std::string Icon;
    std::string Text;
};

std::vector<RewardCell> CellsOf(const RewardBase& reward, bool withNames) {
    std::vector<RewardCell> cells;
    const auto add = [&](std::string icon, std::string_view nameKey, int amount) {
        cells.push_back({std::move(icon), fmt::format("{}+{}", withNames ? Localize(nameKey) : "", amount)});
    };
    if (reward.Dimond > 0) add("奖励钻石", "钻石", reward.Dimond);
    if (reward.Gold > 0) {
        add(fmt::format("金币_{}", SceneHelper::mChapterLast ? SceneHelper::mChapterLast->ID : 1), "金币", reward.Gold);
    }
    for (const auto& [id, count] : ItemsOf(reward)) {
        if (const ItemBase* item = ItemBaseManager::Instance().GetItem(id)) add(item->Icon, item->Name, count);
    }
    if (const int minutes = reward.WuDiTime; minutes > 0) {
        cells.push_back({"无限体力", withNames ? Localize("无限+{0}分钟", minutes)
                                               : fmt::format("+{}{}", minutes, Localize("分钟"))});
    }
    return cells;
}

void Show(const RewardCell& content, const Object& cell) {
    At<ui::Sprite>(cell, "Sprite/SpriteIcon")->SetSprite(content.Icon);
    At<ui::Label>(cell, "Sprite/Label")->SetText(content.Text);
}

void AddItem(RewardBase& reward, int id, int count) {
    reward.Items.push_back(std::to_string(id));
    reward.Items.push_back(std::to_string(count));
}

RewardBase Times(const RewardBase& reward, int factor) {
    RewardBase result{.Gold = reward.Gold * factor, .Dimond = reward.Dimond * factor};
    result.WuDiTime = reward.WuDiTime * factor;
    for (const auto& [id, count] : ItemsOf(reward)) AddItem(result, id, count * factor);
    return result;
}

}  // namespace

int UIHelper::ComputerRewardSize(const RewardBase& reward) {
    return static_cast<int>(CellsOf(reward, false).size());
}

void UIHelper::FillRewardLiBao(const RewardBase& reward, ui::RowLayout& grid, const Object& cellTemplate,
                               bool withNames, int startIndex, int length) {
    grid.Clear();
    const auto cells = CellsOf(reward, withNames);
    const int count = static_cast<int>(cells.size());
    for (int i = std::max(startIndex, 0); i < (length > 0 ? std::min(length, count) : count); ++i) {
        Show(cells[i], grid.AddRow(cellTemplate));
    }
    grid.Reposition();
}

void UIHelper::SetRewardLiBao(const RewardBase& reward, const Object& cell, bool withNames) {
    const auto cells = CellsOf(reward, withNames);
    if (!cells.empty()) Show(cells.front(), cell);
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
        if (kind == 2 && !chest->Items.empty()) AddItem(reward, drawFrom(chest->Items), 1);
    }
    return reward;
}

RewardBase UIHelper::RewardBasePlus(const RewardBase& first, const RewardBase& second) {
    RewardBase sum{.Gold = first.Gold + second.Gold, .Dimond = first.Dimond + second.Dimond, .Items = first.Items};
    sum.WuDiTime = first.WuDiTime + second.WuDiTime;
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
