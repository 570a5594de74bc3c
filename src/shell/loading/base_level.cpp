#include "shell/loading/base_level.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/time.h"

namespace brisolet {
namespace {

void CheckRole(std::string_view asker) {
    const int role = Player().UserAttrib().Role;
    if (!UnitBaseManager::Instance().GetItem(role)) Log::Error("{}: 找不到表格数据UnitBase[{}]", asker, role);
}

}  // namespace

REGISTER_COMPONENT(Projectile);

void BaseLevel::OnCreate() {
    Instance = this;
    OnAwake();
}

void BaseLevel::OnFrame() {
    if (mUpdateLevelTime) mLevelTime += Time::Delta();
    Player().OnlineData().Time += Time::Delta();
    OnUpdate();
}

void BaseLevel::DescLevelTime(int seconds) {
    mLevelTime = std::max(mLevelTime - static_cast<float>(seconds), 0.0f);
}

Routine BaseLevel::SpawnLocalPlayer() {
    CheckRole("BaseLevel");
    co_return;
}

void BaseLevel::SpawnOffineLocalPlayer() {
    CheckRole("OfflineTurbulenceLevel");
}

}  // namespace brisolet
