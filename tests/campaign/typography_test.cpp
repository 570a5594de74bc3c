// The marks of each language, as the texts are shipped: what a translator easily types in their place.

#include <regex>

#include "engine/assets/assets.h"
#include "support/game_test.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

/// The shipped table, a row for each key: the key, then a cell for each language of the first row.
std::vector<std::vector<std::string>> ShippedTexts() {
    const std::string packed = Assets::ReadFile("localization").value_or("");
    std::vector<std::vector<std::string>> rows;
    for (size_t start = 0; start <= packed.size();) {
        const size_t end = std::min(packed.find('\x1e', start), packed.size());
        auto& row = rows.emplace_back();
        for (size_t cell = start; cell <= end;) {
            const size_t stop = std::min(packed.find('\x1f', cell), end);
            row.push_back(packed.substr(cell, stop - cell));
            cell = stop + 1;
        }
        start = end + 1;
    }
    return rows;
}

/// Where a French text lacks the unbreaking space (U+00A0) that keeps a mark off the start of a line: before
/// ! ? ; : and », and after «. A colon between digits is a time.
bool FrenchMarkWithoutItsSpace(std::string_view text) {
    const std::string_view nbsp = "\u00a0";
    const auto spacedBefore = [&](size_t at) {
        return at >= nbsp.size() && text.substr(at - nbsp.size(), nbsp.size()) == nbsp;
    };
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool time = c == ':' && at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        if ((c == '!' || c == '?' || c == ';' || (c == ':' && !time)) && !spacedBefore(at)) return true;
        if (text.substr(at).starts_with("»") && !spacedBefore(at)) return true;
        if (text.substr(at).starts_with("«") && !text.substr(at + 2).starts_with(nbsp)) return true;
    }
    return false;
}

size_t Count(std::string_view text, std::string_view mark) {
    size_t n = 0;
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) ++n;
    return n;
}

using Typography = GameTest;

TEST_F(Typography, EachLanguageUsesItsOwnMarks) {
    Start();
    const auto rows = ShippedTexts();
    ASSERT_GT(rows.size(), 100u);
    const std::vector<std::string>& languages = rows.front();
    const std::regex threeDots(R"(\.\.\.)"), straightApostrophe(R"([A-Za-z]'[A-Za-z])");
    for (size_t column = 1; column < languages.size(); ++column) {
        const std::string_view language = languages[column];
        const bool latin = language == "English" || language == "Spanish" || language == "French" ||
                           language == "German" || language == "Portuguese";
        const bool fullWidth = language == "Japanese" || language == "ChineseTraditional";
        for (size_t i = 1; i < rows.size(); ++i) {
            if (column >= rows[i].size()) continue;
            const std::string& text = rows[i][column];
            SCOPED_TRACE(fmt::format("{}: {}", language, text));
            if (language == "ChineseSimplified") continue;
            EXPECT_FALSE(std::regex_search(text, threeDots)) << "three dots in place of an ellipsis";
            if (latin) {
                EXPECT_FALSE(std::regex_search(text, straightApostrophe)) << "a straight apostrophe";
            }
            if (language == "French") {
                EXPECT_FALSE(FrenchMarkWithoutItsSpace(text));
            }
            if (language == "Spanish") {
                EXPECT_EQ(Count(text, "?"), Count(text, "¿"));
                EXPECT_EQ(Count(text, "!"), Count(text, "¡"));
            }
            if (fullWidth) {
                // A half-width mark right after a kana or a character.
                for (size_t at = 1; at < text.size(); ++at) {
                    const bool mark = text[at] == '!' || text[at] == '?';
                    EXPECT_FALSE(mark && static_cast<unsigned char>(text[at - 1]) >= 0x80) << "a half-width mark";
                }
            }
        }
    }
}

}  // namespace
}  // namespace brisolet
