/*
 * Checks what depends on the date: the sign-in streak, the things that start afresh each day and
 * the gift packs on offer. The date is moved in three ways: by setting the network's time
 * directly, by the options a run of the game starts with, and by the script's clock command. The
 * player's data then shows whether a day was counted, and GiftPackOffers which pack has its turn.
 */
#include "data/network_manager.h"
#include "map/hud/gift_pack_offers.h"
#include "map/map_rules.h"
#include "map/town_test.h"
#include "shell/ui_helper.h"

namespace brisolet {
namespace {

using Calendar = TownTest;

TEST_F(Calendar, TheStreakGoesOnFromYesterdayAndRestartsAfterAGap) {
    BeginAfter(1);
    // From 9 to 10 March day 3 becomes 4. Day 7 is followed by day 1, but the total still grows
    // from 20 to 21. The end of January doesn't interrupt the streak, while missing 9 March puts
    // both counts back to 1.
    const struct {
        DateTime Last, Today;
        int CycleDayBefore, CycleDay, Total, ClaimedDay;
        bool RollsOver;
    } cases[] = {
        {{2027, 3, 9}, {2027, 3, 10}, 3, 4, 21, 3, true}, {{2027, 3, 9}, {2027, 3, 10}, 7, 1, 21, 0, true},
        {{2027, 1, 31}, {2027, 2, 1}, 3, 4, 21, 3, true}, {{2027, 3, 8}, {2027, 3, 10}, 3, 1, 1, 0, true},
        {{2027, 3, 5}, {2027, 4, 5}, 3, 3, 20, 3, false},
    };
    auto& user = Player().UserAttrib();
    for (const auto& day : cases) {
        SCOPED_TRACE(day.Last.ToString() + " to " + day.Today.ToString());
        user.LastSigninTime = day.Last.ToTicks();
        user.SigninCount = user.TodayDate = day.CycleDayBefore;
        user.SigninCountTotal = 20;
        user.VideoCount3 = 4;
        user.LiBaoGot = {117, 101, 117};
        Network().mOnlineDateTimeNow = day.Today;
        RollOverDay();
        // The second call falls on the same day and must change nothing, or the total would be 22
        // instead of 21.
        RollOverDay();
        EXPECT_EQ(user.SigninCount, day.CycleDay);
        EXPECT_EQ(user.SigninCountTotal, day.Total);
        EXPECT_EQ(user.TodayDate, day.ClaimedDay);
        EXPECT_EQ(user.VideoCount3, day.RollsOver ? 0 : 4);
        EXPECT_EQ(user.LiBaoGot.size(), day.RollsOver ? 2u : 3u);
    }
}

TEST_F(Calendar, EnteringTheMapCountsTheDayButOnlyOnline) {
    // Each visit is a run of its own that ends by saving, so the streak has to survive in the
    // saved data. The date and the connection are set before the run starts.
    const auto visit = [&](int dayOfMarch, bool online, int expectedStreak) {
        mOptions.Now = DateTime(2027, 3, dayOfMarch, 12);
        Set("device.online", online ? "true" : "false");
        EarlierRun([&] {
            BeginAfter(1);
            Do("tap LoginWnd:OnClickButtonStart\n wait InGameMainWnd\n save");
            EXPECT_EQ(Player().UserAttrib().SigninCountTotal, expectedStreak) << dayOfMarch;
        });
    };
    visit(10, true, 1);
    // The 11th counts once the player is online, not at the offline visit before. The 12th and
    // 13th are missed, so the 14th starts again at 1.
    visit(11, false, 1);
    visit(11, true, 2);
    visit(14, true, 1);
}

TEST_F(Calendar, GiftPacksTakeTurnsUntilTheyAreBought) {
    mOptions.Now = DateTime(2027, 3, 13, 12);  // a Saturday
    BeginAfter(12);
    const auto newcomers = UIHelper::FindLiBaoByGroup(GiftPackOffers::NEW_PLAYER);
    const auto weekdays = UIHelper::FindLiBaoByGroup(GiftPackOffers::WEEKDAY);
    const auto weekends = UIHelper::FindLiBaoByGroup(GiftPackOffers::WEEKEND);
    const auto button = [](const LiBaoPayBase* pack) {
        return fmt::format("InGameMainWnd/AnchorTopLeft/Grid/{}", pack->ID);
    };
    LoadMap();
    Do("check");
    // Shortly after the start, a little less than 7 days remain for newcomers. The weekend pack
    // ends with Sunday, not quite 36 hours after Saturday noon.
    EXPECT_EQ(TextOf(button(newcomers.at(1)) + "/SpriteTime/Label"), "6d23h");
    EXPECT_EQ(TextOf(button(weekends.at(0)) + "/SpriteTime/Label"), "1d11h");
    Tap(button(weekends[0]));
    // 604800 seconds are 7 days.
    Do("wait LiBaoWnd\n clock 604800\n run 0.1");
    EXPECT_TRUE(Do("get InGameMainWnd/AnchorTopLeft/Grid")["children"].empty());
    EXPECT_EQ(GiftPackOffers::NewPlayerPack(), newcomers[2 % newcomers.size()]);

    auto& bought = Player().UserAttrib().LiBaoGot;
    // One purchase ends the offers for newcomers altogether, although there are at least two
    // packs. On weekdays the pack after the bought one gets its turn.
    bought = {newcomers[0]->ID, weekdays.at(1)->ID};
    for (const auto* pack : weekends) bought.push_back(pack->ID);
    EXPECT_EQ(GiftPackOffers::NewPlayerPack(), nullptr);
    // 22 March is a Monday, and the 28th below a Sunday, when no weekend pack is left.
    Network().mOnlineDateTimeNow = DateTime(2027, 3, 22);
    EXPECT_EQ(GiftPackOffers::HolidayPack(), weekdays.at(2));
    Network().mOnlineDateTimeNow = DateTime(2027, 3, 28);
    EXPECT_EQ(GiftPackOffers::HolidayPack(), nullptr);
}

}  // namespace
}  // namespace brisolet
