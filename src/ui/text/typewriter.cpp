/*
 * Counts shown letters up with real time until the label's whole text is out, then lifts the
 * limit.
 */
#include "ui/text/typewriter.h"

#include "engine/core/time.h"

namespace brisolet::ui {

void Typewriter::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("speed", &Typewriter::mLettersPerSecond);
}
REGISTER_COMPONENT(Typewriter);

void Typewriter::Restart() {
    ShowUpTo(0);
}

void Typewriter::Finish() {
    mTyped.reset();
    if (auto* label = Get<Label>()) label->SetShownLetters(std::nullopt);
}

void Typewriter::OnFrame() {
    // The count keeps its fraction: at 30 letters a second, frames of 0.02 s add 0.6 each.
    if (mTyped) ShowUpTo(*mTyped + mLettersPerSecond * Time::RealDelta());
}

void Typewriter::ShowUpTo(float letters) {
    auto* label = Get<Label>();
    if (!label || mLettersPerSecond <= 0 || letters >= float(label->LetterCount())) return Finish();
    mTyped = letters;
    label->SetShownLetters(static_cast<size_t>(letters));
}

}  // namespace brisolet::ui
