/*
 * Shows what a won level earned and lets the player multiply its gold with a video. Bind has to
 * store the amounts before OnFirstFrame fills the window from them. If a video is on offer, the
 * button plays it and AddGold is the callback that pays the extra gold, saves, and starts the
 * animation. The number of offers made lives in MainScript, so it carries over from one window to
 * the next and decides between double and triple gold.
 */
#include "level/windows/fight_finish_wnd.h"

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "level/windows/adverts.h"
#include "level/windows/chef.h"
#include "level/windows/unlock_tip.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/level_goal.h"
#include "shell/loading/loading_helper.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "ui/label.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

/// It teaches combos, and its result what gold is for.
constexpr int kSecondLevel = 10020;
constexpr int kGoldGuide = 34;
constexpr float kGoldGuideDelay = 2;
constexpr int kLastLevelWithUnlockTip = 10229;
constexpr int kVideosPerDay = 5;
/// Every so many offers, a video triples the gold.
constexpr int kOffersPerTriple = 5;

bool VideoTriples() {
    // The count stays at or above the mark until a tripled payment resets it, so a triple offer
    // that is passed over comes back in the next window.
    return MainScript::mPlayVideoWinLevelCount >= kOffersPerTriple && MainScript::mVideoType == 0;
}

/// The label swells at `stage` while the gold is multiplied, and then goes back.
void TakeStage(Object& label, Vec3 stage) {
    constexpr float kMoveSeconds = 0.5f;
    constexpr float kStaySeconds = 2.5f;
    Tween::Scale(label, {2, 2, 1}, kMoveSeconds).SetEase(EEase::InCubic);
    Tween::MoveLocal(label, stage, kMoveSeconds);
    Tween::Scale(label, Vec3(1), kMoveSeconds).SetEase(EEase::OutBack).SetDelay(kStaySeconds);
    // The resting position is read now, while the calls are being made and before the label has
    // moved, so the label finds its way back.
    Tween::MoveLocal(label, label.LocalPosition(), kMoveSeconds).SetDelay(kStaySeconds);
}

void Stamp(Object& label) {
    constexpr float kDelay = 0.5f;
    constexpr float kFallSeconds = 0.3f;
    constexpr float kShownSeconds = 0.7f;
    // Starts huge and shrinks to 4, which looks like a stamp coming down. The label is still
    // hidden at this point and appears after the delay.
    label.SetLocalScale(10);
    Tween::AfterGameTime(&label, kDelay, [&label] { label.SetActive(true); });
    Tween::Scale(label, {4, 4, 1}, kFallSeconds).SetEase(EEase::OutBack).SetDelay(kDelay).OnComplete([&label] {
        // Delay, fall and this stay add up to 1.5 seconds, the moment at which AnimateMultiplied
        // starts counting the gold up.
        Tween::AfterRealTime(&label, kShownSeconds, [&label] { label.SetActive(false); });
    });
}

}  // namespace

void FightFinishWnd::OnCreate() {
    mItemControl0 = Find("AnchorCenter/*/ItemControl0");
    mItemControl1 = Find("AnchorCenter/*/ItemControl1");
    mItemControl2 = Find("AnchorCenter/*/ItemControl2");
    mLabelZuan = mItemControl0->Find<ui::Label>("Sprite/Label");
    const Object& goldCell = *At(*mItemControl1, "Sprite");
    mLabelGold = goldCell.Find<ui::Label>("Label");
    mLabelCombo = goldCell.Find<ui::Label>("LabelCombo");
    mLabelx2 = goldCell.Find<ui::Label>("LabelDouble");
    mSpriteGold = goldCell.Find<ui::Sprite>("SpriteIcon");
    mSpriteDouble = goldCell.Find("SpriteDouble");
    mLabelVideoFinishTip = goldCell.Find<ui::Label>("SpriteDouble/Label");
    mButtonContinue = Find("AnchorCenter/ButtonContinue");
    mButtonVedio = Find("AnchorCenter/ButtonVedio");
    mLabelVedio = Find<ui::Label>("AnchorCenter/ButtonVedio/Label");
    mSpriteTip = Find("AnchorCenter/SpriteTip");
    mLabelTip = Find<ui::Label>("AnchorCenter/SpriteTip/Label");
    mSpriteTipIcon = Find<ui::Sprite>("AnchorCenter/SpriteTip/SpriteIcon");
    mTextureRen = Find<ui::Sprite>("AnchorBottom/TextureRen");
    mTextureRen2 = Find<ui::Sprite>("AnchorBottom/TextureRen/TextureRen2");
    mButtonShare = Find("AnchorCenter/ButtonShare");
    for (const auto& hidden : {mSpriteDouble, mButtonShare, Handle<Object>(mLabelx2->GetObject())}) {
        hidden->SetActive(false);
    }

    On("OnClickButtonContinue", [] {
        Window<FightFinishWnd>::Close();
        LoadingHelper::LoadChapterMap(SceneHelper::CurrentScene->Chapter);
    });
    On("OnClickButtonVedio", &FightFinishWnd::OnClickButtonVedio);
    On("OnClickButtonShare", [] { MainScript::startShare("win", {}); });
    MainScript::StopBackgroundMusic();
}

void FightFinishWnd::Bind(int zuan, int gold, int combo, int card) {
    mZuan = zuan;
    mGold = gold;
    mCombo = combo;
    mCard = card;
    // Kept apart from mGold and mCombo, which stay as they are for the animation while AddGold
    // changes this sum.
    mTotalGold = gold + combo;
}

