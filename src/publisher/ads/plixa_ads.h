/*
 * Forwards the game's advert calls to a single `IPlixaAds`, which `Init` creates and starts. The
 * calls return nothing: success, failure, closing and clicks come as events, possibly on another
 * thread. The seat isn't an argument either; the Android implementation looks it up in `AdSeats`.
 * The error queries belong to the interface only, as the manager doesn't forward them.
 */
#pragma once

#include <memory>
#include <string_view>

#include "data/singleton.h"
#include "engine/core/settings.h"

/// The bridge to the publisher's ad SDK. The game's own video offers don't use it; its test screen does.
namespace brisolet::PlixaAds {

// `GetErrorCode` returns a plain int, so cast it to this type before asking `GetErrorStr` for the
// text. The numbers have gaps, such as 10008, and a code in a gap gets the empty text.
enum class ErrorCode {
    NONE = -1,
    SUCCESS_CODE = 0,
    USER_CLOSE = 10001,
    APP_CLOSE = 10002,
    NON_NETWORK = 10003,
    NON_AD = 10004,
    NON_AD_CHANNEL = 10005,
    SHOW_TYPE_ERROR = 10006,
    AD_TYPE_ERROR = 10007,
    SHOW_NON_ERROR = 10009,
    SHOW_VIDEO_ERROR = 10010,
    VIDEO_ERROR_READY = 10011,
    VIDEO_INIT_FAIL = 10012,
    ERROR_VIDEO_READY_FAIL = 10013,
    BLOCK_INIT_FAIL = 10020,
    BLOCK_DATA_NULL = 10021,
    SPLASH_DATA_NULL = 10041,
    SHOW_ERROR = 10100,
    NON_RETURN1 = 11000,
    NON_RETURN2 = 11001,
    TIME_OUT = 11004,
};

struct BannerPosition {
    // Unscoped, so a value converts by itself to the int that the banner call takes. A corner
    // joins the digits of its sides: 21 is top (2) and left (1), 43 is bottom (4) and right (3).
    enum : int {
        POSTION_LEFT = 1,
        POSTION_TOP = 2,
        POSTION_RIGHT = 3,
        POSTION_BOTTOM = 4,
        POSTION_CENTER = 5,
        POSTION_MATCH = 6,
        POSTION_TOP_LEFT = 21,
        POSTION_TOP_RIGHT = 23,
        POSTION_BOTTOM_LEFT = 41,
        POSTION_BOTTOM_RIGHT = 43,
    };
};

/// The publisher's numbers for the places where this game shows adverts.
struct AdSeats {
    static int splashSeatId() { return Settings::Number("ads.splash_seat"); }
    static int bannerSeatId() { return Settings::Number("ads.banner_seat"); }
    static int blockViewSeatId() { return Settings::Number("ads.block_seat"); }
    static int videoSeatId() { return Settings::Number("ads.video_seat"); }
    static int nativeSeatId() { return Settings::Number("ads.native_seat"); }
    static int customSeatId() { return Settings::Number("ads.custom_seat"); }
    static int fullScreenVideoSeatId() { return Settings::Number("ads.full_screen_video_seat"); }
};

class IPlixaAds {
public:
    // Virtual because the manager deletes the implementation through this type.
    virtual ~IPlixaAds() = default;

    virtual void InitSDK() = 0;
    virtual void ShowBannerView() = 0;
    virtual void SetBannerPosition(int left, int top, int right, int bottom) = 0;
    virtual void HideBannerView() = 0;
    virtual void ShowVideoView() = 0;
    virtual void CacheVideo() = 0;
    virtual void ShowBlockView() = 0;
    virtual int GetErrorCode() = 0;
    /// Not localized; empty for an unknown code.
    virtual std::string_view GetErrorStr(ErrorCode errorCode) = 0;
    virtual void SetBannerHeight(int height) = 0;
};

/// `Init` comes before everything else. What happens to an advert is told by the events of "ad_events.h".
class PlixaADManager : public Singleton<PlixaADManager> {
public:
    void Init();
    void Update() {}

    void ShowBannerView() { m_plixaAd->ShowBannerView(); }
    void HideBannerView() { m_plixaAd->HideBannerView(); }
    void SetBannerHeight(int height) { m_plixaAd->SetBannerHeight(height); }
    void SetBannerPosition(int left, int top, int right, int bottom) {
        m_plixaAd->SetBannerPosition(left, top, right, bottom);
    }
    void ShowBlockView() { m_plixaAd->ShowBlockView(); }
    void CacheVideo() { m_plixaAd->CacheVideo(); }
    void ShowVideoView() { m_plixaAd->ShowVideoView(); }

private:
    // Null until `Init`, and the forwarding calls dereference it. A second `Init` destroys the old
    // implementation once the new one is made.
    std::unique_ptr<IPlixaAds> m_plixaAd;
};

}  // namespace brisolet::PlixaAds
