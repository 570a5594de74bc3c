#pragma once

#include <string>
#include <string_view>

namespace brisolet::pack {

/// How long a MIDI file plays, to the nearest eighth note: abc2midi ends its tracks a few ticks late.
double MidiSeconds(std::string_view midi);
/// The file with a silent track that lasts some beats longer, so that a player lets the last notes ring out.
std::string WithRingOut(std::string midi);

}  // namespace brisolet::pack
