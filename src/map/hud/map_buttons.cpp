/*
 * Lays a button over each level point and chest of the map, keeps the lollipop counter and the
 * waiting times up to date, and turns presses into windows or downloads. FindMapWidgets has to run
 * first, because every button is a copy of a template it finds. The id travels as the button's
 * name: it is written when the copy is made and parsed back on a press. Making a chest's button
 * also hands out the labels that the time updates write to, so those updates pass over a label
 * that has not been handed out yet.
 */
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/box_collider.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "map/scroll_strip.h"
#include "map/windows/bang_bang_tang_wnd.h"
#include "map/windows/level_addition_wnd.h"
#include "map/windows/level_wnd.h"
#include "ui/controls/button.h"
#include "ui/objects.h"

namespace brisolet {
namespace {

/// A copy of the template, named by the id, over that object of the scene.
Object& AddButtonOver(Object& marker, const Object& buttonTemplate, int id) {
    // The copy becomes a sibling of its template under the scroll view's centre object, so it
    // scrolls along with the map.
    Object& button = ui::AddChild(*buttonTemplate.Parent(), buttonTemplate);
    button.SetName(std::to_string(id));
    button.SetActive(true);
    button.SetPosition(Camera::SceneToUi(marker.Position()));
    // The picture is the scene's, so it has to dip with the button for a press to show.
    button.Get<ui::Button>()->DipAlong(marker);
    return button;
}

// A name that is not a number gives 0 instead of failing, so the lookup that follows has to cope
// with an unknown id.
int IdOf(const Object& button) {
    return ParseNumber(button.Name()).value_or(0);
}

// Without a time the label is only hidden and its old text stays in it.
void ShowTime(ui::Label& label, const std::optional<std::string>& time) {
    label.SetActive(time.has_value());
    if (time) label.SetText(*time);
}

}  // namespace

void InGameMainWnd::FindMapWidgets() {
    mHScrollView = Find("HScrollView");
    mScrollViewCenterObj = mHScrollView->Find("CenterPos");
    mButtonLevel = mScrollViewCenterObj->Find("Level/ButtonLevel");
    mButtonChest = mScrollViewCenterObj->Find("Chest/ButtonChest");

    const auto counter = At(GetObject(), "AnchorTopLeft/GameObject/ButtonItem1");
    mLabelCakeNum = counter->Find<ui::Label>("Label");
    mSpriteItem1Lock = counter->Find("SpriteLock");
    mSpriteCakeIcon = counter->Find<ui::Sprite>("Background/SpriteIcon");
    mCakeVideo = counter->Find("Label/Video");

    On("OnClickButtonLevel", &InGameMainWnd::OnClickButtonLevel);
    On("OnClickButtonChest", &InGameMainWnd::OnClickButtonChest);
    On("OnClickButtonItem1", &InGameMainWnd::OnClickButtonItem1);
}

void InGameMainWnd::InitPos(const Object& start, const Object& end) {
    SpanScrollView(*mHScrollView, start, end);
}

// Gives the origin as long as the centre object has not been found, so a call before
// FindMapWidgets does no harm.
Vec3 InGameMainWnd::GetScrollViewCenterObjPos() const {
    return mScrollViewCenterObj ? Camera::UiToScene(mScrollViewCenterObj->Position()) : Vec3(0);
}

void InGameMainWnd::OnLateFrame() {
    // The scroll view moves only interface objects; copying its centre to the scene's parent here
    // is what makes the scenery follow.
    if (CityLevel::Instance) CityLevel::Instance->SetSceneParentPos(GetScrollViewCenterObjPos());
}

// A point whose level has no row gets a warning and no button, and its mUiCenter stays as it was.
void InGameMainWnd::InitLevelPointPos(LevelPointInfo& point) {
    const LevelSetup* row = LevelSetupManager::Instance().GetItem(point.LevelId);
    if (!row) return Log::Warning("LevelSetupManager levelPointInfo.LevelId 未找到{}", point.LevelId);
    Object& button = AddButtonOver(point.GetObject(), *mButtonLevel, row->ID);
    At<ui::Label>(button, "Label")->SetText(row->Name);
    point.mUiCenter = button.Get<UICenter>();
}

void InGameMainWnd::OnClickButtonLevel(Object& button) {
    using EPoint = LevelPointInfo::ELevelPointType;
    const int levelId = IdOf(button);
    CityLevel& map = *CityLevel::Instance;
    const LevelPointInfo* point = map.GetLevelPointInfo(levelId);
    const LevelSetup* level = LevelSetupManager::Instance().GetItem(levelId);
    // An id without a point or a row ends here too, which covers the 0 that IdOf gives for a name
    // it can't parse.
    if (!point || !level || point->mType == EPoint::LOCK) return;

    const RegionBase* region = RegionBaseManager::Instance().GetItem(level->RegionId);
    // The download comes before both windows, so no level is offered while its region's scene is
    // not cached. A level whose region has no row skips this check.
    if (region && !Network().IsCachedAssets(region->CacheScene)) {
        // A LEVEL3 point opens the addition window unless its level is the map's
        // mLevelPlusLevelId; that one goes on to LevelWnd like an ordinary level.
        map.BeginDownload(*region);
    } else if (point->mType == EPoint::LEVEL3 && levelId != map.mLevelPlusLevelId) {
        Window<LevelAdditionWnd>::Open();
    } else {
        LevelWnd::Offer(levelId);
    }
}

// The chest must have a row, as it is dereferenced unchecked. The row's type then decides which of
// the button's labels are used and who updates them later.
void InGameMainWnd::InitChestPointPos(ChapterChestInfo& chest) {
    const ChapterChestBase& row = *chest.Row();
    Object& button = AddButtonOver(chest.GetObject(), *mButtonChest, row.ID);
    // Must be set before ShowRestaurantSigns below, which reaches the button through mUiCenter and
    // returns early without it.
    chest.mUiCenter = button.Get<UICenter>();
    if (const auto* box = chest.Get<BoxCollider>()) {
        // The box is measured in scene units and the button in pixels. Collider and widget get the
        // same size, so the area that takes the press matches the one the labels align to. A chest
        // without a box keeps the template's size.
        const Vec2 size = Vec2(box->Size) * kPixelsPerSceneUnit;
        button.Get<BoxCollider>()->Size = {size, 0};
        button.Get<ui::Widget>()->SetSize(size);  // the labels keep to its edges
    }

    // All three start hidden, and each type below switches on just what it needs; a type without a
    // branch shows none of them.
    for (const char* sign : {"LabelItem", "LabelDownload", "LabelDian"}) At(button, sign)->SetActive(false);
    const bool isLocked = chest.mType == EChapterChestType::NONE;
    const auto keyCount = At<ui::Label>(button, "Label");
    keyCount->SetActive(isLocked);
    keyCount->SetText(fmt::format("{}/{}", ChapterKeys(), row.Recommendation));

    const auto time = At<ui::Label>(button, "LabelItem");
    const auto notice = At<ui::Label>(button, "LabelDian");
    if (row.Type == EChapterChestBaseType::RESTAURANT) {
        notice->SetActive(isLocked);
        notice->SetLocalized("即将开业");
        if (chest.IsShownOpen()) ShowRestaurantSigns(chest);
    } else if (row.Type == EChapterChestBaseType::TIAOZHAN) {
        // A locked one shows its keys there, and has no wait of its own before it is opened.
        if (!isLocked) FreeSlot(mLabelTiaoZhanTime) = time;
    } else if (row.Type == EChapterChestBaseType::CAKEMACHINE) {
        // From here on UpdateCakeTimeLabel has labels to write to; until then it returns at once.
        mLabelCakeTime = time;
        mLabelDian = notice;
    }
}

void InGameMainWnd::ShowRestaurantSigns(const ChapterChestInfo& chest) {
    const RegionBase* region = RegionBaseManager::Instance().GetItem(chest.Row()->ReginId);
    // Without mUiCenter there is no button yet to put the signs on.
    if (!region || !chest.mUiCenter) return;
    const Object& button = chest.mUiCenter->GetObject();
    At(button, "LabelDownload")->SetActive(!Network().IsCachedAssets(region->CacheScene));

    const Object* marker = chest.GetUpgradeSignMarker();
    // No upgrade sign appears when the chest has no marker for it or when the region already has
    // its full stars.
    if (!marker || Player().CheckRegionUpgradeFullStar(region->ID)) return;
    const auto sign = At(button, "LabelUpgrade");
    sign->SetActive(true);
    sign->SetPosition(Camera::SceneToUi(marker->Position()));
    sign->SetRotation(marker->Rotation());
}

void InGameMainWnd::OnClickButtonChest(Object& button) {
    CityLevel::Instance->PressChest(IdOf(button));
}

// The two labels exclude each other: with a time the countdown shows, without one the notice does.
void InGameMainWnd::UpdateCakeTimeLabel(const std::optional<std::string>& time, int count) {
    if (!mLabelCakeTime) return;
    ShowTime(*mLabelCakeTime, time);
    // The text is written only as the notice goes from hidden to shown, for example once with "5"
    // when a wait ends with five ready. The test therefore has to come before the SetActive below,
    // which would make it false.
    if (!time && !mLabelDian->GetObject().IsActiveSelf()) {
        mLabelDian->SetLocalized("领取{0}个", count);
        At(mLabelDian->GetObject(), "LabelNew")->SetActive(false);
    }
    mLabelDian->SetActive(!time);
}

void InGameMainWnd::UpdateTiaoZhanTimeLabel(const std::optional<std::string>& time) {
    for (const auto& label : mLabelTiaoZhanTime) {
        if (label) ShowTime(*label, time);
    }
}

void InGameMainWnd::ShowLollipopCount() {
    mLabelCakeNum->SetText(fmt::format("{}/{}", Lollipops::Count(), Lollipops::Capacity()));
}

// The video mark goes dark at once; UpdateVideoMarks lights it again if there is still room for
// lollipops and a video to watch.
void InGameMainWnd::UpdateCakeCount() {
    ShowLollipopCount();
    mCakeVideo->SetActive(false);
}

void InGameMainWnd::UnlockCake() {
    // A CakeTime of 0 stands for a machine not yet opened, so the lock stays. This method only
    // unlocks and never puts the lock back.
    if (Player().UserAttrib().CakeTime == 0) return;
    mSpriteItem1Lock->SetActive(false);
    mLabelCakeNum->SetActive(true);
}

void InGameMainWnd::OnClickButtonItem1() {
    const auto machine = CityLevel::Instance->mCakeMachineChapterChestInfo;
    if (!machine || !machine->mUiCenter) return;
    // The map scrolls to the machine even while it is locked; only the window needs a CakeTime
    // above zero.
    machine->mUiCenter->OnCenter();
    if (Player().UserAttrib().CakeTime > 0) Window<BangBangTangWnd>::Open();
}

}  // namespace brisolet
