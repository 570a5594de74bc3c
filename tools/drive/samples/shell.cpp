/*
 * Lists the login, loading, settings and dialog windows as samples. LoginWnd alone is tied to a
 * scene, as a part of it; the talk, notice and message windows are filled by setup functions that
 * run once the window is there.
 */
#include "data/tables.h"
#include "drive/window_sample.h"
#include "shell/dialogs/empty_for_loading_wnd.h"
#include "shell/dialogs/error_wnd.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/dialogs/yes_no_wnd.h"
#include "shell/loading/loading_wnd.h"
#include "shell/login/download_wnd.h"
#include "shell/login/gong_gao_wnd.h"
#include "shell/login/login_wnd.h"
#include "shell/settings/comment_wnd.h"
#include "shell/settings/game_setting_wnd.h"
#include "shell/settings/language_wnd.h"
#include "shell/talk/talk_wnd.h"

namespace brisolet::drive {
namespace {

constexpr int kAnywhere = WindowSample::kAnyScene;

// Joins the localized loading tips into one long text for the notice window. Each tip is followed
// by a blank line, the last one too, and an empty table gives an empty text.
std::string AllTips() {
    std::string text;
    for (const auto& tip : LoadingTipsManager::Instance().GetAllItem()) text += Localize(tip.Tips) + "\n\n";
    return text;
}

void ShowTalk(TalkWnd& window) {
    // Built on the first call and kept until the program ends, so a reference held after Bind
    // stays valid. Localize runs just that once.
    static const TalkBase talk{
        .Icon = {"title_pancakes"}, .Name = {"Brisolet"}, .Text = {Localize("顾客等得越短，给的小费越多。")}};
    window.Bind(talk);
}

const WindowSample kSamples[] = {
    WindowSample::PartOfScene<LoginWnd>(EFixedSceneID::LOGIN),
    WindowSample::Of<LoadingWnd>(),
    WindowSample::Of<EmptyForLoadingWnd>(),
    WindowSample::Of<DownloadWnd>(),
    WindowSample::Of<GameSettingWnd>(),
    WindowSample::Of<LanguageWnd>(),
    WindowSample::Of<CommentWnd>(),
    WindowSample::Of<TalkWnd>(kAnywhere, ShowTalk),
    WindowSample::Of<GongGaoWnd>(kAnywhere, [](auto& window) { window.Bind(Localize("提示"), AllTips()); }),
    WindowSample::Of<MessageWnd>(kAnywhere, [](auto& box) { box.SetMessage("提示", "确定退出游戏吗?"); }),
    WindowSample::Of<ErrorWnd>(kAnywhere, [](auto& box) { box.SetMessage("加载本地数据失败！请尝试重新打开游戏！"); }),
    WindowSample::Of<YesNoWnd>(kAnywhere,
                               [](auto& box) {
                                   // The arguments fill the placeholders by position: {0} becomes
                                   // chapter 2 and {1} level 35.
                                   box.SetMessage("服务器上存在(第{0}章.第{1}关)的进度！是否载入此进度？",
                                                  MakeFormatArguments(2, 35));
                               }),
};

}  // namespace
}  // namespace brisolet::drive
