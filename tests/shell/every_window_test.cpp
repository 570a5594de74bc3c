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
        EXPECT_NO_THROW(EarlierRun([&, name = name] { Do(fmt::format("open {}\n check", name)); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryWindow, testing::ValuesIn(Editions()));

}  // namespace
}  // namespace brisolet
