/*
 * Plays the campaign by taps on the screen until a given chest has been opened. PlayUntilOpen
 * repeats TakeTurn, which looks at the game afresh and makes one move: play the running level,
 * dismiss a window, leave a screen, open a chest, buy an upgrade or start the next point. No plan
 * is carried from one turn to the next, so a move may end with a window still open and leave the
 * rest to the following turn. The moves share the counters, which feed the printed summary and the
 * check on losses.
 */
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "drive/tap.h"
#include "drive/target.h"
#include "level/game_level.h"
#include "map/city/city_level.h"
#include "shell/guide/guide_manager.h"
#include "shell/guide/guide_wnd.h"
#include "shell/scene_helper.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

/// A player who starts from nothing, touches the screen and nothing else, and never pays: each point is played as far
/// as its key, and the advised upgrades are bought with what the levels paid.
class Playthrough : public GameTest {
protected:
    // Ends once the chest's level is above 0. A turn is idle if it leaves the player's Level as it
    // was, and a change sets the count back to 0, so the limit bounds a standstill and not the
    // length of the campaign. ASSERT_LT leaves only this function; the test that called it goes on
    // to its own checks.
    void PlayUntilOpen(int chestId) {
        constexpr int kMostTurnsWithoutProgress = 40;
        Set("device.language", "English");
        Do("tap LoginWnd:OnClickButtonStart\n run 3");
        for (int idleTurns = 0; Player().GetChapterChestLv(chestId) <= 0; ++idleTurns) {
            const int levelBefore = Player().UserAttrib().Level;
            TakeTurn();
            if (Player().UserAttrib().Level != levelBefore) idleTurns = 0;
            ASSERT_LT(idleTurns, kMostTurnsWithoutProgress) << "stuck after " << levelBefore << ": " << Do("state");
        }
        fmt::print("{} wins, {} losses, {} upgrades, {} put off for want of gold\n", mWins, mLosses, mUpgrades,
                   mPutOff);
    }

    // mPutOff counts occasions, not upgrades: a step that stays too dear is counted again on each
    // turn that looks at it.
    int mWins = 0, mLosses = 0, mUpgrades = 0, mPutOff = 0;

private:
    // The order of the checks matters: OpenChest and the moves after it need CityLevel::Instance,
    // and windows go first because the later taps don't check that their control can be reached.
    void TakeTurn() {
        Do("run 4");
        if (GameLevel::Instance) return PlayLevel();
        if (DismissWindow()) return;
        if (SceneHelper::CurrentScene->Type == ESceneType::WORLD) return Tap("WorldWnd/*/*/Level/2/ButtonLevel");
        if (!CityLevel::Instance) return Tap("InGameUpgradeWnd:OnClickButtonExit");
        if (OpenChest()) return;
        const LevelSetup& point = NextPoint();
        if (BuyAdvisedUpgrade(point)) return;
        Tap(fmt::format("InGameMainWnd/HScrollView/CenterPos/Level/{}", point.ID));
        Do("run 1");
        // The tap on a point can bring up a tutorial instead of a level to start; the next turn's
        // DismissWindow follows it.
        if (Window<GuideWnd>::Exist()) return;
        Tap("LevelWnd:OnClickButtonStart");
    }

    void PlayLevel() {
        if (Do("play 3")["won"]) {
            ++mWins;
        } else {
            ++mLosses;
            Do("clock 3600");
        }
        // A finished level can leave several windows to get through, so they are dismissed until
        // the level is gone. If 20 tries don't suffice, the next turn finds GameLevel::Instance
        // still set and plays again.
        for (int tries = 0; GameLevel::Instance && tries < 20; ++tries) {
            Do("run 2");
            DismissWindow();
        }
    }

    /// Follows a tutorial, and turns down everything else.
    bool DismissWindow() {
        if (TapIfReachable("GuideWnd/Control") || TapIfReachable("LevelGuideWnd:OnClickButtonClose")) return true;
        std::vector<std::string> windows = Do("state")["windows"];
        // ResourcesWnd must not count as the top window, or the one that waits for an answer would
        // be missed.
        std::erase(windows, "ResourcesWnd");
        const std::string top = windows.back();
        // These two are screens that TakeTurn leaves by itself, so they aren't closed here.
        if (top == "InGameUpgradeWnd" || top == "WorldWnd") return false;
        if (top == "Exit2Wnd") return TapIfReachable(top + ":OnClickButtonConfirm");
        // Stops at the first control that can be tapped. Confirm comes last, so an offer that can
        // be closed or cancelled is never accepted.
        return std::ranges::any_of(std::array{":OnClickButtonContinue", ":OnClickButtonClose", ":OnClickButtonCancel",
                                              ":OnClickButtonConfirm"},
                                   [&](const char* control) { return TapIfReachable(top + control); });
    }

