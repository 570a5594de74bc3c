/*
 * Plays through the shop, the resources bar and the windows that sell or grant things, and checks
 * prices, countdowns, offers and wording. SetUp chooses English, which the expected texts rely on,
 * and waits at the title. The tests then write the player's fields directly, open a window by
 * script or through Window, and read it back with Text and IsShown. Many state changes are
 * followed by a refresh, a reopened window or a short run before the screen is read.
 */
#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "store/shop/buy_heart_wnd.h"
#include "store/shop/li_bao_wnd.h"
#include "store/shop/shop_wnd.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

class Store : public GameTest {
protected:
    void SetUp() override {
        Set("device.language", "English");
        Do("wait LoginWnd/AnchorBottom/ButtonStart\n run 3");
    }

    static auto& User() { return Player().UserAttrib(); }
    // Writes the level's record straight into the player's data, which is enough to unlock what
    // depends on that level without playing it.
    static void Pass(int levelId) { Player().PveRecords().List[levelId] = {levelId, {1}}; }
    // The quotes let a path contain spaces.
    std::string Text(const std::string& target) { return Do("get \"" + target + "\"")["text"]; }
    bool IsShown(const std::string& target) { return Do("get \"" + target + "\"")["shown"]; }
};

const std::string kBar = "ResourcesWnd/AnchorTop/GameObject/";

TEST_F(Store, TheBarCountsDownToTheNextHeartOrTheEndOfUnlimitedOnes) {
    const std::string countdown = kBar + "SpritHeart/SpriteIcon/Label";
    Do("open ResourcesWnd");
    EXPECT_EQ(Text(countdown), "00:00");

    // Two of five hearts go, and as the icons count from #0, #3 is the first one hidden.
    Player().DecHeart();
    Player().DecHeart();
    ResourcesWnd::Refresh();
    EXPECT_FALSE(IsShown(kBar + "SpritHeart/Grid/#3/Sprite"));
    // Half an hour brings back one heart, so there are four and #4 is still missing. The next half
    // hour has begun, and the 0.1 seconds run since make it read 29:59.
    Do("clock 1800\n run 0.1");
    EXPECT_TRUE(IsShown(kBar + "SpritHeart/Grid/#3/Sprite"));
    EXPECT_FALSE(IsShown(kBar + "SpritHeart/Grid/#4/Sprite"));
    EXPECT_EQ(Text(countdown), "29:59");

    // From an hour up only whole hours show, rounded down: 4,321 minutes give 72h and 150 give 2h.
    // Sixty minutes have just dropped below the hour after the short run, so minutes and seconds
    // appear.
    for (const auto& [minutes, text] : {std::pair{72 * 60 + 1, "72h"}, {150, "2h"}, {60, "59:59"}}) {
        User().WuDiTime = Now() + minutes * kTicksPerMinute;
        Do("run 0.1");
        EXPECT_EQ(Text(countdown), text);
        EXPECT_FALSE(IsShown(kBar + "SpritHeart/Grid"));
    }
    // Passes the end of the last case's 60 minutes, when the row of hearts has to come back.
    Do("clock 3600\n wait " + kBar + "SpritHeart/Grid 0.1");
}

TEST_F(Store, TheBarCountsUpAfterALevelAndEndsOnTheTrueBalance) {
    const auto shown = [&] { return std::stoi(Text(kBar + "SpriteZuan/Sprite/Label")); };
    PlayerDataHelper::Gem = 250;
    SceneHelper::OldGem = 100;
    Do("open ResourcesWnd");
    EXPECT_EQ(shown(), 250);

    // Starts the count from OldGem, 100, towards 250, and uses OldGem up, so that it can't start a
    // second count.
    Window<ResourcesWnd>::Instance()->UpdateAll(true);
    EXPECT_EQ(SceneHelper::OldGem, 0);
    Do("run 0.9");
    EXPECT_EQ(shown(), 100);
    Do("run 0.6");
    // After 1.5 seconds the number is about halfway from 100 to 250. The tolerance allows for
    // where the frames fall.
    EXPECT_NEAR(shown(), 175, 5);
    // Spending in the middle of the count must change where it ends: 200, not 250.
    PlayerDataHelper::AddZuan(-50);
    ResourcesWnd::Refresh();
    Do("run 0.6");
    EXPECT_EQ(shown(), 200);
}

