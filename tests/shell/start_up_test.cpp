/*
 * Starts the game against a local server and checks what it makes of configs, bundles, dates,
 * logs, gift codes and a cloud copy. A test puts the server's replies in place before the first
 * command brings the game up, since the config is read on the way to the title. EarlierRun plays a
 * run to its end, so the next command starts another game on the files left behind, while the
 * server goes on counting requests. Cloud uses such a run to plant a copy that is ahead, and
 * leaves its tests at the question about it.
 */
#include "data/network_manager.h"
#include "data/player/save_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/assets/bundle.h"
#include "engine/ports/files.h"
#include "engine/ports/game_services.h"
#include "shell/loading/loading_helper.h"
#include "shell/login/download_wnd.h"
#include "shell/main_script.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/make_bundle.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

using EFault = LoopbackServer::EFault;

const std::string kFolder = "/AssetBundles/Android/63/";
constexpr const char* kUntilStartButton = "wait LoginWnd/AnchorBottom/ButtonStart";

std::string ConfigOf(const std::map<std::string, std::string>& bundles, int version = 63) {
    drive::Json list = drive::Json::array();
    for (const auto& [name, bytes] : bundles) {
        // The hash belongs to these bytes, so a test can answer with others later to fake a
        // damaged download. The size is a fixed 2 MB whatever the bytes, which is why two bundles
        // are announced as 4.0 MB.
        list.push_back({{"AssetName", name}, {"SizeKB", 2048}, {"Hash", Bundle::HashOf(bytes)}});
    }
    return drive::Json{{"VERSION_RES", version}, {"AssetBundleInfoList", {{"List", list}}}}.dump();
}

/// A "table" bundle with these rows, and the other tables that a start-up reads left empty.
template <class Row>
std::string TableBundle(std::vector<Row> rows) {
    std::map<std::string, std::string> files{{std::string(Fields<Row>::kName), EncodeTable(std::move(rows))}};
    // emplace leaves a name that is already there alone, so the given rows stay even if their
    // table is one of these.
    for (const char* name : {"ChapterBase", "LevelSetup", "LoadingTips", "NewGuideBase"}) {
        files.emplace(name, EncodeTable<Row>({}));
    }
    return MakeArchive(files);
}

class StartUp : public GameTest {
protected:
    StartUp() {
        Set("hosts.download", mServer.Address());
        Set("web.timeout_seconds", "1");
        Set("device.language", "English");
    }

    void Offer(const std::map<std::string, std::string>& bundles, int version = 63) {
        mServer.Answer(kFolder + "sc.txt", {ConfigOf(bundles, version)});
        for (const auto& [name, bytes] : bundles) mServer.Answer(kFolder + name, {bytes});
    }
    std::string BoxText() { return Do("wait MessageWnd\n get MessageWnd/AnchorCenter/LabelContent")["text"]; }

    LoopbackServer mServer;
};

TEST_F(StartUp, ANewerTableBundleIsDownloadedOnceAndUsed) {
    Offer({{"table", TableBundle<LoadingTips>({{1, "fresh"}})}});
    const auto usesIt = [&] {
        Do(kUntilStartButton);
        EXPECT_EQ(LoadingTipsManager::Instance().GetAllItem().at(0).Tips, "fresh");
    };
    EarlierRun([&] {
        usesIt();
        Do("save");
    });
    usesIt();
    EXPECT_EQ(mServer.Requests(kFolder + "table").size(), 1u);
}

TEST_F(StartUp, AServerInTroubleLeavesThePackagedGamePlayable) {
    const LoopbackServer::Reply replies[] = {
        {"", 500}, {ConfigOf({}), 200, EFault::CutShort}, {"", 200, EFault::Silence}, {ConfigOf({})}};
    for (const auto& reply : replies) {
        mServer.Answer(kFolder + "sc.txt", reply);
        EarlierRun([&] {
            Do(kUntilStartButton);
            // The title must stand alone: none of these replies may bring up a message box.
            EXPECT_EQ(Do("state")["windows"], drive::Json({"LoginWnd"}));
        });
    }
    Set("hosts.download", LoopbackServer::DeadAddress());
    Do(kUntilStartButton);
}

