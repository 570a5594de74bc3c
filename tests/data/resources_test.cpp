/*
 * Checks where tables and effects come from: resource files or a registered bundle for tables, a
 * pool or resource files for effects. Tables are cached at first use, so the order of reading and
 * registering decides which source a test sees. The effect tests step the engine by hand to let
 * delayed despawns fall due.
 */
#include "data/resources/pool_prefab_helper.h"
#include "data/resources/resources_manager.h"
#include "engine/engine.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/prefab.h"
#include "support/make_bundle.h"
#include "support/player_test.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

class Resources : public PlayerTest {
protected:
    // Ends the engine after each test, so that a pool or effect made in one isn't found by the
    // next.
    ~Resources() override { Engine::Shutdown(); }

    static void RunOneSecond() {
        // Sixty steps of 1/60 second, well past the half-second delays used below.
        for (int frame = 0; frame < 60; ++frame) Engine::Step(1 / 60.0f);
    }

    ResourcesManager& mResources = ResourcesManager::Instance();
};

TEST_F(Resources, ARegisteredBundleAloneServesTheTablesNotYetRead) {
    ProvideTable<DailyBase>({{1, 10}});
    ProvideTable<OnlineBase>({{1, 10}});
    ProvideTable<ShopItem>({{1, 10}});
    ProvideTable<TaskType>({{1}});
    // Reads this table before a bundle exists, so its 10 must survive the registration.
    EXPECT_EQ(DailyBaseManager::Instance().GetItem(1)->Reward, 10);

    const auto replaced = MakeBundle({{"OnlineBase", EncodeTable<OnlineBase>({{1, 15}})}});
    const auto bundle = MakeBundle(
        {{"DailyBase", EncodeTable<DailyBase>({{1, 20}})}, {"OnlineBase", EncodeTable<OnlineBase>({{1, 20}})}});
    mResources.OnAssetBundle("table", replaced);
    // The same name again: this bundle takes the place of the first, so OnlineBase gives 20, not
    // 15, nor 10 from the file.
    mResources.OnAssetBundle("table", bundle);
    EXPECT_EQ(DailyBaseManager::Instance().GetItem(1)->Reward, 10);
    EXPECT_EQ(OnlineBaseManager::Instance().GetItem(1)->Time, 20);
    // The bundle lacks this table, and the file that has it is no longer consulted.
    EXPECT_EQ(ShopItemManager::Instance().GetItem(1), nullptr);

    mResources.RemoveAll();
    // With the bundles removed, a table not read before comes from its file again.
    EXPECT_NE(TaskTypeManager::Instance().GetItem(1), nullptr);
    EXPECT_EQ(bundle->File("OnlineBase"), nullptr);
    EXPECT_NE(replaced->File("OnlineBase"), nullptr);
}

TEST_F(Resources, EffectsComeFromThePoolAndAreReused) {
    mFiles.Contents["/resources/Smoke.tree"] = R"(<Object name="Smoke"/>)";
    Prefab(R"(<ObjectPool name="PoolEffect"><Object name="Spark"/></ObjectPool>)").Instantiate();
    // A file for Smoke exists, but once there is a pool, the pool alone is asked.
    EXPECT_EQ(PoolPrefabHelper::SpawnPrefab("Smoke", {}), nullptr);
    EXPECT_EQ(mLog.Errors, std::vector<std::string>{"[PoolEffect]找不到预设体[Smoke]"});

    Object* spark = PoolPrefabHelper::SpawnPrefab("Spark", {1, 2, 0});
    ASSERT_NE(spark, nullptr);
    PoolPrefabHelper::DespawnPrefab(spark, 0.5f);
    EXPECT_TRUE(spark->IsActive());
    RunOneSecond();
    // The same object comes back, so the delayed despawn returned it to the pool instead of
    // destroying it.
    EXPECT_EQ(PoolPrefabHelper::SpawnPrefab("Spark", {}), spark);
}

TEST_F(Resources, WithoutAPoolEffectsAreMadeAndDestroyed) {
    mFiles.Contents["/resources/Smoke.tree"] = R"(<Object name="Smoke"/>)";
    PoolPrefabHelper::DespawnPrefab(PoolPrefabHelper::SpawnPrefab("Spark", {}));
    EXPECT_EQ(mLog.Errors, std::vector<std::string>{"找不到预设体[Spark]"});

    // A handle, because it turns false when the object is destroyed; a raw pointer couldn't be
    // asked.
    const Handle<Object> smoke = PoolPrefabHelper::SpawnPrefab("Smoke", {1, 2, 0});
    EXPECT_EQ(smoke->Position(), Vec3(1, 2, 0));
    PoolPrefabHelper::DespawnPrefab(smoke.Get(), 0.5f);
    EXPECT_TRUE(smoke);
    RunOneSecond();
    EXPECT_FALSE(smoke);
}

}  // namespace
}  // namespace brisolet
