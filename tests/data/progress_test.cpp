/*
 * Checks the player's progress: machine levels and unlocking, upgrade advice, counts of passed
 * levels, tutorials, events and the daily task. Machines and DailyTask provide small tables in
 * their constructors, before a test body asks the player anything. The tests then change the
 * player's record, ask a question and look at the answer, the record, the log or whether a save
 * was made. Several questions change state themselves, so the order of calls within a test is part
 * of what it checks.
 */
#include "data/consts.h"
#include "shell/scene_helper.h"
#include "support/player_test.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

class Machines : public PlayerTest {
protected:
    static constexpr int kCooker = 1001, kTopping = 1002, kLinked = 1003, kChest = 7, kRegion = 101;

    Machines() {
        // The chest hangs on level 10040, while the machines below name 10030 as their
        // UnlockLevel; both conditions have to be met.
        ProvideTable<LevelSetup>({{.ID = 10040, .ChestId = kChest}});
        ProvideTable<RegionBase>({{.ID = kRegion, .Chapter = 1}, {.ID = 201, .Chapter = 2}});
        ProvideTable<RegionMachineBase>({
            {.ID = kCooker, .Region = kRegion},
            {.ID = kTopping, .Region = kRegion, .UnlockLevel = 10030},
            {.ID = kLinked, .Region = kRegion, .UnlockLevel = 10030},
        });
        // The cooker's last row has a RecomLevel of 1, lower than the others. It must not come out
        // as advice, since no upgrade follows level 2. The linked machine has one row and takes
        // its level from the cooker.
        ProvideTable<RegionUpgradeBase>({
            {.ID = kCooker, .Lv = 0, .UpgradeGold = 10, .RecomLevel = 6},
            {.ID = kCooker, .Lv = 1, .UpgradeGold = 20, .RecomLevel = 9},
            {.ID = kCooker, .Lv = 2, .RecomLevel = 1},
            {.ID = kTopping, .Lv = 0, .UpgradeGold = 10, .RecomLevel = 4},
            {.ID = kTopping, .Lv = 1},
            {.ID = kLinked, .Lv = 0, .LvUpLink = {kCooker}},
        });
    }

    // Meets both conditions but creates no upgrade entries; that happens when a machine's level is
    // asked for.
    static void UnlockAll() {
        PassLevel(10030);
        Player().SetChapterChestLv(kChest, 1);
    }
    // Not a plain read: the first call after a machine's conditions are met creates its entry and
    // announces it, so the place of a call within a test matters.
    static int LevelOf(int machineId) { return Player().GetMachineUpgradeLv(machineId); }
};

TEST_F(Machines, UnlockingTakesTheLevelAndTheChestAndIsAnnouncedOnce) {
    EXPECT_EQ(LevelOf(kCooker), 0);
    PassLevel(10030);
    // -1 means locked. The level alone isn't enough, and asking too early must leave no entry
    // behind.
    EXPECT_EQ(LevelOf(kTopping), -1);
    EXPECT_EQ(Player().GetMachineUpgradeInfo(kTopping), nullptr);

    Player().SetChapterChestLv(kChest, 1);
    EXPECT_EQ(LevelOf(kTopping), 0);
    // Asked again on purpose: the lists below must hold the topping machine once, not twice.
    EXPECT_EQ(LevelOf(kTopping), 0);
    EXPECT_TRUE(Player().GetMachineUpgradeInfo(kTopping)->ISNEW);
    EXPECT_EQ(SceneHelper::NewOpenMachine, std::vector{kTopping});
    EXPECT_EQ(SceneHelper::NewOpenMachineUpgrade, std::vector{kTopping});

    // Overwrites the result of PassLevel, so the level no longer counts as passed. The machine
    // locks again, and its stored entry goes from 0 to -1.
    Player().PveRecords().List[10030].Difficulty = {2};
    EXPECT_EQ(LevelOf(kTopping), -1);
    EXPECT_EQ(Player().GetMachineUpgradeInfo(kTopping)->LV, -1);
}

TEST_F(Machines, ALinkedMachineFollowsItsLeader) {
    UnlockAll();
    // The linked machine has a row for level 0 alone, so 1 and 2 can come only from the cooker.
    for (const int lv : {1, 2}) {
        Player().SetMachineUpgradeLv(kCooker, lv);
        EXPECT_EQ(LevelOf(kLinked), lv);
        EXPECT_EQ(Player().GetMachineUpgradeInfo(kLinked)->LV, lv);
    }
}

