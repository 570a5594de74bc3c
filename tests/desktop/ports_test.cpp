/*
 * Checks what the desktop ports give the game: settings merged from three sources, preferences
 * kept in a JSON file, the local clock and the language of a locale name. A game test fills
 * mOptions, the environment or the home folder first and only then calls Game(), since the started
 * game is what it questions. Where a value must last, a run inside EarlierRun writes it and a
 * later Game() reads it back from the same home folder.
 */
#include <filesystem>
#include <fstream>

#include "desktop/ports/desktop_device.h"
#include "desktop/ports/file_preferences.h"
#include "engine/core/settings.h"
#include "engine/ports/clock.h"
#include "engine/ports/files.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

using EStore = Preferences::EStore;
using DesktopPorts = GameTest;

TEST_F(DesktopPorts, SetOverridesTheFileWhichOverridesTheDefaults) {
    mOptions.Launch.ConfigFile = Home() + "/mine.toml";
    std::ofstream(mOptions.Launch.ConfigFile) << "sdk.payment = 'fail'\nhosts.download = 'https://example.org:8/'\n";
    // The payment stands in both places, so "cancel" proves the order. The host comes from the
    // file alone and loses its trailing slash.
    Set("sdk.payment", "cancel");
    Set("sdk.init", "a=b,c d|1");
    Game();
    EXPECT_EQ(Settings::Text("sdk.payment"), "cancel");
    EXPECT_EQ(Settings::Text("sdk.init"), "a=b,c d|1");
    EXPECT_EQ(Settings::Text("hosts.download"), "https://example.org:8");
    EXPECT_TRUE(Settings::Flag("device.online"));
}

TEST_F(DesktopPorts, PreferencesSurviveAKillAndProtectedOnesResistAnEditor) {
    EarlierRun([&] {
        Game();
        Port<Preferences>::Get().SetText("Name", "line\n\"提示\"");
        Port<Preferences>::Get().Store(EStore::Protected, "Name", "treasure");
        Kill();
    });
    Game();
    EXPECT_EQ(Port<Preferences>::Get().GetText("Name"), "line\n\"提示\"");
    EXPECT_EQ(Port<Preferences>::Get().Find(EStore::Protected, "Name"), "treasure");

    const std::string path = PathIn(EFolder::Home, "preferences.json");
    auto stored = nlohmann::json::parse(Port<Files>::Get().Read(path).value());
    EXPECT_EQ(stored.dump().find("treasure"), std::string::npos);
    // The copy is made before a bit of the original flips, so Moved is whole but under a wrong
    // name. Both must read as absent, one for its content and the other for its place.
    stored["protected"]["Moved"] = stored["protected"]["Name"];
    stored["protected"]["Name"].get_ref<std::string&>()[20] ^= 1;
    ASSERT_FALSE(ReplaceFile(path, stored.dump()));
    EXPECT_EQ(FilePreferences().Find(EStore::Protected, "Name"), std::nullopt);
    EXPECT_EQ(FilePreferences().Find(EStore::Protected, "Moved"), std::nullopt);
}

TEST_F(DesktopPorts, PreferencesThatCanBeNeitherReadNorWrittenLastForTheRun) {
    std::ofstream(Home() + "/preferences.json") << R"({"plain": {"Sound": )";
    // A folder with something in it can't give way to a file, so the temporary name is blocked for
    // writing.
    std::filesystem::create_directories(Home() + "/preferences.json.tmp/in-the-way");
    Game();
    Port<Preferences>::Get().SetInt("Sound", 1);
    EXPECT_EQ(Port<Preferences>::Get().GetInt("Sound"), 1);
    EXPECT_TRUE(Game().ExpectError("preferences.json"));
}

TEST_F(DesktopPorts, TheClockFollowsTheZonesSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    tzset();
    // Summer time starts at 02:00 on this last Sunday of March, so the second after 01:59:59 is
    // 03:00:00.
    mOptions.Now = DateTime(2027, 3, 28, 1, 59, 0);
    Game().RunSeconds(59);
    EXPECT_EQ(DateTime::Now().ToString(), "2027-03-28 01:59:59");
    Game().MoveClock(1);
    EXPECT_EQ(DateTime::Now().ToString(), "2027-03-28 03:00:00");
}

TEST(Locale, NamesTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"C.UTF-8", "English"}, {"de_AT@euro", "German"}, {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh", "Chinese"},      {"fi_FI", "Unknown"},     {"zh_CN", "ChineseSimplified"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language);
}

}  // namespace
}  // namespace brisolet
