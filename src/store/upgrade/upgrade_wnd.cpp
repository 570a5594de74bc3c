/*
 * Shows what a machine's next level would change and sells it for gold, for gold with diamonds, or
 * for a video. Init picks the locked or the unlocked view from the machine's level, then fills in
 * the rows of changes and the price. Both buttons end in AddFoodLv, which charges unless the level
 * is free, grants it through UpgradeOffer and closes the window. A player with too little gold is
 * sent on to ExchangeGoldWnd, bound to the same machine.
 */
#include "store/upgrade/upgrade_wnd.h"

#include "data/player_data_helper.h"
#include "data/tables.h"
#include "map/upgrade/upgrade_level.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "store/shop/purchases.h"
#include "store/upgrade/exchange_gold_wnd.h"
#include "store/upgrade/free_gold_wnd.h"
#include "store/upgrade/upgrade_offer.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

/// The row of the next level; at the highest, the same row.
const RegionUpgradeBase& NextOf(const RegionUpgradeBase& step) {
    // Callers tell the highest level by comparing addresses, so the fallback has to be the very
    // row passed in and not a copy.
    const RegionUpgradeBase* next = RegionUpgradeBaseManager::Instance().GetItem(step.ID, step.Lv + 1);
    return next ? *next : step;
}

}  // namespace

void UpgradeWnd::OnCreate() {
    mUnlock = Find("AnchorCenter/Unlock");
    mLock = Find("AnchorCenter/Lock");
    mGrid = mUnlock->Find<ui::Grid>("Grid");
    mItemControl = mGrid->Find("ItemControl");
    mButtonUpgrade = mUnlock->Find("ButtonUpgrade");
    mButtonVideo = mUnlock->Find("ButtonVideo");
    mButtonUpgradeBackgroud = mButtonUpgrade->Find("Background");
    mButtonUpgradeBackgroud2 = mButtonUpgrade->Find("Background2");
    mSpriteIcon = mButtonUpgradeBackgroud->Find<ui::Sprite>("SpriteIcon");
    mLabelPrice = mButtonUpgradeBackgroud->Find<ui::Label>("LabelPrice");
    mLabelName = mUnlock->Find<ui::Label>("LabelName");
    mLabelLock = mLock->Find<ui::Label>("Label");
    // What depends on the machine starts hidden, and Init turns on either mUnlock or mLock.
    // mItemControl only serves as the model for the grid's rows.
    for (const auto& part : {mUnlock, mLock, mItemControl, mButtonVideo, mButtonUpgradeBackgroud2}) {
        part->SetActive(false);
    }
    On("OnClickButtonUpgrade", &UpgradeWnd::OnClickButtonUpgrade);
    On("OnClickButtonVideo", [this] { MainScript::PlayVideo("FreeUpgrade", {this, [this] { AddFoodLv(true); }}); });
    On("OnClickButtonClose", Window<UpgradeWnd>::Close);
}

void UpgradeWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void UpgradeWnd::Init() {
    const int level = Player().GetMachineUpgradeLv(mFoodId);
    const RegionMachineBase* machine = RegionMachineBaseManager::Instance().GetItem(mFoodId);
    // A locked machine has a negative level, so its row is looked up at level 0; the real level
    // still decides the view below.
    const RegionUpgradeBase* now = RegionUpgradeBaseManager::Instance().GetItem(mFoodId, std::max(level, 0));
    if (!machine || !now) return Log::Error("UpgradeWnd: machine {} has no row for level {}", mFoodId, level);
    if (level < 0) return ShowLock(*machine);

    mUnlock->SetActive(true);
    mLabelName->SetLocalized(machine->Name);
    // The picture is of the level on sale, or of the present one when there is none higher.
    UpgradeLevel::Instance->ShowPicture(mFoodId, NextOf(*now).Lv, *At<ui::Widget>(*mUnlock, "Picture"));
    ShowChanges(*machine, *now);
    ShowPrice(*now);
}

void UpgradeWnd::ShowLock(const RegionMachineBase& machine) {
    mLock->SetActive(true);
    const LevelSetup* firstUse = LevelSetupManager::Instance().GetItem(machine.UnlockLevel + kIdsPerLevel);
    // Names the level in which the machine is first used. A missing row shows as ERROR instead of
    // stopping the window.
    mLabelLock->SetText(firstUse ? Localize("第{0}关", firstUse->Name) : "ERROR");
}

