/*
 * Plays levels by scripted touches to check the items a player uses in a running level and the
 * offers to go on once a level has failed. Both suites stand on the same fixture. A test brings up
 * a level with Enter, or with Prepare followed by Load when player data has to be in place before
 * the level starts, then fixes the stock with Own and the waiting customers with Seat. Do runs a
 * script of touches and waits, after which the level, its boxes, the windows and the player's data
 * are compared.
 */
#include "data/consts.h"
#include "engine/core/time.h"
#include "level/items/fail_tip_wnd.h"
#include "level/items/use_item_wnd.h"
#include "level/windows/fight_fail_wnd.h"
#include "level/windows/in_level_test.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using Items = InLevelTest;
using Rescues = InLevelTest;

TEST_F(Items, LollipopGoesToTheLowestRunningBarAndIsKeptWhenNobodyNeedsIt) {
    Prepare(kCounted);
    Player().UserAttrib().CakeTime = Now();
    Own(EItemId::BANGBANGTANG, 1);
    Load(kCounted);
    // With every bar at 0.95 nobody needs a lollipop, so the tap must leave the stock at 1.
    Seat({0.95f, 0.95f, 0.95f, 0.95f});
    Do("tap FightMainWnd:OnClickButtonItem1");
    EXPECT_EQ(Owned(EItemId::BANGBANGTANG), 1);

    // Empties the seats and starts the customers from index 0 again, so that the four who were
    // nearly full don't get in the way of the second half.
    Level().AllCustomerLeave();
    Level().mCustomerSpawnIdx = 0;
    Seat({0.3f, 0.6f, 0.6f, 0.8f});
    // Box 0 has the lowest bar, 0.3, but its clock is paused and so it doesn't count. Of the
    // running bars 0.6, 0.6 and 0.8 the two lowest are equal, and the first of them, box 1, has to
    // win.
    Box(0).PauseTimeCD();
    Do("tap FightMainWnd:OnClickButtonItem1\n run 1.8");
    EXPECT_GT(Box(1).GetSliderValue(), 0.95f);
    EXPECT_FALSE(Box(1).IsPauseTimeCD());
    EXPECT_LT(Box(0).GetSliderValue(), 0.31f);
    EXPECT_LT(Box(2).GetSliderValue(), 0.6f);
    EXPECT_EQ(Owned(EItemId::BANGBANGTANG), 0);
    EXPECT_EQ(Do("get FightMainWnd/AnchorTopLeft/*/ButtonItem1")["interactable"], false);
    EXPECT_EQ(Player().GetTaskTypeItemData(ETaskType::LOLLIPOP_USED)->Count, 1);
}

TEST_F(Items, FreezeHoldsTheClockAndEveryCustomerForTenSeconds) {
    Enter(kWithFreeze);
    Own(EItemId::SUGER, 2);
    Do("tap FightMainWnd:OnClickButtonItem2");
    EXPECT_EQ(Owned(EItemId::SUGER), 2) << "nobody is waiting";

    // The first bar starts at 0.6 yet is expected at exactly 1 below: the freeze fills bars as
    // well as holding them.
    Seat({0.6f, 1});
    Do("tap FightMainWnd:OnClickButtonItem2");
    const float stoppedAt = Level().LevelTime();
    // A customer who comes during the freeze must not set the level's clock going again.
    Level().SpawnCustomerOnce(true);
    // Nine seconds are still within the ten of the freeze, so this tap must not use up the second
    // item.
    Do("run 9\n tap FightMainWnd:OnClickButtonItem2");
    EXPECT_EQ(Owned(EItemId::SUGER), 1) << "the second one has to wait for the first";
    EXPECT_EQ(Level().LevelTime(), stoppedAt);
    EXPECT_EQ(Box(0).GetSliderValue(), 1);
    EXPECT_EQ(Box(1).GetSliderValue(), 1);

    // 9 + 2 = 11 seconds have passed by now, so the clock and both bars must move again.
    Do("run 2");
    EXPECT_GT(Level().LevelTime(), stoppedAt);
    EXPECT_LT(Box(0).GetSliderValue(), 1);
    EXPECT_LT(Box(1).GetSliderValue(), 1);
}

