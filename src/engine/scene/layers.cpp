/*
 * Turns layer names into values, with nothing returned for an unknown name. Sorting layers are
 * kept as an ordered list of names, and a band's order is its distance from "Default" in that
 * list.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brisolet {
namespace {

constexpr std::string_view kDefault = "Default";

std::vector<std::string>& SortingNames() {
    static std::vector<std::string> names{std::string(kDefault)};
    return names;
}

}  // namespace

std::optional<ELayer> LayerNamed(std::string_view name) {
    if (name == kDefault) return ELayer::Default;
    if (name == "UI") return ELayer::UI;
    return std::nullopt;
}

void SortingLayer::Define(std::initializer_list<std::string_view> names) {
    SortingNames().assign(names.begin(), names.end());
}

std::optional<SortingLayer> SortingLayer::Named(std::string_view name) {
    const auto& names = SortingNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // With "Back", "Default", "Front", "Back" gives 0 - 1 = -1 and "Front" gives 2 - 1 = 1. The
    // offset has to fit in an `int8_t`.
    return SortingLayer{static_cast<int8_t>(found - std::ranges::find(names, kDefault))};
}

}  // namespace brisolet
