/*
 * Carries two scene positions over to the UI, then derives the strip's centre, width and drag area
 * from the two markers placed there.
 */
#include "map/scroll_strip.h"

#include "engine/draw/camera.h"
#include "engine/scene/box_collider.h"
#include "shell/window/base_window.h"
#include "ui/widget.h"

namespace brisolet {

void SpanScrollView(const Object& scrollView, const Object& start, const Object& end) {
    constexpr float kStripHeight = 2000;
    const auto startPos = At(scrollView, "StartPos");
    const auto endPos = At(scrollView, "EndPos");
    startPos->SetPosition(Camera::SceneToUi(start.Position()));
    endPos->SetPosition(Camera::SceneToUi(end.Position()));
    At(scrollView, "CenterPos")->SetPosition((startPos->Position() + endPos->Position()) / 2.0f);

    // Both markers must have moved before this is measured. The width is positive only when `end`
    // lies to the right of `start`.
    const float width = std::trunc(endPos->LocalPosition().x - startPos->LocalPosition().x);
    At<ui::Widget>(scrollView, "CenterPos")->SetWidth(width);
    At<BoxCollider>(scrollView, "CenterPos")->Size = {width, kStripHeight, 1};
}

}  // namespace brisolet
