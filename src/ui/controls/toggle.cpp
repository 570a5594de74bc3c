/*
 * Keeps a switch's state, shows it through two objects and settles its group among the children of
 * one parent. A click goes through Flip, which may leave a grouped toggle on and report nothing,
 * and then sends the click handlers either way.
 */
#include "ui/controls/toggle.h"

namespace brisolet::ui {

void Toggle::Describe(Schema& schema) {
    Button::Describe(schema);
    schema.Field("value", &Toggle::mOn);
    schema.Field("group", &Toggle::mGroup);
    schema.Field("change", &Toggle::ChangeHandler, EReference::Handler);
    schema.Link("on", &Toggle::mShownWhenOn);
    schema.Link("off", &Toggle::mShownWhenOff);
}
REGISTER_COMPONENT(Toggle);

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowState();
}

void Toggle::SetOn(bool on) {
    mOn = on;
    ShowState();
    if (!on || mGroup.empty() || !GetObject().Parent()) return;
    for (const Object* sibling : GetObject().Parent()->Children()) {
        auto* other = sibling->Get<Toggle>();
        // The nested call passes false and returns before this loop, so switching off never
        // spreads further.
        if (other && other != this && other->mGroup == mGroup) other->SetOn(false);
    }
}

void Toggle::Flip() {
    if (mOn && !mGroup.empty()) return;
    SetOn(!mOn);
    Bound(ChangeHandler).Send();
    // Reads the state anew, as the handler may have changed it.
    Changed(mOn);
}

std::vector<Binding> Toggle::Bindings() const {
    auto bindings = Button::Bindings();
    bindings.push_back(Bound(ChangeHandler));
    return bindings;
}

void Toggle::Activate() {
    Flip();
    SendClick();
}

void Toggle::ShowState() {
    if (!mShownWhenOn) mShownWhenOn = Find("Checkmark");
    if (mShownWhenOn) mShownWhenOn->SetActive(mOn);
    if (mShownWhenOff) mShownWhenOff->SetActive(!mOn);
}

}  // namespace brisolet::ui
