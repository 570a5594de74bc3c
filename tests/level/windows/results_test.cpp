/*
 * Checks what follows a level: the window after a win or a loss, the rewards and offers in them,
 * the hint at the next unlock and the ways back out. Some tests play or lose a level through the
 * fixture, while others open a window directly and bind made-up results to it. The unlock hint
 * needs no level, just small tables provided by the test. Several cases depend on counters kept in
 * static or player data, so these are set before the window opens or the button is tapped.
 */
#include "data/consts.h"
#include "level/windows/fight_fail_wnd.h"
#include "level/windows/fight_finish_wnd.h"
#include "level/windows/got_exp_anim_wnd.h"
#include "level/windows/huo_dong_scene_finish_wnd.h"
#include "level/windows/in_level_test.h"
#include "level/windows/unlock_tip.h"
#include "shell/main_script.h"
#include "support/player_test.h"
#include "support/test_tables.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using Results = InLevelTest;
using Leaving = InLevelTest;
using UnlockTips = PlayerTest;

TEST_F(UnlockTips, NameTheBestOfTheNextMachinesAndThenTheNextRestaurant) {
    using enum ERegionMachineBaseType;
    const auto machine = [](int id, ERegionMachineBaseType type, int level, int dropNum = 0) {
        return RegionMachineBase{.ID = id,
                                 .Type = type,
                                 .Name = std::to_string(id),
                                 .Region = 101,
                                 .UnlockLevel = level,
                                 .DropNum = dropNum};
    };
    // The machines of level 10080 come first, so the search can't rely on the order of the table.
    // Each level has two candidates, of which one is named. ADD beats FRY at 10020, and FOOD beats
    // ADD at 10040. At 10060 the FOOD with a DropNum of 2 loses to ADD, while at 10080 the one
    // with a DropNum of 1 still wins.
    ProvideTable<RegionMachineBase>({machine(7, ADD, 10080), machine(8, FOOD, 10080, 1), machine(1, FRY, 10020),
                                     machine(2, ADD, 10020), machine(3, FOOD, 10040), machine(4, ADD, 10040),
                                     machine(5, ADD, 10060), machine(6, FOOD, 10060, 2)});
    // The next restaurant is reached through its chest, which asks for 10 keys.
    ProvideTable<RegionBase>({{.ID = 102, .ChapterChestId = 9}});
    ProvideTable<ChapterChestBase>({{.ID = 9, .Recommendation = 10}});
    // Static because SceneHelper keeps the pointer after this test has returned.
    static const ChapterBase town{.ID = 1};
    SceneHelper::mChapterBase = &town;

    // A level that unlocks something itself gets the congratulation, otherwise the text names the
    // next one: 10020 unlocks machine 2, while 10021 looks ahead to 10040. After the last machine
    // the keys decide: at level 10100, 8 of 10 still give the general hint, 9 say that one is
    // missing and 10 congratulate.
    const struct {
        int level, keys;
        const char* text;
    } cases[] = {
        {10010, 0, "第2关完成后解锁2"},       {10020, 0, "恭喜您解锁了2"},         {10021, 0, "第4关完成后解锁3"},
        {10050, 0, "第6关完成后解锁5"},       {10070, 0, "第8关完成后解锁8"},      {10090, 9, "第10关完成后解锁新餐厅"},
        {10100, 8, "第10关完成后解锁新餐厅"}, {10100, 9, "还差1把钥匙解锁新餐厅"}, {10100, 10, "恭喜您解锁了新餐厅"},
    };
    for (const auto& [level, keys, text] : cases) {
        PlayerDataHelper::SetCards(1, keys);
        EXPECT_EQ(NextUnlock({.ID = level, .RegionId = 101}).Text, text) << level;
    }
}

TEST_F(Results, AWinShowsWhatItPaid) {
    Enter(kTimed);
    // Read before the level is played, so the difference afterwards is what the win has paid.
    const int diamonds = PlayerDataHelper::Gem;
    const drive::Json played = Do("play");
    Do("run 1.5");
    const std::string cells = "FightFinishWnd/AnchorCenter/*/ItemControl";
    EXPECT_EQ(Text(cells + "0/Sprite/Label"), fmt::format("+{}", PlayerDataHelper::Gem - diamonds));
    EXPECT_EQ(Text(cells + "1/Sprite/Label"), "+" + played["gold"].dump());
    EXPECT_EQ(Text(cells + "1/Sprite/LabelCombo"), Localize("连连上菜") + "+" + played["combo"].dump());
    EXPECT_EQ(Shown(cells + "2"), SceneHelper::CurrentScene->Recommendation > 0);
}

