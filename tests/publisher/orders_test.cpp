/*
 * Checks purchases from the tap to the saved goods, with the payment channel's callbacks played by
 * hand. OrderStories runs short scripts about two orders and compares the save file after each,
 * while the other tests look at single rules: what the SDK is asked, what blocks a purchase, and
 * what the help says. ReachTitleWithSilentSdk comes first where the test gives the answers itself,
 * so that no other answer mixes in. An order is settled through its number, the channel's number
 * or, failing both, by being the one in progress.
 */
#include <set>

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "publisher/orders/pay_offer.h"
#include "publisher/orders/pay_order_detail_wnd.h"
#include "publisher/orders/pay_waiting_wnd.h"
#include "publisher/orders_test.h"
#include "support/recording_host.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using enum EPayDataType;

/// Plays a story about two orders, A and B, and counts the goods that reach the save file.
class OrderStories : public Orders {
protected:
    // Lets many stories share one running game. The order in progress is ended before the list
    // that holds it is cleared, and the goods go too, so that every count starts at zero.
    void Begin(int payIdA, int payIdB) {
        Player().EndPaying();
        Player().PayDatas().List.clear();
        Player().UserAttrib().LiBaoGot.clear();
        PlayerDataHelper::Gem = mCardsSaved = 0;
        mPayIds = {payIdA, payIdB};
    }

    /// "buyA" starts the order. Any other step is a callback, "CODE:DATA", where A and B are the game's
    /// numbers of the orders, and "a" and "b" stay as they are: the channel's.
    void Play(std::string_view step) {
        // The last letter picks the goods: "buyB" gives index 1 and so the second pay id.
        if (step.starts_with("buy")) return Player().StartPaying(mPayIds[step.back() - 'A']);
        const auto parts = Split(step, ':');
        std::string data;
        // "0:A|p|a" becomes code 0 with the first order's number in front of "|p|a". The letter is
        // replaced wherever it stands in the data, so plain words in a story must do without a
        // capital A or B.
        for (const char c : parts.at(1)) data += c == 'A' || c == 'B' ? Order(c - 'A').OrderNo : std::string(1, c);
        Answer(*ParseNumber(parts[0]), data);
        // A second card replaces the first, so each is taken away to be counted.
        if (SavedRecord().UserAttrib.VipTime == 0) return;
        ++mCardsSaved;
        // Cleared in memory and on the disk, so a card found in the save after the next step must
        // be a new delivery.
        Player().UserAttrib().VipTime = 0;
        Player().Save();
    }

    // Works out the goods from the expected states alone. For {success, none} the first order's
    // diamonds, card or pack must be saved, and nothing of the second.
    void ExpectSaved(const std::vector<EPayDataType>& states) {
        const PlayerData saved = SavedRecord();
        // Stops here if the number of orders differs, since the loop below uses the same index for
        // both lists.
        ASSERT_EQ(saved.PayDatas.List.size(), states.size());
        int diamonds = 0;
        int cards = 0;
        std::vector<int> giftPacks;
        for (size_t i = 0; i < states.size(); ++i) {
            EXPECT_EQ(saved.PayDatas.List[i].State, states[i]) << "order " << i;
            if (states[i] != success) continue;
            diamonds += DiamondsIn(mPayIds[i]);
            cards += mPayIds[i] == kWeeklyCard;
            if (mPayIds[i] == kGiftPack) giftPacks.push_back(kGiftPack);
        }
        EXPECT_EQ(saved.UserAttrib.Gem, diamonds);
        EXPECT_EQ(saved.UserAttrib.LiBaoGot, giftPacks);
        EXPECT_EQ(mCardsSaved, cards);
    }

    std::array<int, 2> mPayIds{};
    int mCardsSaved = 0;
};

