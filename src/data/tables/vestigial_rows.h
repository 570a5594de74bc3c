/*
 * Plain row types whose fields default to zero or empty, so a row made in code starts out blank.
 * `AttribHelper` reaches nine of the integer fields by name, which lets it add equipment and
 * talent rows to a `PlayerAttrib` although the types are unrelated. Those nine have to keep their
 * names and stay `int`: a field of another type is skipped without an error.
 */
#pragma once

#include <string>
#include <vector>

namespace brisolet {

// No rule of the game reads these tables; their rows are here so that the files still decode.

struct BuffBase {
    int ID = 0;
    std::string Desc;
    int Type = 0;
    int Time = 0;
    int Delta = 0;
    std::string AttribEffect;
    int Multipy = 0;
    int Add = 0;
    std::string UnitAction;
    std::string Effect;
    std::string KeepEffect;
    std::string EndEffect;
    int Override = 0;
};

// There is no `ID` here, so the default key of `TableManager` doesn't fit; a manager for this row
// has to name its key fields.
struct DefaultPlayerEquip {
    int Role = 0;
    int Index = 0;
    int Item = 0;
    int Equiped = 0;
    int Number = 0;
};

// `EquipItem` looks this row up by the `Base` of a backpack stack. All nine fields of
// `AttribHelper::AttribNames` are present.
struct EquipAttrib {
    int ID = 0;
    std::string Name;
    int NitrogenAcceleration = 0;
    int EnginePower = 0;
    int TireGrip = 0;
    int Spring = 0;
    int MaximumSpeed = 0;
    int NitrogenMultiple = 0;
    int FractionMultiple = 0;
    int RewardExpMultiple = 0;
    int RewardGoldMultiple = 0;
};

struct GameStore {
    int ID = 0;
    std::string Name;
    int Price = 0;
};

struct InGameAttrib {
    int ID = 0;
    int Level = 0;
    int NitrogenAcceleration = 0;
    int EnginePower = 0;
    int TireGrip = 0;
    int Spring = 0;
    int MaximumSpeed = 0;
    int NitrogenMultiple = 0;
    int FractionMultiple = 0;
    int RewardExpMultiple = 0;
    int RewardGoldMultiple = 0;
};

struct InGameStore {
    int ID = 0;
    std::string Name;
    int Price = 0;
};

// Only five of the nine names in `AttribNames` occur here; `CalcEquipAttrib` on such a row would
// leave the four that end in `Multiple` at 0.
struct MixBase {
    int ID = 0;
    int MaxLevel = 0;
    int ChestOne = 0;
    int CountdownTime = 0;
    int NitrogenAcceleration = 0;
    int EnginePower = 0;
    int TireGrip = 0;
    int Spring = 0;
    int MaximumSpeed = 0;
    int OnePoint = 0;
    int TwoPoint = 0;
    int ThreePoint = 0;
    int FourPoint = 0;
    int UnDonePoint = 0;
    int OneScore = 0;
    int TwoScore = 0;
    int ThreeScore = 0;
    int FourScore = 0;
    int UnDoneScore = 0;
    int OneGold = 0;
    int TwoGold = 0;
    int ThreeGold = 0;
    int FourGold = 0;
};

// Also serves as the running total in `AttribHelper`. Just the nine shared fields are summed;
// `ID`, `Level` and those from `NextWaypointPassRadius` on keep the values of the row that the
// total was copied from.
struct PlayerAttrib {
    int ID = 0;
    int Level = 0;
    int NitrogenAcceleration = 0;
    int EnginePower = 0;
    int TireGrip = 0;
    int Spring = 0;
    int MaximumSpeed = 0;
    int NitrogenMultiple = 0;
    int FractionMultiple = 0;
    int RewardExpMultiple = 0;
    int RewardGoldMultiple = 0;
    int NextWaypointPassRadius = 0;
    int NitrogenProbability = 0;
    int UseGem = 0;
    std::string Desc;
};

struct RandomAI {
    int ID = 0;
    std::vector<std::string> Icon;
    std::vector<int> UnitBaseIDSimple;
    std::vector<int> UnitBaseIDCommon;
    std::vector<int> UnitBaseIDDifficult;
    std::vector<int> ItemBaseI;
    std::vector<int> ItemBaseII;
    std::vector<int> ItemBaseIII;
    std::vector<int> ItemBaseIV;
    std::vector<int> ItemBaseV;
    std::vector<int> LevelUpType;
    std::vector<int> LevelUpLv;
};

struct RandomItemBase {
    int ID = 0;
    int Type = 0;
    int Weights = 0;
    std::string Prefab;
};

struct RandomName {
    int ID = 0;
    std::string Name;
};

struct SkillBase {
    int ID = 0;
    std::string Name;
    std::string Icon;
    std::string Desc;
    std::string Effect;
    int Time = 0;
};

// `AttribEquip` finds these rows by the ids in the player's talent list and adds their nine shared
// fields to the total.
struct TalentBase {
    int ID = 0;
    int Type = 0;
    std::vector<int> PrePose;
    std::string Name;
    int Point = 0;
    std::string Icon;
    int NitrogenAcceleration = 0;
    int EnginePower = 0;
    int TireGrip = 0;
    int Spring = 0;
    int MaximumSpeed = 0;
    int NitrogenMultiple = 0;
    int FractionMultiple = 0;
    int RewardExpMultiple = 0;
    int RewardGoldMultiple = 0;
};

struct UnitBase {
    int ID = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
    std::string Prefab;
    std::string ShowPrefab;
};

}  // namespace brisolet
