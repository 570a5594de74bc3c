#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/session.h"

namespace brisolet {

/// A reader of bytes that come from outside the game. Both functions need a game that has reached its title.
struct FuzzTarget {
    static std::span<const FuzzTarget> All();

    std::string_view Name;
    /// Sound inputs for a fuzzer to start from.
    std::vector<std::string> (*Samples)();
    /// Answers whether the reader took the input, and throws when what it made of it is wrong.
    bool (*Feed)(drive::Session& game, std::string_view input);
};

}  // namespace brisolet
