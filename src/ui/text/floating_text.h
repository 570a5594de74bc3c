#pragma once

#include <string_view>

#include "ui/label.h"

namespace brisolet::ui {

/// Texts that pop up on its object, then drift upwards and fade, in real time.
class FloatingText final : public Component {
public:
    static void Describe(Schema& schema);

    /// The text is shown as it is, and stays for `staySeconds` before it drifts off.
    void Add(std::string_view text, Color color, float staySeconds = 0);

private:
    /// Moves the texts that are still there up by a line.
    void MakeRoom();

    float mFontSize = 30;
    float mOutline = 3;
    Color mOutlineColor = Rgb(0x4a2a1a);
};

}  // namespace brisolet::ui
