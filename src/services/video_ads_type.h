#pragma once
// The kind of advertisement in the rewarded slot. There is no value 2.
#include <cstdint>

namespace Tolvo {

enum class VideoAdsType : std::int32_t {
    VA_None = 0,
    VA_AdMob = 1,
    VA_FaceBookAds = 3,
    VA_FaceBookAds_Interstitial = 4,
    VA_Admob_Interstitial = 5,
    VA_IrnSrc = 6,
    VA_IrnSrc_Interstitial = 7,
    VA_Applovin_Rewarded = 8,
    VA_Applovin_Interstitial = 9,
};

}  // namespace Tolvo
