/*
 * Carries out requests on the player record in memory. Register matches the code with the command,
 * std::visit picks the Run overload for its type, and the text that comes back goes to the
 * callback. Handlers do their checks before they change anything, so an error leaves the record as
 * it was. None of them calls Save itself.
 */
#include "data/player/requests.h"

#include <algorithm>

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/window/window.h"

namespace brisolet {
namespace {

/// An error text; empty on success.
using Answer = std::string_view;

// A default string_view is empty, which is what success looks like.
constexpr Answer kDone;
constexpr Answer kNoRow = "找不到表格数据";

/// The stack's row, if it is of that kind.
const ItemBase* RowOf(const Item& item, EItemMain kind) {
    const ItemBase* row = ItemBaseManager::Instance().GetItem(item.Base);
    return row && row->MainType == kind ? row : nullptr;
}

// Goes through all stacks, so the slot ends up empty even if several were marked.
void TakeOff(EItemSub slot) {
    for (Item* item : Player().BackPack().GetAllItems()) {
        const ItemBase* row = RowOf(*item, EItemMain::EQUIPMENT);
        if (row && row->SubType == slot) item->Attrib.Equiped = 0;
    }
}

// The callback runs only for a stack whose table row is a vehicle, and its answer is passed on.
Answer WithVehicle(int id, auto&& use) {
    Item* vehicle = Player().BackPack().FindItemWaitBase(id);
    if (!vehicle) return "没有找到该车辆";
    if (!RowOf(*vehicle, EItemMain::VEHICLE)) return "该物品并不是车辆";
    return use(*vehicle);
}

/// The commands that have nothing to check and nothing to change.
Answer Run(const auto&) {
    // An overload for the exact type wins over this template. A new command without one therefore
    // ends up here and reports success.
    return kDone;
}

Answer Run(const RequestInGameCmd&) {
    Player().LoadOrCreate();
    return kDone;
}

// Works as a switch: asking for an item that is worn takes it off. The ID is an ItemBase id, and
// the first stack of it is used.
Answer Run(const RequestEquipmentCmd& command) {
    Item* item = Player().BackPack().FindItemWaitBase(command.ID);
    if (!item) return "找不到该物品";
    const ItemBase* row = RowOf(*item, EItemMain::EQUIPMENT);
    if (!row) return "该物品并不是装备";
    if (row->Level > Player().UserAttrib().AccountLevel) return "等级不足";

    const bool putOn = !item->Attrib.PlayerEquiped();
    // Must run before the mark is set below, as it would clear that one too.
    if (putOn) TakeOff(row->SubType);
    item->Attrib.Equiped = putOn ? 1 : 0;
    return kDone;
}

Answer Run(const RequestEquipmentCarCmd& command) {
    return WithVehicle(command.ID, [](const Item& vehicle) {
        Player().UserAttrib().Role = vehicle.Base;
        return kDone;
    });
}

Answer Run(const RequestChangeUserInfoCmd& command) {
    Player().UserAttrib().Name = command.Name;
    Player().UserAttrib().Icon = command.Icon;
    return kDone;
}

Answer Run(const RequestBuyCmd& command) {
    if (!ItemBaseManager::Instance().GetItem(command.ID)) return kNoRow;
    Player().BackPack().AddItem(command.ID, 1);
    Window<>::ResourcesAll();
    return kDone;
}

Answer Run(const RequestLevelUp& command) {
    // The return type is spelled out because the branches return a literal and an Answer, which
    // can't be deduced as one type.
    return WithVehicle(command.ID, [](Item& vehicle) -> Answer {
        // A missing row for the next level means the vehicle is at its highest.
        if (!PlayerAttribManager::Instance().GetItem(vehicle.Base, vehicle.Attrib.Level + 1)) return "车辆已经满级";
        ++vehicle.Attrib.Level;
        Window<>::ResourcesAll();
        return kDone;
    });
}

Answer Run(const RequestSyncLevelCmd& command) {
    return LevelSetupManager::Instance().GetItem(command.ID) ? kDone : kNoRow;
}

Answer Run(const RequestClearRewardCmd& command) {
    const LevelSetup* level = LevelSetupManager::Instance().GetItem(command.ID);
    if (!level || !RewardBaseManager::Instance().GetItem(level->ClearReward)) return kNoRow;
    const PveRecordData* record = Player().PveRecords().List.Find(command.ID);
    if (!record) return "找不到副本数据";
    // A negative difficulty turns into a huge position here, so the size check below turns it down
    // as well.
    const auto position = static_cast<size_t>(command.Difficulty);
    return position < record->Difficulty.size() && record->Difficulty[position] == 1 ? kDone : "未达到第一名";
}

// Repeating a dialogue adds no second entry.
Answer Run(const RequestComplteQuestCmd& command) {
    FindOrAdd(Player().Quests().List, {command.ID});
    return kDone;
}

Answer Run(const RequestUpTalent& command) {
    auto& talents = Player().Data().TalentDatas.List;
    if (!TalentBaseManager::Instance().GetItem(command.ID)) return kNoRow;
    if (std::ranges::count(talents, command.ID) > 0) return "无法重复升级天赋";
    // Each account level is worth one talent: at level 3 a third one is allowed and a fourth is
    // refused.
    if (Player().UserAttrib().AccountLevel <= std::ssize(talents)) return "天赋点不足";
    talents.push_back(command.ID);
    return kDone;
}

}  // namespace

void PlayerDataManager::Register(EOpCode opCode, const RequestCmd& command, const OnResponse& answer) {
    // The alternatives of RequestCmd must stand in the order of EOpCode, since the code is
    // compared with the position in the variant. On a mismatch the callback is never called.
    if (opCode > EOpCode::UpTalent || static_cast<size_t>(opCode) != command.index()) return;
    const Answer error = std::visit([](const auto& request) { return Run(request); }, command);
    if (answer) answer(std::string(error));
}

}  // namespace brisolet
