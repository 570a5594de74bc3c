/*
 * Sets up the object at the top of the UI with its scale, camera and touch router, and refreshes
 * stretched widgets when the visible size changes.
 */
#include "ui/root.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "ui/touch.h"
#include "ui/widget.h"

namespace brisolet::ui {
namespace {

constexpr float kCameraHalfHeight = 1;

}  // namespace

REGISTER_COMPONENT(Root);

Object& Root::GetOrCreate() {
    // Adding the component has to set mCurrent, through OnAttach or OnCreate, before the next line
    // uses it.
    if (!mCurrent) Object::Create(kName).Add<Root>().GetObject().KeepAcrossScenes();
    return mCurrent->GetObject();
}

// Children are created before their parents, and must find the space set up already.
void Root::OnAttach() {
    if (!mCurrent) mCurrent = this;
    GetObject().SetLayer(ELayer::UI);
    // With a design height of 1000, say, the scale is 0.002, so 1000 units fill the camera's full
    // height of 2.
    GetObject().SetLocalScale(Vec3(2 * kCameraHalfHeight / Screen::kDesignSize.y));
}

void Root::OnCreate() {
    mCurrent = this;
    auto& camera = GetObject().GetOrAdd<Camera>();
    camera.Draws = ELayer::UI;
    camera.HalfHeight = kCameraHalfHeight;
    GetObject().GetOrAdd<TouchRouter>();
    mVisibleSize = Screen::VisibleSize();
}

void Root::OnLayout() {
    // The exchange stores the new size while comparing the old one, so one change is handled once.
    if (std::exchange(mVisibleSize, Screen::VisibleSize()) == Screen::VisibleSize()) return;
    for (Widget* widget : GetObject().GetAllInChildren<Widget>()) {
        if (widget->Stretch() != Widget::EStretch::None) widget->MarkAreaStale();
    }
    Widget::NoteLayoutChange();
}

}  // namespace brisolet::ui
