// The packer checks what layouts and scenes name. These tests do the same for the code and the tables.

#include <algorithm>
#include <array>

#include "campaign/source_names.h"
#include "data/player/rewards.h"
#include "data/resources/resources_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "level/windows/unlock_tip.h"
#include "shell/level_goal.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "support/game_test.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

template <class Manager>
void AddColumns(Names& names, auto... columns) {
    for (const auto& row : Manager::Instance().GetAllItem()) (names.insert(row.*columns), ...);
    names.erase("");
}

using NamedContent = GameTest;

TEST_F(NamedContent, EveryTextIsTranslated) {
    Start();
    Names keys = LiteralsPassedTo({"Localize(", "SetLocalized("});
    AddColumns<ChapterBaseManager>(keys, &ChapterBase::Name);
    AddColumns<HuoDongBaseManager>(keys, &HuoDongBase::Name, &HuoDongBase::Desc);
    AddColumns<ItemBaseManager>(keys, &ItemBase::Name, &ItemBase::Desc);
    AddColumns<LevelGuideBaseManager>(keys, &LevelGuideBase::Text);
    AddColumns<LiBaoPayBaseManager>(keys, &LiBaoPayBase::Name);
    AddColumns<LoadingTipsManager>(keys, &LoadingTips::Tips);
    AddColumns<NewGuideBaseManager>(keys, &NewGuideBase::Text);
    AddColumns<RegionBaseManager>(keys, &RegionBase::Name);
    AddColumns<RegionMachineBaseManager>(keys, &RegionMachineBase::Name);
    AddColumns<RegionUpgradeBaseManager>(keys, &RegionUpgradeBase::Name);
    AddColumns<TaskAchievementManager>(keys, &TaskAchievement::Name, &TaskAchievement::TargetName);
    AddColumns<TaskDailyManager>(keys, &TaskDaily::Name);
    AddColumns<TaskTypeManager>(keys, &TaskType::Desc);
    AddColumns<ZhouKaPayBaseManager>(keys, &ZhouKaPayBase::Name);
    for (const std::string& key : keys) EXPECT_TRUE(Localization::Translates(key)) << key;
}

// Keys also travel in constants and in what functions return, so every Chinese text in the code must be a key,
// unless it names a picture or sound, is a format for the log or a report, or belongs to what no player sees.
TEST_F(NamedContent, EveryChineseTextInTheCodeIsAKey) {
    Start();
    // Whole statements that only write to the log or to the reports.
    const std::array kNotShown{"Log::", "Complain(", "SceneDataError(", "Report", "LossPointProcess("};
    // The engine and the toolkit, which hold no text of the game's; the ad bridge and its developer screen;
    // answers of requests that nothing sends; the table checks' log lines.
    const std::array kFilesNotShown{"/src/engine/", "/src/ui/", "/publisher/ads/", "/data/player/requests.cpp",
                                    "/data/tables/level_setup_check.cpp"};
    // A new record's name and icon, the analytics account's server, a share's error, which no handler shows, and
    // the start of the chapters' coin pictures.
    const Names kValuesNotShown{"玩家", "10男", "国服", "截屏出错！", "金币_"};
    Names untranslated;
    for (const auto& [path, code] : SourceFiles()) {
        if (std::ranges::any_of(kFilesNotShown, [&](auto part) { return path.find(part) != std::string::npos; }))
            continue;
        ForEachString(code.begin(), code.end(), [&](const std::string& text, std::string::const_iterator at) {
            if (!HasChinese(text) || text.find("{}") != std::string::npos || kValuesNotShown.contains(text)) return;
            const std::string before(code.begin(), at);
            const std::string statement = before.substr(before.find_last_of(";{}") + 1);
            if (std::ranges::any_of(kNotShown, [&](auto call) { return statement.find(call) != std::string::npos; }))
                return;
            if (Assets::FindSprite(text) || Assets::FindSound(text) || Localization::Translates(text)) return;
            untranslated.insert(path.substr(path.find("/src/") + 1) + ": " + text);
        });
    }
    for (const std::string& place : untranslated) ADD_FAILURE() << place;
}

