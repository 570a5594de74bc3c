#include "data/player/save_helper.h"

#include "data/codec/protobuf.h"
#include "data/player/player_fields.h"
#include "engine/core/log.h"
#include "engine/ports/files.h"

namespace brisolet {
namespace {

std::string HomePath(std::string_view name) {
    return PathIn(EFolder::Home, name);
}

bool Replace(std::string_view name, std::string_view text) {
    const std::error_code error = ReplaceFile(HomePath(name), text);
    if (error) Log::Error("SaveHelper: can't write {}: {}", name, error.message());
    return !error;
}

void KeepAsBackup(const std::string& backupName, std::string_view previous) {
    if (previous.empty()) return;
    if (!SaveHelper::Decode(previous) && SaveHelper::Decode(SaveHelper::TextOf(backupName))) return;
    Replace(backupName, previous);
}

}  // namespace

std::string SaveHelper::Encode(const PlayerData& data) {
    return GlobalScript::ToHexString(GlobalScript::Serialize(data));
}

std::optional<PlayerData> SaveHelper::Decode(std::string_view text) {
    const auto bytes = GlobalScript::ToHexBytes(text);
    // No bytes would decode, as a player who owns nothing; but even that player's save has some.
    if (!bytes || bytes->empty()) return std::nullopt;
    return GlobalScript::Deserialize<PlayerData>(*bytes);
}

void SaveHelper::WriteFile(std::string_view name, std::string_view text) {
    const std::string previous = TextOf(name);
    // The backup comes second: made first, it could take the disk's last room, or leave a damaged text in
    // both files, which stops all saving.
    if (Replace(name, text)) KeepAsBackup(std::string(name) + ".bak", previous);
}

std::optional<std::string> SaveHelper::ReadFile(std::string_view name) {
    auto text = Port<Files>::Get().Read(HomePath(name));
    if (!text) Log::Error("SaveHelper: can't read {}", name);
    return text;
}

bool SaveHelper::ExistFile(std::string_view name) {
    return Port<Files>::Get().Exists(HomePath(name));
}

void SaveHelper::DeleteFile(std::string_view name) {
    const std::error_code error = Port<Files>::Get().Remove(HomePath(name));
    if (error) Log::Error("SaveHelper: can't delete {}: {}", name, error.message());
}

std::string SaveHelper::TextOf(std::string_view name) {
    return ExistFile(name) ? ReadFile(name).value_or("") : "";
}

}  // namespace brisolet
