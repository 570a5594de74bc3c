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

/// Plays the running level by touches until it is won or a rescue is offered. Throws when neither comes about.
PlayResult Play(Session& session, double tapsPerSecond);

}  // namespace brisolet::drive
