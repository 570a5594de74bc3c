#pragma once

#include <string>

#include "engine/scene/object.h"

namespace brisolet {

/// Receives the game SDK's callbacks, one JSON text each: {"callbackType", "code", "data"}.
class TrombCBMessage final : public Component {
public:
    /// One that is malformed is logged and dropped.
    void OnGameSdkCallback(const std::string& json);

private:
    void OnCreate() override;

    static void OnInitResult(int code, const std::string& data);
    static void OnLoginResult(int code, const std::string& data);
    /// In orders/pay_callback.cpp.
    static void OnPayCallback(int code, const std::string& data);
    static void OnVideoSuccess(int code, const std::string& data);
    static void OnGetProductDetails(int code, const std::string& data);
    static void OnLogout(int, const std::string&) {}
    static void OnExitSDK(int, const std::string&) {}
};

}  // namespace brisolet
