/*
 * Centres the object through a parent `CenterOnChild`, or through a clipping scroll view if there
 * is none; a disabled `CenterOnChild` does nothing and still rules out the scroll view.
 */
#include "shell/widgets/ui_center.h"

#include "ui/layout/scroll_view.h"

namespace brisolet {

REGISTER_COMPONENT(UICenter);

void UICenter::OnCenter() const {
    constexpr float kSpringStrength = 6;
    const Object& object = GetObject();
    if (const auto* centering = object.GetInParents<ui::CenterOnChild>()) {
        if (centering->IsEnabled()) centering->CenterOn(object);
    } else if (auto* view = object.GetInParents<ui::ScrollView>(); view && view->Clips) {
        view->CenterOn(object, kSpringStrength);
    }
}

}  // namespace brisolet