TEST_F(NamedContent, EveryPictureExists) {
    Start();
    Names sprites = NamesPassedTo({"SetSprite(", "FindSprite("});
    sprites.merge(NamesPassedTo({"DressOverseasChef("}, 1));
    sprites.merge(NamesPassedTo({"AddLiBaoButton("}, 1));
    AddColumns<HuoDongBaseManager>(sprites, &HuoDongBase::Icon);
    AddColumns<ItemBaseManager>(sprites, &ItemBase::Icon);
    AddColumns<ShopPayManager>(sprites, &ShopPay::Icon);
    for (const auto& talk : TalkBaseManager::Instance().GetAllItem())
        sprites.insert(talk.Icon.begin(), talk.Icon.end());
    for (const auto& pack : LiBaoPayBaseManager::Instance().GetAllItem())
        sprites.insert(fmt::format("gift_pack_{}", pack.ID));
    for (const auto& row : TaskAchievementManager::Instance().GetAllItem())
        sprites.insert(fmt::format("achievement_{}", row.ID));
    for (const auto& row : RegionBaseManager::Instance().GetAllItem())
        sprites.insert(fmt::format("金币_{}", row.Chapter));
    for (const auto& reward : RewardBaseManager::Instance().GetAllItem()) {
        for (const RewardPart& part : PartsOf(reward)) sprites.insert(part.Icon);
    }
    // A level up shows the road that its reward gives.
    for (const auto& level : AccountAttribManager::Instance().GetAllItem()) {
        const RewardBase* reward = RewardBaseManager::Instance().GetItem(level.ClearReward);
        for (const RewardItem& item : reward ? ItemsOf(*reward) : std::vector<RewardItem>()) {
            if (const ItemBase* road = ItemBaseManager::Instance().GetItem(item.ID))
                sprites.insert("Road/" + road->Model);
        }
    }
    SceneHelper::mChapterBase = ChapterBaseManager::Instance().GetItem(1);
    for (const LevelSetup& level : LevelSetupManager::Instance().GetAllItem()) {
        if (level.Target != ELevelSetupTargetType::money) sprites.insert(TargetIcon(level));
        sprites.insert(std::string(DurationIcon(level)));
        if (const auto rule = LookOfRule(level.Limit)) sprites.insert(std::string(rule->Icon));
        if (level.RegionId > 0) sprites.insert(std::string(NextUnlock(level).Picture));
    }
    sprites.erase("");
    for (const std::string& name : sprites) EXPECT_TRUE(Assets::FindSprite(name)) << name;
}

int FirstLevelOf(int region) {
    const auto& levels = LevelSetupManager::Instance().GetAllItem();
    const auto level = std::ranges::find_if(levels, [&](const auto& row) { return row.RegionId == region; });
    return level == levels.end() ? 0 : level->ID;
}

TEST_F(NamedContent, EveryEffectExists) {
    Start();
    const Names effects = NamesPassedTo({"SpawnPrefab(", "PlayCombo("});
    // Kitchens and upgrade scenes hold their effects in one pool.
    for (const RegionBase& region : RegionBaseManager::Instance().GetAllItem()) {
        const int level = FirstLevelOf(region.ID);
        ASSERT_NE(level, 0) << region.ID;
        for (const std::string& script :
             {fmt::format("prepare {0}\nload {0}", level), fmt::format("load {}", region.Prefab)}) {
            Do(script);
            const ObjectPool* pool = ObjectPool::Named("PoolEffect");
            ASSERT_TRUE(pool) << script;
            for (const std::string& name : effects) EXPECT_TRUE(pool->Holds(name)) << name << " after " << script;
        }
    }
}

TEST_F(NamedContent, EveryCustomerOfAChapterExists) {
    Start();
    for (const RegionBase& region : RegionBaseManager::Instance().GetAllItem()) {
        const ChapterBase* chapter = ChapterBaseManager::Instance().GetItem(region.Chapter);
        ASSERT_TRUE(chapter) << region.ID;
        EXPECT_FALSE(chapter->CustomerModels.empty()) << chapter->ID;
        Do(fmt::format("prepare {0}\nload {0}", FirstLevelOf(region.ID)));
        for (const std::string& model : chapter->CustomerModels) {
            const bool inScene = Scene::Find("CustomerPrefab/" + model) != nullptr;
            EXPECT_TRUE(inScene || ResourcesManager::Instance().Load<Prefab>("customer", model))
                << model << " in " << region.ID;
        }
    }
}

TEST_F(NamedContent, EverySoundExists) {
    Start();
    for (const std::string& name : LiteralsPassedTo({"PlaySound("})) {
        // A folder that a name from a table is put in; those names are checked below.
        if (name.ends_with('/')) continue;
        EXPECT_TRUE(Assets::FindSound(name)) << name;
    }
    for (const RegionBase& region : RegionBaseManager::Instance().GetAllItem()) {
        Do(fmt::format("load {}", region.Prefab));
        EXPECT_TRUE(Assets::FindSound(region.Music)) << region.Music;
        for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
            for (const std::string& name : {machine.AudioPress, machine.AudioUse, machine.AudioFinish}) {
                if (machine.Region != region.ID || name.empty()) continue;
                EXPECT_TRUE(Assets::FindSound("AudioClip/" + name)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace brisolet
