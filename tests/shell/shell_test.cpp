/*
 * Runs a whole game from a script and checks its windows, SDK replies, settings and small helpers.
 * Typically a test sets what the start-up reads, goes to the title with ToTitle, and then acts
 * through Do, which gives the last command's answer as JSON, or calls the game's static functions.
 * Game time moves with commands such as run, so what needs a frame is checked after one, and what
 * must happen at once before it.
 */
#include <thread>

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/draw/texture.h"
#include "engine/ports/game_services.h"
#include "engine/quiet_renderer.h"
#include "publisher/main_thread_call.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/settings/game_setting_wnd.h"
#include "shell/settings/language_wnd.h"
#include "shell/talk/talk_wnd.h"
#include "shell/ui_helper.h"
#include "support/game_test.h"
#include "support/test_tables.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

class Shell : public GameTest {
protected:
    void ToTitle() { Do("wait LoginWnd/AnchorBottom/ButtonStart"); }
    void Sdk(std::string_view type, int code, std::string_view data) {
        Do("sdk " + drive::Json{{"callbackType", type}, {"code", code}, {"data", data}}.dump());
    }
};

TEST_F(Shell, TheFirstLanguageFollowsTheDeviceOnlyOverseas) {
    const struct {
        const char* identifier;
        const char* device;
        ELanguage expected;
    } cases[] = {
        {"org.brisolet.global", "ChineseTraditional", ELanguage::ChineseTraditional},
        {"org.brisolet.global", "Chinese", ELanguage::ChineseSimplified},
        {"org.brisolet.global", "Russian", ELanguage::English},
        {"org.brisolet", "German", ELanguage::ChineseSimplified},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(Home());
        Set("app.identifier", c.identifier);
        Set("device.language", c.device);
        EarlierRun([&] {
            ToTitle();
            EXPECT_EQ(Localization::Language(), c.expected) << c.device;
            EXPECT_EQ(Do("get LoginWnd/AnchorTopRight/ButtonAge8")["shown"], Consts::GLOBAL_VERSION == 0);
        });
    }
}

TEST_F(Shell, AWindowIsReplacedSilentlyAndClosedWithItsHandlerOnce) {
    ToTitle();
    int closings = 0;
    const auto first = Window<LanguageWnd>::Open({Owner::Program(), [&] { ++closings; }});
    const auto second = Window<LanguageWnd>::Open();
    EXPECT_FALSE(first);
    EXPECT_EQ(Window<>::GetWindowsSize(), 2);
    Do("run 1");
    EXPECT_EQ(closings, 0);

    // The second window was opened without a handler, so the one counted here was handed on by the
    // window it replaced. The repeated Close comes while the window animates out and doesn't run
    // it again.
    Window<LanguageWnd>::Close();
    Window<LanguageWnd>::Close();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(second && !Window<LanguageWnd>::Exist()) << "it animates out";
    Do("get MarkWnd\n run 1\n fails get MarkWnd");
    EXPECT_FALSE(second);
}

TEST_F(Shell, AParentComesBackAfterItsChildUnlessAllWereClosed) {
    ToTitle();
    const auto parent = Window<GameSettingWnd>::Open();
    Window<LanguageWnd>::OpenInPlaceOf(*parent);
    EXPECT_EQ(Do("state")["windows"], drive::Json({"LoginWnd", "LanguageWnd"}));
    Do("tap LanguageWnd:OnClickButtonClose\n wait GameSettingWnd");

    bool ran = false;
    Window<LanguageWnd>::Open({Owner::Program(), [&] { ran = true; }});
    // CloseAll drops the handler without running it. The window opened next mustn't inherit it,
    // nor bring back the parent when it closes.
    Window<>::CloseAll();
    Window<LanguageWnd>::Open();
    Window<LanguageWnd>::Close();
    EXPECT_FALSE(ran || parent);
}

TEST_F(Shell, AMessageOpenedByAMessagesHandlerStaysToBeRead) {
    ToTitle();
    MessageWnd::Notify("first")->ConfirmHandler = {Owner::Program(), [] { MessageWnd::Notify("second"); }};
    Do("tap MessageWnd:OnClickButtonConfirm\n run 1\n get MessageWnd/AnchorCenter/LabelContent\n expect text second");
}