TEST_F(Machines, AnUnknownMachineIsLoggedAndKeepsWhatIsStored) {
    EXPECT_EQ(LevelOf(9), -1);
    EXPECT_TRUE(mLog.Mentions("could not find MachineBase MachineId=9"));
    // A stored level is returned even though no table knows machine 9.
    Player().SetMachineUpgradeLv(9, 2);
    EXPECT_EQ(LevelOf(9), 2);
}

TEST_F(Machines, AnEventLevelForcesItsOwnLevels) {
    // The list is read in pairs of machine and level: (2001, 3), (3, 1), and then the cooker with
    // no level after it. A plain search for 3 would stop at the level of machine 2001 and answer 3
    // instead of 1. The cooker gives -1, although the player has it at level 2.
    const LevelSetup event{.Type = ESceneType::INGAME_HUODONG, .MachineLvs = {2001, 3, 3, 1, kCooker}};
    SceneHelper::CurrentScene = &event;
    Player().SetMachineUpgradeLv(kCooker, 2);
    EXPECT_EQ(LevelOf(3), 1);
    EXPECT_EQ(LevelOf(kCooker), -1);
}

TEST_F(Machines, AdviceFollowsTheUpgradesLeftUntilTheRegionIsFull) {
    // Just the cooker is unlocked, and its row for level 0 recommends 6.
    EXPECT_EQ(Player().ComputerRegionUpgradeTuiJian(kRegion), 6);
    Player().SetMachineUpgradeLv(kCooker, 2);
    // 999 means that no unlocked machine has an upgrade left. The region still isn't full, because
    // two of its machines are locked.
    EXPECT_EQ(Player().ComputerRegionUpgradeTuiJian(kRegion), 999);
    EXPECT_FALSE(Player().CheckRegionUpgradeFullStar(kRegion));

    UnlockAll();
    // The topping machine now counts, at level 0 with a recommendation of 4.
    EXPECT_EQ(Player().ComputerRegionUpgradeTuiJian(kRegion), 4);
    EXPECT_EQ(Player().GetRegionUpgradeFullStarCount(1), 0);
    Player().SetMachineUpgradeLv(kTopping, 1);
    EXPECT_EQ(Player().GetRegionUpgradeFullStarCount(1), 1);
    // The count runs up to the given chapter: region 101, now full, and region 201, which has no
    // machines and so nothing left to upgrade, make 2.
    EXPECT_EQ(Player().GetRegionUpgradeFullStarCount(2), 2);
}

TEST_F(Machines, WithoutAVideoNoFreeUpgradeIsOfferedAndNoMachineIsUnlockedByAsking) {
    Consts::GLOBAL_VERSION = 1;
    UnlockAll();
    EXPECT_FALSE(Player().isHaveFreeUpgrade(kRegion, 4));
    // LevelOf isn't called in this test, so an entry here could come only from the question about
    // a free upgrade.
    EXPECT_EQ(Player().GetMachineUpgradeInfo(kTopping), nullptr);
    EXPECT_TRUE(SceneHelper::NewOpenMachine.empty());
}

using Progress = PlayerTest;

TEST_F(Progress, PassedLevelsAreCountedUpToTheFirstNeverPlayed) {
    ProvideTable<LevelSetup>({{20010}, {20030}, {20040}, {20050}, {20060}});
    for (const int id : {20010, 20020, 20040, 20060}) PassLevel(id);
    // Played but not passed: this level adds nothing, yet doesn't end the count. 20010 and 20040
    // make 2, 20020 has no table row, and 20050 has no record, so counting stops before 20060.
    Player().PveRecords().List[20030] = {20030, {}};
    EXPECT_EQ(Player().ComputerLastLevelCount(2), 2);
}

TEST_F(Progress, ATutorialIsRecordedAndSavedOnce) {
    for (const bool isNew : {true, false}) {
        EXPECT_EQ(Player().RequestGuideFinish(4), isNew);
        // Tutorials and level tutorials are recorded apart: number 4 is new here although the line
        // above has just used it.
        EXPECT_EQ(Player().RequestLevelGuideFinish(4), isNew);
        EXPECT_EQ(TakeSave(), isNew);
    }
}

