/*
 * Passes the game's requests to the publisher's SDK and keeps what the SDK has reported. A request
 * is a named call on the host's activity, made through callSdkApi, which drops the call's return
 * value. The state is static, so the whole program shares one copy, which the callbacks fill.
 * Prices gather in mProductDetailList and are looked up there by product id, so they are missing
 * until the SDK has sent them.
 */
#include "publisher/tromb_game_sdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ports/host_bridge.h"

namespace brisolet {
namespace {

void callSdkApi(std::string_view apiName, const HostArguments& arguments = {}) {
    // Just the name is logged; the arguments can hold the player's id and name.
    Log::Info("TrombGameSDK: {}", apiName);
    Port<HostBridge>::Get().Activity()->Call(apiName, arguments);
}

std::string ReadImeiFromPhone() {
    try {
        // Asks Android's telephony service for the IMEI of slot 0. A HostError, a missing service
        // and an answer that isn't text all end in an empty string.
        const HostValue service = Port<HostBridge>::Get().Activity()->Call("getSystemService", {std::string("phone")});
        const auto* phone = std::get_if<std::shared_ptr<HostObject>>(&service);
        const HostValue answer = phone && *phone ? (*phone)->Call("getImei", {0}) : HostValue{};
        if (const auto* imei = std::get_if<std::string>(&answer)) return *imei;
    } catch (const HostError& error) {
        Log::Info("TrombGameSDK: no IMEI: {}", error.what());
    }
    return "";
}

}  // namespace

void TrombGameSDK::initSDK(Text uid) {
    callSdkApi("SDK_init", {uid});
}

void TrombGameSDK::login() {
    callSdkApi("SDK_doLogin");
}

void TrombGameSDK::switchAccount() {
    callSdkApi("SDK_switchAccount");
}

void TrombGameSDK::createFloatWindow() {
    callSdkApi("SDK_CreateFloatWindow");
}

void TrombGameSDK::exitSDK() {
    callSdkApi("SDK_exitSDK");
}

void TrombGameSDK::SubmitGameInfoToSDK(Text sceneId, Text roleid, Text roleName, Text rolelv, Text zoneid,
                                       Text zonename, Text balance, Text vipLv, Text familyName) {
    callSdkApi("SDK_SubmitGameInfoToSDK",
               {sceneId, roleid, roleName, rolelv, zoneid, zonename, balance, vipLv, familyName});
}

void TrombGameSDK::paySDK(Text price, Text productId, Text productname, Text orderNo, Text extendInfo) {
    callSdkApi("SDK_doPayment", {price, productId, productname, orderNo, extendInfo});
}

void TrombGameSDK::QueryOrderDetail(Text orderNo) {
    callSdkApi("SDK_QueryOrderDetail", {orderNo});
}

void TrombGameSDK::GetProductDetails(Text productIds) {
    callSdkApi("SDK_GetProductDetails", {productIds});
}

void TrombGameSDK::showToast(Text text) {
    callSdkApi("showToast", {text});
}

void TrombGameSDK::displayNt(Text name, Text content, Text key, int64_t delay) {
    callSdkApi("ShowNotification", {name, content, key, delay});
}

std::string TrombGameSDK::GetDeviceIMEI() {
    // An empty answer is stored as well, so the phone isn't asked again on later calls. An IMEI
    // from the start-up data spares the first call too.
    if (!IMEI) {
        IMEI = ReadImeiFromPhone();
        Log::Info("TrombGameSDK: IMEI={}", *IMEI);
    }
    return *IMEI;
}

void TrombGameSDK::AddProductDetail(std::string_view productNo, std::string_view currency, std::string_view microsPrice,
                                    std::string_view price) {
    // The price comes in millionths of the currency's unit: "4990000" becomes 4.99, rounded to two
    // places. Text that doesn't parse becomes 0.
    const double units = ParseNumber<float>(microsPrice).value_or(0) / 1'000'000.0f;
    const auto rounded = static_cast<float>(std::nearbyint(units * 100) / 100);
    mProductDetailList.push_back({std::string(productNo), std::string(currency), rounded, std::string(price)});
    Log::Info("TrombGameSDK: product {} {} {} {}", productNo, currency, rounded, price);
}

TrombGameSDK::ProductDetail TrombGameSDK::DetailOf(std::string_view productId) {
    const auto found = std::ranges::find(mProductDetailList, productId, &ProductDetail::ProductNo);
    // The braces matter: they set MicrosPrice, which has no default of its own, to 0.
    return found != mProductDetailList.end() ? *found : ProductDetail{};
}

}  // namespace brisolet
