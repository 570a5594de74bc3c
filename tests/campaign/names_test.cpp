// The packer checks what layouts and scenes name. These tests do the same for the code and the tables.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "data/tables.h"
#include "engine/assets/assets.h"
#include "support/game_test.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using Names = std::set<std::string>;

/// The string literals in the first argument of those calls, anywhere in the game's sources.
Names LiteralsPassedTo(std::initializer_list<std::string_view> calls) {
    const std::regex firstArgument(R"re(^(?:"[^"]*"|[^",()]|\([^()"]*\))*)re"), literal(R"re("([^"]+)")re");
    Names found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BRISOLET_SOURCE_DIR "/src")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        const std::string code{std::istreambuf_iterator<char>(in), {}};
        for (const std::string_view call : calls) {
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                const std::string rest = code.substr(at + call.size(), 600);
                std::smatch argument;
                std::regex_search(rest, argument, firstArgument);
                for (std::sregex_iterator i(argument[0].first, argument[0].second, literal), end; i != end; ++i) {
                    found.insert(std::regex_replace((*i)[1].str(), std::regex(R"(\\n)"), "\n"));
                }
            }
        }
    }
    EXPECT_FALSE(found.empty());
    return found;
}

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
    AddColumns<TaskAchievementManager>(keys, &TaskAchievement::Name);
    AddColumns<TaskDailyManager>(keys, &TaskDaily::Name);
    AddColumns<TaskTypeManager>(keys, &TaskType::Desc);
    for (const std::string& key : keys) EXPECT_TRUE(Localization::Translates(key)) << key;
}

TEST_F(NamedContent, EveryPictureExists) {
    Start();
    Names sprites = LiteralsPassedTo({"SetSprite("});
    AddColumns<HuoDongBaseManager>(sprites, &HuoDongBase::Icon);
    AddColumns<ItemBaseManager>(sprites, &ItemBase::Icon);
    for (const auto& row : TaskAchievementManager::Instance().GetAllItem())
        sprites.insert(fmt::format("achievement_{}", row.ID));
    for (const auto& row : RegionBaseManager::Instance().GetAllItem())
        sprites.insert(fmt::format("金币_{}", row.Chapter));
    for (const std::string& name : sprites) EXPECT_TRUE(Assets::FindSprite(name)) << name;
}

TEST_F(NamedContent, EverySoundExists) {
    Start();
    for (const std::string& name : LiteralsPassedTo({"PlaySound("})) EXPECT_TRUE(Assets::FindSound(name)) << name;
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
