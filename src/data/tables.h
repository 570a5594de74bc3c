#pragma once

#include "data/tables/guide_rows.h"
#include "data/tables/level_rows.h"
#include "data/tables/reward_rows.h"
#include "data/tables/setting_rows.h"
#include "data/tables/shop_rows.h"
#include "data/tables/table_manager.h"
#include "data/tables/task_rows.h"
#include "data/tables/vestigial_rows.h"

namespace brisolet {

// Each table with its key, which is `ID` unless one or two other fields are named.

using LevelSetupManager = TableManager<LevelSetup>;
using ChapterBaseManager = TableManager<ChapterBase>;
using RegionBaseManager = TableManager<RegionBase>;
using RegionMachineBaseManager = TableManager<RegionMachineBase>;
using RegionUpgradeBaseManager = TableManager<RegionUpgradeBase, &RegionUpgradeBase::ID, &RegionUpgradeBase::Lv>;
using RegionAliasBaseManager = TableManager<RegionAliasBase>;
using ChapterChestBaseManager = TableManager<ChapterChestBase>;
using LoadingTipsManager = TableManager<LoadingTips>;

using ItemBaseManager = TableManager<ItemBase>;
using RewardBaseManager = TableManager<RewardBase, &RewardBase::RewardID>;
using ItemUpgradeBaseManager = TableManager<ItemUpgradeBase, &ItemUpgradeBase::ID, &ItemUpgradeBase::Lv>;
using ChestRandomManager = TableManager<ChestRandom>;
using ChouJiangBaseManager = TableManager<ChouJiangBase>;
using DailyBaseManager = TableManager<DailyBase>;
using OnlineBaseManager = TableManager<OnlineBase>;

using ShopItemManager = TableManager<ShopItem>;
using ShopPayManager = TableManager<ShopPay, &ShopPay::ID, &ShopPay::Plantform>;
using LiBaoPayBaseManager = TableManager<LiBaoPayBase, &LiBaoPayBase::ID, &LiBaoPayBase::Plantform>;
using ZhouKaPayBaseManager = TableManager<ZhouKaPayBase, &ZhouKaPayBase::ID, &ZhouKaPayBase::Plantform>;

using TaskManager = TableManager<Task, &Task::Id>;
using TaskTypeManager = TableManager<TaskType>;
using TaskAchievementManager = TableManager<TaskAchievement, &TaskAchievement::ID, &TaskAchievement::Lv>;
using TaskDailyManager = TableManager<TaskDaily, &TaskDaily::ID, &TaskDaily::Lv>;
using HuoDongBaseManager = TableManager<HuoDongBase>;
using AccountAttribManager = TableManager<AccountAttrib>;

using NewGuideBaseManager = TableManager<NewGuideBase, &NewGuideBase::ID, &NewGuideBase::Step>;
using LevelGuideBaseManager = TableManager<LevelGuideBase, &LevelGuideBase::ID, &LevelGuideBase::Step>;
using TalkBaseManager = TableManager<TalkBase, &TalkBase::QuestID>;

using DefaultSettingBaseManager = TableManager<DefaultSettingBase>;
using ChannelUrlBaseManager = TableManager<ChannelUrlBase>;

using BuffBaseManager = TableManager<BuffBase>;
using DefaultPlayerEquipManager =
    TableManager<DefaultPlayerEquip, &DefaultPlayerEquip::Role, &DefaultPlayerEquip::Index>;
using EquipAttribManager = TableManager<EquipAttrib>;
using GameStoreManager = TableManager<GameStore>;
using InGameAttribManager = TableManager<InGameAttrib, &InGameAttrib::ID, &InGameAttrib::Level>;
using InGameStoreManager = TableManager<InGameStore>;
using MixBaseManager = TableManager<MixBase>;
using PlayerAttribManager = TableManager<PlayerAttrib, &PlayerAttrib::ID, &PlayerAttrib::Level>;
using RandomAIManager = TableManager<RandomAI>;
using RandomItemBaseManager = TableManager<RandomItemBase>;
using RandomNameManager = TableManager<RandomName>;
using SkillBaseManager = TableManager<SkillBase>;
using TalentBaseManager = TableManager<TalentBase>;
using UnitBaseManager = TableManager<UnitBase>;

}  // namespace brisolet
