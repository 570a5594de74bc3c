/*
 * Works out a panel's draw depth and window size, falling back on the nearest panel above and on
 * the visible screen.
 */
#include "ui/layout/panel.h"

#include "engine/draw/screen.h"
#include "ui/widget.h"

namespace brisolet::ui {

void Panel::Describe(Schema& schema) {
    DrawGroup::Describe(schema);
    schema.Field<Panel, std::optional<int>>("depth", &Panel::GroupDepth);
    schema.Field("clip", &Panel::Clips);
    schema.Field("width", &Panel::mWidth);
    schema.Field("height", &Panel::mHeight);
}
REGISTER_COMPONENT(Panel);

int Panel::Depth() const {
    if (GroupDepth) return *GroupDepth;
    const Object* parent = GetObject().Parent();
    // The search starts at the parent, so the panel can't find itself and recurse without end.
    const Panel* above = parent ? parent->GetInParents<Panel>() : nullptr;
    return above ? above->Depth() : 0;
}

Vec2 Panel::Size() const {
    const Vec2 screen = Screen::VisibleSize();
    // A negative width or height counts as 0.
    return glm::max(Vec2(mWidth.value_or(screen.x), mHeight.value_or(screen.y)), Vec2(0));
}

void Panel::SetSize(Vec2 size) {
    mWidth = size.x;
    mHeight = size.y;
    Widget::NoteLayoutChange();
}

}  // namespace brisolet::ui
