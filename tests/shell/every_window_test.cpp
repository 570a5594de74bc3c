#include "drive/window_sample.h"
#include "support/game_test.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

struct Edition {
    std::string Name;
    ELanguage Language;
    Vec2 Size = Screen::kDesignSize;
    bool Domestic = false;
    /// Sizes that the window is dragged to, one after the other, once each window has opened.
    std::vector<Vec2> ResizedTo = {};
};

void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.Name;
}

std::vector<Edition> Editions() {
    std::vector<Edition> editions{{"Domestic", ELanguage::ChineseSimplified, Screen::kDesignSize, true}};
    for (const auto name : kLanguageNames) editions.push_back({std::string(name), *LanguageNamed(name)});
    for (const auto language : {ELanguage::German, ELanguage::Japanese}) {
        editions.push_back({fmt::format("{}Tall", NameOf(language)), language, {1024, 768}});
        editions.push_back({fmt::format("{}Wide", NameOf(language)), language, {2560, 1080}});
    }
    // Each step is checked after a single frame, so that nothing may keep the old size's layout for one.
    editions.push_back(
        {"EnglishResized", ELanguage::English, {1920, 1080}, false, {{1024, 768}, {2560, 1080}, {3840, 2160}}});
    return editions;
}

class EveryWindow : public GameTest, public testing::WithParamInterface<Edition> {};

TEST_P(EveryWindow, OpensWithoutAnErrorAndPassesTheCheck) {
    const Edition& edition = GetParam();
    mOptions.Size = edition.Size;
    Set("device.language", std::string(NameOf(edition.Language)));
    if (edition.Domestic) Set("app.identifier", "org.brisolet");
    for (const auto& [name, sample] : drive::WindowSample::All()) {
        std::filesystem::remove_all(Home());
        SCOPED_TRACE(name);
        std::string script = fmt::format("open {}\n check", name);
        for (const Vec2 size : edition.ResizedTo) script += fmt::format("\n size {}x{}\n check", size.x, size.y);
        EXPECT_NO_THROW(EarlierRun([&] { Do(script); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryWindow, testing::ValuesIn(Editions()));

}  // namespace
}  // namespace brisolet
