/*
 * Runs the window shown after a lost level. OnCreate looks up the widgets, hides the optional ones
 * and binds the buttons; OnFirstFrame then fills the window, as a challenge or as a normal level
 * with advice, and adds the offer, the chef and perhaps an interstitial. The ways out close the
 * window and load either the chapter's map or the upgrade scene, with flags in SceneHelper
 * carrying the player's choice across the load.
 */
#include "level/windows/fight_fail_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "level/game_level.h"
#include "level/windows/adverts.h"
#include "level/windows/chef.h"
#include "shell/loading/loading_helper.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

constexpr int kLollipopLevel = 10190;
constexpr int kLastLevelWithUpgradeAdvice = 10310;

// Two things must hold: the player has got as far in the chapter as the level count at which an
// upgrade is advised, and a free upgrade exists for that count.
bool IsFreeUpgradeWaiting(int regionId) {
    const int advisedAt = Player().ComputerRegionUpgradeTuiJian(regionId);
    return Player().ComputerLastLevelCount(SceneHelper::mChapterBase->ID) >= advisedAt &&
           Player().isHaveFreeUpgrade(regionId, advisedAt);
}

/// A key, or empty.
std::string_view AdviceFor(ELevelSetupTargetType target) {
    if (target == ELevelSetupTargetType::money) return "提示:“金币”关卡多用“5连上菜”更容易通过！";
    // The lollipop hint waits until its level is finished; before that, a likes level gets no
    // advice.
    if (target == ELevelSetupTargetType::likes && Player().CheckLevelFinished(kLollipopLevel)) {
        return "提示:“好评”关卡使用“棒棒糖”有奇效！";
    }
    return "";
}

}  // namespace

void FightFailWnd::OnCreate() {
    mGoal = GoalPanel(*At(GetObject(), "AnchorCenter/Group"));
    mLabelLianJi = Find<ui::Label>("AnchorCenter/Group/LabelLianJi");
    mLabelDesc = Find<ui::Label>("AnchorCenter/LabelDesc");
    mLabelDesc1 = Find<ui::Label>("AnchorCenter/LabelDesc1");
    mSpriteHeart = Find("AnchorCenter/SpriteHeart");
    mButtonContinue = Find("AnchorCenter/ButtonContinue");
    mButtonVedio = Find("AnchorCenter/ButtonVedio");
    mButtonMap = Find("AnchorCenter/ButtonMap");
    // Searched for under the button, so the button itself must have been found first.
    mSpriteVideo = mButtonVedio->Find("Video");
    mTextureRen = Find<ui::Sprite>("AnchorBottom/TextureRen");
    mSpriteTip = Find("AnchorCenter/SpriteTip");
    mLabelTip = Find<ui::Label>("AnchorCenter/SpriteTip/Label");
    mItemLiBaoGrid = Find<ui::Grid>("ItemLiBaoGrid");
    mItemControlLiBao = Find("ItemLiBaoGrid/ItemControlLiBao");
    mItemControlItem = Find("ItemLiBaoGrid/ItemControlItem");
    // These start hidden, and the fill methods turn on what applies. The two item controls are the
    // templates from which the offer's rows are made.
    for (const auto& hidden :
         {mButtonMap, Handle<Object>(mLabelLianJi->GetObject()), mItemControlLiBao, mItemControlItem}) {
        hidden->SetActive(false);
    }

    On("OnClickButtonContinue", &FightFailWnd::OnClickButtonContinue);
    On("OnClickButtonClose", &FightFailWnd::OnClickButtonClose);
    On("OnClickButtonVedio", &FightFailWnd::OnClickButtonVedio);
    On("OnClickButtonLiBao", &FightFailWnd::OnClickButtonLiBao);
    On("OnClickButtonItem", &FightFailWnd::OnClickButtonItem);
    MainScript::StopBackgroundMusic();
}

void FightFailWnd::OnFirstFrame() {
    constexpr float kCountSeconds = 1.5f;
    mGoal.ShowGoal();
    // The progress counts up evenly from 0 to the value reached, whatever its size, in the same
    // time.
    Tween::Value(this, 0, static_cast<float>(GameLevel::Instance->mTargetValue), kCountSeconds, [this](float value) {
        mGoal.ShowProgress(value);
    }).SetEase(EEase::Linear);
    if (SceneHelper::CurrentScene->Type == ESceneType::INGAME_TZ) {
        FillChallenge();
    } else {
        FillAdvice();
    }
    InitLiBao();
    DressOverseasChef(*mTextureRen, "厨师哭_1");
    OfferInterstitial();
}

void FightFailWnd::FillChallenge() {
    // A challenge can't be retried or helped by upgrades from here, so those ways and hints give
    // place to the map button.
    for (const auto& hidden : {mButtonContinue, mButtonVedio, mSpriteTip, mSpriteHeart}) hidden->SetActive(false);
    mButtonMap->SetActive(true);
    mLabelDesc->SetLocalized("本次挑战获得了{0}金币!", GameLevel::Instance->mTargetValue);
    mLabelDesc1->SetLocalized("快速烹饪和双倍金币可以提高收益哦!");
}

void FightFailWnd::FillAdvice() {
    const LevelSetup& level = *SceneHelper::CurrentScene;
    mLabelDesc->SetLocalized("啊呀，差一点就赢了！");
    mLabelDesc1->SetLocalized("不如去升级后再试试？");
    // Without advice the label keeps the hidden state that OnCreate gave it.
    if (const std::string_view advice = AdviceFor(level.Target); !advice.empty()) {
        mLabelLianJi->SetActive(true);
        mLabelLianJi->SetLocalized(advice);
    }
    // The tip disappears for good once the last level with upgrade advice is finished.
    mSpriteTip->SetActive(!Player().CheckLevelFinished(kLastLevelWithUpgradeAdvice));
    mLabelTip->SetLocalized(level.Target == ELevelSetupTargetType::money ? "升级食材可以获得更多金币收益哦!"
                                                                         : "升级设备可以缩短制作时间，烹饪更多的食物!");
    // The video mark on the upgrade button stands for a free upgrade that is ready.
    mSpriteVideo->SetActive(IsFreeUpgradeWaiting(level.RegionId));
}

void FightFailWnd::OnClickButtonContinue() {
    // Must be set before the close, which starts loading the map. Otherwise both buttons do the
    // same.
    SceneHelper::FailToRetryLevel = true;
    OnClickButtonClose();
}

void FightFailWnd::OnClickButtonClose() {
    Window<FightFailWnd>::Close();
    SceneHelper::failToCity = true;
    LoadingHelper::LoadChapterMap(SceneHelper::CurrentScene->Chapter);
}

void FightFailWnd::OnClickButtonVedio() {
    const RegionBase* region = RegionBaseManager::Instance().GetItem(SceneHelper::CurrentScene->RegionId);
    // The region's Prefab is text that has to hold the number of the upgrade scene; a missing
    // region or other text gives no value.
    const auto upgradeScene = region ? ParseNumber<int>(region->Prefab) : std::nullopt;
    if (!upgradeScene)
        return Log::Error("FightFailWnd: region [{}] has no upgrade scene", SceneHelper::CurrentScene->RegionId);
    // Closed only after the scene is known, so that on an error the player keeps a window with
    // working buttons.
    Window<FightFailWnd>::Close();
    LoadingHelper::LoadScene(*upgradeScene);
}

}  // namespace brisolet
