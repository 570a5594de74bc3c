/*
 * Carries settings between the stored state and the window's controls. `Init` copies the state
 * into the controls that `OnCreate` has found, and runs again when the window reopens or the
 * language changes. The switch handlers go the other way: they read a control that has already
 * flipped when they run, apply its new state and redraw their own row.
 */
#include "shell/settings/game_setting_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "engine/core/settings.h"
#include "engine/ports/device.h"
#include "publisher/orders/pay_order_wnd.h"
#include "shell/dialogs/yes_no_wnd.h"
#include "shell/main_script.h"
#include "shell/settings/language_wnd.h"
#include "store/resources_wnd.h"
#include "store/reward_code_wnd.h"
#include "store/reward_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

// Effects come back at half volume when switched on; `Init` counts any volume above 0 as on.
constexpr float kEffectsVolume = 0.5f;

void ShowState(ui::Toggle& toggle, Object& offMarker, bool on) {
    toggle.SetOn(on);
    offMarker.SetActive(!on);
}

// The switch is back on before this opens, so cancelling only has to close the box.
void AskToSignOut() {
    const auto box = Window<YesNoWnd>::Open();
    box->SetMessage("提示", "退出登录将无法继续同步游戏进度，是否确定要退出登录？", EMessageStyle::OK_CANCEL);
    box->ConfirmHandler = {box, [] {
                               MainScript::CloudCallSignOut();
                               Window<GameSettingWnd>::IfOpen(&GameSettingWnd::Init);
                               Window<YesNoWnd>::Close();
                           }};
    box->CancleHandler = {box, Window<YesNoWnd>::Close};
}

}  // namespace

void GameSettingWnd::OnCreate() {
    // Found first, since the other look-ups go through the grid.
    mGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mToggleSound = mGrid->Find<ui::Toggle>("ToggleSound");
    mToggleSoundBackground = mGrid->Find("ToggleSound/Background/Sprite");
    mToggleMusic = mGrid->Find<ui::Toggle>("ToggleMusic");
    mToggleMusicBackground = mGrid->Find("ToggleMusic/Background/Sprite");
    mToggleAppStore = mGrid->Find<ui::Toggle>("ToggleAppStore");
    mLabelAppStoreConnect = mGrid->Find<ui::Label>("ToggleAppStore/LabelName");
    mButtonPayOrderNo = mGrid->Find("ButtonPayOrderNo");
    mButtonRewardCode = mGrid->Find("ButtonRewardCode");
    mLabelRemoveFood = mGrid->Find<ui::Label>("ButtonRemoveFood/Background/Label");
    mButtonShare = mGrid->Find("ButtonShare");
    mLabelShare = mGrid->Find<ui::Label>("ButtonShare/Background/Label");
    mTransformSpriteShare = mGrid->Find("ButtonShare/Background/Sprite");
    mTransformKefu = mGrid->Find("KeFu");

    On("OnClickToggleSound", &GameSettingWnd::OnClickToggleSound);
    On("OnClickToggleMusic", &GameSettingWnd::OnClickToggleMusic);
    On("OnClickToggleAppStore", &GameSettingWnd::OnClickToggleAppStore);
    On("OnClickButtonRemoveFood", &GameSettingWnd::OnClickButtonRemoveFood);
    On("OnClickButtonLanguage", [] { Window<LanguageWnd>::Open(); });
    On("OnClickButtonPayOrderNo", [this] { Window<PayOrderWnd>::OpenInPlaceOf(*this); });
    On("OnClickButtonRewardCode", [this] { Window<RewardCodeWnd>::OpenInPlaceOf(*this); });
    On("OnClickButtonShare", &GameSettingWnd::OnClickButtonShare);
    On("OnClickButtonClose", Window<GameSettingWnd>::Close);
}

