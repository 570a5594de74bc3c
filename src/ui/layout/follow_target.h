#pragma once

#include "engine/scene/object.h"

namespace brisolet::ui {

/// Keeps its object over another one, in the scene or in the UI. It stays put once that is gone.
class FollowTarget final : public Component {
public:
    static void Describe(Schema& schema);

    Object* Target() const { return mTarget.Get(); }
    /// Moves there at once.
    void SetTarget(Object* target);

private:
    void OnLayout() override { Follow(); }
    void Follow();

    Handle<Object> mTarget;
};

}  // namespace brisolet::ui
