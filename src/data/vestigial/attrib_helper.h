#pragma once

#include <array>
#include <string_view>

#include "data/player/player_fields.h"
#include "data/tables/row_fields.h"

namespace brisolet {

/// Reads and writes the fields of the attribute rows by name. No rule of the game uses it.
class AttribHelper {
public:
    static constexpr std::array<std::string_view, 9> AttribNames{
        "NitrogenAcceleration", "EnginePower",       "TireGrip",          "Spring", "MaximumSpeed", "NitrogenMultiple",
        "FractionMultiple",     "RewardExpMultiple", "RewardGoldMultiple"};

    /// 0 or empty without a record, or when it has no such field of that type.
    template <class Value = int, class Record>
    static Value GetAttribValue(const Record* record, std::string_view name) {
        Value value{};
        if (record) WithField(*record, name, [&](const auto& member) { AssignIfSameType(value, member); });
        return value;
    }

    template <class Record, class Value>
    static void SetAttribValue(Record* record, std::string_view name, const Value& value) {
        if (record) WithField(*record, name, [&](auto& member) { AssignIfSameType(member, value); });
    }

    /// What the field means to a designer; empty when the record has no such field.
    template <class Record>
    static std::string_view GetAttribDesc(std::string_view name) {
        const Record blank;
        return WithField(blank, name, [](const auto&) {}) ? DescriptionOf(name) : "";
    }

    template <class Record>
    static PlayerAttrib CalcEquipAttrib(const Record* record) {
        PlayerAttrib attributes;
        for (const auto name : AttribNames) SetAttribValue(&attributes, name, GetAttribValue(record, name));
        return attributes;
    }

    static PlayerAttrib& AttribMerger(PlayerAttrib& target, const PlayerAttrib& addend);
    /// The attributes with those of the player's equipment and talents added.
    static PlayerAttrib AttribEquip(const PlayerAttrib& attributes, PlayerData& player);

private:
    template <class To, class From>
    static void AssignIfSameType(To& to, const From& from) {
        if constexpr (std::is_same_v<To, From>) to = from;
    }
    static std::string_view DescriptionOf(std::string_view name);
};

}  // namespace brisolet
