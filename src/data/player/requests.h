/*
 * Pairs op codes with structs that hold a command's arguments; `PlayerDataManager::Register` takes
 * the code and the struct side by side, the struct wrapped in the `RequestCmd` variant. The two
 * lists run in parallel: for the first fourteen alternatives the variant's index equals the op
 * code's value. An op code that is added, dropped or moved therefore needs the same change in the
 * variant.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace brisolet {

/// What `PlayerDataManager::Register` can be asked. The game sends `InGame`, once, and no other.
enum class EOpCode : uint8_t {
    // Values follow from position, starting at 0: `SyncLevel` is 9, and `RequestSyncLevelCmd` is
    // alternative 9 of `RequestCmd`. A name inserted in the middle renumbers those after it.
    InGame,
    Equipment,
    EquipmentCar,
    Chest,
    Synthesis,
    ChangeUserInfo,
    Buy,
    LevelUp,
    BestTime,
    SyncLevel,
    ClearReward,
    ClickLevelSetup,
    ComplteQuest,
    UpTalent,
};

enum class EOpCodeKey : uint8_t { Data = 200 };

struct RequestInGameCmd {
    std::string Name;
};
struct RequestEquipmentCmd {
    int ID = 0;
};
struct RequestEquipmentCarCmd {
    int ID = 0;
};
struct RequestChest {
    int ID = 0;
};
struct RequestSynthesis {
    int ID = 0;
};
struct RequestChangeUserInfoCmd {
    std::string Name;
    std::string Icon;
};
struct RequestBuyCmd {
    int ID = 0;
};
struct RequestLevelUp {
    int ID = 0;
};
struct RequestBestTimeCmd {
    int ID = 0;
    int Time = 0;
};
struct RequestSyncLevelCmd {
    int ID = 0;
    int Difficulty = 0;
    int Rank = 0;
};
struct RequestClearRewardCmd {
    int ID = 0;
    int Difficulty = 0;
};
struct RequestClickLevelSetupCmd {
    int ID = 0;
};
struct RequestComplteQuestCmd {
    int ID = 0;
};
struct RequestUpTalent {
    int ID = 0;
};
struct RequestCreateRoleCmd {
    std::string Name;
    int Role = 0;
};
struct RequestDeleteRoleCmd {
    std::string Name;
};

/// Any command, in the order of the op codes. The last two have none.
using RequestCmd =
    std::variant<RequestInGameCmd, RequestEquipmentCmd, RequestEquipmentCarCmd, RequestChest, RequestSynthesis,
                 RequestChangeUserInfoCmd, RequestBuyCmd, RequestLevelUp, RequestBestTimeCmd, RequestSyncLevelCmd,
                 RequestClearRewardCmd, RequestClickLevelSetupCmd, RequestComplteQuestCmd, RequestUpTalent,
                 RequestCreateRoleCmd, RequestDeleteRoleCmd>;

}  // namespace brisolet