void FightFinishWnd::OnFirstFrame() {
    mSpriteGold->SetSprite(GoldIcon());
    mLabelZuan->SetText(fmt::format("+{}", mZuan));
    ShowGold(mGold, mCombo);
    // A combo of 0 is shown only to players who have reached the level that teaches combos.
    mLabelCombo->SetActive(mCombo != 0 || Player().UserAttrib().Level >= kSecondLevel);
    mItemControl0->SetActive(mZuan != 0);
    mItemControl2->SetActive(mCard != 0);
    FillUnlockTip();
    FillVideoButton();
    if (SceneHelper::CurrentScene->ID == kSecondLevel) {
        Tween::AfterRealTime(this, kGoldGuideDelay, [] {
            // The player may have closed the window during the delay, and the guide belongs to it.
            if (Window<FightFinishWnd>::Exist()) LevelGuideManager::Instance().StartOnce(kGoldGuide);
        });
    }
    DressOverseasChef(*mTextureRen, "厨师大_1");
    DressOverseasChef(*mTextureRen2, "厨师眨眼_1");
    OfferInterstitial();
}

void FightFinishWnd::ShowGold(int gold, int combo) {
    mLabelGold->SetText(fmt::format("+{}", gold));
    mLabelCombo->SetText(fmt::format("{}+{}", Localize("连连上菜"), combo));
}

void FightFinishWnd::FillUnlockTip() {
    const int highest = Player().UserAttrib().Level;
    // Past the last level with a tip the lookup is skipped, and the null hides the tip.
    const LevelSetup* level =
        highest <= kLastLevelWithUnlockTip ? LevelSetupManager::Instance().GetItem(highest) : nullptr;
    mSpriteTip->SetActive(level != nullptr);
    if (!level) return;
    const UnlockTip tip = NextUnlock(*level);
    // An empty picture or text leaves what the window already shows in that place.
    if (!tip.Picture.empty()) mSpriteTipIcon->SetSprite(tip.Picture);
    if (!tip.Text.empty()) mLabelTip->SetText(tip.Text);
}

void FightFinishWnd::FillVideoButton() {
    // There is no offer without a loaded video, after five videos today, or in a challenge.
    if (!MainScript::PlayVideoIsReady() || Player().UserAttrib().VideoCount >= kVideosPerDay ||
        SceneHelper::CurrentScene->Type == ESceneType::INGAME_TZ) {
        return HideVideoButton();
    }
    // Only offers that are really shown count. The count goes up before VideoTriples is asked, so
    // the fifth offer is already the triple one.
    ++MainScript::mPlayVideoWinLevelCount;
    const std::string_view offer = VideoTriples() ? "三倍金币" : "双倍金币";
    mLabelVedio->SetLocalized(offer);
    mLabelVideoFinishTip->SetLocalized(offer);
    mButtonVedio->Get<ui::TweenScale>()->SetEnabled(VideoTriples());
}

void FightFinishWnd::HideVideoButton() {
    mButtonVedio->SetActive(false);
    // Moves the remaining button to the middle, at its old height.
    mButtonContinue->SetLocalPosition({0, mButtonContinue->LocalPosition().y, 0});
}

void FightFinishWnd::OnClickButtonVedio() {
    MainScript::PlayVideo(VideoTriples() ? "TripleGold" : "DoubleGold", {this, &FightFinishWnd::AddGold});
}

void FightFinishWnd::AddGold() {
    // Pays once per window, even if the callback comes again.
    if (std::exchange(mHaveAddGold, true)) return;
    HideVideoButton();
    mSpriteDouble->SetActive(false);
    // Has to be read before the next line resets the count, after which VideoTriples would answer
    // no.
    const int multiplier = VideoTriples() ? 3 : 2;
    if (VideoTriples()) MainScript::mPlayVideoWinLevelCount = 0;
    // Only the extra is added: 120 gold and 30 combo make 150, and a triple adds 300 to it, while
    // the labels count up to 360 and 90.
    mTotalGold *= multiplier - 1;
    AnimateMultiplied(multiplier);

    PlayerDataHelper::AddGold(SceneHelper::mChapterBase->ID, mTotalGold);
    // Counts towards the daily limit that FillVideoButton checks, and is saved together with the
    // gold.
    ++Player().UserAttrib().VideoCount;
    Player().Save();
}

void FightFinishWnd::AnimateMultiplied(int multiplier) {
    constexpr float kCountDelay = 1.5f;
    constexpr float kCountSeconds = 1;
    TakeStage(mLabelGold->GetObject(), {0, 58, 0});
    TakeStage(mLabelCombo->GetObject(), {0, -34, 0});
    mLabelx2->SetText(fmt::format("x{}", multiplier));
    Stamp(mLabelx2->GetObject());
    const auto showTimes = [this](float factor) {
        // Fractions are cut off on the way, and the final factor is a whole number, so the labels
        // end on exact multiples.
        const auto times = [factor](int amount) { return static_cast<int>(factor * static_cast<float>(amount)); };
        ShowGold(times(mGold), times(mCombo));
    };
    // The count runs from 1.5 to 2.5 seconds, while the labels are large, and ends as TakeStage
    // begins to send them back.
    Tween::Value(this, 1, static_cast<float>(multiplier), kCountSeconds, showTimes)
        .SetEase(EEase::Linear)
        .SetDelay(kCountDelay);
}

}  // namespace brisolet
