/*
 * Adds up attribute rows field by field, going by name so that rows of different types can be
 * combined. `AttribEquip` takes a copy of the attributes, turns the row of each equipped item and
 * each talent into a `PlayerAttrib` with `CalcEquipAttrib`, and folds it in with `AttribMerger`.
 */
#include "data/vestigial/attrib_helper.h"

#include "data/codec/protobuf.h"
#include "data/vestigial/equip_item.h"

namespace brisolet {

// Changes the target in place: `EnginePower` 10 merged with 5 becomes 15.
PlayerAttrib& AttribHelper::AttribMerger(PlayerAttrib& target, const PlayerAttrib& addend) {
    for (const auto name : AttribNames) {
        SetAttribValue(&target, name, GetAttribValue(&target, name) + GetAttribValue(&addend, name));
    }
    return target;
}

PlayerAttrib AttribHelper::AttribEquip(const PlayerAttrib& attributes, PlayerData& player) {
    // The total is changed below, so it has to be a copy; the caller's row stays as it was.
    PlayerAttrib total = GlobalScript::DeepCopy(attributes);
    for (Item* stack : player.Packages.BackPack.FindEquipItems()) {
        AttribMerger(total, CalcEquipAttrib(EquipItem(*stack).EquipAttrib));
    }
    for (const int talent : player.TalentDatas.List) {
        // An id that the table lacks gives a null row, which counts as nine zeros.
        AttribMerger(total, CalcEquipAttrib(TalentBaseManager::Instance().GetItem(talent)));
    }
    return total;
}

std::string_view AttribHelper::DescriptionOf(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> kDescriptions[] = {
        {"NitrogenAcceleration", "nitrogen acceleration"},
        {"EnginePower", "engine power"},
        {"TireGrip", "tyre grip, in percent"},
        {"Spring", "suspension spring"},
        {"MaximumSpeed", "top speed"},
        {"NitrogenMultiple", "nitrogen factor"},
        {"FractionMultiple", "score factor"},
        {"RewardExpMultiple", "experience factor"},
        {"RewardGoldMultiple", "gold factor"},
    };
    for (const auto& [field, description] : kDescriptions) {
        if (field == name) return description;
    }
    return name;  // the other fields speak for themselves
}

}  // namespace brisolet
