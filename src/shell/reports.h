#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace brisolet {

/// One pair of a report. Every value travels as text.
struct ReportField {
    ReportField(std::string_view key, std::string_view value) : Key(key), Value(value) {}
    ReportField(std::string_view key, std::integral auto value) : Key(key), Value(std::to_string(value)) {}

    std::string Key;
    std::string Value;
};

using ReportFields = std::vector<ReportField>;

// The usual forms of the two kinds of report: they send nothing under `Consts::CheatMode`.

/// A record of the publisher's state log: `Report("payment", "diamon_use", {{"dianmon_cost", cost}})`.
void Report(std::string_view action, std::string_view actionName, const ReportFields& fields = {});
/// A custom event to both analytics services.
void Track(std::string_view event, const ReportFields& fields);

/// The "diamon_get" record, for diamonds that have just been added.
void ReportDiamondsGained(std::string_view source, int amount);
/// The "diamon_use" record, for diamonds that have just been taken.
void ReportDiamondsSpent(std::string_view reason, int cost);
/// Both kinds of report for an item that was used in that level.
void ReportItemUsed(int itemId, int levelId);

/// The fields followed by where the player is: "scene_id", "scene_name", "chapter_id", "chapter_name",
/// and the map point as "level_id" and "level_name".
ReportFields WithPlace(ReportFields fields);

}  // namespace brisolet
