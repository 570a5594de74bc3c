#pragma once

#include <string>

#include "ui/handlers.h"
#include "ui/touch.h"
#include "ui/widget.h"

namespace brisolet::ui {

/// Dips under a finger and calls its handlers. It takes touches on its own box if it has a size, else
/// on the box round the widgets on and under its object.
class Button : public Widget, public TouchListener, public BindingSource {
public:
    static void Describe(Schema& schema);

    /// Handler names. Each is sent with the button's object as the sender.
    std::string ClickHandler;
    std::string PressHandler;
    std::string ReleaseHandler;
    /// Gets the handlers in place of the nearest receiver above.
    Handle<Object> Target;
    /// Runs after the click handler. A clone doesn't take it along.
    Callback Clicked;

    /// A button that isn't interactable shows its disabled look, or else fades. It swallows touches
    /// without answering them.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);

    /// What a click plays; empty for nothing.
    const std::string& Sound() const { return mSound; }
    void SetSound(std::string sound) { mSound = std::move(sound); }
    /// Its scale while pressed, as a share of its own; 1 when it doesn't dip.
    float PressedScale() const { return mPressedScale; }

    /// Has another object dip with it, such as the picture in the scene that the button lies over.
    void DipAlong(Object& other);

    /// Calls the click handler and `Clicked`, and does nothing else that a click does.
    void SendClick();

    std::optional<Rect> TouchArea() const override;
    std::vector<Binding> Bindings() const override;

protected:
    void OnCreate() override;
    Binding Bound(std::string_view handler) const { return {handler, GetObject(), Target.Get()}; }

private:
    /// What a click does, its sound aside.
    virtual void Activate() { SendClick(); }

    void OnDisable() override;
    void OnLayout() override;
    void OnTouchDown(const TouchEvent&) override;
    void OnTouchUp(const TouchEvent&) override;
    void OnTouchClick(const TouchEvent&) override;
    bool OnTouchDrag(const TouchEvent&) override;
    void ShowInteractable();
    void AimDip(float factor);
    struct DipScales {
        Vec3 Resting{1};
        Vec3 Dipped{1};
    };
    void ApplyDip(float factor);
    void Dip(Object& object, float factor, DipScales& scales) const;

    bool mInteractable = true;
    Handle<Object> mDisabledLook;
    bool mPressed = false;
    std::string mSound = "Click";
    float mPressedScale = 0.92f;
    /// What dips in its place, such as the whole of a cell whose picture lies beside the control.
    Handle<Object> mDipped;
    bool mDipsOther = false;

    // The dip is a factor on whatever scale code or a tween gives the object, even one that changes while it is held.
    float mDip = 1;
    float mDipFrom = 1;
    float mDipTo = 1;
    float mDipProgress = 1;
    DipScales mOwnDip;
    Handle<Object> mAlong;
    DipScales mAlongDip;
};

}  // namespace brisolet::ui