TEST_F(Store, TheRewardPopUpGrantsOnlyAVideosCopiesAndConfirmsOnceClosed) {
    const auto window = Window<RewardWnd>::Open();
    int confirmed = 0;
    // Adds 1 only if the window is already gone, so a final count of 1 shows both that the handler
    // ran once and that it ran after closing.
    window->ConfirmHandler = {Owner::Program(), [&] { confirmed += !Window<RewardWnd>::Exist(); }};
    window->BindRewardBase({.Dimond = 10}, RewardWnd::kTriple);
    EXPECT_EQ(PlayerDataHelper::Gem, 0);
    // Of a triple reward of 10 the window grants the two extra copies, 20, and a second call adds
    // nothing. Binding paid nothing, yet the label shows the full 30.
    window->AddVideoReward();
    window->AddVideoReward();
    EXPECT_EQ(PlayerDataHelper::Gem, 20);
    EXPECT_EQ(Text("RewardWnd/AnchorCenter/Grid/#0/Sprite/Label"), "Diamonds\u00a0+30");
    Do("tap RewardWnd:OnClickButtonConfirm\n run 1");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Store, ABoosterCostsItsPriceExactlyAndALockedOneIsNotSold) {
    const auto tapBuy = [&](int item) { Do(fmt::format("tap \"ShopWnd/*/*/ItemGrid/{}/ButtonBuy\"", item)); };
    const auto stock = [](int item) { return Player().BackPack().FindItemCountWaitBase(item); };
    const ShopItem& offer = *ShopItemManager::Instance().GetItem(5);
    const int before = stock(offer.ItemID);
    // Exactly the price, so the first tap can fail only because the item is locked, and the later
    // purchase has to leave 0.
    PlayerDataHelper::Gem = offer.Gem;
    Do("open ShopWnd\n tap ShopWnd:OnToggleItem");
    tapBuy(offer.ItemID);
    EXPECT_EQ(stock(offer.ItemID), before);

    Pass(ItemBaseManager::Instance().GetItem(offer.ItemID)->UnlockLevel);
    tapBuy(offer.ItemID);
    EXPECT_EQ(stock(offer.ItemID), before + offer.Num);
    EXPECT_EQ(User().Gem, 0);

    // One diamond short: the stock must not change, and confirming the message leads to the shop's
    // diamonds.
    PlayerDataHelper::Gem = offer.Gem - 1;
    tapBuy(offer.ItemID);
    Do("tap MessageWnd:OnClickButtonConfirm\n wait ShopWnd:OnClickButtonGem");
    EXPECT_EQ(stock(offer.ItemID), before + offer.Num);
}

TEST_F(Store, TheMissingDiamondsBannerStaysOnItsTabUntilDiamondsAreBought) {
    const std::string banner = "ShopWnd/AnchorCenter/SpriteTitle";
    const struct {
        const char* action;
        bool stays;
    } cases[] = {
        {"tap ShopWnd:OnToggleGem", true},
        {"tap ShopWnd:OnToggleItem", false},
        {"tap ShopWnd:OnToggleLiBao", false},
        {"tap \"ShopWnd/*/*/ItemGemGrid/#0/ButtonBuy\"\n wait MessageWnd\n tap MessageWnd:OnClickButtonConfirm", false},
    };
    for (const auto& c : cases) {
        Do("open ShopWnd");
        // Binding with true brings up the banner. It is done anew for each case, as the case
        // before may have removed it.
        Window<ShopWnd>::Instance()->Bind(EShopWnd::GEM, true);
        Do("run 1");
        ASSERT_TRUE(IsShown(banner));
        Do(c.action);
        EXPECT_EQ(IsShown(banner), c.stays) << c.action;
        Do("tap ShopWnd:OnClickButtonClose\n gone ShopWnd");
    }
}

