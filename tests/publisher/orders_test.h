/*
 * Gives the order tests an English game, sample pay ids, and a view of both the orders in memory
 * and the record saved on disk; a test can also silence the payment SDK before the title and send
 * its replies itself.
 */
#pragma once

#include "data/player/save_helper.h"
#include "data/player_data_manager.h"
#include "engine/core/strings.h"
#include "publisher/orders/pay_offer.h"
#include "support/game_test.h"

namespace brisolet {

inline constexpr int kSmallPack = 1;
inline constexpr int kDiamondPack = 2;
inline constexpr int kGiftPack = 118;
inline constexpr int kWeeklyCard = 1000;
inline constexpr int kEachKind[] = {kDiamondPack, kGiftPack, kWeeklyCard};

inline int DiamondsIn(int payId) {
    return PayOffer::Find(payId)->Goods.Dimond;
}

inline PlayerData SavedRecord() {
    return SaveHelper::Decode(SaveHelper::ReadFile(SaveHelper::kSaveFile).value()).value();
}

class Orders : public GameTest {
protected:
    Orders() { Set("device.language", "English"); }

    void ReachTitle() { Do("wait LoginWnd/AnchorBottom/ButtonStart"); }
    /// From here on the test plays the game SDK's part.
    void ReachTitleWithSilentSdk() {
        Set("sdk.payment", "silent");
        ReachTitle();
    }
    void Answer(int code, const std::string& data = "") {
        Do("sdk " + drive::Json{{"callbackType", "Pay"}, {"code", code}, {"data", data}}.dump());
    }
    // An order that isn't there makes at() throw, which fails the test instead of reading past the
    // list.
    static PayData& Order(int index) { return Player().PayDatas().List.at(index); }
};

}  // namespace brisolet
