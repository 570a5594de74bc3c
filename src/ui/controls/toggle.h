#pragma once

#include "ui/controls/button.h"

namespace brisolet::ui {

/// A button that a click switches on or off before its handlers run. Of the siblings that share a group,
/// switching one on switches the others off, and a click never switches one off.
class Toggle final : public Button {
public:
    static void Describe(Schema& schema);

    /// Sent, before the click handler, when a click has changed the state.
    std::string ChangeHandler;
    CallbackOf<bool> Changed;

    bool IsOn() const { return mOn; }
    /// Calls no handler, so a handler may use it to refuse the change.
    void SetOn(bool on);
    /// Changes the state as a click does, with the change handlers but not the click handlers.
    void Flip();

    std::vector<Binding> Bindings() const override;

private:
    void OnCreate() override;
    void Activate() override;
    void ShowState();

    bool mOn = false;
    std::string mGroup;
    Handle<Object> mShownWhenOn;
    Handle<Object> mShownWhenOff;
};

}  // namespace brisolet::ui
