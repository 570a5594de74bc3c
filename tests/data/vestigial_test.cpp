/*
 * Runs the player's rarely used commands in one long sequence and checks how talents add to
 * attributes. Each command goes through Player().Register, which answers with an error text, empty
 * for success, and changes the record in memory. Later steps depend on earlier ones, so the list
 * can't be reordered freely.
 */
#include "data/vestigial/attrib_helper.h"
#include "support/player_test.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

using Vestigial = PlayerTest;

TEST_F(Vestigial, CommandsAnswerAndChangeTheRecordWithoutSaving) {
    constexpr int kHat = 1, kCap = 2, kCrown = 3, kCar = 4, kUnknown = 9;
    constexpr auto kEquipment = EItemMain::EQUIPMENT;
    // The crown asks for level 2, more than this player has, so it is refused although it is in
    // the backpack.
    ProvideTable<ItemBase>({{.ID = kHat, .MainType = kEquipment},
                            {.ID = kCap, .MainType = kEquipment},
                            {.ID = kCrown, .MainType = kEquipment, .Level = 2},
                            {.ID = kCar, .MainType = EItemMain::VEHICLE}});
    // Leaves the car one step to rise: the first RequestLevelUp succeeds, the second finds it at
    // its top level.
    ProvideTable<PlayerAttrib>({{kCar, 2}});
    ProvideTable<TalentBase>({{1}, {2}});
    ProvideTable<LevelSetup>({{.ID = 10010, .ClearReward = 1}, {.ID = 10020, .ClearReward = 1}});
    ProvideTable<RewardBase>({{1}});
    for (const int id : {kHat, kCap, kCrown}) Player().BackPack().AddItem(id, 1);
    PassLevel(10010);

    // The car can't be used until the purchase has gone through, and taking talent 1 leaves no
    // point for talent 2. Item 1000 needs no preparation: a new player already has it.
    const std::pair<RequestCmd, std::string> steps[] = {
        {RequestEquipmentCmd{kUnknown}, "找不到该物品"},
        {RequestEquipmentCmd{1000}, "该物品并不是装备"},
        {RequestEquipmentCmd{kCrown}, "等级不足"},
        {RequestEquipmentCmd{kHat}, ""},
        {RequestEquipmentCmd{kCap}, ""},
        {RequestEquipmentCarCmd{kCar}, "没有找到该车辆"},
        {RequestBuyCmd{kUnknown}, "找不到表格数据"},
        {RequestBuyCmd{kCar}, ""},
        {RequestEquipmentCarCmd{kHat}, "该物品并不是车辆"},
        {RequestEquipmentCarCmd{kCar}, ""},
        {RequestLevelUp{kCar}, ""},
        {RequestLevelUp{kCar}, "车辆已经满级"},
        {RequestClearRewardCmd{10010, 0}, ""},
        {RequestClearRewardCmd{10010, -1}, "未达到第一名"},
        {RequestClearRewardCmd{10020, 0}, "找不到副本数据"},
        {RequestUpTalent{1}, ""},
        {RequestUpTalent{1}, "无法重复升级天赋"},
        {RequestUpTalent{2}, "天赋点不足"},
        {RequestCreateRoleCmd{}, "no answer"},
    };
    for (const auto& [command, expected] : steps) {
        // Stays as it is if the callback isn't called, which is what the last step expects.
        std::string answer = "no answer";
        // The position of a command's type in the variant is its op code, so the two orders must
        // match.
        Player().Register(static_cast<EOpCode>(command.index()), command, [&](auto& error) { answer = error; });
        EXPECT_EQ(answer, expected) << "op code " << command.index();
    }
    // Putting on the cap has taken off the hat.
    EXPECT_FALSE(Player().BackPack().FindItemWaitBase(kHat)->Attrib.PlayerEquiped());
    EXPECT_TRUE(Player().BackPack().FindItemWaitBase(kCap)->Attrib.PlayerEquiped());
    EXPECT_EQ(Player().UserAttrib().Role, kCar);
    EXPECT_FALSE(TakeSave());
}

TEST_F(Vestigial, TalentsAddToAttributesByName) {
    ProvideTable<TalentBase>({{.ID = 1, .Point = 9, .EnginePower = 4}});
    // Talent 2 has no row and adds nothing, so EnginePower is 3 + 4 = 7.
    Player().Data().TalentDatas.List = {1, 2};
    const PlayerAttrib total = AttribHelper::AttribEquip({.EnginePower = 3, .Desc = "base"}, Player().Data());

    EXPECT_EQ(total.EnginePower, 7);
    EXPECT_EQ(AttribHelper::GetAttribValue<std::string>(&total, "Desc"), "base");
    // The talent's Point of 9 has no counterpart in the total; a name that isn't found reads as
    // zero, or as empty text below.
    EXPECT_EQ(AttribHelper::GetAttribValue(&total, "Point"), 0);
    EXPECT_EQ(AttribHelper::GetAttribDesc<LoadingTips>("EnginePower"), "");
}

}  // namespace
}  // namespace brisolet