// A linked machine's change shows only where this one has nothing of that kind.
void UpgradeWnd::ShowChanges(const RegionMachineBase& machine, const RegionUpgradeBase& now) {
    const RegionUpgradeBase& next = NextOf(now);
    const bool isHighest = &next == &now;
    const auto add = [&](EChange type, int from, int to) {
        // Times are stored in thousandths: 4500 shows as 4.5. Portions and prices show as they
        // are.
        const float unit = type == EChange::Time ? 1000 : 1;
        CreateItemControl(type, static_cast<float>(from) / unit, static_cast<float>(to) / unit, isHighest);
    };
    // A value below 1 means that the machine has nothing of that kind. At the highest level both
    // values are equal, yet the row stays, to show what has been reached.
    const auto isWorthARow = [&](int from, int to) { return from >= 1 && (isHighest || from != to); };

    mGrid->Clear();
    if (isWorthARow(now.Time, next.Time)) add(EChange::Time, now.Time, next.Time);
    if (now.Portions >= 1 && now.Portions != next.Portions) add(EChange::Portions, now.Portions, next.Portions);
    // A machine without portions of its own, but with LinkFoodNum set, shows its level counted
    // from one instead: level 0 gives 1 and 2.
    if (now.Portions <= 0 && machine.LinkFoodNum >= 1) add(EChange::Portions, now.Lv + 1, next.Lv + 1);
    if (now.SaleGold >= 1) add(EChange::SalePrice, now.SaleGold, next.SaleGold);

    for (const int id : now.LvUpLink) {
        const RegionUpgradeBase* linked = RegionUpgradeBaseManager::Instance().GetItem(id, now.Lv);
        if (!linked) continue;
        const RegionUpgradeBase& linkedNext = NextOf(*linked);
        // Each linked machine adds one row at most, from the first branch that fits. With no time
        // of its own here, a linked time going from 4000 to 3000 gives a row of 4 and 3.
        if (now.Time <= 0 && isWorthARow(linked->Time, linkedNext.Time)) {
            add(EChange::Time, linked->Time, linkedNext.Time);
        } else if (linked->Portions >= 1 && now.Portions <= 0 && machine.LinkFoodNum <= 0) {
            // This test sits inside the branch, so a linked machine whose portions don't change
            // adds nothing and its price isn't looked at.
            if (linked->Portions != linkedNext.Portions) add(EChange::Portions, linked->Portions, linkedNext.Portions);
        } else if (now.SaleGold <= 0 && isWorthARow(linked->SaleGold, linkedNext.SaleGold)) {
            add(EChange::SalePrice, linked->SaleGold, linkedNext.SaleGold);
        }
    }
    if (mGrid->RowCount() == 3) mGrid->SetCellHeight(90);
}

void UpgradeWnd::CreateItemControl(EChange type, float left, float right, bool maxLv) {
    const Object& row = mGrid->AddRow(*mItemControl);
    const bool isTime = type == EChange::Time;
    const bool isPortions = type == EChange::Portions;
    At<ui::Label>(row, "Label")->SetLocalized(isTime ? "时间:" : isPortions ? "数量:" : "售价:");
    for (const auto& [side, value] : {std::pair("TableLeft", left), std::pair("TableRight", right)}) {
        const auto table = At(row, side);
        At<ui::Sprite>(*table, "SpriteIcon")
            ->SetSprite(isTime       ? "时间限制"
                        : isPortions ? "光盘"
                                     : SceneHelper::GoldSprite());
        At<ui::Label>(*table, "LabelGold")->SetText(fmt::format("{}", value));
    }
    // At the highest level there is nothing to compare, so the right side and the sprite between
    // go, and the left side moves to x = 0.
    if (!maxLv) return;
    At(row, "TableRight")->SetActive(false);
    At(row, "Sprite")->SetActive(false);
    const auto only = At(row, "TableLeft");
    only->SetLocalPosition(only->LocalPosition() * Vec3(0, 1, 1));
}

void UpgradeWnd::ShowPrice(const RegionUpgradeBase& now) {
    const int diamonds = DiamondPriceOf(now);
    mSpriteIcon->SetSprite(SceneHelper::GoldSprite());
    mLabelPrice->SetText(fmt::format("{} {}", now.UpgradeGold, Localize("升级")));
    // The button has two faces, and just one shows: gold alone, or gold with diamonds when the
    // step has a diamond price.
    mButtonUpgradeBackgroud->SetActive(diamonds == 0);
    mButtonUpgradeBackgroud2->SetActive(diamonds > 0);
    if (diamonds > 0) {
        const Object& face = *mButtonUpgradeBackgroud2;
        At<ui::Sprite>(face, "SpriteIcon")->SetSprite(SceneHelper::GoldSprite());
        At<ui::Label>(face, "LabelPrice")->SetNumber(now.UpgradeGold);
        At<ui::Label>(face, "LabelPrice2")->SetNumber(diamonds);
        At<ui::Label>(face, "LabelUpgrade")->SetLocalized("升级");
    }

    const bool isHighest = &NextOf(now) == &now;
    // Free only for the one machine that the upgrade scene has picked for a video, and only while
    // the player may still use one.
    const bool isFree =
        !isHighest && Player().MayUpgradeForVideo(now) && mFoodId == UpgradeLevel::Instance->mFreeVideoFoodId;
    mButtonVideo->SetActive(isFree);
    // Exactly one of the video button, the upgrade button and the Highest mark is shown.
    mButtonUpgrade->SetActive(!isHighest && !isFree);
    At(*mUnlock, "Highest")->SetActive(isHighest);
}

void UpgradeWnd::OnClickButtonUpgrade() {
    AddFoodLv(false);
    // Offered whichever way AddFoodLv went, so it can also open over the exchange.
    FreeGoldWnd::Offer();
}

void UpgradeWnd::AddFoodLv(bool free) {
    const auto offer = UpgradeOffer::For(mFoodId);
    if (!offer) return;
    // A free level counts as no gold spent, both for the task in Grant and in the report.
    const int gold = free ? 0 : offer->Gold();
    if (free) {
        // The video takes the place of the price, so neither gold nor diamonds are checked or
        // charged here.
        ++Player().UserAttrib().VideoCount4;
    } else if (!HasDiamondsOrOpenShop(offer->Diamonds())) {
        return;
    } else if (PlayerDataHelper::GetGold(SceneHelper::ChapterId()) < gold) {
        Window<UpgradeWnd>::Close();
        return Window<ExchangeGoldWnd>::Open()->Bind(mFoodId);
    } else {
        // Reached only when both the diamonds and the gold are enough, so neither is charged
        // without the other.
        PlayerDataHelper::AddGold(SceneHelper::ChapterId(), -gold);
        PlayerDataHelper::AddZuan(-offer->Diamonds());
    }
    offer->Grant(gold);
    Window<UpgradeWnd>::Close();
    offer->ReportUpgrade(gold, 0);
}

}  // namespace brisolet