TEST_F(Items, BoostersTickedInThePauseActOnResumingAndNotOnClosing) {
    Prepare(kWithFreeze);
    Pass(ItemBaseManager::Instance().GetItem(EItemId::QUICKCOOK)->UnlockLevel);
    Load(kWithFreeze);
    const int owned = Owned(EItemId::QUICKCOOK);
    // A reference in spite of the method's name, so the checks below see the machine as it is at
    // that moment.
    const Machine& pan = *Level().GetMachineCopy(1001, 0);
    const auto pauseAndTick = [this] {
        Do("tap FightMainWnd:OnClickButtonPause\n run 0.4");
        for (const int item : Consts::USE_ITEMS_ID) {
            Do(fmt::format("tap FightPauseWnd/AnchorCenter/Grid/{}/ToggleItem", item));
        }
    };

    Do("tap machine 1005 0");
    pauseAndTick();
    // Closing the window drops the ticks, so none of the three flags is set. The 10 seconds pass
    // while the level is paused, and the pan must not notice them.
    Do("run 10\n tap FightPauseWnd:OnClickButtonClose\n run 0.4");
    EXPECT_EQ(SceneHelper::ItemUse, (std::array{false, false, false}));
    EXPECT_FALSE(pan.IsDone()) << "nothing cooks during the pause";

    pauseAndTick();
    // Continue is the way out that applies the ticks. The food has to be done within 0.4 seconds
    // of resuming, although it wasn't before the pause.
    Do("tap FightPauseWnd:OnClickButtonContinue\n run 0.4");
    EXPECT_EQ(SceneHelper::ItemUse, (std::array{true, true, true}));
    EXPECT_TRUE(pan.IsDone());
    Do("run 15");
    EXPECT_TRUE(pan.IsDone()) << "and it doesn't burn";

    // Taps the toggles of boosters that are already at work, which would untick them if they could
    // still be changed.
    pauseAndTick();
    EXPECT_TRUE(Shown("FightPauseWnd/AnchorCenter/Grid/1002/ToggleItem/Checkmark")) << "it can't be taken back";
    Do("tap FightPauseWnd:OnClickButtonContinue");
    // Three rounds of ticking and two resumes cost one QUICKCOOK in all.
    EXPECT_EQ(Owned(EItemId::QUICKCOOK), owned - 1);
}

TEST_F(Items, ALockedBoosterStaysUntickedAndAMissingOneOpensTheShop) {
    Enter(10062);
    Own(EItemId::NOOVERCOOK, 0);
    PlayerDataHelper::Gem = 100;
    Do("tap FightMainWnd:OnClickButtonPause\n tap FightPauseWnd/AnchorCenter/Grid/1002/ToggleItem");
    EXPECT_FALSE(Shown("FightPauseWnd/AnchorCenter/Grid/1002/ToggleItem/Checkmark"));
    EXPECT_TRUE(Shown("FightPauseWnd/AnchorCenter/Grid/1003/SpriteTuiJian")) << "the rule is not to burn anything";

    // Buying doesn't tick the booster. It fills the stock from 0 to 3, and the player still has to
    // tick it.
    Do("tap FightPauseWnd/AnchorCenter/Grid/1003/ToggleItem\n tap ShopWnd/*/*/*/1003/ButtonBuy");
    EXPECT_FALSE(Shown("FightPauseWnd/AnchorCenter/Grid/1003/ToggleItem/Checkmark"));
    EXPECT_EQ(Text("FightPauseWnd/AnchorCenter/Grid/1003/SpriteNum/Label"), "3");
}