TEST_F(Shell, ADialogueTypesAdvancesAndGivesTimeBack) {
    ToTitle();
    // The name "0" shows as the player's own. A hundred letters are still being typed at the first
    // tap, which therefore just completes the line, and the second tap goes on to Chef.
    const TalkBase talk{.Name = {"0", "Chef"}, .Text = {std::string(100, 'a'), "b"}};
    Window<TalkWnd>::Open()->Bind(talk);
    const auto speakerAfterTap = [&] {
        return Do("tap TalkWnd:OnClickButtonNext\n get TalkWnd/AnchorBottomLeft/LabelName")["text"];
    };
    EXPECT_EQ(speakerAfterTap(), Player().UserAttrib().Name);
    EXPECT_EQ(speakerAfterTap(), "Chef");
    EXPECT_EQ(Time::Scale(), 0);
    // After a second the one-letter line is complete, so a single tap closes the talk, and time,
    // halted until then, runs again.
    Do("run 1\n tap TalkWnd:OnClickButtonNext\n gone TalkWnd\n run 1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Shell, SdkCallbacksAreReadLenientlyAndTheTokenIsNeverLogged) {
    ToTitle();
    Sdk("InitSDK", 0, "ch| 1");
    EXPECT_EQ(TrombGameSDK::mChannel + "/" + TrombGameSDK::mSubChannel, "ch/");
    EXPECT_FALSE(TrombGameSDK::mNeedCheckOrderNo);

    // Of these replies just the one with the number 0 sets the name, to the channel and the id
    // joined as "ch_123". The secret must stay out of the log even where the whole text is
    // unreadable and reported as malformed.
    Sdk("Login", 1, "9|s3cret");
    Sdk("Login", 0, "123|s3cret");
    Do(R"(sdk {"callbackType":"Login","code":"0","data":"7|s3cret"})");
    Do("sdk s3cret\n expect-error malformed");
    EXPECT_EQ(TrombGameSDK::mSdkLoginUserName, "ch_123");
    EXPECT_EQ(Logged("s3cret"), 0);

    Sdk("GetProductDetails", 0, "p|USD|1990000|$1.99|p|EUR|5|5|q|USD");
    EXPECT_EQ(TrombGameSDK::mProductDetailList.size(), 2u);
    EXPECT_FLOAT_EQ(TrombGameSDK::GetLocalPriceFloat("p"), 1.99f);
}

TEST_F(Shell, AFinishedVideoPaysOnceEvenBehindAFailingAction) {
    ToTitle();
    int rewards = 0;
    MainScript::playVideoDone = {Owner::Program(), [&] { ++rewards; }};
    Sdk("VideoSuccess", 1, "onComplete");
    EXPECT_EQ(rewards, 0);
    MainThreadCall::SafeCallback([] { throw std::runtime_error("broken action"); });
    // The broken action is ahead in the queue, so this shows that an exception doesn't keep later
    // work from running. The repeated reply neither pays nor counts again.
    Sdk("VideoSuccess", 0, "onComplete");
    Sdk("VideoSuccess", 0, "onComplete");
    Do("expect-error \"broken action\"");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Player().UserAttrib().VideoWatchCount, 1);
}

TEST_F(Shell, ACloudLoadRefreshesTheSettingsOnlyOnAChapterMap) {
    const auto soundShownAfterCloudLoad = [&] {
        Window<GameSettingWnd>::Open();
        Do("run 0.1");
        // The volume changes behind the open window, so its toggle keeps the old state until
        // something refreshes it.
        ui::SetSoundVolume(0);
        Port<GameServices>::Get().OnCloudLoadComplete(true);
        return Do("get GameSettingWnd/AnchorCenter/Grid/ToggleSound")["value"].get<bool>();
    };
    ToTitle();
    EXPECT_TRUE(soundShownAfterCloudLoad());
    // The sound goes back on so that the next window opens with its toggle on; otherwise the last
    // check would hold without any refresh.
    ui::SetSoundVolume(0.5f);
    Do("load 3000");
    EXPECT_FALSE(soundShownAfterCloudLoad());
}

TEST_F(Shell, WhatWindowsDrawFromIsDecodedInTheSecondsAfterALoad) {
    Port<Renderer>::Provide<QuietRenderer>();
    Do("load 3000");
    // The wheel's picture is on a page of rewards, which the map itself doesn't draw from.
    const auto page = Assets::FindSprite("wheel")->Page;
    EXPECT_FALSE(page->IsUploaded());
    Do("run 2");
    EXPECT_TRUE(page->IsUploaded());
}

