/*
 * Puts a player into one of the game's real levels and gives tests short ways to set up and read
 * its state. Enter does both steps; a test that has to change the player in between calls Prepare
 * and then Load. Seat, Level and Box need a loaded level.
 */
#pragma once

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/game_level.h"
#include "shell/scene_helper.h"
#include "support/game_test.h"

namespace brisolet {

/// A player who has come as far as some level of the pancake house.
class InLevelTest : public GameTest {
protected:
    static constexpr int kCounted = 10011, kTimed = 10032, kWithFreeze = 10091;
    static constexpr int kNoBurning = 10060, kNoWaste = 10090, kNoLostCustomer = 10100;

    /// Every level guide but the `unseen` ones counts as finished.
    void Prepare(int levelId, std::initializer_list<int> unseen = {}) {
        Do(fmt::format("prepare {}", levelId));
        // Clearing comes after the prepare command, so that whatever it leaves in the list does
        // not count.
        Player().LevelGuides().List.clear();
        for (const LevelGuideBase& step : LevelGuideBaseManager::Instance().GetAllItem()) {
            // A guide is listed once, by its first step.
            if (step.Step == 1 && std::ranges::count(unseen, step.ID) == 0) {
                Player().LevelGuides().List.push_back({step.ID});
            }
        }
    }
    void Load(int levelId) { Do(fmt::format("load {}\n run 0.1", levelId)); }
    void Enter(int levelId, std::initializer_list<int> unseen = {}) {
        Prepare(levelId, unseen);
        Load(levelId);
    }

    /// Seats a customer for each of these shares of patience left.
    void Seat(std::initializer_list<float> bars) {
        int seat = 0;
        for (const float bar : bars) {
            ASSERT_TRUE(Level().SpawnCustomerOnce(true));
            // The bar is the share left, the time is what has been waited: 0.4 of 25000 ms means
            // 15 s. Seats are counted from 0, so nobody may be seated yet.
            Box(seat).SetTimeForce((1 - bar) * static_cast<float>(Level().mWaitTime) / 1000);
            Box(seat++).SetSliderValue(bar);
        }
    }

    static GameLevel& Level() { return *GameLevel::Instance; }
    static AliasBox& Box(int seat) { return *Level().mAliasBoxList.at(seat); }
    static int Owned(int itemId) { return Player().BackPack().FindItemCountWaitBase(itemId); }
    static void Own(int itemId, int count) {
        // All that the player has is taken away first, so the count is exact and not added to the
        // old one.
        Player().BackPack().RemoveItemWaitBase(itemId, Owned(itemId));
        Player().BackPack().AddItemOverlap(itemId, count);
    }
    static void Pass(int levelId) { Player().PveRecords().List[levelId] = {levelId, {1}}; }

    std::string Text(std::string_view target) { return Do(fmt::format("get {}", target))["text"]; }
    bool Shown(std::string_view target) { return Do(fmt::format("get {}", target))["shown"]; }
};

}  // namespace brisolet
