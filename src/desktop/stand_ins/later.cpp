/*
 * Runs delayed calls as routines owned by the program as a whole. Zero frames means no wait before
 * the call.
 */
#include "desktop/stand_ins/later.h"

#include "engine/motion/routine.h"

namespace brisolet {
namespace {

Routine RunLater(std::function<void()> call, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    call();
}

}  // namespace

void Later(std::function<void()> call, int frames) {
    Routines::Start(Owner::Program(), RunLater(std::move(call), frames));
}

}  // namespace brisolet