TEST_F(Progress, AnEventKeepsItsEntryAndResetsOnlyItsOwnLevels) {
    ProvideTable<HuoDongBase>({{.ID = 1, .LevelChest = 5}, {.ID = 2, .LevelChest = 6}});
    ProvideTable<ChapterChestBase>({{.ID = 5, .UnlockLevel = {90010, 90020}}});
    // Held by reference while 48 more entries are added. A container that moves its elements would
    // leave it dangling.
    const HuoDongData& entry = Player().GetHuoDongData(1);
    mClock.Utc += kTicksPerHour;
    for (int id = 2; id < 50; ++id) Player().GetHuoDongData(id);
    EXPECT_EQ(&Player().GetHuoDongData(1), &entry);
    // Asking again an hour later must not renew the time set when the entry was made.
    EXPECT_EQ(entry.TIME, Now() - kTicksPerHour);

    PassLevel(10010);
    PassLevel(90010);
    // Event 1 leads through chest 5 to levels 90010 and 90020, event 2 names chest 6, which has no
    // row, and event 3 has no row itself. All three together may log one error.
    for (const int id : {1, 2, 3}) Player().ResetHuoDongLevels(id);
    EXPECT_TRUE(Player().CheckLevelFinished(10010));
    EXPECT_FALSE(Player().CheckLevelFinished(90010));
    EXPECT_EQ(Player().PveRecords().List.size(), 2u);
    EXPECT_EQ(mLog.Errors.size(), 1u);
}

class DailyTask : public PlayerTest {
protected:
    /// Task n counts kind n, and stage s asks for 10 * s.
    DailyTask() {
        std::vector<TaskDaily> rows;
        for (int id = 1; id <= 4; ++id) {
            for (int stage = 1; stage <= 3; ++stage)
                rows.push_back({id, stage, "", id, 10 * stage, 10 * stage + 1, {"1"}});
        }
        ProvideTable(rows);
    }

    TaskDailyData& mDaily = Player().TaskDailyData();
};

TEST_F(DailyTask, IsRolledAnewWhenTheDayOfTheMonthChanges) {
    // Only the day of the month decides: 5 April follows 5 March without a roll, while 6 April
    // brings one.
    const struct {
        DateTime now;
        bool rolls;
    } visits[] = {{{2027, 3, 5}, true}, {{2027, 3, 5, 23}, false}, {{2027, 4, 5}, false}, {{2027, 4, 6}, true}};
    for (const auto& [now, rolls] : visits) {
        mClock.Utc = now.ToTicks();
        // A marker: a roll sets it back to 0, otherwise the 2 stays.
        mDaily.Receive = 2;
        Player().GetCurrentTaskDailyId();
        EXPECT_EQ(mDaily.Receive, rolls ? 0 : 2) << now.ToString();
        EXPECT_EQ(TakeSave(), rolls) << now.ToString();
    }
}

TEST_F(DailyTask, CountsItsOwnKindThroughThreeStagesOnceUnlocked) {
    const auto doOneOfEach = [] {
        // Adds k to kind k, so Count shows which kind was counted, whichever task was drawn. For
        // task 3 it must be 3, not 1 + 2 + 3 + 4 = 10.
        for (int kind = 1; kind <= 4; ++kind) Player().AddTaskDailyType(kind, kind);
    };
    doOneOfEach();
    // Below the unlock level no task is drawn, so nothing can be counted.
    EXPECT_EQ(mDaily.TaskDailyId, 0);

    PassLevel(Consts::TASK_UNLOCK_LEVEL);
    for (const int target : {10, 20, 30}) {
        doOneOfEach();
        EXPECT_EQ(mDaily.CountMax, target);
        EXPECT_EQ(mDaily.Count, mDaily.TaskDailyId);
        // Receive picks the stage, and RandomTaskDaily then draws for it and starts Count afresh.
        // After the third round there is no stage left, so the last calls count nothing.
        ++mDaily.Receive;
        Player().RandomTaskDaily();
    }
    doOneOfEach();
    EXPECT_EQ(mDaily.Count, 0);
}

}  // namespace
}  // namespace brisolet
