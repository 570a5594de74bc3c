#include "shell/loading/base_level.h"
#include "data/player_data_manager.h"
#include "engine/core/time.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

/// A driver that notes whether it was already the running one while it woke.
class Driver final : public BaseLevel {
public:
    bool mWasInstanceOnAwake = false;

private:
    void OnAwake() override {
        mWasInstanceOnAwake = Instance.Get() == this;
        BaseLevel::OnAwake();
    }
};

class SceneDriver : public GameTest {
protected:
    /// On the title screen, which has no driver of its own to count the online time as well.
    Driver& Make() {
        Do("wait LoginWnd");
        EXPECT_FALSE(BaseLevel::Instance);
        Driver& driver = Object::Create("Driver").Add<Driver>();
        driver.OnLoadingFinished();
        return driver;
    }
    static float OnlineSeconds() { return Player().OnlineData().Time; }

    /// How far the level clock, in seconds, and the online time move over a second.
    std::pair<float, float> Advance(const Driver& driver) {
        const float clock = driver.LevelTime() / 1000;
        const float online = OnlineSeconds();
        Game().RunSeconds(1);
        return {driver.LevelTime() / 1000 - clock, OnlineSeconds() - online};
    }
};

TEST_F(SceneDriver, TheClockRunsFromTheFightTillTheEndAndTheOnlineTimeWhenTimeDoes) {
    Driver& driver = Make();
    EXPECT_TRUE(driver.mWasInstanceOnAwake);
    const auto near = [](std::pair<float, float> moved, float clock, float online) {
        EXPECT_NEAR(moved.first, clock, 0.02f);
        EXPECT_NEAR(moved.second, online, 0.02f);
    };
    near(Advance(driver), 0, 1);
    driver.OnFight();
    near(Advance(driver), 1, 1);
    Time::SetScale(0);
    near(Advance(driver), 0, 0);
    Time::SetScale(1);
    driver.PauseUpdateLevelTime();
    EXPECT_TRUE(driver.IsPauseUpdateLevelTime());
    near(Advance(driver), 0, 1);
    driver.ResumeUpdateLevelTime();
    near(Advance(driver), 1, 1);
    driver.OnWin();
    near(Advance(driver), 0, 1);
}

TEST_F(SceneDriver, WindingTheClockBackStopsAtNought) {
    Driver& driver = Make();
    driver.OnFight();
    Game().RunSeconds(12.5);
    driver.DescLevelTime(10);
    EXPECT_NEAR(driver.LevelTime(), 2500, 20);
    driver.DescLevelTime(30);
    EXPECT_EQ(driver.LevelTime(), 0);
    EXPECT_TRUE(driver.UpdateLevelTime());
}

}  // namespace
}  // namespace brisolet
