#include "publisher/ads/plixa_ads.h"

#include "publisher/ads/android_ads.h"

namespace brisolet::PlixaAds {

// One implementation serves every platform: the host bridge's port is where they differ.
void PlixaADManager::Init() {
    m_plixaAd = std::make_unique<android::AndroidAds>();
    m_plixaAd->InitSDK();
}

}  // namespace brisolet::PlixaAds
