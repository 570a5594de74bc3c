/*
 * Turns a Chinese key into its wording in the current language. The packed table is read on first
 * use and kept, while the dictionary made from it holds one language and is dropped when the
 * language changes, to be rebuilt at the next lookup. Lookups that fail are noted in that same
 * dictionary, so the notes vanish with it. Followers form a linked list through their own members
 * and are told after the switch.
 */
#include "ui/text/localization.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/ports/files.h"
#include "ui/text/unicode.h"

namespace brisolet {
namespace {

constexpr char kRowSeparator = '\x1e';
constexpr char kCellSeparator = '\x1f';

/// One language's column of the table.
class Dictionary {
public:
    Dictionary(std::string_view packed, ELanguage language) {
        const auto rows = Split(packed, kRowSeparator);
        const auto header = Split(rows.front(), kCellSeparator);
        // A language that the header lacks gives the index just past its end, so rows no longer
        // than the header are skipped below.
        const size_t column = std::ranges::find(header, NameOf(language)) - header.begin();
        for (const std::string_view row : std::span(rows).subspan(1)) {
            const auto cells = Split(row, kCellSeparator);
            // An empty cell must not become an entry, or `Localize` would answer with an empty
            // text instead of the key.
            if (column >= cells.size() || cells[column].empty()) continue;
            mTranslations[ui::WithLineBreaks(cells.front())] = ui::WithLineBreaks(cells[column]);
        }
    }

    const std::string* Find(std::string_view key) const {
        // The constructor converts keys in the same way, so a key matches whether its line break
        // is real or written as a backslash and an "n".
        const auto found = mTranslations.find(ui::WithLineBreaks(key));
        return found != mTranslations.end() ? &found->second : nullptr;
    }

    void NoteMiss(std::string_view key) {
        // Keys without a Han character, such as numbers, are not worth reporting.
        if (std::ranges::any_of(ui::DecodeUtf8(key), ui::IsHan)) mMissed.emplace(key);
    }

    std::optional<std::string> MissShownIn(std::string_view text) const {
        for (const std::string& key : mMissed) {
            if (Shows(text, key) && !IsTranslation(key)) return key;
        }
        return std::nullopt;
    }

private:
    /// Whether the pattern's own words come up in the text, in their order.
    static bool Shows(std::string_view text, std::string_view pattern) {
        for (const std::string_view piece : LiteralPieces(pattern)) {
            const size_t at = text.find(piece);
            if (at == text.npos) return false;
            // Each search goes on behind the last match: the pieces "a" and "b" are found in "a b"
            // but not in "b a".
            text.remove_prefix(at + piece.size());
        }
        return true;
    }

    /// Some windows look up what their caller has translated already; in Japanese that looks like a key.
    bool IsTranslation(std::string_view text) const {
        return std::ranges::any_of(mTranslations, [&](const auto& entry) {
            const auto pieces = LiteralPieces(entry.second);
            // A translation of one piece has to be the whole text; one of several pieces leaves
            // gaps for the values filled in, so its ends and order are compared.
            if (pieces.size() == 1) return text == entry.second;
            return std::ranges::any_of(ui::DecodeUtf8(entry.second), ui::IsHan) && text.starts_with(pieces.front()) &&
                   text.ends_with(pieces.back()) && Shows(text, entry.second);
        });
    }

    StringMap<std::string> mTranslations;
    std::set<std::string> mMissed;
};

ELanguage gLanguage = ELanguage::ChineseSimplified;
std::optional<std::string> gPacked;
std::optional<Dictionary> gDictionary;

Dictionary& CurrentDictionary() {
    // A failed read is stored as an empty table, so it isn't tried again.
    if (!gPacked) gPacked = Port<Files>::IsProvided() ? Assets::ReadFile("localization").value_or("") : "";
    if (!gDictionary) gDictionary.emplace(*gPacked, gLanguage);
    return *gDictionary;
}

}  // namespace

std::optional<ELanguage> LanguageNamed(std::string_view name) {
    const auto found = std::ranges::find(kLanguageNames, name);
    if (found == kLanguageNames.end()) return std::nullopt;
    // The position in the array is the enum's value: "English" is at index 2, which is
    // `ELanguage::English`.
    return static_cast<ELanguage>(found - kLanguageNames.begin());
}

ELanguage Localization::Language() {
    return gLanguage;
}

void Localization::SetLanguage(ELanguage language) {
    if (std::exchange(gLanguage, language) == language) return;
    // This must come before the notification, since followers that localize again would otherwise
    // still get the old language.
    gDictionary.reset();
    LanguageFollower::NotifyAll();
}

bool Localization::Translates(std::string_view key) {
    return CurrentDictionary().Find(key) != nullptr;
}

std::optional<std::string> Localization::UntranslatedKeyIn(std::string_view text) {
    return CurrentDictionary().MissShownIn(text);
}

std::string Localize(std::string_view key) {
    Dictionary& dictionary = CurrentDictionary();
    if (const std::string* translation = dictionary.Find(key)) return *translation;
    // In Simplified Chinese the key is already the right wording, so a failed lookup is no miss.
    if (gLanguage != ELanguage::ChineseSimplified) dictionary.NoteMiss(key);
    return std::string(key);
}

// A new follower goes to the head of the list, so the newest is told first.
LanguageFollower::LanguageFollower() : mNext(std::exchange(mFirst, this)) {
    if (mNext) mNext->mPrevious = this;
}

// Without a predecessor this follower is the head, and `mFirst` moves on instead.
LanguageFollower::~LanguageFollower() {
    (mPrevious ? mPrevious->mNext : mFirst) = mNext;
    if (mNext) mNext->mPrevious = mPrevious;
}

void LanguageFollower::NotifyAll() {
    // `mNext` is read after the hook returns, so a follower freed within it would break the walk.
    for (LanguageFollower* follower = mFirst; follower; follower = follower->mNext) follower->OnLanguageChanged();
}

}  // namespace brisolet
