// Purchases that the power cuts short, in every change they make to the disk.

#include <filesystem>

#include "data/player_data_helper.h"
#include "desktop/ports/disk_files.h"
#include "publisher/orders/pay_waiting_wnd.h"
#include "publisher/orders_test.h"

namespace brisolet {
namespace {

using enum EPayDataType;

/// Cuts the power in one of the changes to the disk, leaving half of a write behind.
class FailingDisk final : public DiskFiles {
public:
    // Opens the same folders as the given disk. Both paths are read while that disk is still in
    // use, before this one takes its place.
    FailingDisk(const DiskFiles& disk, int changesLeft, void (*cut)())
        : DiskFiles(disk.PathOf(EFolder::Home), std::filesystem::path(disk.PathOf(EFolder::Resources)).parent_path()),
          mChangesLeft(changesLeft),
          mCut(cut) {}

    std::error_code Write(const std::string& path, std::string_view bytes) override {
        // Writes and renames draw on one count. With 1 left, the first write goes through whole
        // and the rename after it is cut; with 0, the first write stops halfway.
        if (mChangesLeft-- > 0) return DiskFiles::Write(path, bytes);
        const auto error = DiskFiles::Write(path, bytes.substr(0, bytes.size() / 2));
        mCut();
        return error;
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        // The cut comes before the rename, so the new file is there under its temporary name while
        // the target still holds the old content.
        if (mChangesLeft-- <= 0) mCut();
        return DiskFiles::Rename(from, to);
    }

private:
    int mChangesLeft;
    void (*mCut)();
};

// Runs one purchase in a process that is killed at a chosen change, then starts the game again on
// what is left on the disk. The parameter is the pay id of the goods.
class KilledPurchase : public Orders, public testing::WithParamInterface<int> {
protected:
    /// Answers whether the purchase was over before the cut came.
    bool BuyAndCutPowerAt(int change) {
        // A killed process can't return an answer, so a folder made as its last step says that the
        // purchase got through. It is made without the Files port and doesn't use up a change.
        const std::string finished = Home() + "/finished";
        EarlierRun([&] {
            ReachTitle();
            // Installed after the title is reached, so the changes of the start-up are not
            // counted.
            Port<Files>::Provide<FailingDisk>(static_cast<DiskFiles&>(Port<Files>::Get()), change, Kill);
            Player().StartPaying(GetParam());
            Do("gone PayWaitingWnd");
            std::filesystem::create_directory(finished);
        });
        return std::filesystem::exists(finished);
    }

    void RestartAndExpectGoodsOnceIfPaid() {
        EarlierRun([&] {
            ReachTitle();
            // Gives the start-up time to ask the channel about the order and deliver it before the
            // record is read.
            Do("run 1");
            const auto& orders = Player().PayDatas().List;
            // The channel takes no money before it has numbered the order.
            const int paid = !orders.empty() && !orders[0].MonoGateOrderNo.empty();
            EXPECT_EQ(!orders.empty() && orders[0].State == success, paid);
            // As paid is 0 or 1, the product expects either no diamonds or those of one delivery;
            // goods given twice would show.
            EXPECT_EQ(PlayerDataHelper::Gem, paid * DiamondsIn(GetParam()));
            EXPECT_EQ(Player().OwnsGiftPack(kGiftPack), paid && GetParam() == kGiftPack);
            EXPECT_EQ(Player().UserAttrib().VipTime > 0, paid && GetParam() == kWeeklyCard);
        });
    }
};

TEST_P(KilledPurchase, LeavesTheGoodsOnceOrAnOrderThatTheNextStartSettles) {
    int change = 0;
    // Moves the cut one change further each time until a purchase finishes before it. The home
    // folder is emptied in between, which also removes the marker of the round before.
    for (bool finished = false; !finished && !HasFailure(); ++change) {
        SCOPED_TRACE(fmt::format("cut in change {}", change));
        for (const auto& entry : std::filesystem::directory_iterator(Home())) std::filesystem::remove_all(entry);
        finished = BuyAndCutPowerAt(change);
        RestartAndExpectGoodsOnceIfPaid();
    }
    // Three saves of two changes make 6. Cuts 0 to 5 interrupt the purchase, cut 6 comes too late,
    // and the loop adds one more, so change ends at 7 or above.
    EXPECT_GT(change, 6) << "the order, its number and its delivery are a write and a rename each";
}

INSTANTIATE_TEST_SUITE_P(Goods, KilledPurchase, testing::ValuesIn(kEachKind));

}  // namespace
}  // namespace brisolet
