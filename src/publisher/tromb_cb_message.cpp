/*
 * Takes the JSON texts that the host passes on from the game SDK and turns them into game state
 * and actions. The component outlives scene changes; it unpacks and checks each text once, then
 * hands it to the handler for its type. Results land mostly in TrombGameSDK's static fields, and
 * several handlers split their data at '|'. The start-up result has to come before the login
 * result, because the login name is built from the channel that it brings.
 */
#include "publisher/tromb_cb_message.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/ports/host_bridge.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/login/login_wnd.h"
#include "shell/main_script.h"

namespace brisolet {
namespace {

struct SdkCallback {
    std::string Type;
    int Code;
    std::string Data;
};

std::optional<SdkCallback> ReadCallback(const std::string& text) {
    // With exceptions off, bad text gives a discarded value, which is_object refuses. The value
    // isn't const, because [] on a missing key then adds a null, which the type checks refuse; on
    // a const value it would be undefined.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json["callbackType"].is_string() || !json["data"].is_string()) return std::nullopt;
    const auto code = json["code"].is_number_integer() ? ParseNumber(json["code"].dump()) : std::nullopt;
    if (!code) return std::nullopt;
    return SdkCallback{json["callbackType"], *code, json["data"]};
}

bool NamesNoChannel(std::string_view channel) {
    // std::tolower is undefined for a negative char, hence the unsigned parameter. " NULL " counts
    // as no channel too.
    const auto sameLetter = [](unsigned char c, char lower) { return std::tolower(c) == lower; };
    return channel.empty() || std::ranges::equal(Trim(channel), std::string_view("null"), sameLetter);
}

}  // namespace

REGISTER_COMPONENT(TrombCBMessage);

void TrombCBMessage::OnCreate() {
    GetObject().KeepAcrossScenes();
    On(HostBridge::kSdkMessage, &TrombCBMessage::OnGameSdkCallback);
}

void TrombCBMessage::OnGameSdkCallback(const std::string& json) {
    const auto callback = ReadCallback(json);
    // The text stays out of the log: it may hold the login token.
    if (!callback) return Log::Error("TrombCBMessage: dropped a malformed callback of {} bytes", json.size());
    const auto& [type, code, data] = *callback;
    // A type without a branch here, such as SwitchAccount, passes without effect.
    if (type == TrombConstants::CALLBACKTYPE_InitSDK) OnInitResult(code, data);
    if (type == TrombConstants::CALLBACKTYPE_Login) OnLoginResult(code, data);
    if (type == TrombConstants::CALLBACKTYPE_Pay) OnPayCallback(code, data);
    if (type == TrombConstants::CALLBACKTYPE_VIDEOSUCCESS) OnVideoSuccess(code, data);
    if (type == TrombConstants::CALLBACKTYPE_GetProductDetails) OnGetProductDetails(code, data);
}

void TrombCBMessage::OnInitResult(int code, const std::string& data) {
    Log::Info("OnInitResult code={} data={}", code, data);
    auto fields = Split(data, '|');
    // Pads short data, so the five reads below stay in range: "abc|1" sets the channel and the
    // order check, and leaves the other fields empty.
    fields.resize(5);
    TrombGameSDK::mIsInit = true;
    TrombGameSDK::mChannel = fields[0];
    TrombGameSDK::mNeedCheckOrderNo = fields[1] == "1";
    TrombGameSDK::mNeedSdkExit = fields[2] == "1";
    TrombGameSDK::mSubChannel = fields[3];
    // Without one, IMEI stays as it was, and GetDeviceIMEI can still ask the phone.
    if (!fields[4].empty()) TrombGameSDK::IMEI = fields[4];
    Log::Info("mChannel={} mNeedCheckOrderNo={} mNeedSdkExit={} mSubChannel={} IMEI={}", TrombGameSDK::mChannel,
              TrombGameSDK::mNeedCheckOrderNo, TrombGameSDK::mNeedSdkExit, TrombGameSDK::mSubChannel,
              TrombGameSDK::IMEI.value_or(""));
    MainScript::SendPlixaState("login", "game_boot");
    Window<LoginWnd>::IfOpen(&LoginWnd::InitVersion);
}

// The second field of the data is the login token, which is never logged, shown or stored.
void TrombCBMessage::OnLoginResult(int code, const std::string& data) {
    Log::Info("OnLoginResult code={}", code);
    if (code != 0 || NamesNoChannel(TrombGameSDK::mChannel)) return;
    // The channel "abc" and a first field of "77" give "abc_77".
    TrombGameSDK::mSdkLoginUserName = fmt::format("{}_{}", TrombGameSDK::mChannel, Split(data, '|').front());
    Log::Info("mSdkLoginUserName={}", TrombGameSDK::mSdkLoginUserName);
}

void TrombCBMessage::OnVideoSuccess(int code, const std::string& data) {
    Log::Info("OnVideoSuccess code={} data={}", code, data);
    if (code != 0) return;
    if (data == "onReady") {
        TrombGameSDK::mVideoIsReady = true;
    } else if (data == "onComplete") {
        // Once completed or closed, the video is used up, and the next one needs another
        // "onReady".
        TrombGameSDK::mVideoIsReady = false;
        MainScript::PlayVideoSuccess();
    } else if (data == "onClose") {
        TrombGameSDK::mVideoIsReady = false;
        MainScript::ReplayBackgroundMusic();
    }
}

void TrombCBMessage::OnGetProductDetails(int code, const std::string& data) {
    Log::Info("OnGetProductDetails code={} data={}", code, data);
    if (code != 0) return;
    const auto fields = Split(data, '|');
    // Four fields make a product, and an incomplete last group is ignored: nine fields give two
    // products. Adding to i, and not subtracting from the unsigned size, keeps short data from
    // wrapping round.
    for (size_t i = 0; i + 4 <= fields.size(); i += 4) {
        TrombGameSDK::AddProductDetail(fields[i], fields[i + 1], fields[i + 2], fields[i + 3]);
    }
}

}  // namespace brisolet
