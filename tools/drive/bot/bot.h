#pragma once

#include "drive/session.h"

namespace brisolet::drive {

struct PlayResult {
    bool Won = false;
    int Value = 0;
    int Target = 0;
    int Taps = 0;
    double Seconds = 0;
};

/// Plays the running level by touches until it is won or a rescue is offered, and throws when neither comes about.
/// With a `stopAfter` above 0 it leaves the level running after so many seconds.
PlayResult Play(Session& session, double tapsPerSecond, double stopAfter = 0);

}  // namespace brisolet::drive
