/*
 * Registers the chest components with the fields that a scene can set, and switches which child of
 * a chest is visible. A chest gathers its views when it is created, and each view names the state
 * it stands for. The logical state and the shown view are kept apart, so a chest can count as open
 * while its opening still plays.
 */
#include "map/city/chapter_chest_info.h"

#include "data/tables.h"

namespace brisolet {

void ChapterChestStateInfo::Describe(Schema& schema) {
    using enum EChapterChestType;
    Component::Describe(schema);
    schema.Choice(
        "State", &ChapterChestStateInfo::State,
        {{"NONE", NONE}, {"CANOPEN", CANOPEN}, {"OPENING", OPENING}, {"OPEN", OPEN}, {"OPEN3STAR", OPEN3STAR}});
}
REGISTER_COMPONENT(ChapterChestStateInfo);

void ChapterChestInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("ChapterChestId", &ChapterChestInfo::ChapterChestId);
    schema.Field("AutoOpen", &ChapterChestInfo::AutoOpen);
}
REGISTER_COMPONENT(ChapterChestInfo);

void ChapterChestInfo::OnCreate() {
    const auto states = GetObject().GetAllInChildren<ChapterChestStateInfo>();
    mChapterChestStateList.assign(states.begin(), states.end());
}

const ChapterChestBase* ChapterChestInfo::Row() const {
    return ChapterChestBaseManager::Instance().GetItem(ChapterChestId);
}

void ChapterChestInfo::InitViewType(EChapterChestType type) {
    mViewType = type;
    // Exactly the views of this state stay active. If no child stands for it, the chest shows
    // nothing.
    for (const auto& view : mChapterChestStateList) view->GetObject().SetActive(view->State == type);
}

void ChapterChestInfo::SetType(EChapterChestType type, bool changeView) {
    mType = type;
    // OpenChest passes false and then shows OPENING, so IsShownOpen stays false until a later
    // InitViewType catches up.
    if (changeView) InitViewType(type);
}

Object* ChapterChestInfo::GetNotOpenRestaurantTipObj() const {
    // Searches by state and not by what is visible, so the poster is found whatever view the chest
    // shows now.
    for (const auto& view : mChapterChestStateList) {
        if (view->State == EChapterChestType::NONE) return view->Find("HaiBao");
    }
    return nullptr;
}

Object* ChapterChestInfo::GetUpgradeSignMarker() const {
    const auto* shown = GetObject().GetInChildren<ChapterChestStateInfo>();
    return shown ? shown->Find("ShengJi_BiaoZhi") : nullptr;
}

}  // namespace brisolet