TEST_F(Results, AVideoPaysTheGoldAgainOnceAndEveryFifthTwice) {
    // The total is the label's text after the video, for a level that paid 100 gold.
    for (const auto& [offers, total] : {std::pair{1, 200}, {5, 300}}) {
        Enter(kCounted);
        const int before = PlayerDataHelper::GetGold(1);
        MainScript::mPlayVideoWinLevelCount = offers;
        const auto result = Window<FightFinishWnd>::Open();
        // No diamonds, 100 gold and 40 for combos.
        result->Bind(0, 100, 40, 0);
        Do("run 1");
        EXPECT_FALSE(Shown("FightFinishWnd/*/*/ItemControl0")) << "no diamonds";
        result->AddGold();
        // The second call stands for a repeated reward and must pay nothing.
        result->AddGold();
        Do("run 3.5");
        // The combo gold is paid again too: 140 * (200 / 100 - 1) = 140 normally, and 140 * (300 /
        // 100 - 1) = 280 at the fifth offer.
        EXPECT_EQ(PlayerDataHelper::GetGold(1) - before, 140 * (total / 100 - 1));
        EXPECT_EQ(Text("FightFinishWnd/*/*/ItemControl1/Sprite/Label"), fmt::format("+{}", total));
    }
}

TEST_F(Results, ALossOffersTheSecondPackEveryEleventhTimeAndAnItemOnceOneIsBought) {
    Enter(kTimed);
    const auto lose = [this] {
        Window<FightFailWnd>::Open();
        return Do("run 0.4\n get FightFailWnd/ItemLiBaoGrid")["children"];
    };
    // Before the unlock levels are passed a loss offers nothing.
    EXPECT_TRUE(lose().empty());

    Pass(Consts::LIBAO_UNLOCK_LEVEL);
    Pass(ItemBaseManager::Instance().GetItem(EItemId::MONEYDOUBLE)->UnlockLevel);
    std::vector<std::string> offered;
    for (int loss = 0; loss < 12; ++loss) {
        lose();
        offered.push_back(Text("FightFailWnd/ItemLiBaoGrid/#0/SpriteTitle/LabelName"));
    }
    // Twelve losses: eleven show the first pack, and the eleventh, at index 10, shows the other.
    // The twelfth is back to the first.
    EXPECT_EQ(std::ranges::count(offered, offered.front()), 11);
    EXPECT_NE(offered[10], offered.front());

    Do("check\n tap FightFailWnd:OnClickButtonLiBao\n tap RewardWnd:OnClickButtonConfirm");
    EXPECT_FALSE(Shown("FightFailWnd/ItemLiBaoGrid"));

    const ShopItem& offer = *ShopItemManager::Instance().GetItem(5);
    const int owned = Owned(offer.ItemID);
    // Exactly the price, so the purchase has to bring the diamonds to 0.
    PlayerDataHelper::Gem = offer.Gem;
    lose();
    Do("check\n tap FightFailWnd:OnClickButtonItem");
    EXPECT_EQ(Owned(offer.ItemID), owned + offer.Num);
    EXPECT_EQ(PlayerDataHelper::Gem, 0);
}

TEST_F(Results, AnEventsLastChestIsPaidBeforeTheWindowCanBeLeft) {
    // Bind takes a type that is local to this test, so the chest's ID is what it needs here.
    constexpr struct { int ChapterChestId = 9; } marker;
    constexpr int kEvent = 7, kThreeDiamonds = 2003;
    Game();
    UseTable<ChapterChestBaseManager>({{.ID = marker.ChapterChestId, .Reward = kThreeDiamonds, .HuoDongId = kEvent}});
    Do("load 2000");
    const int before = PlayerDataHelper::Gem;
    Window<HuoDongSceneFinishWnd>::Open()->Bind(marker);
    EXPECT_FALSE(Shown("HuoDongSceneFinishWnd/AnchorCenter/ButtonClose"));

    Do("tap HuoDongSceneFinishWnd:OnClickButtonConfirm\n tap RewardWnd:OnClickButtonConfirm");
    EXPECT_EQ(PlayerDataHelper::Gem - before, 3);
    EXPECT_EQ(Player().GetHuoDongData(kEvent).COUNT, 1);
    // The buttons change places: until the chest is paid there is just the confirm button,
    // afterwards just the one that closes.
    EXPECT_FALSE(Shown("HuoDongSceneFinishWnd/AnchorCenter/ButtonConfirm"));
    EXPECT_TRUE(Shown("HuoDongSceneFinishWnd/AnchorCenter/ButtonClose"));
}