// Each story lists its steps, the state every order ends in and whether one is still being paid.
// They cover repeated, reordered and late callbacks, and ones that name no known order. A second
// "buy" during a payment makes no order, so "buyA buyB" ends with a single one.
TEST_F(OrderStories, EveryPaidOrderIsDeliveredOnceAndNoOtherIs) {
    constexpr bool kStillPaying = true;
    const struct {
        // Code 10 brings the channel's number, 0 and 2 report a success, 3 and 4 a cancellation
        // and 7 a failure. In "buyA 10:a 4: buyB 10:b 0:|p|a" the success names a, so the
        // cancelled A is delivered and B stays in progress. In "buyA 3: buyB 0:||" it names
        // nobody, so it settles B.
        std::string_view Steps;
        std::vector<EPayDataType> States;
        bool Paying = false;
    } stories[] = {
        // In order, and repeated
        {"buyA 10:a 0:A|p|a", {success}},
        {"buyA 10:a 10:a 0:A|p|a 0:A|p|a 0:|p|a 2: 0:", {success}},
        {"buyA 2: 2: 0:A|p|a", {success}},
        {"buyA buyB", {none}, kStillPaying},
        // Out of order
        {"buyA 0:A|p|a 10:a 3: 1:late 4:", {success}},
        {"buyA 3: 4:", {cancel}},
        {"buyA 7:declined 2: 3:", {fail}},
        // Late
        {"buyA 3: 0:A|p|a 0:A|p|a", {success}},
        {"buyA 10:a 4: 0:|p|a 0:A|p|a", {success}},
        // While another is in progress
        {"buyA 3: buyB 0:A|p|a 0:A|p|a", {success, none}, kStillPaying},
        {"buyA 10:a 4: buyB 10:b 0:|p|a", {success, none}, kStillPaying},
        {"buyA 10:a 0:A|p|a buyB 0:A|p|a 0:|p|a 0:x|p|a", {success, none}, kStillPaying},
        {"buyA 3: buyB 0:A|p|a 0:B|p|b 0:A|p|a 0:B|p|b", {success, success}},
        {"buyA 0:A|p|a buyB 0:A|p|a 3:", {success, cancel}},
        // For unknown orders, and malformed: they can only mean the one in progress
        {"buyA 0:x|p|y", {success}},
        {"buyA 0:nonsense", {success}},
        {"buyA 3: buyB 0:||", {cancel, success}},
        {"buyA 3: 0:x|p|y 0:|p|y 0:|| 0:A|p 0:A 0: 10:z 0:|p|z", {cancel}},
    };
    ReachTitleWithSilentSdk();
    for (const int kind : kEachKind) {
        // Puts each kind of goods in both places, since a late success for A and a current one for
        // B can take different ways to the delivery.
        for (const auto& [a, b] : {std::pair{kind, kSmallPack}, {kSmallPack, kind}}) {
            for (const auto& story : stories) {
                SCOPED_TRACE(fmt::format("A={} B={}: {}", a, b, story.Steps));
                Begin(a, b);
                for (const std::string_view step : Words(story.Steps)) Play(step);
                ExpectSaved(story.States);
                EXPECT_EQ(Player().OrderInProgress() != nullptr, story.Paying);
                EXPECT_EQ(Window<PayWaitingWnd>::Exist(), story.Paying);
            }
        }
    }
}

// The first text has its code as a string, the second has no code and the third breaks off in the
// middle. All three are reported as malformed, and the order stays in progress.
TEST_F(Orders, ACallbackThatIsNoneChangesNothing) {
    ReachTitleWithSilentSdk();
    Player().StartPaying(kDiamondPack);
    for (const char* text : {R"({"callbackType":"Pay","code":"0","data":""})", R"({"callbackType":"Pay","data":""})",
                             R"({"callbackType":"Pay","code":0,"da)"}) {
        Do(fmt::format("sdk {}\n expect-error malformed", text));
    }
    EXPECT_EQ(Order(0).State, none);
    EXPECT_EQ(Player().OrderInProgress(), &Order(0));
}

