/*
 * Checks that the town map agrees with the player's records and reacts to scrolling, wins, events
 * and downloads. Most tests start a player with BeginAfter, alter records or tables, and load the
 * map, since points, keys and the bonus level are worked out on loading. Results are read from
 * CityLevel::Instance for the state of points and through window paths for what the player sees.
 * Whatever the game takes in at its start, such as the screen size or a replaced table, has to be
 * set before BeginAfter.
 */
#include "map/town_test.h"

#include <set>

#include "data/network_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/loopback_server.h"

namespace brisolet {
namespace {

using Town = TownTest;
using EPoint = LevelPointInfo::ELevelPointType;

// Three keys count: those of the two completed points and that of 10030. Point 10040 has two
// levels passed but keeps its key for the third, and 10060 lies behind the unplayed 10050.
TEST_F(Town, KeysAndPointsAreRebuiltFromTheRecords) {
    BeginAfter(2);
    PassLevel(10030);                                   // has the key
    for (const int id : {10040, 10041}) PassLevel(id);  // the key is in the third
    PassLevel(10060);                                   // beyond a gap, so its key doesn't count
    // Damages the records: the second level of 10020 looks unpassed although the third is done.
    // The key count of 99 below is wrong as well, and loading has to correct both.
    Player().PveRecords().List[10021].Difficulty = {0};
    PlayerDataHelper::SetCards(1, 99);
    LoadMap();
    EXPECT_TRUE(Player().CheckLevelFinished(10021)) << "it must have been passed, since the third was";
    // The second load starts from the repaired record, so the counts below show that the repair
    // and the recount hold together.
    LoadMap();
    EXPECT_EQ(PlayerDataHelper::GetCards(1), 3);
    EXPECT_EQ(TextOf(Chest(kBurgerShop) + "/Label"), "3/10");

    const struct {
        int Level;
        EPoint State;
        bool HasKey;
    } points[] = {{10020, EPoint::LEVEL3, false}, {10030, EPoint::LEVEL1, false}, {10040, EPoint::LEVEL2, true},
                  {10050, EPoint::UNLOCK, true},  {10060, EPoint::LOCK, false},   {10110, EPoint::NONE, false}};
    // HasKey tells whether the marker still shows a key to be won. It is gone from 10020 and 10030
    // and remains on 10040 and 10050; 10060 shows as locked in spite of its passed level.
    for (const auto& [level, state, hasKey] : points) {
        EXPECT_EQ(PointState(level), state) << level;
        EXPECT_EQ(CityLevel::Instance->GetLevelPointInfo(level)->Find("Point_View/Guan_Card")->IsActive(), hasKey)
            << level;
    }

    // A tap on a locked point opens nothing, so the window on top is the one that was there
    // before.
    Tap(Point(10060));
    EXPECT_EQ(TopWindow(), "ResourcesWnd");
    Tap(Chest(kBurgerShop));
    EXPECT_EQ(TextOf("LockChestRestWnd/AnchorCenter/Label"), "Keys needed: 3/10");
    Tap("LockChestRestWnd:OnClickButtonConfirm");
    // The chest's button leads to the first point whose key is missing, here 10040, which is level
    // 4.
    EXPECT_EQ(TextOf("LevelWnd/AnchorCenter/SpriteTitle/Label"), "Level 4");
}

TEST_F(Town, TheSceneFollowsTheScrollAndWhatIsFarAwayIsHidden) {
    // The size is one of the options the game starts with, so it comes before BeginAfter.
    mOptions.Size = {2560, 1080};
    BeginAfter(1);
    LoadMap();
    // Counts the active objects with a picture below the Vineyards, which lie far from the start:
    // fewer than 3 show at first, more than 30 once the view has come to the end.
    const auto shownPictures = [] {
        int count = 0;
        Scene::Find("Big_ChangJing/Vineyards")->Visit([&](const Object& o) {
            count += o.IsActive() && o.Get<SpriteRenderer>();
        });
        return count;
    };
    EXPECT_LT(shownPictures(), 3);
    for (const char* gesture :
         {"down 1500 700\n move 1400 700\n move 1300 700\n up\n run 0.2", "wheel 900 500 -999\n run 3"}) {
        // Looked up anew for each gesture, together with its position, so the second gesture is
        // measured from where the first one left the map.
        const LevelPointInfo& point = *CityLevel::Instance->GetLevelPointInfo(10050);
        const float before = point.GetObject().Position().x;
        Do(gesture);
        EXPECT_LT(point.GetObject().Position().x, before - 2) << gesture;
        // The point lives in the scene and its button in the interface. Projected to the interface
        // the two must coincide, or taps would land beside the picture.
        EXPECT_LT(
            glm::distance(Camera::SceneToUi(point.GetObject().Position()), point.mUiCenter->GetObject().Position()),
            0.002f);
    }
    EXPECT_GT(shownPictures(), 30);
    const Vec3 end = Scene::Find("Big_ChangJing/ScrollUI/ScrollUIEnd")->Position();
    // After the long turn of the wheel the scene's end mark sits at the right edge, x = 2560 give
    // or take 2, so the scroll goes neither short nor beyond.
    EXPECT_NEAR(Camera::Main()->WorldToScreen(end).x, 2560, 2);
}

// The first run saves ids and indices that no table row matches, among them a level, a chest, an
// upgrade and a daily task. The second starts from that save and must still count 35 keys and
// offer level 36.
TEST_F(Town, ASaveThatNamesWhatTheTablesLackStillReachesTheMap) {
    EarlierRun([&] {
        BeginAfter(35);
        auto& user = Player().UserAttrib();
        PassLevel(77770);
        user.MapPoint = user.Level = 77770;
        user.CakeLevel = 9;
        user.HolidayLiBaoGroup = user.NewPlayerLiBaoIdx = -4;
        Player().SetLevelPlus(1, 77770);
        Player().SetChapterChestLv(9999, 1);
        Player().Upgrades().List.push_back({.ID = 8888, .LV = 7});
        Player().TaskDailyData() = {.TaskDailyId = 999, .Receive = -2, .LastTime = Now()};
        Player().Save();
    });
    // Completes no further points, so the 35 keys below can come from the save alone.
    BeginAfter(0);
    Player().UserAttrib().MapPoint = 77770;
    LoadMap();
    EXPECT_EQ(PlayerDataHelper::GetCards(1), 35);
    Tap(Point(10360));
    EXPECT_EQ(TextOf("LevelWnd/AnchorCenter/SpriteTitle/Label"), "Level 36");
}

// With 31 of 32 keys no bonus level is drawn and the id stays 0. The last key brings one, and its
// fight loads the scene numbered two above the drawn id.
TEST_F(Town, TheBonusLevelNeedsItsKeysAndIsDrawnOnceADay) {
    // Hint 17 stays unseen, because ReadGuide expects to meet it once the bonus level opens.
    BeginAfter(31, {17});
    LoadMap();
    EXPECT_EQ(CityLevel::Instance->mLevelPlusLevelId, 0);
    Tap(Point(10310));
    EXPECT_EQ(TextOf("LevelAdditionWnd/AnchorCenter/LabelLock"), "Keys still to find: 1 (31/32)");
    EXPECT_FALSE(IsShown("LevelAdditionWnd/AnchorCenter/ButtonConfirm"));

    CompleteTownPoints(32);
    LoadMap();
    const int bonus = CityLevel::Instance->mLevelPlusLevelId;
    EXPECT_EQ(PointState(bonus), EPoint::LEVELADDITION);
    ReadGuide(17, 1);
    Do("tap LevelAdditionWnd:OnClickButtonConfirm\n run 2");
    Tap(Point(bonus));
    EXPECT_EQ(TextOf("LevelWnd/AnchorCenter/SpriteTitle/Label"), "Bonus Level");
    Do("run 1\n check\n tap LevelWnd:OnClickButtonStart\n wait FightMainWnd");
    EXPECT_EQ(Do("state")["scene"], bonus + 2);

    std::set<int> drawn;
    for (int day = 0; day < 4; ++day) {
        LoadMap();
        const int today = CityLevel::Instance->mLevelPlusLevelId;
        // Day 0 is still the day of the first draw, so loading the map again must keep the same
        // level.
        EXPECT_TRUE(day > 0 || today == bonus);
        drawn.insert(today);
        Network().mOnlineDateTimeNow = Network().mOnlineDateTimeNow.AddDays(1);
    }
    // A draw may repeat an earlier one, so the test asks for two different levels in four days and
    // not for four.
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(Town, WhatFollowsAWinGivesWayToOtherWindows) {
    BeginAfter(24);
    // Leaves the traces of a won fight and loads the map, which then plays what follows a win. The
    // gold is set above zero so that its reset can be seen.
    const auto comeBackFromWinning = [&](int levelId) {
        PassLevel(levelId);
        Player().UserAttrib().MapPoint = SceneHelper::LastWinLevel = levelId;
        SceneHelper::WinLevelGold = 50;
        LoadMap();
    };
    Player().SetChapterChestLv(kLollipopMachine, 1);
    Player().SetChapterChestLv(kFirstChallenge, 1);

    comeBackFromWinning(10250);
    // LoadMap has run for two seconds by now and the view rests on the chest; three seconds later
    // it must be back at the point just won.
    EXPECT_LT(OffCenter(Chest(kFirstChallenge)), 2);
    Do("run 3");
    EXPECT_LT(OffCenter(Point(10250)), 2);
    EXPECT_EQ(TopWindow(), "ResourcesWnd");
    EXPECT_EQ(SceneHelper::WinLevelGold, 0);

    comeBackFromWinning(10260);
    // Winning 10260 makes the map offer the next level by itself, without a tap.
    EXPECT_EQ(TextOf("LevelWnd/AnchorCenter/SpriteTitle/Label"), "Level 27");
    comeBackFromWinning(10260);
    // The same win again, but the settings are opened first. Three seconds later they must still
    // be on top, with no level window over them.
    Do("tap InGameMainWnd:OnClickButtonSetup\n run 3");
    EXPECT_EQ(TopWindow(), "GameSettingWnd");
}

TEST_F(Town, AnEventsMapStaysPutButStillTellsOfADoneTask) {
    constexpr int kPicnicMap = 3900;
    BeginAfter(13);
    // Called for its effect, as the result is dropped: today's task has to exist before its count
    // is filled up to the maximum.
    Player().GetCurrentTaskDailyId();
    auto& task = Player().TaskDailyData();
    task.Count = task.CountMax;
    Do(fmt::format("load {}\n run 1", kPicnicMap));
    const float scroll = Do("get InGameMainWnd/HScrollView/CenterPos")["rect"][0];
    Do("run 2");
    EXPECT_EQ(TopWindow(), "TaskGotWnd");
    // The position is compared exactly with the one read two seconds earlier, so the slightest
    // drift fails.
    EXPECT_EQ(Do("get InGameMainWnd/HScrollView/CenterPos")["rect"][0], scroll);
}

TEST_F(Town, ARestaurantIsDownloadedFirstAndAFailedDownloadCanBeRetried) {
    Game();
    auto regions = TableRows<RegionBase>::Read();
    FindById(regions, 101)->CacheScene.push_back("annex");
    // The altered rows replace the table before BeginAfter starts the game, so the restaurant
    // needs the extra bundle from the first map on.
    UseTable<RegionBaseManager>(regions);
    BeginAfter(1);
    LoadMap();
    const std::string sign = Chest(kPancakeHouse) + "/LabelDownload";
    Tap(Chest(kPancakeHouse));
    // The server's list doesn't name the bundle yet, so there is nothing to download and the
    // player is put off.
    EXPECT_EQ(TextOf("MessageWnd/AnchorCenter/LabelContent"), "This isn’t available yet. Stay tuned!");
    Tap("MessageWnd:OnClickButtonConfirm");

    LoopbackServer server;
    const std::string annex = MakeArchive({{"menu", "pancakes"}});
    const std::string path = "/AssetBundles/Android/63/annex";
    Set("hosts.download", server.Address());
    Network().ServerConfig.AssetBundleInfoList.List.push_back({"annex", 1, Bundle::HashOf(annex)});
    // The listed hash is that of the whole archive, while the first answer breaks off early. The
    // download must fail and the sign must stay.
    server.Answer(path, {.Body = annex, .Fault = LoopbackServer::EFault::CutShort});
    Tap(Point(10020));
    Do("tap MessageWnd:OnClickButtonConfirm\n run 2\n tap MessageWnd:OnClickButtonConfirm\n run 1");
    EXPECT_TRUE(IsShown(sign));

    server.Answer(path, {annex});
    // The download window is still open after the failure, and its button tries again, this time
    // with the complete archive.
    Do("tap DownloadWnd:OnClickButtonConfirm\n gone DownloadWnd");
    EXPECT_FALSE(IsShown(sign));
    Tap(Point(10020));
    Do("wait LevelWnd");
}

}  // namespace
}  // namespace brisolet
