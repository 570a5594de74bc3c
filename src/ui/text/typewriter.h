#pragma once

#include "ui/label.h"

namespace brisolet::ui {

/// Reveals the text of the label on its object letter by letter, in real time.
class Typewriter final : public Component {
public:
    static void Describe(Schema& schema);

    /// Types the label's present text from its first letter, as happens whenever it is shown.
    void Restart();
    /// Shows the rest at once.
    void Finish();
    bool IsTyping() const { return mTyped.has_value(); }

private:
    void OnEnable() override { Restart(); }
    void OnDisable() override { Finish(); }
    void OnFrame() override;
    void ShowUpTo(float letters);

    float mLettersPerSecond = 30;
    std::optional<float> mTyped;
};

}  // namespace brisolet::ui
