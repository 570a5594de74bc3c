#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/player/player_data.h"

namespace brisolet {

/// Save texts, and their files in the persistent-data folder. Failures are logged.
class SaveHelper {
public:
    static constexpr std::string_view kSaveFile = "playerdata.save";
    static constexpr std::string_view kBackupFile = "playerdata.save.bak";

    /// Neither file gave a record. Nothing is saved for the rest of the run, so that they can be rescued.
    static inline bool ReadError = false;

    /// The record's encoding in hexadecimal.
    static std::string Encode(const PlayerData& data);
    static std::optional<PlayerData> Decode(std::string_view text);

    /// Whatever goes wrong, the file holds either the old text or the new one. The old one goes to the name
    /// with ".bak" added, unless that would put a damaged text in place of a good one.
    static void WriteFile(std::string_view name, std::string_view text);
    static std::optional<std::string> ReadFile(std::string_view name);
    static bool ExistFile(std::string_view name);
    static void DeleteFile(std::string_view name);

    /// The file's text; empty when it is missing or can't be read.
    static std::string TextOf(std::string_view name);
};

}  // namespace brisolet
