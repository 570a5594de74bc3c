#include "shell/loading/base_level.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace brisolet {
namespace {

/// Whether the player's role has its row; logged when it hasn't.
bool CheckRole(std::string_view asker) {
    const int role = Player().UserAttrib().Role;
    if (UnitBaseManager::Instance().GetItem(role)) return true;
    Log::Error("{}: 找不到表格数据UnitBase[{}]", asker, role);
    return false;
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
    if (!CheckRole("OfflineTurbulenceLevel")) return;
    // Where the player's figure would stand; no scene of ours has one, nor a figure to put there.
    [[maybe_unused]] const Object* spawnPoint = Scene::Find("Respawn1");
}

}  // namespace brisolet