TEST_F(StartUp, WithoutAFolderForThisVersionThePlayerIsSentToUpdate) {
    // Nothing was offered, so the server has no config for this folder; unlike a failing server,
    // that stops the player at the box.
    EXPECT_EQ(BoxText(), "This version is too old. Please download the new one!\nSource:desktop");
    EXPECT_EQ(Do("tap MessageWnd:OnClickButtonConfirm\n state")["quit"], true);
    EXPECT_EQ(Logged("market://details?id=org.brisolet.global"), 1);
}

TEST_F(StartUp, RubbishIsNotStoredAndANewerVersionIsOnlyAnnounced) {
    mServer.Answer(kFolder + "sc.txt", {"<html>"});
    EarlierRun([&] {
        EXPECT_TRUE(BoxText().starts_with("The update could not be read"));
        Do("expect-error NetworkManager");
    });
    // A config of 64 in the folder of 63 means a newer version, and refusing it leaves the game
    // running.
    Offer({}, 64);
    EXPECT_TRUE(BoxText().starts_with("A new version is out"));
    EXPECT_EQ(Do("tap MessageWnd:OnClickButtonCancel\n state")["quit"], false);
}

TEST_F(StartUp, ABundleNameNeverLeadsOutOfItsFolder) {
    // Names with either kind of slash are dropped from the list with an error, while the start
    // goes on with "fine".
    Offer({{"../secret", "x"}, {"a/b", "x"}, {"a\\b", "x"}, {"fine", "x"}});
    Do(std::string(kUntilStartButton) + "\n expect-error refused");
    EXPECT_EQ(Network().ServerConfig.AssetBundleInfoList.List.size(), 1u);
}

TEST_F(StartUp, AnAgreedDownloadCanBeTriedAgainAndACancelledOneRunsNothing) {
    const std::vector<std::string> names{"one", "two"};
    const std::string second = MakeArchive({{"b", "2"}});
    Offer({{"one", MakeArchive({{"a", "1"}})}, {"two", second}});
    // The config still has the hash of the first bytes, so this archive, well-formed in itself,
    // fails on its hash.
    mServer.Answer(kFolder + "two", {MakeArchive({{"b", "forged"}})});
    Do(kUntilStartButton);
    int completions = 0;
    const Callback done(Owner::Program(), [&] { ++completions; });

    Network().OfferDownload(names, done);
    EXPECT_EQ(BoxText(), "Files to download: 2 (4.0 MB). Start now?");
    Do("tap MessageWnd:OnClickButtonCancel");
    EXPECT_FALSE(Network().AllCompleteHandler);

    Network().OfferDownload(names, done);
    Do("run 1\n tap MessageWnd:OnClickButtonConfirm\n wait DownloadWnd/AnchorTop/ButtonConfirm\n run 1");
    EXPECT_TRUE(BoxText().starts_with("The download failed"));
    EXPECT_FALSE(Network().IsCachedAssets(names));
    mServer.Answer(kFolder + "two", {second});
    Do("tap MessageWnd:OnClickButtonConfirm\n tap DownloadWnd:OnClickButtonConfirm\n gone DownloadWnd");
    EXPECT_TRUE(Network().IsCachedAssets(names));
    // Neither the cancelled offer nor the failed try ran the callback, and the retry fetched just
    // the bundle still lacking.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mServer.Requests(kFolder + "one").size(), 1u);
}