TEST_F(Rescues, ALevelLeftAloneOffersOneAndGivingUpLosesIt) {
    Enter(kCounted);
    Do("wait UseItemWnd 300");
    EXPECT_EQ(Text("UseItemWnd/AnchorCenter/LabelTitle"), Localize("没有顾客了"));
    Do("tap UseItemWnd:OnClickButtonCancel\n wait FightFailWnd\n gone UseItemWnd 1");
    EXPECT_EQ(SceneHelper::LevelFailCount, 1);
}

TEST_F(Rescues, ThreeMoreCustomersAreTheLastThreeOrAllOfFewer) {
    Enter(kCounted);
    const int owned = Owned(EItemId::ADD_CUSTOMER);
    Do("wait UseItemWnd 300\n tap UseItemWnd:OnClickButtonConfirm");
    EXPECT_FALSE(Level().mDead);
    EXPECT_EQ(Owned(EItemId::ADD_CUSTOMER), owned - 1);
    // Counted from the end: with 20 customers in the level, the next to come would be index 17,
    // followed by 18 and 19.
    EXPECT_EQ(Box(0).mLinkCustomerIdx, Level().mCustomerTotalNumber - 3);
    EXPECT_FALSE(Shown("FightMainWnd/AnchorTop/*/SpriteGold/SpriteClose"));

    Do("gone UseItemWnd\n wait UseItemWnd 300");
    // With two customers, 2 - 3 would give index -1. The index has to stop at 0, and the counter
    // shows the 2 who can really come.
    Level().mCustomerTotalNumber = 2;
    Level().Add3Customer();
    EXPECT_EQ(Level().mCustomerSpawnIdx, 0);
    EXPECT_EQ(Text("FightMainWnd/AnchorTop/*/SpriteTimer/Sprite/Label"), "2");
}

