#pragma once

#include "data/player_data_helper.h"
#include "drive/window_sample.h"
#include "map/city/city_level.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "support/game_test.h"
#include "support/whole_town.h"

namespace brisolet {

/// The first chapter's map, in English, for a player who needs no tutorial.
class TownTest : public GameTest {
protected:
    static constexpr int kPancakeHouse = 1001;
    static constexpr int kBurgerShop = 1002;
    static constexpr int kLollipopMachine = 1003;
    static constexpr int kFirstTreasureBox = 1004;
    static constexpr int kFirstChallenge = 1006;
    static constexpr int kEndChest = 1017;

    /// Starts the game as a player who has completed so many points. `guides` are the hints not yet seen.
    void BeginAfter(int points, std::vector<int> guides = {}) {
        Set("device.language", "English");
        Game();
        UsePlainLevelsInTown();
        if (mQuietTasks) UseQuietTasks();
        Start();
        drive::FinishStartUp(Game());
        MainScript::Guide = false;
        for (const auto& step : LevelGuideBaseManager::Instance().GetAllItem()) {
            if (std::ranges::count(guides, step.ID) == 0) Player().RequestLevelGuideFinish(step.ID);
        }
        CompleteTownPoints(points);
        SceneHelper::NewLogin = false;
    }
    void LoadMap() { Do("load 3000\n run 2"); }

    static std::string Point(int levelId) {
        return fmt::format("InGameMainWnd/HScrollView/CenterPos/Level/{}", levelId);
    }
    static std::string Chest(int id) { return fmt::format("InGameMainWnd/HScrollView/CenterPos/Chest/{}", id); }
    static auto PointState(int levelId) { return CityLevel::Instance->GetLevelPointInfo(levelId)->mType; }
    static auto ChestView(int id) { return CityLevel::Instance->GetChapterChestInfo(id)->mViewType; }

    void Tap(const std::string& target) { Do("tap " + target); }
    std::string TextOf(const std::string& target) { return Do(fmt::format("wait {0} 5\n get {0}", target))["text"]; }
    bool IsShown(const std::string& target) { return Do("get " + target)["shown"]; }
    std::string TopWindow() { return Do("state")["windows"].back(); }
    /// How far the target's middle is from the screen's, sideways.
    float OffCenter(const std::string& target) {
        const auto rect = Do("get " + target)["rect"];
        return std::abs(rect[0].get<float>() + rect[2].get<float>() / 2 - mOptions.Size.x / 2);
    }
    /// Taps through a hint of so many steps.
    void ReadGuide(int id, int steps) {
        for (int step = 1; step <= steps; ++step) {
            Do("wait LevelGuideWnd\n run 1\n check\n tap LevelGuideWnd:OnClickButtonClose");
        }
        EXPECT_TRUE(FindById(Player().LevelGuides().List, id));
    }

    bool mQuietTasks = true;
};

}  // namespace brisolet