TEST_F(Orders, TheSdkIsAskedInFenAndTheSaleIsReported) {
    ReachTitle();
    // The recording host replaces the first one after the start-up, so the payment is the one call
    // it holds.
    auto& host = Port<HostBridge>::Provide<RecordingHost>();
    const std::string number = Player().UserAttrib().ID + "-1";
    Player().StartPaying(kDiamondPack);
    // The price of 18 yuan goes out as 1800 fen. The order's number, the player's id followed by
    // -1 for the first order, is sent twice.
    EXPECT_EQ(host.TakeCalls(),
              std::vector{fmt::format("SDK_doPayment 1800 org.brisolet.global.2 200钻 {0} {0}", number)});
    EXPECT_EQ(Logged("requested product=2 amount=18 CNY virtual=200 type=MonoGate"), 1);
    Answer(2);
    EXPECT_EQ(Logged("charge " + number + " completed"), 1);
    EXPECT_EQ(Logged("revenue=2.99 USD"), 1);
    EXPECT_EQ(Logged("business zuan 2 amount=1800"), 1);
    // The purchase also adds 30 minutes of this time; a second of tolerance covers what has passed
    // since the delivery.
    EXPECT_NEAR(Player().UpdateWuDiTime(), 30 * kTicksPerMinute, kTicksPerSecond);
    // The fen are written as a plain number, so "0.07" gives "7" without leading zeros.
    EXPECT_EQ(PayOffer{.RMB = "0.07"}.FenText(), "7");
}

// Four purchases in a row, each with something in the way of its delivery. After each one the next
// must still be able to start.
TEST_F(Orders, WhatCannotBeDeliveredBlocksNoLaterPurchase) {
    ReachTitleWithSilentSdk();
    // An unknown pay id is refused at once and leaves no order behind.
    Player().StartPaying(99);
    Do("expect-error \"pay id 99\"");
    EXPECT_TRUE(Player().PayDatas().List.empty());

    // An update of the tables has taken its row away.
    Player().StartPaying(kDiamondPack);
    // Here the row vanishes after the order was made. The success can't be delivered, so the state
    // stays none and doesn't claim that the goods were given.
    Order(0).PayingId = 99;
    Answer(2);
    Do("expect-error \"pay id 99\"");
    EXPECT_EQ(Order(0).State, none);

    Player().StartPaying(kGiftPack);
    // The pack is already owned when its success arrives. The order is closed as a success all the
    // same.
    Player().UserAttrib().LiBaoGot = {kGiftPack};
    Answer(2);
    EXPECT_EQ(SavedRecord().PayDatas.List.at(1).State, success);

    Player().StartPaying(kDiamondPack);
    // The order is marked as delivered before its callback comes. The callback may then add no
    // diamonds, but it still has to end the payment and close the wait window.
    Order(2).State = success;
    Answer(2);
    EXPECT_EQ(PlayerDataHelper::Gem, 0);
    EXPECT_FALSE(Player().OrderInProgress());
    EXPECT_FALSE(Window<PayWaitingWnd>::Exist());
}

TEST_F(Orders, AnOrderOutlivesTheWaitWindowButNotTheBackKeyOfOneChannel) {
    // The channel is read from this setting, so it is set before the game starts.
    Set("sdk.init", "desktop|1|0|meitu|");
    ReachTitleWithSilentSdk();
    Player().StartPaying(kSmallPack);
    // On this channel the back key gives the order up. Without that the next StartPaying would be
    // ignored, as one payment is in progress at a time.
    Do("back");
    // Three days are left on a card, and the new one must make it 7 and not 10, since a card
    // replaces the time that is left.
    Player().UserAttrib().VipTime = Now() + 3 * kTicksPerDay;
    Player().StartPaying(kWeeklyCard);
    // The window is still there after about 59.5 seconds and has to go within one more. The answer
    // that comes afterwards is still delivered, to the second order and not to the abandoned
    // first.
    Do("clock 59\n run 0.5\n wait PayWaitingWnd 0\n gone PayWaitingWnd 1");
    Answer(2);
    EXPECT_EQ(Order(0).State, none);
    EXPECT_NEAR(Player().UpdateVipTime(), 7 * kTicksPerDay, kTicksPerSecond);
}