TEST_F(Shell, Base64FallsBackToTheTextItself) {
    const struct {
        const char* encoding;
        std::string text;
        std::string decoded;
    } cases[] = {
        {"utf-8", MainScript::EncodeBase64("utf-8", "红心 ok"), "红心 ok"},
        {"utf-8", "not base64!", "not base64!"},
        {"utf-8", "/w==", "/w=="},  // the one byte 0xff, which is no text
        {"latin-1", "b2s=", "b2s="},
    };
    for (const auto& c : cases) EXPECT_EQ(MainScript::DecodeBase64(c.encoding, c.text), c.decoded) << c.text;
    EXPECT_EQ(MainScript::EncodeBase64("latin-1", "ok"), "ok");
}

TEST_F(Shell, WorkFromAnotherThreadRunsInTheNextFrameOnTheMainOneInOrder) {
    ToTitle();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    const auto note = [&](std::string name) {
        return
            [&ran, &mainThread, name] { ran.push_back(std::this_thread::get_id() == mainThread ? name : "elsewhere"); };
    };
    std::thread worker([&] {
        MainThreadCall::SafeCallback(note("first"));
        // The inner action is queued while the queue is being worked through and waits for the
        // next frame, so one frame leaves exactly two names.
        MainThreadCall::SafeCallback([&, later = note("queued by the second")] {
            ran.push_back("second");
            MainThreadCall::SafeCallback(later);
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    Do("run 0.017");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    Do("run 0.017");
    EXPECT_EQ(ran.back(), "queued by the second");
}

TEST_F(Shell, LeaderboardsCountLevelsThroughTheChapters) {
    ToTitle();
    // The first digit is the chapter and the tens count the level in it: 20030 is level 3 of
    // chapter 2, which comes to 113 with the 110 before it.
    for (const int level : {10050, 20030, 30050}) MainScript::SendHighScroe(level);
    for (const char* line : {"score level 5", "score level 113", "score level 235"}) EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(Shell, ARewardTakesACellForEachPartAndMultipliesWhole) {
    ToTitle();
    RewardBase reward{.Gold = 5, .Dimond = 2, .Items = {"1004", "2", "987654", "1"}};
    reward.WuDiTime = 30;
    // Items alternate id and count, so four strings are two cells; gold, diamonds and the time add
    // three.
    EXPECT_EQ(UIHelper::ComputerRewardSize(reward), 5) << "an item that the tables lack still counts";
    const RewardBase doubled = UIHelper::RewardBaseDouble(reward);
    EXPECT_EQ(doubled.Gold, 10);
    EXPECT_EQ(doubled.WuDiTime, 60);
    EXPECT_EQ(doubled.Items, (std::vector<std::string>{"1004", "4", "987654", "2"}));
    EXPECT_EQ(reward.Items[1], "2");
}

TEST_F(Shell, PricesAndCountdownsReadAsTheLanguageWants) {
    Set("device.language", "English");
    ToTitle();
    EXPECT_EQ(UIHelper::GetZheText(3), "-70%");
    // The last number is the tenths of the price still paid, so the price before is 6 / 0.7 =
    // 8.57, cut to 8, and further down 6 / 0.3 = 20.
    EXPECT_EQ(UIHelper::GetLocalPriceZhe(1, "6", "", 7), "¥8");
    MainScript::SetLanguage(ELanguage::ChineseSimplified);
    EXPECT_EQ(UIHelper::GetZheText(3), "3折");
    EXPECT_EQ(UIHelper::GetLocalPriceZhe(1, "6", "", 3), "¥20元");
    EXPECT_EQ(CountdownText(kTicksPerDay - 1), "23:59:59");
    EXPECT_EQ(CountdownText(50 * kTicksPerHour), "2天2小时");
}

TEST_F(Shell, AChannelRowNamesTheAppOnlyWithAPointAfterItsFirstCharacter) {
    Game();
    const std::string app = Settings::Text("app.identifier");
    // Row 1 has its point at the very start and is a plain channel; row 3 has one further in, so
    // it names the app and serves channels that have no row of their own.
    UseTable<ChannelUrlBaseManager>(
        {{.ID = 1, .Channel = ".store.cn"}, {.ID = 2, .Channel = "desktop"}, {.ID = 3, .Channel = app}});
    ToTitle();
    const struct {
        const char* channel;
        int row;
    } cases[] = {{".store.cn", 1}, {"desktop", 2}, {"store.cn", 3}, {"elsewhere", 3}, {"", 0}};
    for (const auto& c : cases) {
        const ChannelUrlBase* row = FindChannelRow(c.channel);
        EXPECT_EQ(row ? row->ID : 0, c.row) << '"' << c.channel << '"';
    }
}

}  // namespace
}  // namespace brisolet
