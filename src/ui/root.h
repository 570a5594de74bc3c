#pragma once

#include "engine/scene/object.h"

namespace brisolet::ui {

/// The top of the UI. It brings the UI camera and the touch router, and makes a local unit under it a
/// design pixel, with (0, 0) in the middle of the window.
class Root final : public Component {
public:
    static constexpr std::string_view kName = "UI Root";

    /// The root's object, which is made if there is none yet and then outlives the scenes.
    static Object& GetOrCreate();
    /// Null if there is none.
    static Object* Current() { return mCurrent ? &mCurrent->GetObject() : nullptr; }

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnLayout() override;

    static inline Handle<Root> mCurrent;

    Vec2 mVisibleSize{0};
};

}  // namespace brisolet::ui
