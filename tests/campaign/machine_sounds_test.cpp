#include <map>
#include <set>

#include "data/tables.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

using MachineSounds = GameTest;

// A cooker is heard while it works, anything else when it is touched. Two kinds of cooker never sound alike,
// so that a player can tell by ear which one has started.
TEST_F(MachineSounds, EveryMachineIsHeardAndNoTwoKindsOfCookerSoundAlike) {
    Start();
    std::map<std::string, std::set<std::string>> kindsBySound;
    for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
        SCOPED_TRACE(machine.ID);
        if (machine.Type == ERegionMachineBaseType::FRY) {
            EXPECT_FALSE(machine.AudioUse.empty());
            EXPECT_FALSE(machine.AudioFinish.empty());
            if (!machine.AudioUse.empty()) kindsBySound[machine.AudioUse].insert(machine.Prefab);
        } else {
            EXPECT_FALSE(machine.AudioPress.empty());
        }
    }
    for (const auto& [sound, kinds] : kindsBySound) EXPECT_EQ(kinds.size(), 1u) << sound;
}

}  // namespace
}  // namespace brisolet
