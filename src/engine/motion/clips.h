#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"

namespace brisolet {

/// Named keyframe animations for one kind of object tree.
///
///     <Clips default="Idle">
///       <Clip name="Idle" length="2" loop="true">
///         <Track path="Body/Head" property="y" keys="0:0 1:0.05 2:0" ease="InOutSine"/>
///       </Clip>
///       <Clip name="Wave" length="0.6" next="Idle">...</Clip>
///     </Clips>
///
/// Keys are "seconds:value". Values are relative to the pose that the object was made with: x, y and
/// rotation are added to it; scale, scaleX and scaleY multiply it. Opacity and active (0 or 1, not
/// blended) replace it. What the playing clip has no track for returns to that pose, and a path that a
/// tree lacks is skipped, so differently dressed figures can share one set. The default ease is InOutSine.
struct ClipSet {
    enum class EProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Active, Count };

    struct Key {
        float Time;
        float Value;
    };
    struct Track {
        int Target;  ///< index into `Paths`
        EProperty Property;
        EEase Ease;
        std::vector<Key> Keys;

        float At(float time) const;
    };
    struct Clip {
        std::string Name;
        float Length = 0;
        bool Loop = false;
        std::string Next;
        std::vector<Track> Tracks;
    };
    struct Problem {
        size_t Offset;  ///< of the element in the text
        std::string Text;
    };

    /// Reads what it can, and notes the rest in `Problems`.
    explicit ClipSet(std::string_view xml);

    const Clip* Find(std::string_view name) const;

    std::string Default;
    std::vector<std::string> Paths;
    std::vector<Clip> Clips;
    std::vector<Problem> Problems;
};

}  // namespace brisolet