// Three runs share one save. The first leaves an order without a channel number, the second one
// that has its number but no result, and the third asks about them as it starts.
TEST_F(Orders, AnAbandonedOrderDoesNotHideAPaidOneFromTheStartUpQuery) {
    EarlierRun([&] {
        ReachTitleWithSilentSdk();
        Player().StartPaying(kSmallPack);
    });
    EarlierRun([&] {
        ReachTitleWithSilentSdk();
        Player().StartPaying(kDiamondPack);
        // Code 10 stores the channel's number, by which the next start can ask about this order.
        Answer(10, "desktop-" + Order(1).OrderNo);
    });
    Do("wait MessageWnd");
    EXPECT_EQ(Order(0).State, none);
    EXPECT_EQ(Order(1).State, success);
    EXPECT_EQ(PlayerDataHelper::Gem, DiamondsIn(kDiamondPack));
}

TEST_F(Orders, EveryStateHasItsHelpInEveryLanguage) {
    ReachTitle();
    for (const std::string_view language : kLanguageNames) {
        Do(fmt::format("language {}", language));
        std::set<std::string> helps;
        // A set drops equal texts, so a size of 6 proves that no two states share their help in
        // that language.
        for (const auto state : {none, success, fail, cancel, successpay_waitverify, successpay_verifyfail}) {
            Window<PayOrderDetailWnd>::Open()->Bind({.State = state, .PayingId = kGiftPack});
            Do("run 0.4\n check");
            helps.insert(Do("get PayOrderDetailWnd/AnchorCenter/LabelContent")["text"].get<std::string>());
        }
        EXPECT_EQ(helps.size(), 6u) << language;
    }
}

// Each row sets a phone, a group, both or neither, and expects the help to end with the contact
// that fits, or to mention none at all.
TEST_F(Orders, TheHelpNamesOnlyTheSupportThatIsSet) {
    ReachTitle();
    Do("language English");
    const struct {
        const char* phone;
        const char* group;
        EPayDataType state;
        const char* contact;
    } cases[] = {
        {"", "", cancel, nullptr},
        {"", "", successpay_verifyfail, nullptr},
        {"", "4321", cancel, nullptr},  // the group is named only where an order waits for support
        {"", "4321", successpay_verifyfail, "Support group: 4321"},
        {"555-0101", "", successpay_waitverify, "Support phone: 555-0101"},
        {"555-0101", "4321", successpay_waitverify, "Support phone: 555-0101, support group: 4321"},
        {"555-0101", "4321", cancel, "Any questions? Support phone: 555-0101"},
    };
    for (const auto& c : cases) {
        Settings::Set("support.phone", c.phone);
        Settings::Set("support.group", c.group);
        Window<PayOrderDetailWnd>::Open()->Bind({.State = c.state, .PayingId = kGiftPack});
        Do("run 0.4\n check");
        const auto help = Do("get PayOrderDetailWnd/AnchorCenter/LabelContent")["text"].get<std::string>();
        // If the text has no line break, rfind gives npos, and adding one wraps it to 0, so the
        // whole text counts as the last line.
        const std::string_view lastLine = std::string_view(help).substr(help.rfind('\n') + 1);
        if (c.contact) {
            EXPECT_EQ(lastLine, c.contact) << help;
        } else {
            EXPECT_EQ(help.find("Support"), std::string::npos) << help;
            // A colon would mean that a label was left standing with no number behind it.
            EXPECT_EQ(help.find(':'), std::string::npos) << help;
        }
    }
}

}  // namespace
}  // namespace brisolet
