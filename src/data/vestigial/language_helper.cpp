/*
 * Takes the language from the stored preference, or from the device when none is stored, and
 * passes it to `Localization`.
 */
#include "data/vestigial/language_helper.h"

#include "engine/ports/device.h"
#include "engine/ports/preferences.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

constexpr std::string_view kLanguageKey = "Language";

ELanguage LanguageForDevice() {
    const std::string device = Port<Device>::Get().Language();
    return device == "Chinese" || device == "ChineseSimplified" ? ELanguage::ChineseSimplified : ELanguage::English;
}

}  // namespace

void LanguageHelper::Init() {
    const std::string stored = Port<Preferences>::Get().GetText(kLanguageKey);
    // `SetLanguage` also stores the device's choice, so a later change of the device's language
    // has no effect here.
    SetLanguage(stored.empty() ? NameOf(LanguageForDevice()) : stored);
}

void LanguageHelper::SetLanguage(std::string_view name) {
    Port<Preferences>::Get().SetText(kLanguageKey, name);
    // An unknown name is stored as given, but English is applied.
    Localization::SetLanguage(LanguageNamed(name).value_or(ELanguage::English));
}

}  // namespace brisolet