// The base call makes the window visible again before `Init` picks up what changed while it was
// hidden.
void GameSettingWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void GameSettingWnd::Init() {
    ShowState(*mToggleSound, *mToggleSoundBackground, ui::SoundVolume() > 0);
    // This `SoundVolume` decides the music switch; the effects volume comes from
    // `ui::SoundVolume()`.
    ShowState(*mToggleMusic, *mToggleMusicBackground, Player().UserAttrib().SoundVolume > 0);
    ShowRemoveFood();
    const std::string phone = Settings::Text("support.phone");
    // With no phone set there is nothing to name.
    mTransformKefu->SetActive(Settings::Text("app.identifier").find("vivo") != std::string::npos && !phone.empty());
    mButtonRewardCode->SetActive(false);
    mButtonShare->SetActive(false);
    mToggleAppStore->SetActive(false);
    At<ui::Label>(*mTransformKefu, "LabelNumber")->SetText(phone);

    // Seven rows or more shrink the grid to 0.76, six to 0.85, and up to five keep full size. The
    // count is taken after the rows above are shown or hidden.
    const int rows = mGrid->RowCount();
    mGrid->GetObject().SetLocalScale(rows > 6 ? 0.76f : rows == 6 ? 0.85f : 1);
    mGrid->Reposition();
}

// True means three taps to throw food away, false the default two.
void GameSettingWnd::ShowRemoveFood() {
    mLabelRemoveFood->SetLocalized(Player().UserAttrib().RemoveSetting ? "连点3次(防误触)" : "连点2次(默认)");
}

void GameSettingWnd::OnClickToggleSound() {
    ui::SetSoundVolume(mToggleSound->IsOn() ? kEffectsVolume : 0);
    ShowState(*mToggleSound, *mToggleSoundBackground, mToggleSound->IsOn());
}

void GameSettingWnd::OnClickToggleMusic() {
    MainScript::SetBackgroundMusicVolume(mToggleMusic->IsOn() ? 1 : 0);
    ShowState(*mToggleMusic, *mToggleMusicBackground, mToggleMusic->IsOn());
}

void GameSettingWnd::OnClickButtonRemoveFood() {
    // A reference, so the flip lands in the player's data and `ShowRemoveFood` reads the new
    // value.
    bool& takesThreeTaps = Player().UserAttrib().RemoveSetting;
    takesThreeTaps = !takesThreeTaps;
    ShowRemoveFood();
}

void GameSettingWnd::OnClickButtonShare() {
    // The answer may come after this window has closed, so the callback belongs to the program and
    // reaches the window through `IfOpen`. Only a `GLOBAL_VERSION` of 0 or less brings the reward,
    // but the resource bar is refreshed either way.
    const auto shared = [] {
        if (Consts::GLOBAL_VERSION <= 0) Window<GameSettingWnd>::IfOpen(&GameSettingWnd::AddShareReward);
        ResourcesWnd::Refresh();
    };
    MainScript::startShare("setting", {Owner::Program(), shared});
}

void GameSettingWnd::AddShareReward() {
    constexpr int kShareId = 2;
    const RewardBase reward{.Dimond = 2};
    RewardWnd::GrantForShare(kShareId, &reward);
    mTransformSpriteShare->SetActive(false);
    mLabelShare->GetObject().SetActive(true);
}

// The switch shows what the service says, so a click only asks for the change.
void GameSettingWnd::OnClickToggleAppStore() {
    // The click has already flipped the switch, so off here means it was on. It is put back on
    // while the box asks.
    if (!mToggleAppStore->IsOn()) {
        mToggleAppStore->SetOn(true);
        AskToSignOut();
    } else if (!MainScript::mServerPlayerDataLoaded || !MainScript::mCloudSignIn) {
        mToggleAppStore->SetOn(false);
        MainScript::CloudCallSignIn();
    }
    const bool online = Port<Device>::Get().IsOnline();
    // A missing network outranks the sign-in state. The switch is read after being put back, so a
    // click to sign out while online still gives "已登录".
    mLabelAppStoreConnect->SetLocalized(!online ? "没有网络" : mToggleAppStore->IsOn() ? "已登录" : "未登录");
}

}  // namespace brisolet
