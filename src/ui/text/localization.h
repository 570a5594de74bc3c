#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/text/format.h"

namespace brisolet {

enum class ELanguage {
    ChineseSimplified,
    ChineseTraditional,
    English,
    Japanese,
    Korean,
    Spanish,
    French,
    German,
    Portuguese,
};

/// In the order of `ELanguage`; the stored setting and the table's columns use these.
inline constexpr std::array<std::string_view, 9> kLanguageNames = {
    "ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Korean", "Spanish", "French", "German",
    "Portuguese"};

inline std::string_view NameOf(ELanguage language) {
    return kLanguageNames[static_cast<size_t>(language)];
}
std::optional<ELanguage> LanguageNamed(std::string_view name);

/// The game's texts in the current language. A text's key is its Simplified Chinese wording.
class Localization {
public:
    /// Simplified Chinese until another is set.
    static ELanguage Language();
    /// Labels that were given a key change at once.
    static void SetLanguage(ELanguage language);

    static bool Translates(std::string_view key);
    /// A Chinese key that was looked up in vain since the language was set, and that shows in `text`.
    static std::optional<std::string> UntranslatedKeyIn(std::string_view text);
};

/// The key's translation, or the key itself when it has none.
std::string Localize(std::string_view key);

/// The translation with its placeholders filled (see `FormatWith`).
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return FormatText(Localize(key), first, rest...);
}

/// A base for what must change with the language, whether or not it is shown at the time.
class LanguageFollower {
protected:
    LanguageFollower();
    LanguageFollower(const LanguageFollower&) = delete;
    LanguageFollower& operator=(const LanguageFollower&) = delete;
    ~LanguageFollower();

private:
    friend class Localization;

    /// It must not make or free a follower.
    virtual void OnLanguageChanged() = 0;
    static void NotifyAll();

    static inline LanguageFollower* mFirst = nullptr;

    LanguageFollower* mPrevious = nullptr;
    LanguageFollower* mNext = nullptr;
};

}  // namespace brisolet