TEST_F(Store, TheShopListsFeaturedPacksAndThenTheOthersByPrice) {
    const auto listed = [] {
        const auto shop = Window<ShopWnd>::Open();
        shop->Bind(EShopWnd::LIBAO);
        std::vector<int> ids;
        for (const Object* row : shop->Find<ui::Grid>("*/*/*/ItemLiBaoGrid")->Rows()) {
            ids.push_back(WindowExtensions::GetUserData<LiBaoPayBase>(*row)->ID);
        }
        return ids;
    };
    User().NewPlayerLiBaoIdx = 1;
    User().HolidayLiBaoGroup = ELiBaoGroup::WEEKEND;
    User().HolidayLiBaoIdx2 = 2;
    EXPECT_EQ(listed(), (std::vector{116, 118}));

    Pass(Consts::LIBAO_UNLOCK_LEVEL);
    Pass(10300);
    // The two levels passed add 102, 109 and 119. Pack 118 comes after 119, so the order isn't
    // that of the IDs.
    EXPECT_EQ(listed(), (std::vector{102, 109, 116, 119, 118}));

    // Any new player's pack ends that offer, and 118 opens 121.
    User().LiBaoGot = {101, 118};
    // Together with the packs marked as bought, this takes 102 and 109 off the list.
    User().HolidayLiBaoIdx2 = -1;
    EXPECT_EQ(listed(), (std::vector{116, 119, 121}));
}

TEST_F(Store, EveryOfferFitsItsPlaceInEveryLanguage) {
    for (const int level : {Consts::LIBAO_UNLOCK_LEVEL, 10300, 10700}) Pass(level);
    User().LiBaoGot = {120};
    User().HolidayLiBaoGroup = ELiBaoGroup::WEEKDAY;
    for (const std::string_view language : kLanguageNames) {
        SCOPED_TRACE(language);
        Do(fmt::format("language {}\n open BuyHeartWnd\n check", language));
        for (const EShopWnd tab : {EShopWnd::ITEM, EShopWnd::GEM, EShopWnd::LIBAO}) {
            Window<ShopWnd>::Open()->Bind(tab, true);
            Do("run 1\n check");
        }
    }
}

TEST_F(Store, EveryGiftPackHasItsPictureAndFitsTheWindowThatOffersIt) {
    for (const LiBaoPayBase& pack : LiBaoPayBaseManager::Instance().GetAllItem()) {
        SCOPED_TRACE(pack.ID);
        EXPECT_TRUE(Assets::FindSprite(fmt::format("gift_pack_{}", pack.ID)));
        const RewardBase* reward = RewardBaseManager::Instance().GetItem(pack.Reward);
        ASSERT_TRUE(reward);
        // Packs with neither a group nor an unlock level skip the window, but their picture and
        // reward have been checked by now.
        if (pack.Group == 0 && pack.UnlockLevel == 0) continue;

        for (const char* language : {"German", "Japanese", "Portuguese"}) {
            Do(fmt::format("language {}", language));
            Window<LiBaoWnd>::Open()->Bind(pack.ID);
            Do("run 0.4\n check");
        }
        const char* grid = pack.Group == ELiBaoGroup::NEW_PLAYER ? "Grid1" : "Grid";
        // The grid must hold one cell for each part of the reward. New players' packs are laid out
        // in a grid of their own, Grid1.
        EXPECT_EQ(Do(fmt::format("get LiBaoWnd/AnchorCenter/{}", grid))["children"].size(), PartsOf(*reward).size());
    }
}

TEST_F(Store, TheWeeklyCardsGiftNeedsTheOnlineDate) {
    // The extra minute keeps the rest above 26 hours while the window opens, so it reads as 1 day
    // and 2 hours.
    User().VipTime = Now() + 26 * kTicksPerHour + kTicksPerMinute;
    Network().mIsOnlineDateTimeInit = false;
    Do("open VipWnd");
    EXPECT_EQ(Text("VipWnd/AnchorCenter/LabelTime"), "1d2h left");
    EXPECT_FALSE(IsShown("VipWnd/AnchorCenter/ButtonConfirm"));
    EXPECT_EQ(Text("VipWnd/AnchorCenter/LabelHaveGot"), "No connection! Some events are unavailable.");

    Network().mIsOnlineDateTimeInit = true;
    User().VipGotRewardDate = 0;
    Do("open VipWnd");
    const ZhouKaPayBase& card = *ZhouKaPayBaseManager::Instance().GetItem(1000, Consts::LIBAO_PLATFORM);
    EXPECT_EQ(Text("VipWnd/AnchorCenter/ButtonConfirm/LabelGot"), fmt::format("Collect {} diamonds", card.Diamond));

    // 100,000 seconds are over 27 hours, more than the card had left, so the button now shows its
    // tip.
    Do("clock 100000\n open VipWnd");
    EXPECT_TRUE(IsShown("VipWnd/AnchorCenter/ButtonConfirm/LabelTip"));
}

