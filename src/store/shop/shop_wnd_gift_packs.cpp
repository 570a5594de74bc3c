// The shop's gift-pack tab: which packs it lists, and how their rows look.

#include <algorithm>

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/shop/purchases.h"
#include "store/shop/shop_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

using Packs = std::vector<const LiBaoPayBase*>;

constexpr int kNotListed = 2;              ///< an `InShop` value
constexpr int kSmallestShownDiscount = 5;  ///< a `Zhe` value; above it the old price is left out

bool IsOwned(const LiBaoPayBase* pack) {
    return Player().OwnsGiftPack(pack->ID);
}

// Every condition has to hold, but a pack with several PreId entries needs just one of them owned,
// and an empty list asks for none. An UnlockLevel of 0 is open from the start, while 12 needs
// level 12 finished. Packs marked kNotListed pass here; OrdinaryPacksByPrice leaves them out.
bool IsOnSale(const LiBaoPayBase& pack) {
    const auto owned = [](int payId) { return Player().OwnsGiftPack(payId); };
    return pack.Plantform == Consts::LIBAO_PLATFORM && pack.InShop != 0 && !owned(pack.ID) &&
           (pack.UnlockLevel < 1 || Player().CheckLevelFinished(pack.UnlockLevel)) &&
           (pack.PreId.empty() || std::ranges::any_of(pack.PreId, owned));
}

/// The new player's pack and this part of the week's, while they are to be had.
Packs FeaturedPacks() {
    Packs featured;
    if (!Player().CheckLevelFinished(Consts::LIBAO_UNLOCK_LEVEL)) return featured;
    const auto add = [&](const Packs& group, int index) {
        // The index comes from the player's record and the group from the tables, so the two may
        // disagree: index 3 in a group of three packs adds nothing.
        if (index >= 0 && index < std::ssize(group) && !IsOwned(group[index])) featured.push_back(group[index]);
    };
    const auto& user = Player().UserAttrib();
    const Packs starters = UIHelper::FindLiBaoByGroup(ELiBaoGroup::NEW_PLAYER);
    // Owning any one pack of this group ends the offer for the whole group, whereas for the group
    // below only the pack picked by the index matters.
    if (std::ranges::none_of(starters, IsOwned)) add(starters, user.NewPlayerLiBaoIdx);
    // A group of 0 or less means there is nothing to feature. The weekday group and the other
    // groups each have their own index in the record.
    if (const int group = user.HolidayLiBaoGroup; group > 0) {
        add(UIHelper::FindLiBaoByGroup(group),
            group == ELiBaoGroup::WEEKDAY ? user.HolidayLiBaoIdx : user.HolidayLiBaoIdx2);
    }
    return featured;
}

Packs OrdinaryPacksByPrice() {
    Packs packs;
    for (const LiBaoPayBase& pack : LiBaoPayBaseManager::Instance().GetAllItem()) {
        // Packs with a Group of 1 or more are kept out, as grouped packs come in through
        // FeaturedPacks.
        if (IsOnSale(pack) && pack.InShop != kNotListed && pack.Group < 1) packs.push_back(&pack);
    }
    // RMB is text and has to be parsed, for as text "12" would sort before "6". A price that can't
    // be read counts as 0 and goes first; equal prices keep their table order.
    std::ranges::stable_sort(packs, {}, [](const auto* pack) { return ParseNumber<double>(pack->RMB).value_or(0); });
    return packs;
}

/// How a row arranges up to `MostCells` reward cells.
struct CellArrangement {
    int MostCells;
    float Scale;
    Vec2 Position;
    float CellWidth;
    int PerLine;
    int FirstLineCells = 0;  ///< 0: there is one line
    Vec2 SecondLinePosition{0};
};

constexpr float kCellHeight = 84;
// Must stay in ascending order of MostCells, because ShowContents finds its entry with a binary
// search.
constexpr CellArrangement kArrangements[] = {
    {3, 1.2f, {-160, -55}, 196, 4},
    {4, 0.95f, {-160, -50}, 186, 4},
    {6, 0.9f, {-188, -10}, 232, 4, 3, {-145, -40}},
    {8, 0.9f, {-174, -10}, 188, 4, 4, {-230, -40}},
    {10, 0.7f, {-170, -10}, 188, 5, 5, {-295, -50}},
};

void ShowContents(Object& lines, const RewardBase& reward) {
    const int cells = UIHelper::ComputerRewardSize(reward);
    // Takes the smallest arrangement that holds all cells. Five cells get the entry for six, with
    // cells 0 to 2 on the first line and 3 and 4 on the second; two cells get the one-line entry
    // for three.
    const auto* fit = std::ranges::lower_bound(kArrangements, cells, {}, &CellArrangement::MostCells);
    // More than ten cells match no entry, and the row then shows no contents.
    if (fit == std::end(kArrangements)) return;
    lines.SetLocalScale(fit->Scale);
    lines.SetLocalPosition({fit->Position, 0});

    const auto fillLine = [&](std::string_view name, int from, int to) {
        ui::Grid& line = *At<ui::Grid>(lines, name);
        line.SetCellWidth(fit->CellWidth);
        line.SetCellHeight(kCellHeight);
        line.SetPerLine(fit->PerLine);
        UIHelper::FillRewardLiBao(reward, line, *At(lines, "Grid/ItemControl"), false, from, to);
    };
    fillLine("Grid", 0, fit->FirstLineCells);
    if (fit->FirstLineCells == 0) return;
    At(lines, "Grid2")->SetLocalPosition({fit->SecondLinePosition, 0});
    fillLine("Grid2", fit->FirstLineCells, cells);
}

}  // namespace

void ShopWnd::InitLiBao() {
    mToggleLiBao->SetOn(true);
    // The featured packs go in first, so they stand above the ordinary ones whatever they cost.
    for (const LiBaoPayBase* pack : FeaturedPacks()) AddLiBao(*pack);
    for (const LiBaoPayBase* pack : OrdinaryPacksByPrice()) AddLiBao(*pack);
    ui::RowLayout::RefreshAll(mItemLiBaoTable->GetObject());
}

void ShopWnd::AddLiBao(const LiBaoPayBase& pack) {
    Object& row = mItemLiBaoGrid->AddRow(*mItemControlLiBao);
    WindowExtensions::SetUserData(row, &pack);
    ShowGiftPackPrice(row, pack);
    // A Zhe of 5 still shows the old price; 6 hides it.
    if (pack.Zhe > kSmallestShownDiscount) At(row, "LabelPriceOld")->SetActive(false);

    // This cell is the template that ShowContents copies for both lines, so it is hidden but must
    // stay in the row.
    At(row, "GridAll/Grid/ItemControl")->SetActive(false);
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(pack.Reward);
    if (reward) ShowContents(*At(row, "GridAll"), *reward);
}

void ShopWnd::LiBaoCheckRed() {
    // Looks at the whole table and not at the listed rows, so the mark can be worked out while
    // another tab is showing.
    const bool anyOnSale = std::ranges::any_of(LiBaoPayBaseManager::Instance().GetAllItem(), IsOnSale);
    At(mToggleLiBao->GetObject(), "SpriteRed")->SetActive(anyOnSale && SceneHelper::NewLiBaoOpen);
}

}  // namespace brisolet
