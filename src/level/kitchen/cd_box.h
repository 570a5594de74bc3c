#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "ui/fwd.h"

namespace brisolet {

namespace ui {
class FloatingText;
}

/// The dial or sign over a cooker.
class CDBox final : public Component {
public:
    enum class EStyle { Cooking = 0, OverCook = 1, Flip = 2, Add = 4 };

    void ShowCD(EStyle style);
    /// From 0 to 1; the signs ignore it.
    void SetSliderValue(float value);
    void HideCD(bool immediatly);
    void AddText(std::string_view text, Color color);

    /// What the current style's dial shows; 0 for a sign.
    float GetSliderValue() const;

private:
    void OnCreate() override;
    /// The object with which the current style appears and disappears.
    Object& Indicator() const;

    Handle<ui::FloatingText> mFloatingText;
    Handle<Object> mSpriteCD0;
    Handle<ui::ProgressBar> mSlider0;
    Handle<Object> mSpriteCD1;
    Handle<ui::ProgressBar> mSlider1;
    Handle<Object> mSpriteCD2;
    Handle<ui::ProgressBar> mSlider2;
    Handle<Object> mSpriteFlip;
    Handle<Object> mSpriteAdd;
    EStyle mType = EStyle::Cooking;
};

}  // namespace brisolet