TEST_F(StartUp, ASceneWhoseBundleFailsLeadsBackToTheTitle) {
    const LevelSetup far{.ID = 7, .Type = ESceneType::LOGIN, .Scene = "Login", .AssetBundle = "far"};
    Offer({{"table", TableBundle<LevelSetup>({far})}, {"far", "never sent"}});
    // The title is reached even so, since this bundle is fetched when its scene is loaded and not
    // at the start.
    mServer.Answer(kFolder + "far", {"", 500});
    Do(kUntilStartButton);
    LoadingHelper::LoadScene(far.ID);
    // The second call comes while the first load is under way, and is refused with a log line.
    LoadingHelper::LoadScene(far.ID);
    EXPECT_EQ(Logged("refused to load"), 1);
    Do("wait MessageWnd\n tap MessageWnd:OnClickButtonConfirm");
    Do(kUntilStartButton);
    EXPECT_EQ(Do("state\n expect windows/0 LoginWnd\n state")["windows"].size(), 1u);
}

TEST_F(StartUp, TheOnlineDateComesFromTheFirstServiceThatAnswers) {
    const struct {
        const char* first;
        const char* second;
        std::optional<DateTime> expected;
    } cases[] = {
        {R"({"data":{"t":"1530000000000"}})", "", DateTime(2018, 6, 26, 8)},
        {R"({"data":{"t":1530000000000}})", "", DateTime(2018, 6, 26, 8)},
        {R"({"data":7})", R"({"sysTime2":"2020-02-29 10:11:12"})", DateTime(2020, 2, 29, 10, 11, 12)},
        {R"({"data":{"t":"99999999999999999"}})", "rubbish", std::nullopt},
    };
    // The date is in local time, so the zone is fixed: 1530000000000 ms are then 08:00 on 26 June
    // 2018.
    setenv("TZ", "UTC", 1);
    Offer({});
    Set("hosts.time_first", mServer.Address());
    Set("hosts.time_second", mServer.Address());
    // An answer of the wrong shape, or a number too large for a date, sends the game on to the
    // second service; if that fails too, the date keeps its default and the flag stays false.
    for (const auto& c : cases) {
        mServer.Answer("/rest/api3.do", {c.first});
        mServer.Answer("/getSysTime.do", {c.second});
        EarlierRun([&] {
            Do(kUntilStartButton);
            EXPECT_EQ(Network().mIsOnlineDateTimeInit, c.expected.has_value()) << c.first;
            EXPECT_EQ(Network().mOnlineDateTimeNow, c.expected.value_or(DateTime()));
        });
    }
    EXPECT_EQ(mServer.Requests("/rest").at(0).Target, "/rest/api3.do?api=mtop.common.getTimestamp");
}

TEST_F(StartUp, StateLogRecordsAreValidJsonWhateverTheyHold) {
    Offer({});
    Set("hosts.state_log", mServer.Address());
    Do(kUntilStartButton);
    MainScript::SendPlixaState("item", "odd", {{"name", "a \"quote\"\\\n"}});
    Do("run 1\n clock 120\n run 1");

    std::map<std::string, drive::Json> records;
    for (const auto& request : mServer.Requests()) {
        if (request.Method != "POST") continue;
        const std::string text = MainScript::DecodeBase64("utf-8", request.Fields.at("data"));
        // The frame is compared as text because parsing would hide its spacing. The minutes are
        // left open after 12:0, as the clock jumps two minutes ahead.
        EXPECT_TRUE(text.starts_with(R"({ "dt":"2027-03-10 12:0)") && text.ends_with("\"} }")) << text;
        const auto record = drive::Json::parse(text);
        EXPECT_EQ(record["action"], request.Fields.at("action"));
        records[record["action_name"]] = record;
    }
    EXPECT_EQ(records["odd"]["action_result"]["name"], "a \"quote\"\\\n");
    EXPECT_EQ(records["game_boot"]["action_result"].size(), 1u);
    EXPECT_EQ(records["login_show"]["role_info"]["guide_status"], "-1");
    EXPECT_EQ(records["game_active"]["action_result"]["play_time"], "121");
}

