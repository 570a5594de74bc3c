/*
 * Tests the world map, where chapters are opened, downloaded and given trophies. Each test starts
 * a player without completed points, changes chests, achievements or tables, and loads scene 5000.
 * That load comes after the change, since the buttons, locks and trophies are read from the
 * freshly loaded map. Chapter builds the path to a part of one chapter's button, and the parallax
 * test looks at the scene's layers directly.
 */
#include "data/network_manager.h"
#include "engine/scene/scene.h"
#include "map/town_test.h"
#include "map/world/world_level.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

/// With the chapters' achievements, which give the trophies their tiers.
class World : public TownTest {
protected:
    // BeginAfter replaces the tasks with quiet ones unless this is false. The constructor runs
    // before the test's body, so the flag is set in time.
    World() { mQuietTasks = false; }
};

constexpr int kTown = 1;
constexpr int kSeaside = 2;

std::string Chapter(int id, std::string_view part) {
    return fmt::format("WorldWnd/HScrollView/CenterPos/Level/{}/{}", id, part);
}

// The second chapter starts out locked, and its message names the chapter whose keys are missing.
// Raising the first chapter's last chest to level 1 is enough to open it, although no point has
// been completed.
TEST_F(World, AChapterOpensWithTheLastChestOfTheOneBefore) {
    BeginAfter(0);
    const ChapterBase& town = *ChapterBaseManager::Instance().GetItem(kTown);
    Do("load 5000\n run 1");
    EXPECT_FALSE(IsShown(Chapter(kTown, "ButtonLevel/SpriteLock")));
    EXPECT_TRUE(IsShown(Chapter(kTown, "Star3Level")));
    EXPECT_TRUE(IsShown(Chapter(kSeaside, "ButtonLevel/SpriteLock")));
    EXPECT_FALSE(IsShown(Chapter(kSeaside, "ButtonLevel/LabelDownload")));
    EXPECT_FALSE(IsShown(Chapter(kSeaside, "Star3Level")));

    Tap(Chapter(kSeaside, "ButtonLevel"));
    // The Chinese text is the key of the translation, and its {0} takes the translated name of the
    // first chapter.
    EXPECT_EQ(TextOf("MessageWnd/AnchorCenter/LabelContent"), Localize("收集齐{0}所有钥匙后解锁", Localize(town.Name)));
    Tap("MessageWnd:OnClickButtonConfirm");

    Player().SetChapterChestLv(town.LastChestId, 1);
    Do("load 5000\n run 1");
    EXPECT_FALSE(IsShown(Chapter(kSeaside, "ButtonLevel/SpriteLock")));
    EXPECT_TRUE(IsShown(Chapter(kSeaside, "Star3Level")));
    Do("tap " + Chapter(kSeaside, "ButtonLevel") + "\n wait InGameMainWnd");
    EXPECT_EQ(SceneHelper::CurrentScene->Chapter, kSeaside);
}

TEST_F(World, AChapterThatCantBeDownloadedSaysSoAndOneThatCanAsksFirst) {
    Game();
    auto chapters = TableRows<ChapterBase>::Read();
    FindById(chapters, kTown)->CacheScene.push_back("annex");
    // Has to come before BeginAfter, so that the first chapter needs a bundle as soon as the map
    // is loaded.
    UseTable<ChapterBaseManager>(chapters);
    BeginAfter(0);
    const struct {
        bool listed;
        std::string title;
        const char* answer;
    } cases[] = {{false, Localize("提示"), "Confirm"}, {true, Localize("下载更新资源"), "Cancel"}};
    // The order of the cases matters: the list keeps its entry once it is added, so the unlisted
    // case has to come first.
    for (const auto& c : cases) {
        if (c.listed) Network().ServerConfig.AssetBundleInfoList.List.push_back({"annex", 1, "0123456789abcdef"});
        Do("load 5000\n run 1");
        EXPECT_TRUE(IsShown(Chapter(kTown, "ButtonLevel/LabelDownload")));
        Tap(Chapter(kTown, "ButtonLevel"));
        EXPECT_EQ(TextOf("MessageWnd/AnchorCenter/LabelTitle"), c.title) << c.listed;
        Tap(fmt::format("MessageWnd:OnClickButton{}", c.answer));
        Do("gone MessageWnd");
    }
    // Neither the refusal nor the cancelled download may leave the world map.
    EXPECT_EQ(Do("state")["scene"], 5000);
}

TEST_F(World, TheTrophyCountsTowardsTheNextTierItHasNotClaimed) {
    BeginAfter(0);
    const int achievement = ChapterBaseManager::Instance().GetItem(kTown)->AchievementId;
    const auto tier = [&](int level) { return TaskAchievementManager::Instance().GetItem(achievement, level); };
    // One row for each number of tiers claimed. With one claimed, star 0 is lit, the trophy is
    // silver and the goal is the second tier's. With three claimed no tier is left, so the third
    // tier's trophy and goal stay.
    const struct {
        int claimed;
        int starsLit;
        const char* trophy;
        int goal;
    } cases[] = {
        {0, 0, "奖杯铜", tier(1)->Count},
        {1, 1, "奖杯银", tier(2)->Count},
        {2, 2, "奖杯金", tier(3)->Count},
        {3, 3, "奖杯金", tier(3)->Count},
    };
    // The progress is 7 in every case, so the rows differ through the claimed tiers alone.
    Player().SetTaskType(tier(1)->Type, 7);
    for (const auto& c : cases) {
        Player().SetAchievementData(achievement, c.claimed);
        Do("load 5000\n run 1");
        for (int star = 0; star < 3; ++star) {
            EXPECT_EQ(IsShown(Chapter(kTown, fmt::format("Star3Level/Stars/Sprite{}/Sprite", star))), star < c.starsLit)
                << c.claimed << " claimed, star " << star;
        }
        EXPECT_EQ(Do("get " + Chapter(kTown, "Star3Level/SpriteIcon"))["sprite"], c.trophy) << c.claimed;
        // Once the last tier is claimed, the label shows the goal on both sides of the slash
        // instead of the progress of 7.
        const int count = c.claimed == 3 ? c.goal : 7;
        EXPECT_EQ(TextOf(Chapter(kTown, "Star3Level/Slider/SliderLabel")), fmt::format("{}/{}", count, c.goal));
    }
}

// Layer_03 carries the markers and sets the pace. If it stands at -10, the others belong at -6, -8
// and -12, by their factors of 0.6, 0.8 and 1.2.
TEST_F(World, TheLayersFollowTheScrollEachAtItsOwnPace) {
    BeginAfter(0);
    Do("load 5000\n run 1\n wheel 600 400 -11\n run 1");
    const auto position = [](std::string_view layer) {
        return Handle(Scene::Find("World_All"))->Find(layer)->Position();
    };
    const Vec3 markers = position("Layer_03");
    // Without movement all positions would be zero and the products below would agree whatever the
    // factors were.
    EXPECT_GT(glm::length(markers), 1) << "the scroll has moved the map";
    EXPECT_NEAR(glm::distance(position("Layer_01"), markers * 0.6f), 0, 1e-3);
    EXPECT_NEAR(glm::distance(position("Layer_02"), markers * 0.8f), 0, 1e-3);
    EXPECT_NEAR(glm::distance(position("Layer_04"), markers * 1.2f), 0, 1e-3);
}

}  // namespace
}  // namespace brisolet
