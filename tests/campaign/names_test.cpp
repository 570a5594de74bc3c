// The packer checks what layouts and scenes name. These tests do the same for the code and the tables.

#include <algorithm>
#include <array>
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

/// The game's source files, path and text.
std::vector<std::pair<std::string, std::string>> SourceFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BRISOLET_SOURCE_DIR "/src")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        files.emplace_back(file.path().generic_string(), std::string{std::istreambuf_iterator<char>(in), {}});
    }
    return files;
}

/// Each string in that piece of code, with literals that follow one another joined as the compiler joins them.
template <class Found>
void ForEachString(std::string::const_iterator begin, std::string::const_iterator end, Found found) {
    const std::regex adjacent(R"re((?:"(?:[^"\\]|\\.)*"\s*)+)re"), literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator run(begin, end, adjacent), last; run != last; ++run) {
        const std::string pieces = (*run)[0].str();
        std::string text;
        for (std::sregex_iterator i(pieces.begin(), pieces.end(), literal), none; i != none; ++i) text += (*i)[1].str();
        found(std::regex_replace(text, std::regex(R"(\\n)"), "\n"), (*run)[0].first);
    }
}

/// The strings in the first argument of those calls, anywhere in the game's sources.
Names LiteralsPassedTo(std::initializer_list<std::string_view> calls) {
    const std::regex firstArgument(R"re(^(?:"[^"]*"|[^",()]|\([^()"]*\))*)re");
    Names found;
    for (const auto& [path, code] : SourceFiles()) {
        for (const std::string_view call : calls) {
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                const std::string rest = code.substr(at + call.size(), 600);
                std::smatch argument;
                std::regex_search(rest, argument, firstArgument);
                ForEachString(argument[0].first, argument[0].second,
                              [&](const std::string& text, auto) { found.insert(text); });
            }
        }
    }
    EXPECT_FALSE(found.empty());
    return found;
}

bool HasChinese(std::string_view text) {
    // The lead bytes of U+3400 to U+9FFF in UTF-8.
    return std::ranges::any_of(
        text, [](char c) { return static_cast<unsigned char>(c) >= 0xe3 && static_cast<unsigned char>(c) <= 0xe9; });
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
