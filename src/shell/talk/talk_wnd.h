#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct TalkBase;

/// Types a dialogue out line by line, while game time stands still.
class TalkWnd final : public BaseWindow {
public:
    void Bind(const TalkBase& talk);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickButtonNext();
    /// Shows the next line, or closes after the last.
    void Effect();

    const TalkBase* mTalkBase = nullptr;
    size_t mIndex = 0;
    Handle<ui::Label> mName;
    Handle<ui::Label> mText;
    Handle<ui::Typewriter> mEffect;
    Handle<ui::Sprite> mSpriteIcon;
};

}  // namespace brisolet