TEST_F(Rescues, ThirtySecondsAreBoughtWithExactlyTheirPriceAndTooFewDiamondsOpenTheShop) {
    Enter(kTimed);
    Own(EItemId::ADD_SECOND, 0);
    const int price = ItemBaseManager::Instance().GetItem(EItemId::ADD_SECOND)->BuyGoldOne;
    // One diamond short. Closing the shop has to lead back to the offer, with the level still lost
    // and nothing spent, so that the same button can be tapped again below.
    PlayerDataHelper::Gem = price - 1;
    Do("wait UseItemWnd 300\n tap UseItemWnd:OnClickButtonConfirm\n tap ShopWnd:OnClickButtonClose");
    EXPECT_TRUE(Level().mDead);
    EXPECT_EQ(PlayerDataHelper::Gem, price - 1);

    PlayerDataHelper::Gem = price;
    Do("tap UseItemWnd:OnClickButtonConfirm");
    EXPECT_EQ(PlayerDataHelper::Gem, 0);
    EXPECT_FALSE(Window<UseItemWnd>::Exist());
    // The count is in milliseconds: 30 seconds, with 200 to spare for the frames that have run
    // since.
    EXPECT_NEAR(Level().GetLeaveTimeCount(), 30'000, 200);
    EXPECT_EQ(Box(0).mLinkCustomerIdx, 0) << "the first customer comes again at once";
}

TEST_F(Rescues, EachBrokenRuleStopsTimeUntilTheRelive) {
    // Each mishap is the script that breaks the level's rule. Starting machine 1005 and leaving
    // the food alone is enough to burn it. For waste, two taps on machine 1001 throw away what has
    // lain there. A customer is lost by doing nothing, hence the empty script.
    const struct {
        int level;
        const char* mishap;
        const char* title;
        bool ringsTheBin;
    } cases[] = {
        {kNoBurning, "tap machine 1005 0", "烧焦了食物", false},
        {kNoWaste, "tap machine 1005 0\n run 14\n tap machine 1001 0\n tap machine 1001 0", "丢弃了食物", true},
        {kNoLostCustomer, "", "失去了顾客", false},
    };
    for (const auto& [level, mishap, title, ringsTheBin] : cases) {
        SCOPED_TRACE(level);
        Enter(level);
        Do(fmt::format("{}\n wait FailTipWnd 90\n run 0.1", mishap));
        // Taken while the tip is up and compared after the offer has opened, so the clock has to
        // stand still through both windows.
        const float stoppedAt = Level().LevelTime();
        Do("wait UseItemWnd 2.6");
        EXPECT_EQ(Text("UseItemWnd/AnchorCenter/LabelTitle"), Localize(title));
        EXPECT_EQ(Shown("FailTipWnd/SpritCircleGarbage"), ringsTheBin);
        EXPECT_EQ(Level().LevelTime(), stoppedAt);

        Do("tap UseItemWnd:OnClickButtonConfirm\n run 2");
        EXPECT_FALSE(Level().mDead);
        EXPECT_FALSE(Window<FailTipWnd>::Exist());
        // Two seconds after the relive the bar is still above 0.9, so the first customer starts
        // again nearly full and with a running clock.
        EXPECT_GT(Box(0).GetSliderValue(), 0.9f);
        EXPECT_FALSE(Box(0).IsPauseTimeCD());
    }
}

TEST_F(Rescues, TheOfferAsksToUseWhatIsOwnedAndElseToBuyIt) {
    Enter(kNoLostCustomer);
    const ItemBase& relive = *ItemBaseManager::Instance().GetItem(EItemId::RELIVE);
    PlayerDataHelper::Gem = 40;
    const struct {
        int owned;
        const char* question;
        bool priced;
    } cases[] = {{2, "使用 {0} ?", false}, {0, "购买 {0} ?", true}};
    for (const auto& [owned, question, priced] : cases) {
        Own(EItemId::RELIVE, owned);
        // Asks for the offer directly, so that no rule has to be broken first. The window of the
        // first case is still open in the second, and has to switch from showing the stock to
        // showing the price.
        Level().ShowItemUseMessage(EItemId::RELIVE, "");
        Do("run 0.5");
        EXPECT_EQ(Text("UseItemWnd/AnchorCenter/LabelContent"), Localize(question, Localize(relive.Name)));
        EXPECT_EQ(Shown("UseItemWnd/AnchorCenter/ItemControl/SpriteNum"), !priced);
        EXPECT_EQ(Shown("UseItemWnd/AnchorCenter/ItemControl/SpritePrice"), priced);
        EXPECT_EQ(Shown("UseItemWnd/AnchorCenter/SpriteResource"), priced);
        if (priced) {
            EXPECT_EQ(Text("UseItemWnd/AnchorCenter/ItemControl/SpritePrice/Label"), std::to_string(relive.BuyGoldOne));
            EXPECT_EQ(Text("UseItemWnd/AnchorCenter/SpriteResource/Label"), "40");
        } else {
            EXPECT_EQ(Text("UseItemWnd/AnchorCenter/ItemControl/SpriteNum/Label"), "2");
        }
    }
    // Takes away what the opener hung on the cancel button, so the tap shows what the window does
    // by itself.
    Window<UseItemWnd>::Instance()->CancleHandler = {};
    Do("tap UseItemWnd:OnClickButtonCancel");
    EXPECT_TRUE(Window<UseItemWnd>::Exist()) << "only its opener closes it";
}

TEST_F(Rescues, GivingUpDuringAnEventAsksFirst) {
    Enter(kNoBurning);
    // Marks the level as played during an event, which puts Exit2Wnd between turning the offer
    // down and losing.
    Level().mHuoDongViewId = 2;
    Do("tap machine 1005 0\n wait UseItemWnd\n tap UseItemWnd:OnClickButtonCancel\n tap Exit2Wnd/*/ButtonCancel");
    EXPECT_FALSE(Window<FightFailWnd>::Exist());
    // Cancelling in Exit2Wnd has led back to the offer, so it can be turned down once more. After
    // the confirmation neither the offer nor the question may remain, and time must run at its
    // normal speed.
    Do("tap UseItemWnd:OnClickButtonCancel\n tap Exit2Wnd:OnClickButtonConfirm\n run 0.5");
    EXPECT_EQ(Do("state")["windows"], (drive::Json{"FightMainWnd", "FightFailWnd"}));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brisolet
