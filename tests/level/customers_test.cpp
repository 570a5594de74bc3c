/*
 * Checks when customers come, which seat they take and from which side they walk in. The tests
 * write straight into the level's spawn fields and then either let time run or call the spawning
 * methods themselves. Level times are in milliseconds, while Run takes seconds.
 */
#include <set>

#include "level/test_kitchen.h"

namespace brisolet {
namespace {

class Customers : public KitchenTest {
protected:
    // Spawning moves the index on, so a test takes this reference before it spawns.
    static Customer& Next() { return Level().mCustomerList.at(Level().mCustomerSpawnIdx); }
    static float X(const Customer& customer) { return customer.mGameObject->Position().x; }
};

TEST_F(Customers, ACustomerCountLevelSendsOneAtATimeToTheFirstOpenSeat) {
    Begin();
    Level().mFirstSpawn = 0;
    Level().mSpawnTime = 3000;
    // Counting starts now, so the first customer is due at 3 s: not there at 2.9, there at 3.1.
    Level().mSpawnTimeLast = Level().LevelTime();
    Run(2.9);
    EXPECT_EQ(Level().mCustomerSpawnIdx, 0);
    Run(0.2);
    EXPECT_EQ(Level().mCustomerSpawnIdx, 1);
    EXPECT_EQ(Level().mAliasBoxList[0]->mLinkCustomerIdx, 0);

    // A seat that was freed lately stays closed, and the next open one is taken instead.
    Level().mCustomerPosLeaveTimeList[1] = Level().LevelTime() + 8000;
    Run(3);
    EXPECT_EQ(Level().mCustomerSpawnIdx, 2);
    EXPECT_EQ(Level().mAliasBoxList[2]->mLinkCustomerIdx, 1);
    Run(3);
    EXPECT_EQ(Level().mAliasBoxList[3]->mLinkCustomerIdx, 2);
    Run(4);
    EXPECT_EQ(Level().mAliasBoxList[1]->mLinkCustomerIdx, 3);
    Run(3);
    EXPECT_EQ(Level().mCustomerSpawnIdx, 4) << "every seat is taken";
}

TEST_F(Customers, AFreedSeatReopensAfterADrawBetweenTheRowsFirstArrivalAndTheGap) {
    mLevel.Timer = 0;
    Begin();
    Level().mSpawnTime = 5000;
    Level().mFirstSpawn = 40'000;  // the row's value counts, not the level's
    const struct {
        int rowFirstSpawn, shortest, longest;
    } cases[] = {{2000, 2000, 4900}, {0, 0, 4900}, {2050, 2000, 4900}};
    for (const auto& [rowFirstSpawn, shortest, longest] : cases) {
        mLevel.FirstSpawn = rowFirstSpawn;
        std::set<int> waits;
        for (int draw = 0; draw < 500; ++draw) {
            Level().AliasBoxReset(0, true);
            // No frame runs inside the loop, so the level's clock stands still and the difference
            // is exactly the wait drawn.
            waits.insert(static_cast<int>(Level().mCustomerPosLeaveTimeList[0] - Level().LevelTime()));
        }
        EXPECT_EQ(*waits.begin(), shortest) << rowFirstSpawn;
        EXPECT_EQ(*waits.rbegin(), longest) << rowFirstSpawn;
        // From 2000 to 4900 that makes 30 different waits, from 0 it makes 50. The row's 2050
        // counts as 2000.
        EXPECT_EQ(static_cast<int>(waits.size()), (longest - shortest) / 100 + 1) << "in steps of 0.1 s";
    }
}

TEST_F(Customers, TheLastComesFromTheSideOfItsSeat) {
    Begin();
    const struct {
        int seat;
        float from;
    } cases[] = {{0, -12}, {1, -12}, {2, 12}, {3, 12}};
    for (const auto& [seat, from] : cases) {
        Level().mCustomerSpawnIdx = Level().mCustomerTotalNumber - 1;
        const Customer& last = Next();
        ASSERT_TRUE(Level().SpawnCustomerPos(seat));
        // No time has run since the spawn, so this is where the walk starts.
        EXPECT_EQ(X(last), from) << seat;
        // Frees the seat for the next case.
        Level().AllCustomerLeave();
    }
}

TEST_F(Customers, WhileTheClockStandsStillNobodyWalksInButTheLeavingWalkOn) {
    Begin();
    Seat({kBurger});
    Customer& leaving = Level().mCustomerList[0];
    // The seat is freed first, then its customer is sent off.
    Level().AliasBoxReset(0, true);
    leaving.MoveOut();
    const Customer& coming = Next();
    ASSERT_TRUE(Level().SpawnCustomerPos(1));

    Level().PauseUpdateLevelTime();
    const float comingFrom = X(coming), leavingFrom = X(leaving);
    Run(0.5);
    EXPECT_EQ(X(coming), comingFrom);
    EXPECT_NEAR(std::abs(X(leaving) - leavingFrom), 0.5 * Customer::MOVE_SPEED, 0.1);

    Level().ResumeUpdateLevelTime();
    Run(0.5);
    // Half a second's walk, not a whole one: the time spent standing is not made up for.
    EXPECT_NEAR(std::abs(X(coming) - comingFrom), 0.5 * Customer::MOVE_SPEED, 0.1);
}

}  // namespace
}  // namespace brisolet
