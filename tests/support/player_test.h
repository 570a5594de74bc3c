#pragma once

#include <gtest/gtest.h>

#include "data/player/save_helper.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "support/log_capture.h"
#include "support/memory_ports.h"

namespace brisolet {

/// A new player who has not been saved yet, with files in memory and a clock that stands still.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        Player().CreateNewPlayer();
        Player().Data().Init();
    }

    static void PassLevel(int levelId) { Player().PveRecords().List[levelId] = {levelId, {1}}; }
    /// Whether the record was saved since this was last asked.
    bool TakeSave() { return mFiles.Contents.erase(PathIn(EFolder::Home, SaveHelper::kSaveFile)) > 0; }

    MemoryFiles& mFiles = Port<Files>::Provide<MemoryFiles>();
    MemoryPreferences& mPreferences = Port<Preferences>::Provide<MemoryPreferences>();
    ManualClock& mClock = Port<Clock>::Provide<ManualClock>();
    LogCapture mLog;
};

}  // namespace brisolet
