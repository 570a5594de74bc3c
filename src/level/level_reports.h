#pragma once

namespace brisolet {

// What is reported about the current level. Nothing is under `Consts::CheatMode`.

void ReportLevelEntered();
void ReportLevelWon(int playedSeconds);
void ReportLevelLost(int playedSeconds);

}  // namespace brisolet
