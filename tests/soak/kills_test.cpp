// SIGKILL at random moments. BRISOLET_KILLS says how many the three tests share.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "data/player/save_helper.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ports/files.h"
#include "engine/web/download_cache.h"
#include "engine/web/web_request.h"
#include "publisher/orders/pay_offer.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/make_bundle.h"

namespace brisolet {
namespace {

using namespace std::chrono_literals;

constexpr int kUsualKills = 15;
constexpr int kTests = 3;
constexpr int kLatestKillMicroseconds = 40'000;

/// What a victim had got done. It lies in memory that outlives the victim.
struct Progress {
    std::atomic<bool> HasBegun;
    std::atomic<int> Done;
};

class RandomKills : public GameTest {
protected:
    ~RandomKills() override { munmap(&mProgress, sizeof(Progress)); }

    /// Kills a game that does `work` over and over; then the next start runs `check`. The home folder stays throughout.
    void KillAndCheck(const std::function<void()>& work, const std::function<void()>& check) {
        const char* given = std::getenv("BRISOLET_KILLS");
        const int kills = (ParseNumber(given ? given : "").value_or(kUsualKills) + kTests - 1) / kTests;
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            SCOPED_TRACE(fmt::format("kill {}", kill));
            KillDuring(work);
            EarlierRun([&] {
                ReachTitle();
                EXPECT_FALSE(SaveHelper::ReadError);
                check();
            });
        }
        EXPECT_GT(mProgress.Done, 0) << "every kill came before any work was done";
    }

    Progress& mProgress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};

private:
    void ReachTitle() { Do("wait LoginWnd/AnchorBottom/ButtonStart\n run 0.5"); }

    /// An exception must not carry the victim back into the test.
    [[noreturn]] void WorkUntilKilled(const std::function<void()>& work) noexcept {
        ReachTitle();
        // The first round is the slow one, and is spared.
        for (;; mProgress.HasBegun = true) work();
    }

    void KillDuring(const std::function<void()>& work) {
        mProgress.HasBegun = false;
        std::fflush(nullptr);
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) WorkUntilKilled(work);

        int status = 0;
        while (!mProgress.HasBegun) {
            ASSERT_EQ(waitpid(victim, &status, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(mRandom.Range(0, kLatestKillMicroseconds) * 1us);
        kill(victim, SIGKILL);
        waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    RandomStream mRandom{1};
};

TEST_F(RandomKills, WhileSavingLeaveTheOldRecordOrTheNew) {
    const auto save = [&] {
        PlayerDataHelper::AddZuan(1);
        Player().UserAttrib().Exp = PlayerDataHelper::Gem;
        Player().Save();
        mProgress.Done = PlayerDataHelper::Gem;
    };
    KillAndCheck(save, [&] {
        EXPECT_TRUE(SaveHelper::Decode(SaveHelper::TextOf(SaveHelper::kBackupFile)));
        EXPECT_GE(PlayerDataHelper::Gem, mProgress.Done);
        EXPECT_LE(PlayerDataHelper::Gem, mProgress.Done + 1);
        EXPECT_EQ(Player().UserAttrib().Exp, PlayerDataHelper::Gem);
    });
}

TEST_F(RandomKills, WhileBuyingLeaveEachPaidOrderDeliveredOnce) {
    constexpr int kDiamondPack = 2;
    const auto buy = [&] {
        Player().StartPaying(kDiamondPack);
        Do("gone PayWaitingWnd");
        ++mProgress.Done;
    };
    KillAndCheck(buy, [&] {
        int paid = 0;
        for (const PayData& order : Player().PayDatas().List) {
            // The channel takes no money before it has numbered the order.
            const bool isPaid = !order.MonoGateOrderNo.empty();
            EXPECT_EQ(order.State == EPayDataType::success, isPaid) << order.OrderNo;
            paid += isPaid;
        }
        EXPECT_GE(paid, mProgress.Done);
        EXPECT_EQ(PlayerDataHelper::Gem, paid * PayOffer::Find(kDiamondPack)->Goods.Dimond);
    });
}

TEST_F(RandomKills, WhileDownloadingLeaveAWholeBundleInTheCache) {
    constexpr size_t kBundleSize = 500'000;
    const std::string versions[] = {MakeArchive({{"menu", std::string(kBundleSize, 'a')}}),
                                    MakeArchive({{"menu", std::string(kBundleSize, 'b')}})};
    // Until a save has noted the content's version, each start empties the cache.
    EarlierRun([&] { Do("prepare 10010\n save"); });
    // Made by the victim, since a server's threads don't survive a fork.
    std::optional<LoopbackServer> server;
    const auto download = [&] {
        if (!server) server.emplace();
        const std::string& version = versions[mProgress.Done % 2];
        server->Answer("/menu", {version});
        const auto request = WebRequest::GetBundle(server->Address() + "/menu", Bundle::HashOf(version));
        if (!Game().RunUntil([&] { return request.IsDone(); }, 30) || request.HasFailed()) std::abort();
        ++mProgress.Done;
    };
    KillAndCheck(download, [&] {
        int held = 0;
        for (const std::string& version : versions) {
            if (!DownloadCache::Holds("menu", Bundle::HashOf(version))) continue;
            EXPECT_TRUE(DownloadCache::Read("menu", Bundle::HashOf(version)) == version);
            ++held;
        }
        EXPECT_GT(held, 0);
    });
}

}  // namespace
}  // namespace brisolet
