#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisolet {

/// The kinds of callback that the game SDK sends.
struct TrombConstants {
    static constexpr std::string_view CALLBACKTYPE_InitSDK = "InitSDK";
    static constexpr std::string_view CALLBACKTYPE_Login = "Login";
    static constexpr std::string_view CALLBACKTYPE_SwitchAccount = "SwitchAccount";
    static constexpr std::string_view CALLBACKTYPE_Pay = "Pay";
    static constexpr std::string_view CALLBACKTYPE_ExitSDK = "ExitSDK";
    static constexpr std::string_view CALLBACKTYPE_VIDEOSUCCESS = "VideoSuccess";
    static constexpr std::string_view CALLBACKTYPE_GetProductDetails = "GetProductDetails";
};

/// The SDK's status codes. Payments have codes of their own.
struct TrombStatusCode {
    enum : int {
        GLOBAL_CODE_OK = 0,
        GLOBAL_CODE_NOT_LOGIN = 1002,
        GLOBAL_CODE_NET_ERROR,
        GLOBAL_CODE_SYSTEM_ERROR,
        GLOBAL_CODE_TOKEN_TIMEOUT,
        GLOBAL_CODE_REQUEST_ERROR,
        GLOBAL_CODE_SYSTEM_UNKNOW,
        GLOBAL_CODE_USER_CANCEL,
        GLOBAL_CODE_NOT_JSON,
        LOGIN_CODE_ALREADY_LOGIN = 2001,
        PAYMENT_CODE_USER_BALANCE_NOT_ENOUGH = 3001,
        CHARGE_CODE_FAILURE = 4001,
        COIN_CODE_BALANCE_NOT_ENOUGH = 5001,
        COIN_CODE_ORDER_REPEATED,
    };
};

/// Calls into the publisher's game SDK, and what it has reported. Its answers come later, through
/// `TrombCBMessage`. A call that fails in the host throws.
class TrombGameSDK {
public:
    struct ProductDetail {
        std::string ProductNo;
        std::string Country;  ///< the currency's code
        float MicrosPrice;    ///< in whole units of the currency
        std::string Price;
    };

    // From the start-up data.
    static inline bool mIsInit = false;
    static inline std::string mChannel;
    static inline std::string mSubChannel;
    static inline bool mNeedCheckOrderNo = false;  ///< an unanswered order is to be queried at start-up
    static inline bool mNeedSdkExit = true;        ///< the back key runs the SDK's exit flow, not the game's box
    static inline std::optional<std::string> IMEI;

    static inline bool mVideoIsReady = false;
    static inline std::string mSdkLoginUserName;
    static inline std::vector<ProductDetail> mProductDetailList;

    using Text = const std::string&;

    static void initSDK(Text uid);
    static void login();
    static void switchAccount();
    static void createFloatWindow();
    static void exitSDK();
    static void SubmitGameInfoToSDK(Text sceneId, Text roleid, Text roleName, Text rolelv, Text zoneid, Text zonename,
                                    Text balance, Text vipLv, Text familyName);
    static void paySDK(Text price, Text productId, Text productname, Text orderNo, Text extendInfo);
    /// Takes the channel's number of the order.
    static void QueryOrderDetail(Text orderNo);
    static void GetProductDetails(Text productIds);
    static void showToast(Text text);
    static void displayNt(Text name, Text content, Text key, int64_t delay);

    /// Empty when the device has none.
    static std::string GetDeviceIMEI();

    // The store's price of a product; empty or 0 for one that it hasn't reported.
    static std::string GetLocalPrice(std::string_view productId) { return DetailOf(productId).Price; }
    static float GetLocalPriceFloat(std::string_view productId) { return DetailOf(productId).MicrosPrice; }
    static std::string GetLocalPriceCountry(std::string_view productId) { return DetailOf(productId).Country; }
    static void AddProductDetail(std::string_view productNo, std::string_view currency, std::string_view microsPrice,
                                 std::string_view price);

    static bool IsVideoReady() { return mVideoIsReady; }
    // This SDK shows no adverts.
    static void getADBannerDown() {}
    static void getBlockView() {}
    static void getVideoView() {}
    static void showVideoView() {}

private:
    static ProductDetail DetailOf(std::string_view productId);
};

}  // namespace brisolet
