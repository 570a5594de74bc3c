/*
 * Checks at each layout whether the stretch overlaps the screen from side to side, and switches
 * the children only when the answer changes.
 */
#include "map/scenery/map_stretch.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"

namespace brisolet {

void MapStretch::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("from", &MapStretch::mFrom);
    schema.Field("to", &MapStretch::mTo);
}
REGISTER_COMPONENT(MapStretch);

void MapStretch::OnLayout() {
    const Rect onScreen = DrawList::ScreenBounds(GetObject(), {{mFrom, -1}, {mTo, 1}});
    const bool shown = onScreen.Max.x > 0 && onScreen.Min.x < Screen::Size().x;
    // `mShown` starts true, so the first layout hides children that begin off the screen.
    if (std::exchange(mShown, shown) == shown) return;
    for (Object* child : GetObject().Children()) child->SetActive(shown);
}

}  // namespace brisolet
