/*
 * Drives the title screen from the start-up download to the first scene. OnCreate finds and hides
 * the controls; Init, run on the first frame and on reopening, fills the labels and starts the
 * download, whose completion brings up the start button, the update offer and the announcement.
 * Meanwhile OnFrame copies the download's progress to the bar. Cloud state is shared through
 * MainScript's static fields: ShowCloudProgress decides from them whether the sync button appears,
 * and OnClickButtonTongBu checks them again before it acts. Pressing start closes the window and
 * loads the scene that StartingScene picks.
 */
#include "shell/login/login_wnd.h"

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player/save_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/settings.h"
#include "engine/ports/analytics.h"
#include "engine/ports/device.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/loading/loading_helper.h"
#include "shell/login/gong_gao_wnd.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "ui/controls/slider.h"
#include "ui/label.h"

namespace brisolet {
namespace {

constexpr int kFirstLevel = 10010;

// A key like any other text; the button that shows it is offered to domestic players only.
constexpr std::string_view kAgeNotice =
    "《Brisolet》适龄提示\n"
    "1. 本游戏是一款休闲模拟经营类游戏，适合年满{0}周岁的用户。建议未成年人在家长的陪同和指导下游玩。\n"
    "2. 游戏中的故事和人物均为虚构，不涉及真实的历史与事件。画面采用明快的2D卡通风格，配乐轻松。"
    "玩法为餐厅模拟经营：玩家在每个关卡中查看顾客的点单，及时烹饪并送上餐点，达成目标即可过关。\n"
    "3. 游戏通过发行渠道的实名认证系统管理未成年人账号。未满8周岁的用户不能付费；年满8周岁未满16周岁的用户，"
    "单次充值不得超过50元，每月累计不得超过200元；年满16周岁的未成年用户，单次充值不得超过100元，"
    "每月累计不得超过400元。未完成实名认证的账号不能登录。未成年用户仅可在周五、周六、周日和法定节假日的"
    "20时至21时登录。\n"
    "4. 游戏以烹饪为主题，介绍各地的家常美食。玩家需要观察顾客、安排先后、合理分配时间，"
    "有助于锻炼专注力、反应能力和统筹能力，并体会劳动和为他人服务的乐趣。";

bool IsSimplifiedChinese() {
    return Localization::Language() == ELanguage::ChineseSimplified;
}

std::string ProgressText(int levelId) {
    return Localize("第{0}章.第{1}关", ChapterOf(levelId), LevelNumberOf(levelId));
}

// The age fills only the {0} in the notice's first point. The ages and spending limits further
// down are fixed text, the same for both buttons.
void ShowAgeNotice(int age) {
    Window<GongGaoWnd>::Open()->Bind(Localize("适龄提示"), Localize(kAgeNotice, age));
}

void Tell(std::string_view key) {
    MessageWnd::Notify(Localize(key), EMessageStyle::OK_CANCEL);
}

// Needs both flags, so a copy read earlier in the run no longer counts once the sign-in flag is
// down.
bool IsCloudAvailable() {
    return MainScript::mServerPlayerDataLoaded && MainScript::mCloudSignIn;
}

void OfferNewerVersion() {
    // Only a higher number on the server leads to an offer: 12 there against 11 here asks, while
    // 11 against 11 stays silent.
    if (Network().ServerConfig.VERSION_RES <= Consts::VERSION_RES) return;
    const std::string text = Localize("游戏有新版本可以更新啦!为保证正常游戏请尽快更新版本哦!") + Localize("下载渠道") +
                             ":" + TrombGameSDK::mSubChannel;
    MessageWnd::Notify(text, EMessageStyle::OK_CANCEL)->ConfirmHandler = {Owner::Program(),
                                                                          [] { Network().openDownLoadUrl(); }};
}

void ShowAnnouncement() {
    using enum ELanguage;
    // The place in this list is the index into mGongGao, so the two orders must match: English is
    // 1 and reads texts[1]. A language that is not listed gives 9, one past the last place.
    constexpr std::array kOrder{
        ChineseSimplified, English, ChineseTraditional, Japanese, Korean, Spanish, French, German, Portuguese};
    const size_t index = std::ranges::find(kOrder, Localization::Language()) - kOrder.begin();
    const auto& texts = Network().mGongGao;
    // The size is checked first because the server's list may be shorter than the languages here;
    // a missing or empty text opens no window.
    if (index < texts.size() && !texts[index].empty()) Window<GongGaoWnd>::Open()->Bind(Localize("提示"), texts[index]);
}

void ReportShown() {
    MainScript::SendTrackCustomKVEvent("Login", {{"Version", Settings::Text("app.version")}});
    MainScript::SendPlixaState("login", "login_show");
    if (Consts::GLOBAL_VERSION > 0) Port<Attribution>::Get().SendEvent(Settings::Text("attribution.login_token"));
}

// A player who has not finished the first level goes straight into it. After that it is the last
// open chapter, provided its scene is already cached, and otherwise the world scene. It reads
// mChapterLast, so InitAllChapterBase has to run before it.
int StartingScene() {
    if (!Player().CheckLevelFinished(kFirstLevel)) return kFirstLevel;
    const ChapterBase* chapter = SceneHelper::mChapterLast;
    return chapter && Network().IsCachedAssets(chapter->CacheScene) ? chapter->LevelId : int{EFixedSceneID::WORLD};
}

}  // namespace

void LoginWnd::OnCreate() {
    mButtonStart = Find("AnchorBottom/ButtonStart");
    mButtonTongBu = Find("AnchorTopRight/ButtonTongBu");
    mLoadingWait = Find("AnchorCenter/LoadingWait");
    mSliderLoading = Find<ui::ProgressBar>("AnchorBottom/SliderLoading");
    mLabelTip = Find<ui::Label>("AnchorBottom/SliderLoading/LabelTip");
    mLabelCheat = Find<ui::Label>("AnchorTopLeft/Grid/LabelCheat");
    mLabelJinDuServer = Find<ui::Label>("AnchorTopRight/Grid/LabelJinDuServer");
    mLabelJinDu = Find<ui::Label>("AnchorTopRight/Grid/LabelJinDu");
    mLabelVersion = Find<ui::Label>("AnchorTopLeft/Grid/LabelVersion");
    mLabelVersionRes = Find<ui::Label>("AnchorTopLeft/Grid/LabelVersionRes");
    mLabelIdentifier = Find<ui::Label>("AnchorTopLeft/Grid/LabelIdentifier");
    mLabelChannel = Find<ui::Label>("AnchorTopLeft/Grid/LabelChannel");
    mTextureLogo = Find("AnchorCenter/TextureLogo/TextureLogo");
    mTextureLogoE = Find("AnchorCenter/TextureLogo/TextureLogoE");
    mTextureLogo3 = Find("AnchorCenter/TextureLogo/TextureLogo3");
    mLabelBanHao = Find("AnchorBottom/Grid/LabelBanHao");
    mLabelZhongGao = Find("AnchorBottom/Grid/LabelZhongGao");
    mButtonAge8 = Find("AnchorTopRight/ButtonAge8");
    mButtonAge12 = Find("AnchorTopRight/ButtonAge12");

    // Each control waits for its condition: the start button for OnStartUpComplete, the sync
    // button for a usable cloud copy in ShowCloudProgress, and the button for age 8 for Init.
    for (const auto& object : {mButtonStart, mLoadingWait, mButtonTongBu, mButtonAge8, mButtonAge12}) {
        object->SetActive(false);
    }
    mLabelJinDuServer->SetActive(false);
    mLabelBanHao->SetActive(IsSimplifiedChinese());
    mLabelZhongGao->SetActive(IsSimplifiedChinese());

    On("OnClickButtonStart", &LoginWnd::OnClickButtonStart);
    On("OnClickButtonTongBu", &LoginWnd::OnClickButtonTongBu);
    On("OnClickCheatPoint", &LoginWnd::OnClickCheatPoint);
    On("OnClickButtonAge8", [] { ShowAgeNotice(8); });
    On("OnClickButtonAge12", [] { ShowAgeNotice(12); });
}

void LoginWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

// Runs again on reopening, so it must put back what an earlier pass changed, such as the start
// button that OnStartUpComplete showed.
void LoginWnd::Init() {
    InitVersion();
    InitJinDu();
    mLabelCheat->SetText(Consts::CheatMode ? "Alpha" : "");
    if (IsSimplifiedChinese()) {
        mTextureLogoE->SetActive(false);
        mTextureLogo3->SetActive(true);
        mButtonAge8->SetActive(Consts::GLOBAL_VERSION <= 0);
    }
    mSliderLoading->SetActive(Consts::UpdateData);
    mLabelTip->SetActive(Consts::UpdateData);
    mButtonStart->SetActive(false);

    // The handler is empty while the download is being started and is attached only afterwards, so
    // one left from an earlier pass is not called in between.
    Network().AllCompleteHandler = {};
    Network().StartDownloadServerConfig();
    Network().AllCompleteHandler = {this, &LoginWnd::OnStartUpComplete};
    MainScript::PlayBackgroundMusic("DengLu");
    SceneHelper::NewLogin = true;
}

void LoginWnd::InitVersion() {
    const auto show = [](ui::Label& label, std::string_view key, const std::string& value) {
        label.SetText(Localize(key) + ":" + value);
    };
    show(*mLabelVersion, "版本号", Settings::Text("app.version"));
    show(*mLabelVersionRes, "资源版本", std::to_string(Consts::VERSION_RES));
    show(*mLabelIdentifier, "设备号", Player().UserAttrib().ID);
    show(*mLabelChannel, "下载渠道", TrombGameSDK::mSubChannel + "(" + Settings::Text("app.identifier") + ")");
}

void LoginWnd::InitJinDu() {
    ShowCloudProgress();
    mLabelJinDu->SetText(Localize("{0}: {1}", Localize("本机进度"), ProgressText(Player().UserAttrib().Level)));
}

// Writes the reason into the label when there is no cloud progress to show. OnCreate hides that
// label, and it is made visible only once a copy has been decoded.
void LoginWnd::ShowCloudProgress() {
    const auto show = [this](const std::string& state) {
        mLabelJinDuServer->SetText(Localize("{0}: {1}", Localize("服务器进度"), state));
    };
    if (!Port<Device>::Get().IsOnline()) return show(Localize("没有网络"));
    if (!IsCloudAvailable()) return show(Localize("未登录"));
    const std::string& text = MainScript::mServerPlayerData;
    const auto cloud = text.empty() ? std::nullopt : SaveHelper::Decode(text);
    if (!cloud) return show("");

    show(ProgressText(cloud->UserAttrib.Level));
    mLabelJinDuServer->SetActive(true);
    // Offered when the copies differ and the cloud is not behind. Equal levels count too, since
    // the rest of the save can differ; a cloud copy at a lower level than this device brings up no
    // button.
    if (text != Player().GetSaveDataString() && cloud->UserAttrib.Level >= Player().UserAttrib().Level) {
        mButtonTongBu->SetActive(true);
    }
}

void LoginWnd::OnStartUpComplete() {
    mSliderLoading->SetActive(false);
    mLabelTip->SetActive(false);
    mLoadingWait->SetActive(false);
    mButtonStart->SetActive(true);

    // Must come before the end of this method and before a press of start, as both read the
    // mChapterLast that it works out.
    SceneHelper::InitAllChapterBase();
    OfferNewerVersion();
    ShowAnnouncement();
    // Opens the gate in OnFrame for the query about unanswered orders.
    MainScript::mIsInitSdk = true;
    ReportShown();
    // Null when no chapter qualified; the task's count is then left alone.
    if (const ChapterBase* chapter = SceneHelper::mChapterLast) {
        Player().SetTaskType(ETaskType::REGIONS_FULLY_UPGRADED, Player().GetRegionUpgradeFullStarCount(chapter->ID));
    }
}

void LoginWnd::OnFrame() {
    mLabelTip->SetText(Network().GetText());
    mSliderLoading->SetValue(Network().GetProgress());
    const bool mayQuery = TrombGameSDK::mIsInit && TrombGameSDK::mNeedCheckOrderNo && MainScript::mIsInitSdk;
    // The exchange is reached only when mayQuery holds, so the flag is not used up while the SDK
    // is still starting. The first frame that passes sets it and queries; later frames find it
    // true and skip.
    if (mayQuery && !std::exchange(isQueryOrderDetail, true)) Player().QueryUnansweredOrder();
}

void LoginWnd::OnClickButtonStart() {
    // On this channel a press without a login name only starts the login. The window stays open,
    // and the player presses start again afterwards.
    if (TrombGameSDK::mSubChannel == "meitu" && TrombGameSDK::mSdkLoginUserName.empty()) return TrombGameSDK::login();
    Window<LoginWnd>::Close();
    // From here on only static and free functions are called, so nothing depends on the window
    // that has just been closed.
    LoadingHelper::LoadScene(StartingScene());
    MainScript::LossPointProcess("登陆界面点击开始游戏");
    MainScript::SendPlixaState("login", "login_click");
}

// Repeats the checks of ShowCloudProgress, because sign-in, network or the local save may have
// changed since the button appeared. Nothing is replaced directly: LoadServerPlayerData asks the
// player first.
void LoginWnd::OnClickButtonTongBu() {
    const std::string& text = MainScript::mServerPlayerData;
    if (!IsCloudAvailable()) return Tell("未登录");
    if (!Port<Device>::Get().IsOnline()) return Tell("您当前没有连接网络哦！");
    if (text.empty()) return Tell("未获取到服务器上的游戏进度");
    const auto cloud = SaveHelper::Decode(text);
    if (!cloud) return;
    if (text == Player().GetSaveDataString()) return Tell("当前本机游戏进度与服务器上的游戏进度相同");
    if (cloud->UserAttrib.Level >= Player().UserAttrib().Level) MainScript::LoadServerPlayerData(*cloud);
}

void LoginWnd::OnClickCheatPoint() {
    constexpr int kTapsToShow = 5;
    // The first four taps do nothing visible. The count is not reset, so the fifth and every later
    // tap writes the identifier afresh, over whatever Init put in the label.
    if (++cheatPointCount < kTapsToShow) return;
    const AssetBundleInfo* tables = Network().IsServerHaveAsset("table");
    const std::string id = Consts::GLOBAL_VERSION > 0 ? MainScript::mAdvertisingId : UIHelper::GetVideoId();
    // Without a "table" entry on the server the identifier stands alone, with an empty hash.
    mLabelCheat->SetText(id + " " + (tables ? tables->Hash : ""));
}

}  // namespace brisolet