TEST_F(StartUp, ASceneLoadReportsOnlyTheMillisecondsWithinItsSecond) {
    Offer({});
    Set("hosts.state_log", mServer.Address());
    Do(kUntilStartButton);
    LoadingHelper::LoadScene(int{EFixedSceneID::WORLD});
    while (!LoadingHelper::mAsync) Do("run 0.02");
    // The jump waits until the load is under way, so that it falls within the measured time: a
    // little over 2.5 s, of which the report keeps the 500-odd ms past the whole seconds.
    Do("clock 2.5\n wait WorldWnd\n run 0.1");

    std::optional<int> loadingTime;
    for (const auto& request : mServer.Requests()) {
        if (request.Method != "POST" || request.Fields.at("action") != "login") continue;
        const auto record = drive::Json::parse(MainScript::DecodeBase64("utf-8", request.Fields.at("data")));
        if (record["action_name"] != "load_level") continue;
        EXPECT_EQ(record["action_result"]["level_name"], "5000");
        loadingTime = std::stoi(record["action_result"]["loading_time"].get<std::string>());
    }
    ASSERT_TRUE(loadingTime);
    EXPECT_GE(*loadingTime, 500);  // 2.5 s and the few frames of the load
    EXPECT_LT(*loadingTime, 1000);
}

TEST_F(StartUp, AGiftCodeIsSentEncodedAndNeverAccepted) {
    Offer({});
    Set("hosts.gift_code", mServer.Address());
    Do(kUntilStartButton);
    // Sent as it stands, the ampersand would end the code at "a" and add a pass of 1. Encoded, it
    // stays part of the code and pass is 0.
    MainScript::Instance->StartRoutine(Network().GetCheckRewardCode("a&pass=1"));
    EXPECT_EQ(BoxText(), "That code doesn’t exist.");
    const auto fields = mServer.Requests("/rewardcode/req.vm").at(0).Fields;
    EXPECT_EQ(fields.at("code"), "a&pass=1");
    EXPECT_EQ(fields.at("pass"), "0");
}

class Cloud : public GameTest {
protected:
    static constexpr int kCloudLevel = 10050;

    Cloud() {
        EarlierRun([&] {
            Do(kUntilStartButton);
            // This is a copy, so the player's own record stays at its lower level while the cloud
            // file gets the higher one.
            PlayerData ahead = Player().Data();
            ahead.UserAttrib.Level = kCloudLevel;
            ASSERT_FALSE(ReplaceFile(PathIn(EFolder::Home, "cloud/PlayerData"), SaveHelper::Encode(ahead)));
        });
        Do(kUntilStartButton);
        MainScript::CloudCallSignIn();
        Do("wait YesNoWnd");
    }

    static int LevelIn(std::string_view file) { return SaveHelper::Decode(SaveHelper::TextOf(file))->UserAttrib.Level; }
};

TEST_F(Cloud, ACopyThatIsAheadIsOfferedAndLoaded) {
    Do("tap YesNoWnd:OnClickButtonConfirm");
    Do(kUntilStartButton);
    EXPECT_EQ(LevelIn(SaveHelper::kSaveFile), kCloudLevel);
}

TEST_F(Cloud, ADeclinedCopyIsOverwrittenOnlyByOneAsFarAlong) {
    // Declining asks for confirmation. Cancelling that leads back to the question, where the close
    // button counts as declining too; confirming ends it.
    Do(R"(tap YesNoWnd:OnClickButtonCancel
          tap MessageWnd:OnClickButtonCancel
          tap YesNoWnd:OnClickButtonClose
          tap MessageWnd:OnClickButtonConfirm
          gone YesNoWnd
          save)");
    // The save went to the local file but not over the copy that is ahead; once the player passes
    // it, the next save does replace it.
    EXPECT_EQ(LevelIn("cloud/PlayerData"), kCloudLevel);
    EXPECT_LT(LevelIn(SaveHelper::kSaveFile), kCloudLevel);
    Player().UserAttrib().Level = kCloudLevel + 10;
    Do("save");
    EXPECT_EQ(LevelIn("cloud/PlayerData"), kCloudLevel + 10);
}

}  // namespace
}  // namespace brisolet
