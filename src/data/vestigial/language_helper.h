#pragma once

#include <string_view>

namespace brisolet {

/// A choice between Chinese and English by the device. The game makes its own, in `MainScript`.
class LanguageHelper {
public:
    /// Applies the stored language, first storing one if there is none.
    static void Init();
    static void SetLanguage(std::string_view name);
};

}  // namespace brisolet
