/*
 * Gives each text its own line object with a label inside, and leaves the motion to tweens, the
 * last of which destroys the line. No list is kept: `MakeRoom` finds the lines still showing by
 * their name.
 */
#include "ui/text/floating_text.h"

#include "engine/motion/tween.h"

namespace brisolet::ui {
namespace {

constexpr std::string_view kLineName = "Floating";
constexpr float kPopSeconds = 0.2f;
constexpr float kDriftSeconds = 0.7f;
constexpr float kDriftHeight = 60;
constexpr float kLineSpacing = 1.2f;

}  // namespace

void FloatingText::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("size", &FloatingText::mFontSize);
    schema.Field("outline", &FloatingText::mOutline);
    schema.Field("outline-color", &FloatingText::mOutlineColor);
}
REGISTER_COMPONENT(FloatingText);

void FloatingText::Add(std::string_view text, Color color, float staySeconds) {
    // This comes before the new line exists, or that would be pushed up too.
    MakeRoom();
    // Newer texts push the line, while the label drifts within it.
    Object& line = Object::Create(kLineName, &GetObject());
    Object& drifting = Object::Create("Label", &line);
    auto& label = drifting.Add<Label>();
    label.SetText(text);
    label.SetColor(color);
    label.SetFontSize(mFontSize);
    label.SetOutline(mOutline);
    label.SetOutlineColor(mOutlineColor);

    // With a stay of 1 second the text leaves at 1.2 and is gone at 1.9.
    const float leavesAt = kPopSeconds + staySeconds;
    drifting.SetLocalScale(0.4f);
    Tween::Scale(drifting, Vec3(1), kPopSeconds).SetEase(EEase::OutBack).InRealTime();
    Tween::MoveLocal(drifting, {0, kDriftHeight, 0}, kDriftSeconds).SetDelay(leavesAt).InRealTime();
    Tween::Fade(line, 0, kDriftSeconds).SetEase(EEase::InQuad).SetDelay(leavesAt).InRealTime().OnComplete([&line] {
        line.Destroy();
    });
}

void FloatingText::MakeRoom() {
    for (Object* child : GetObject().Children()) {
        // Other children of the object stay where they are.
        if (child->Name() != kLineName) continue;
        // At size 30 each new text lifts the older ones by 36.
        child->SetLocalPosition(child->LocalPosition() + Vec3(0, mFontSize * kLineSpacing, 0));
    }
}

}  // namespace brisolet::ui
