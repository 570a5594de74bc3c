/*
 * Keeps one process-wide table of texts, which the readers convert anew at each call. A flag holds
 * just for the exact text "true", and text that spells no number reads as 0.
 */
#include "engine/core/settings.h"

#include "engine/core/strings.h"

namespace brisolet {
namespace {

StringMap<std::string> gValues;

}  // namespace

void Settings::Set(std::string_view key, std::string value) {
    gValues[std::string(key)] = std::move(value);
}

const std::string& Settings::Text(std::string_view key) {
    static const std::string unset;
    const auto found = gValues.find(key);
    return found != gValues.end() ? found->second : unset;
}

bool Settings::Flag(std::string_view key) {
    return Text(key) == "true";
}

int Settings::Number(std::string_view key) {
    return ParseNumber(Text(key)).value_or(0);
}

}  // namespace brisolet
