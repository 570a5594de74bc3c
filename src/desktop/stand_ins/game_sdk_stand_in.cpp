/*
 * Plays the part of a login and payment SDK. The constructor maps method names to functions, and
 * those with something to report send a JSON callback some frames later, through Answer and Later
 * to DeliverSdkCallback. How a payment ends follows the setting "sdk.payment", read when the game
 * makes the call.
 */
#include "desktop/stand_ins/game_sdk_stand_in.h"

#include <nlohmann/json.hpp>

#include "desktop/stand_ins/later.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace brisolet {
namespace {

enum ECode { kSuccess = 0, kPayFailed = 1, kPayCancelled = 3, kPayOrderNumbered = 10 };

/// A channel's order number is the game's with this before it, so an order of an earlier run needs no ledger.
constexpr std::string_view kChannelOrderPrefix = "desktop-";
// Positions count from 0, so these are the second and the fourth argument.
constexpr size_t kPaymentProductArgument = 1;
constexpr size_t kPaymentOrderArgument = 3;

void Answer(std::string_view type, int code, const std::string& data, int frames = kAnswerFrames) {
    const nlohmann::json callback = {{"callbackType", type}, {"code", code}, {"data", data}};
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    const std::string json = callback.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Later([json] { DeliverSdkCallback(json); }, frames);
}

// At most one of the three lines answers; another setting gives no outcome. Paying order 7 for the
// product gem sends the data "7|gem|desktop-7".
void AnswerOutcome(std::string_view order, std::string_view product, std::string_view channelOrder, int frames) {
    const std::string& payment = Settings::Text("sdk.payment");
    if (payment == "pay") Answer("Pay", kSuccess, fmt::format("{}|{}|{}", order, product, channelOrder), frames);
    if (payment == "cancel") Answer("Pay", kPayCancelled, "", frames);
    if (payment == "fail") Answer("Pay", kPayFailed, "declined", frames);
}

// The channel's order number is sent after 3 frames and the outcome after 6, so the game can note
// the number before it hears how the payment ended.
void Pay(const std::string& product, const std::string& order) {
    if (Settings::Text("sdk.payment") == "silent") return;
    const std::string channelOrder = std::string(kChannelOrderPrefix) + order;
    Answer("Pay", kPayOrderNumbered, channelOrder);
    AnswerOutcome(order, product, channelOrder, 2 * kAnswerFrames);
}

// The game's order is read back from the channel's: "desktop-7" gives "7". A number without the
// prefix gives an empty order, and the product is left empty in both cases.
void QueryOrder(std::string_view channelOrder) {
    const bool isOurs = channelOrder.starts_with(kChannelOrderPrefix);
    AnswerOutcome(isOurs ? channelOrder.substr(kChannelOrderPrefix.size()) : "", "", channelOrder, kAnswerFrames);
}

void Exit(const HostArguments&) {
    Answer("ExitSDK", kSuccess, "");
    Later(Engine::Quit);
}

HostValue PhoneWithoutNumber(const HostArguments&) {
    auto phone = std::make_shared<StandInObject>("phone");
    phone->DefineQuery("getImei", [](const HostArguments&) { return std::string(); });
    return phone;
}

}  // namespace

// The receiver is looked up at delivery, so after a change of scene the answer goes to the object
// that is there now.
bool DeliverSdkCallback(const std::string& json) {
    Object* receiver = Scene::Find(HostBridge::kSdkReceiver);
    return receiver && receiver->SendMessage(HostBridge::kSdkMessage, {.Argument = json});
}

GameSdkStandIn::GameSdkStandIn() : StandInObject("game SDK") {
    Define("SDK_init", [](auto&) { Answer("InitSDK", kSuccess, Settings::Text("sdk.init")); });
    Define("SDK_doLogin", [](auto&) { Answer("Login", kSuccess, "player|"); });
    Define("SDK_switchAccount", [](auto&) { Answer("SwitchAccount", kSuccess, ""); });
    Define("SDK_exitSDK", Exit);
    Define("SDK_doPayment", [this](const HostArguments& arguments) {
        Pay(Argument<std::string>(arguments, kPaymentProductArgument),
            Argument<std::string>(arguments, kPaymentOrderArgument));
    });
    Define("SDK_QueryOrderDetail", [this](auto& arguments) { QueryOrder(Argument<std::string>(arguments, 0)); });
    // There is no store here, and so no product to describe.
    Define("SDK_GetProductDetails", [](auto&) { Answer("GetProductDetails", kSuccess, ""); });
    for (const char* logged : {"SDK_CreateFloatWindow", "SDK_SubmitGameInfoToSDK", "showToast", "ShowNotification"}) {
        Define(logged);
    }
    DefineQuery("getSystemService", PhoneWithoutNumber);
}

}  // namespace brisolet