TEST_F(Store, AHeartRefillTakesFiftyDiamondsAndStopsTheClock) {
    for (int i = 0; i < PlayerDataManager::kMaxHearts; ++i) Player().DecHeart();
    // One diamond short of the price, so confirming opens the shop instead, and no heart is added.
    PlayerDataHelper::Gem = 49;
    Do("open BuyHeartWnd\n tap BuyHeartWnd:OnClickButtonConfirm\n tap ShopWnd:OnClickButtonClose");
    EXPECT_EQ(User().Heart, 0);

    PlayerDataHelper::AddZuan(1);
    Do("tap BuyHeartWnd:OnClickButtonConfirm\n gone BuyHeartWnd");
    EXPECT_EQ(User().Gem, 0);
    EXPECT_EQ(User().Heart, 5);
    // With all five hearts back there is nothing to count down to.
    EXPECT_EQ(User().HeartTime, 0);
}

TEST_F(Store, TheDailyHeartPackIsOfferedOnceUnlockedAndUntilBought) {
    // Opens the window again for each count, so the offer is judged by the player's present state.
    const auto offers = [&] { return Do("open BuyHeartWnd\n get BuyHeartWnd/ItemLiBaoGrid")["children"].size(); };
    EXPECT_EQ(offers(), 0u);
    Pass(Consts::LIBAO_UNLOCK_LEVEL);
    EXPECT_EQ(offers(), 1u);
    Do("tap BuyHeartWnd:OnClickButtonLiBao\n gone BuyHeartWnd\n tap RewardWnd:OnClickButtonConfirm");
    EXPECT_GT(User().WuDiTime, Now());
    EXPECT_EQ(offers(), 0u);
}

TEST_F(Store, TheDaysFirstVideoGivesUnlimitedHeartsFromTheFourthOfferOn) {
    const struct {
        int Offers, VideosToday;
        bool Unlimited;
    } cases[] = {{3, 0, false}, {4, 0, true}, {4, 1, false}};
    for (const auto [offers, videosToday, unlimited] : cases) {
        User().Heart = User().WuDiTime = 0;
        User().VideoCount2 = videosToday;
        MainScript::mPlayVideoBuyHeartPressCount = offers;
        Window<BuyHeartWnd>::Open()->AddOneHeart();
        EXPECT_EQ(User().WuDiTime > 0, unlimited);
        EXPECT_EQ(User().Heart, unlimited ? 0 : 1);
        EXPECT_EQ(User().VideoCount2, videosToday + 1);
    }
}

TEST_F(Store, AGiftCodeIsSentTrimmedAndEscapedAndNotTwiceInThreeSeconds) {
    LoopbackServer server;
    Set("hosts.gift_code", server.Address());
    const std::string verify = "tap RewardCodeWnd:OnClickButtonVerify\n wait MessageWnd";
    // Unescaped, the & would end the code and send pass=1 as a field of its own. The spaces around
    // it must be gone on arrival.
    Do("open RewardCodeWnd\n tap RewardCodeWnd/AnchorCenter/SpriteInput\n type \" a&pass=1 \"\n" + verify);
    EXPECT_EQ(Text("MessageWnd/AnchorCenter/LabelContent"), "That code doesn’t exist.");
    // The second try follows at once, so it has to be turned away without reaching the server,
    // which is why one request is expected below.
    Do("tap MessageWnd:OnClickButtonConfirm\n" + verify);
    EXPECT_EQ(Text("MessageWnd/AnchorCenter/LabelContent"), "Not so fast! Try again in a moment.");

    const auto requests = server.Requests("/rewardcode/req.vm");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Fields.at("code"), "a&pass=1");
    EXPECT_EQ(requests[0].Fields.at("pass"), "0");
}

}  // namespace
}  // namespace brisolet
