/*
 * Sends the engine's web requests to a server on the loopback address and follows bundles into the
 * download cache. A test first tells mServer what to answer, and may ask it afterwards which
 * requests it saw, so a request that never left or was served from the cache shows in the count.
 * Get and Download start the game, make the request and run frames until it is done. Bundles are
 * asked for by the hash of the wanted content, which lets the server send something else on
 * purpose.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/assets/bundle.h"
#include "engine/core/settings.h"
#include "engine/ports/files.h"
#include "engine/web/download_cache.h"
#include "engine/web/web_request.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/make_bundle.h"

namespace brisolet {
namespace {

using EFault = LoopbackServer::EFault;

class Web : public GameTest {
protected:
    // A request moves on only while the game runs, so frames are run until it is done. The limit
    // of 30 keeps a stuck request from hanging the test.
    WebRequest Finish(WebRequest request) {
        EXPECT_TRUE(Game().RunUntil([&] { return request.IsDone(); }, 30));
        return request;
    }
    WebRequest Get(const std::string& address) {
        // The argument of Finish is evaluated before Finish itself calls Game(), so the game has
        // to be started here, ahead of the request.
        Game();
        return Finish(WebRequest::Get(address));
    }
    // The version is the archive's whole content, of which only the hash is sent along; what
    // arrives is up to the server.
    WebRequest Download(const std::string& version) {
        Game();
        return Finish(WebRequest::GetBundle(mBundleAddress, Bundle::HashOf(version)));
    }
    bool IsCached(const std::string& version) { return DownloadCache::Holds(mBundleAddress, Bundle::HashOf(version)); }
    static std::vector<std::string> CacheFiles() { return Port<Files>::Get().List(PathIn(EFolder::Home, "cache")); }

    LoopbackServer mServer;
    // Built from mServer, so it must be declared after it.
    const std::string mBundleAddress = mServer.Address() + "/63/table";
    const std::string mOld = MakeArchive({{"menu", "old"}});
    const std::string mNew = MakeArchive({{"menu", "new"}});
};

TEST_F(Web, QueriesAndFormsArriveAsTheyWereGiven) {
    const std::string awkward = "a+b &c=d/%兑";
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    mServer.Answer("/ask", {std::string("yes\0no", 6)});
    EXPECT_EQ(Get(mServer.Address() + "/ask?code=" + EscapeQueryValue(awkward)).Text(), std::string("yes\0no", 6));
    EXPECT_FALSE(Finish(WebRequest::Post(mServer.Address() + "/ask", {{"action", ""}, {"data", awkward}})).HasFailed());

    const auto requests = mServer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Fields.at("code"), awkward);
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[1].Fields, (std::map<std::string, std::string>{{"action", ""}, {"data", awkward}}));
}

TEST_F(Web, AFailureHasItsReasonAndNoText) {
    // The server does send a body with the 500, and it must not come out as the text.
    mServer.Answer("/broken", {"oops", 500});
    const std::pair<std::string, std::string> cases[] = {
        {mServer.Address() + "/missing", "404 Not Found"},
        {mServer.Address() + "/broken", "500 Internal Server Error"},
        {LoopbackServer::DeadAddress(), "connect"},
        {"file:///etc/hostname", "protocol"},
        {Home() + "/missing", "Couldn't read"},
        {"builtin://download/63/missing", "404 Not Found"},
    };
    for (const auto& [address, reason] : cases) {
        const WebRequest request = Get(address);
        EXPECT_NE(request.Error().find(reason), std::string::npos) << address << ": " << request.Error();
        EXPECT_EQ(request.Text(), "");
    }
}

TEST_F(Web, UnsetHostsAnswerFromThePackagedDataAndTheDeviceClock) {
    // In a TZ string the sign is turned round: CST-8 lies eight hours ahead of UTC. So 16:00 is
    // 08:00 UTC, or 1530000000 seconds, given in milliseconds by the first host and as local time
    // by the second.
    setenv("TZ", "CST-8", true);
    tzset();
    mOptions.Now = DateTime(2018, 6, 26, 16);
    Game();
    EXPECT_EQ(Get(Settings::Text("hosts.time_first") + "/time").Text(), R"({"data":{"t":"1530000000000"}})");
    EXPECT_EQ(Get(Settings::Text("hosts.time_second") + "/time").Text(), R"({"sysTime2":"2018-06-26 16:00:00"})");
    EXPECT_EQ(Get(Settings::Text("hosts.download") + "/AssetBundles/Android/63/sc.txt").Text(),
              Port<Files>::Get().Read(PathIn(EFolder::Packaged, "sc.txt")).value());
    EXPECT_FALSE(Get(Settings::Text("hosts.gift_code") + "/code").HasFailed());
}

TEST_F(Web, OfflineNothingIsSentButLocalFilesAreRead) {
    Set("device.online", "false");
    EXPECT_TRUE(Get(mServer.Address()).HasFailed());
    EXPECT_TRUE(Get(Settings::Text("hosts.time_first")).HasFailed());
    EXPECT_FALSE(Get(PathIn(EFolder::Packaged, "abc.txt")).HasFailed());
    // Failing is not enough: the server must not have been asked at all.
    EXPECT_TRUE(mServer.Requests().empty());
}

// Takes pointers because the test replaces the request while this routine still waits for it, and
// reads the flag afterwards.
Routine Await(const WebRequest* request, bool* resumed) {
    co_await *request;
    *resumed = true;
}

TEST_F(Web, DroppingARequestEndsItAndTheWaitForIt) {
    mServer.Answer("/slow", {.Fault = EFault::Silence});
    Game();
    WebRequest request = WebRequest::Get(mServer.Address() + "/slow");
    bool resumed = false;
    Routines::Start(Owner::Program(), Await(&request, &resumed));
    // Waits until the server has the request, so that what is dropped is a request under way and
    // not one still to be sent.
    ASSERT_TRUE(Game().RunUntil([&] { return !mServer.Requests().empty(); }, 30));
    EXPECT_FALSE(resumed);

    // Assigning an empty request lets go of the old one. The routine goes on when the game next
    // runs its frames.
    request = {};
    Game().RunFrames();
    EXPECT_TRUE(resumed);
}

TEST_F(Web, ADownloadIsCachedAcrossRunsUntilANewerOneReplacesIt) {
    mServer.Answer("/63/table", {mOld});
    EarlierRun([&] { ASSERT_TRUE(Download(mOld).LoadedBundle()); });

    EXPECT_EQ(*Download(mOld).LoadedBundle()->File("menu"), "old");
    // Another address with the same last part and the same hash loads as well. The count of 1
    // includes the earlier run, so nothing was fetched twice.
    EXPECT_TRUE(Finish(WebRequest::GetBundle(PathIn(EFolder::Packaged, "table"), Bundle::HashOf(mOld))).LoadedBundle());
    EXPECT_EQ(mServer.Requests().size(), 1u);

    mServer.Answer("/63/table", {mNew});
    EXPECT_EQ(*Download(mNew).LoadedBundle()->File("menu"), "new");
    EXPECT_TRUE(IsCached(mNew));
    EXPECT_FALSE(IsCached(mOld));
    EXPECT_TRUE(DownloadCache::Clear());
    EXPECT_FALSE(IsCached(mNew));
}

TEST_F(Web, ABadDownloadFailsAndLeavesTheCacheAsItWas) {
    // Three of the replies never come to an end, and each costs the whole timeout.
    Set("web.timeout_seconds", "1");
    mServer.Answer("/63/table", {mOld});
    ASSERT_TRUE(Download(mOld).LoadedBundle());
    const auto before = CacheFiles();

    // The forged archive is a proper bundle with the wrong hash, while the rubbish has the right
    // hash but is no bundle, so neither check can stand in for the other.
    const struct {
        LoopbackServer::Reply reply;
        std::string wanted;
        std::string reason;
    } cases[] = {
        {{MakeArchive({{"menu", "forged"}})}, mNew, "hash"},
        {{"rubbish"}, "rubbish", "no bundle"},
        {{mNew, 500}, mNew, "500"},
        {{.Body = mNew, .Fault = EFault::CutShort}, mNew, "partial"},
        {{.Body = mNew, .Fault = EFault::Stall}, mNew, "Timeout"},
        {{.Body = mNew, .Fault = EFault::Trickle}, mNew, "Timeout"},
        {{.Fault = EFault::Silence}, mNew, "Timeout"},
    };
    for (const auto& [reply, wanted, reason] : cases) {
        mServer.Answer("/63/table", reply);
        const WebRequest request = Download(wanted);
        EXPECT_NE(request.Error().find(reason), std::string::npos) << reason << ": " << request.Error();
        EXPECT_FALSE(request.LoadedBundle());
        EXPECT_EQ(CacheFiles(), before);
    }
    // The server is still set to silence by the last case, so "old" can only come from the cache.
    EXPECT_EQ(*Download(mOld).LoadedBundle()->File("menu"), "old");
}

TEST_F(Web, ACopyDamagedOnTheDiskIsDownloadedAgain) {
    mServer.Answer("/63/table", {mOld});
    Download(mOld);
    // The damage is itself a whole archive, which opens without complaint; only a comparison with
    // the hash can tell it from the right one.
    ASSERT_FALSE(Port<Files>::Get().Write(PathIn(EFolder::Home, "cache/" + CacheFiles().at(0)), mNew));
    EXPECT_EQ(*Download(mOld).LoadedBundle()->File("menu"), "old");
    EXPECT_EQ(mServer.Requests().size(), 2u);
}

TEST_F(Web, AFullDiskCostsTheCachedCopyButNotTheBundle) {
    mServer.Answer("/63/table", {mOld});
    // Started before the limit is set, so that the files written at the start are not cut by it.
    Game();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{mOld.size() / 2, usual.rlim_max};
    // By default this signal ends the process. Ignored, it leaves the write to fail with an error,
    // as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const WebRequest request = Download(mOld);
    // Lifted before the checks, as the limit holds for every file this process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(request.LoadedBundle());
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_TRUE(Game().ExpectError("Couldn't cache"));
}

}  // namespace
}  // namespace brisolet
