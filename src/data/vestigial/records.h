/*
 * Plain data holders whose numbers start at zero and whose texts and vectors start empty;
 * `ScorecardList` and `PositionList` merely wrap a vector of another type here.
 */
#pragma once

// Shapes that no rule of the game fills or reads.

#include <array>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace brisolet {

struct ScenePlayerData {
    std::string ID;
    int OwnerID = 0;
    std::string Name;
    std::string Icon;
    int Nitrogen = 0;
    int Score = 0;
    int Point = 0;
    std::vector<int> Times;
    std::string Data;
    int LevelNitrogenAcceleration = 0;
    int LevelEnginePower = 0;
    int LevelTireGrip = 0;
    int LevelSuspensionSpring = 0;
    int LevelMaximumSpeed = 0;
};

struct ScorecardData {
    int ID = 0;
    int Point = 0;
    // Without the braces a local `ScorecardData` would start with indeterminate floats. Unlike the
    // `Times` of `ScenePlayerData`, this has a fixed length.
    std::array<float, 10> Times{};
};
struct ScorecardList {
    std::vector<ScorecardData> List;
};

struct PositionData {
    int ID = 0;
    int Index = 0;
};
struct PositionList {
    std::vector<PositionData> List;
};

struct HttpHuoDongData {
    int ID = 0;
    int Index = 0;
    Ticks Start = 0;
    Ticks End = 0;
};

struct ExampleText {
    std::string text;
};

}  // namespace brisolet