    bool OpenChest() {
        for (const ChapterChestBase& row : ChapterChestBaseManager::Instance().GetAllItem()) {
            const auto* chest = CityLevel::Instance->GetChapterChestInfo(row.ID);
            if (!chest || chest->mType != EChapterChestType::CANOPEN) continue;
            TapChest(row.ID);
            Do("run 2");
            return true;
        }
        return false;
    }

    // The first point of the chapter, in table order, with a sublevel that is marked
    // Recommendation and not yet finished. Other unfinished sublevels don't hold the player back.
    static const LevelSetup& NextPoint() {
        const auto& levels = LevelSetupManager::Instance();
        const auto isKeyLeft = [&](int id) {
            return levels.GetItem(id)->Recommendation && !Player().CheckLevelFinished(id);
        };
        for (const LevelSetup& point : levels.GetAllItem()) {
            if (point.Chapter == SceneHelper::mChapterBase->ID && std::ranges::any_of(point.Sublevel, isKeyLeft))
                return point;
        }
        throw std::runtime_error("no key is left to win");
    }

    bool BuyAdvisedUpgrade(const LevelSetup& point) {
        const int passed = Player().ComputerLastLevelCount(point.Chapter);
        for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
            if (machine.Region != point.RegionId) continue;
            // The row for the machine's present level describes the step to the next one, hence
            // the Lv + 1 expected after the purchase.
            const auto* step =
                RegionUpgradeBaseManager::Instance().GetItem(machine.ID, Player().GetMachineUpgradeLv(machine.ID));
            // A RecomLevel below 1 is no advice, and one above the levels passed isn't due yet: a
            // step with 5 is skipped after 4 levels and considered after 5.
            if (!step || step->RecomLevel < 1 || step->RecomLevel > passed) continue;
            if (step->UpgradeGold > PlayerDataHelper::GetGold(point.Chapter)) {
                ++mPutOff;
                // Goes on to the other machines, as one of their steps may be affordable.
                continue;
            }
            TapChest(RegionBaseManager::Instance().GetItem(point.RegionId)->ChapterChestId);
            do Do("run 3");
            while (DismissWindow());
            Tap(fmt::format("InGameUpgradeWnd/AnchorCenter/ItemFather/{}/ItemControl/ButtonFood", machine.ID));
            Tap("UpgradeWnd:OnClickButtonUpgrade");
            EXPECT_EQ(Player().GetMachineUpgradeLv(machine.ID), step->Lv + 1) << machine.ID;
            ++mUpgrades;
            return true;
        }
        return false;
    }

    void Tap(const std::string& target) { Do("tap " + target); }
    void TapChest(int id) { Tap(fmt::format("InGameMainWnd/HScrollView/CenterPos/Chest/{}", id)); }
    // Unlike Tap, this may be tried on a control that isn't there, and reports whether it tapped.
    bool TapIfReachable(const std::string& target) {
        const Object* control = drive::Target::Named(target).Find();
        if (!drive::IsShown(control) || !drive::ReachablePoint(*control)) return false;
        Tap(target);
        return true;
    }
};

TEST_F(Playthrough, ANewPlayerIsLedThroughThePancakeHouseAndIntoTheBurgerShop) {
    PlayUntilOpen(1004);
    EXPECT_EQ(mLosses, 0);
    for (const int guide : {1, 2}) EXPECT_TRUE(GuideManager::GuideFinished(guide)) << guide;
}

// scripts/soak runs this one.
TEST_F(Playthrough, DISABLED_TheWholeCampaignIsFinishedWithoutAPurchase) {
    // GoogleTest skips a test with the DISABLED_ prefix unless told to run those too. Losses are
    // allowed here, unlike in the test above.
    PlayUntilOpen(2026);
}

}  // namespace
}  // namespace brisolet
