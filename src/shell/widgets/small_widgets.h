#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/object.h"
#include "ui/fwd.h"
#include "ui/touch.h"

// Small behaviours for layouts and scenes to put on their objects.
namespace brisolet {

namespace ui {
class FloatingText;
}

/// Answers "RestartAll" by replaying its object's widget tweens after a delay.
class RestartAllTween final : public Component {
public:
    static void Describe(Schema& schema);
    void RestartAll();

private:
    void OnCreate() override { On("RestartAll", &RestartAllTween::RestartAll); }

    float mDelay = 0;
};

class AnimatorSpeedChange final : public Component {
public:
    static void Describe(Schema& schema);

    float Speed = 1;

private:
    void OnCreate() override;
};

/// Shows its child "LabelTip" while it is pressed.
class OnHoverTip final : public Component, public ui::TouchListener {
    void OnCreate() override;
    void OnTouchDown(const ui::TouchEvent&) override { mLabelTip->SetActive(true); }
    void OnTouchUp(const ui::TouchEvent&) override { mLabelTip->SetActive(false); }

    Handle<Object> mLabelTip;
};

/// A number over a bar.
class UnitComboBox final : public Component {
public:
    void setNum(int number);
    void setSlider(float value);

private:
    void OnCreate() override;

    Handle<ui::ProgressBar> slider;
    Handle<ui::Label> labelNum;
};

/// Shows gains over a figure's head.
class UnitNameBox final : public Component {
public:
    void AddNitrogen(int amount) { ShowGain(mSpriteNitrogen, amount); }
    void AddScore(int amount) { ShowGain(mSpriteScore, amount); }
    /// A text that floats up and fades at once.
    void AddText(std::string_view text, Color color);

private:
    void OnCreate() override;
    static void ShowGain(const Handle<Object>& sprite, int amount);

    Handle<ui::FloatingText> mFloatingText;
    Handle<Object> mSpriteNitrogen;
    Handle<Object> mSpriteScore;
};

class LayerMaskHelper {
public:
    /// A bit for each of the named layers that exists.
    static int GetLayerMask(std::initializer_list<std::string_view> names);
    static int UnitLayerMask() { return GetLayerMask({"Unit"}); }
    static int ObstructMask() { return GetLayerMask({"Obstruct"}); }
    static int GroundMask() { return GetLayerMask({"Ground"}); }
    static int RandomItemLayerMask() { return GetLayerMask({"Unit", "RandomItem"}); }
    static bool CompareLayer(int layer, int mask) { return (mask >> (layer & 31) & 1) != 0; }
};

}  // namespace brisolet
