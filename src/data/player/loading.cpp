/*
 * Turns saved text into the current player record and back again. LoadOrCreate takes the first
 * text it finds and decodes it, or builds a starting record, and ends in Data().Init(), as does
 * Load for a text handed to it. Both directions share SaveHelper::ReadError: while it is set, Save
 * stops before the save file is written, so a file that couldn't be read is not replaced.
 */
#include "data/player/save_helper.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ports/preferences.h"
#include "shell/main_script.h"

namespace brisolet {
namespace {

constexpr int kFirstLevel = 10010;
constexpr int kStartingItems = 3;
constexpr int kStartingLollipops = 5;

// The fixed 4 marks a random UUID of version 4, and the y becomes 8, 9, a or b, the digits the
// standard allows there.
std::string NewGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = kDigits[Random::Range(0, 16)];
        if (digit == 'y') digit = kDigits[Random::Range(8, 12)];
    }
    return guid;
}

// The first text that isn't empty wins, whether or not it decodes; DecodeOrFallBack deals with
// that. Empty means that none of the three places has a record.
std::string FindSaveText() {
    for (const std::string_view name : {SaveHelper::kSaveFile, SaveHelper::kBackupFile}) {
        if (std::string text = SaveHelper::TextOf(name); !text.empty()) return text;
    }
    return Port<Preferences>::Get().Find(Preferences::EStore::Protected, "PlayerData").value_or("");
}

bool IsUnreadable(std::string_view name) {
    return SaveHelper::ExistFile(name) && !SaveHelper::ReadFile(name);
}

// Without a value, LoadOrCreate goes on with a new player. If the backup has text that doesn't
// decode either, ReadError keeps that new player from being saved over it.
std::optional<PlayerData> DecodeOrFallBack(std::string_view text) {
    if (auto data = SaveHelper::Decode(text)) return data;
    Log::Error("PlayerDataManager: the saved record doesn't decode");

    const std::string backup = SaveHelper::TextOf(SaveHelper::kBackupFile);
    if (backup.empty()) return std::nullopt;
    auto data = SaveHelper::Decode(backup);
    if (!data) SaveHelper::ReadError = true;
    return data;
}

}  // namespace

void PlayerDataManager::LoadOrCreate() {
    const std::string text = FindSaveText();
    if (text.empty()) {
        CreateNewPlayer();
        // A save file that can't be read today may be all that is left of a player.
        if (IsUnreadable(SaveHelper::kSaveFile)) SaveHelper::ReadError = true;
        // Has to come after the check above, which may just have set ReadError.
        if (!SaveHelper::ReadError) SaveHelper::WriteFile(SaveHelper::kSaveFile, GetSaveDataString());
        MainScript::mNeedCheckFirst_3min_click = true;
    } else {
        mData = DecodeOrFallBack(text);
        if (!mData) CreateNewPlayer();
    }
    Data().Init();
}

void PlayerDataManager::CreateNewPlayer() {
    mData = PlayerData{};
    // Fields that are not named here take their default values.
    UserAttrib() = {
        .ID = NewGuid(),
        .Name = "玩家",
        .Role = 1000,
        .Level = kFirstLevel,
        .AccountLevel = 1,
        .Icon = "10男",
        .MapPoint = kFirstLevel,
        .Heart = kMaxHearts,
        .LastSigninTime = Now() - kTicksPerDay,  // so that the first map runs the day rollover
        .SoundVolume = 100,
        .FirstSigninTime = Now(),
    };
    // Walks the enum by value, so an id added between these two is given to new players as well.
    for (int item = EItemId::ADD_SECOND; item <= EItemId::RELIVE; ++item) {
        BackPack().AddItem(item, item == EItemId::BANGBANGTANG ? kStartingLollipops : kStartingItems);
    }
}

void PlayerDataManager::Save(bool toServer) {
    PlayerDataHelper::Save();
    if (SaveHelper::ReadError) return;
    const std::string text = GetSaveDataString();
    SaveHelper::WriteFile(SaveHelper::kSaveFile, text);
    if (toServer) MainScript::SavePlayerDataToServer(text, UserAttrib().Level);
}

// Decodes into a record of its own first, so on false the current player is untouched. It doesn't
// save what it took over.
bool PlayerDataManager::Load(std::string_view text) {
    auto data = SaveHelper::Decode(text);
    if (!data) return false;
    OnPlayerData(std::move(*data));
    return true;
}

std::string PlayerDataManager::GetSaveDataString() {
    return SaveHelper::Encode(Data());
}

void PlayerDataManager::OnPlayerData(PlayerData data) {
    mData = std::move(data);
    Data().Init();
}

}  // namespace brisolet