TEST_F(Results, AnAccountLevelIsShownAfterAWhile) {
    Do("load 2000");
    Player().AddExp(AccountAttribManager::Instance().GetItem(1)->Exp, true);
    // The window has to come between 2.5 and 3.5 seconds after the experience was added.
    Do("fails wait LevelUpWnd 2.5\n wait LevelUpWnd 1");
    EXPECT_EQ(Text("LevelUpWnd/AnchorCenter/LabelLv"), Localize("{0}级", 2));
    Do("tap LevelUpWnd:OnClickButtonClose\n gone LevelUpWnd 1");
}

TEST_F(Results, ABurstOfIconsRestsUntilTheLastHasComeAndThenFliesOffOneByOne) {
    Do("load 2000");
    const Vec3 begin{-200, 0, 0}, end{300, 200, 0};
    // Of ten icons the first arrives after 0.5 + 0.5 + 0.5 = 1.5 s and the others 0.05 s apart. At
    // 1.52 s one is there, and at 1.72 s those of 1.50, 1.55, 1.60, 1.65 and 1.70. Of twenty,
    // without the rest, the first arrives after 1.0 s, so at 1.27 s the six from 1.00 to 1.25 are
    // there.
    const struct {
        int count;
        double at;
        int arrived;
    } cases[] = {
        {10, 1.52, 1},  // each comes 0.05 s after the one before, fades in in 0.5 s, rests 0.5 s and flies 0.5 s
        {10, 1.72, 5},
        {20, 1.27, 6},  // the last comes so late that nobody rests
    };
    for (const auto& [count, at, arrived] : cases) {
        const auto burst = Window<GotExpAnimWnd>::Open();
        Do("run 0.1");
        burst->SetAnimGoldPosition(begin, end, count);
        Game().RunSeconds(at);
        int there = 0, icons = 0;
        for (const Object* icon : At(burst->GetObject(), "AnimGoldParent")->Children()) {
            // Children that are switched off are no part of the burst.
            if (!icon->IsActiveSelf()) continue;
            ++icons;
            there += glm::distance(icon->Position(), end) < 1 ? 1 : 0;
        }
        EXPECT_EQ(icons, count) << count;
        EXPECT_EQ(there, arrived) << count << " at " << at;
        Window<GotExpAnimWnd>::Close();
    }
}

TEST_F(Leaving, EveryWayOutLeadsWhereItSays) {
    const std::string giveUp = "wait UseItemWnd 300\n tap UseItemWnd:OnClickButtonCancel\n";
    const std::string quit = "tap FightMainWnd:OnClickButtonPause\n tap FightPauseWnd:OnClickButtonQuit\n";
    // With unlimited hearts quitting costs nothing to ask about, so that script ends without
    // ExitWnd and must still reach the map. Cancelling in ExitWnd has to stay in the level.
    const struct {
        std::string script;
        bool unlimitedHearts;
        int scene;
    } cases[] = {
        {quit + "tap ExitWnd:OnClickButtonConfirm", false, EFixedSceneID::MAIN},
        {quit + "tap ExitWnd/*/ButtonCancel", false, kCounted},
        {quit, true, EFixedSceneID::MAIN},
        {"play\n tap FightFinishWnd:OnClickButtonContinue", false, EFixedSceneID::MAIN},
        {giveUp + "tap FightFailWnd:OnClickButtonVedio", false, 4101},
        {giveUp + "tap FightFailWnd:OnClickButtonContinue\n wait LevelWnd", false, EFixedSceneID::MAIN},
    };
    for (const auto& [script, unlimitedHearts, scene] : cases) {
        SCOPED_TRACE(script);
        Enter(kCounted);
        // An end time in the future means unlimited hearts, and 0 means none. It is set in every
        // round, since the choice must not carry over from the one before.
        Player().UserAttrib().WuDiTime = unlimitedHearts ? Now() + kTicksPerHour : 0;
        EXPECT_EQ(Do(script + "\n run 2\n state")["scene"], scene);
    }
}

TEST_F(Leaving, DuringTheWinStreakEventEndsTheStreak) {
    Enter(kCounted);
    Level().mHuoDongViewId = 11;
    Level().listHuoDongNow = {{11}};
    Player().GetHuoDongData(11).COUNT = 4;
    Do("tap FightMainWnd:OnClickButtonPause\n tap FightPauseWnd:OnClickButtonQuit\n wait Exit2Wnd");
    // Asking alone must not cost the streak of 4. It is lost on confirming Exit2Wnd, even though
    // ExitWnd still follows.
    EXPECT_EQ(Player().GetHuoDongData(11).COUNT, 4);
    Do("tap Exit2Wnd:OnClickButtonConfirm\n wait ExitWnd 1");
    EXPECT_EQ(Player().GetHuoDongData(11).COUNT, 0);
}

}  // namespace
}  // namespace brisolet
