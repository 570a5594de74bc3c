#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace brisolet {

/// Decides which camera draws an object.
enum class ELayer : uint8_t { Default, UI };

std::optional<ELayer> LayerNamed(std::string_view name);

/// A named band of the scene's drawing order. Everything in a later band covers an earlier one.
class SortingLayer {
public:
    /// The game's bands from back to front; "Default" is one of them. Call it before any scene is made.
    static void Define(std::initializer_list<std::string_view> names);
    static std::optional<SortingLayer> Named(std::string_view name);

    /// Below 0 behind "Default", above 0 in front of it.
    int8_t Order = 0;
};

}  // namespace brisolet
