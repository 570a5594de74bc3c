#pragma once

#include "engine/scene/object.h"

namespace brisolet {

// Labels for whoever edits a map; the game doesn't read them.

class ChapterInfo final : public Component {
public:
    static void Describe(Schema& schema);

    int ChapterId = 0;
};

class RegionInfo final : public Component {
public:
    static void Describe(Schema& schema);

    int RegionId = 0;
};

}  // namespace brisolet
