#pragma once

#include "engine/scene/object.h"
#include "shell/widgets/ui_center.h"

namespace brisolet {

/// One level point of a map. It stays hidden until a chest reveals it.
class LevelPointInfo final : public Component {
public:
    enum class ELevelPointType {
        NONE,
        LOCK,
        UNLOCK,
        LEVEL1,  ///< one sub-level passed
        LEVEL2,
        LEVEL3,
        LEVELADDITION,  ///< today's bonus level
    };

    static void Describe(Schema& schema);

    int LevelId = 0;
    /// The HUD's button over the point, once it has one.
    Handle<UICenter> mUiCenter;
    ELevelPointType mType = ELevelPointType::NONE;

    /// Shows the point with the view of that state. Views shown before stay.
    void Init(ELevelPointType type);
    /// Shows that a key is still to be won here.
    void SetHaveCard();
    /// Flies to its place from that local position.
    void AnimFrom(Vec3 position, float delay);

private:
    void OnCreate() override;
    void ShowView(std::string_view name, bool shown) const;

    Vec3 mPos{0};
};

}  // namespace brisolet
