// Texts made of a translation and a value read as one sentence in each language: the value goes into a key's
// place, so that the word order, the spaces and the marks are the language's own.

#include <fmt/format.h>

#include <filesystem>

#include "support/game_test.h"

namespace brisolet {
namespace {

class JoinedTexts : public GameTest {
protected:
    std::string TextIn(std::string_view window, std::string_view label) {
        Do(fmt::format("open {}", window));
        return Do(fmt::format("get \"{}/{}\"", window, label))["text"];
    }
};

TEST_F(JoinedTexts, AskAboutAnItemAndCountDiamondsAndLollipopsInTheLanguagesOwnWords) {
    const struct {
        std::string_view language, question, diamonds, lollipops;
    } cases[] = {
        {"ChineseSimplified", "使用 加时30秒 ?", "购买商品: 360钻石 (", "棒棒糖("},
        {"English", "Use Extra Time?", "Item: 360 diamonds (", "Lollipops ("},
        {"French", "Utiliser Temps bonus\u00a0?", "Article\u00a0: 360 diamants (", "Sucettes ("},
        {"German", "Extrazeit verwenden?", "Artikel: 360 Diamanten (", "Lollis ("},
        {"Japanese", "30秒延長を使いますか？", "商品：ダイヤ360個 (", "キャンディ（"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        std::filesystem::remove_all(Home());
        EarlierRun([&] {
            Set("device.language", std::string(c.language));
            EXPECT_EQ(TextIn("UseItemWnd", "AnchorCenter/LabelContent"), c.question);
            EXPECT_TRUE(TextIn("PayOrderDetailWnd", "AnchorCenter/Grid/Label2").starts_with(c.diamonds));
            EXPECT_TRUE(TextIn("BangBangTangWnd", "AnchorCenter/LabelName").starts_with(c.lollipops));
        });
    }
}

}  // namespace
}  // namespace brisolet
