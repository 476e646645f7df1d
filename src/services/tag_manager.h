#pragma once
// Every remote value the game reads, with its built-in default and one typed accessor.
// Each read asks the service afresh, so a newly activated value counts at the next read.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/remote_config.h"

namespace Tolvo {

class TagManager {
  public:
    static inline const std::string KEY_AD_SEQUENCE = "adSearchOrder2";
    static inline const std::string VALUE_AD_SEQUENCE = "701";
    static inline const std::string KEY_BANNER_ENABLED = "BannerStatus";
    static constexpr std::int32_t VALUE_BANNER_ENABLED = 0;
    static inline const std::string KEY_ENABLE_TENJIN = "EnableTenjin";
    static constexpr std::int32_t VALUE_ENABLE_TENJIN = 1;
    static inline const std::string KEY_IDFA_MESSSAGE = "IDFAMsg";
    static inline const std::string VALUE_IDFA_MESSSAGE =
        "Because of privacy regulations we need to ask your permission for using your data to serve "
        "personalised ads. If you don't allow tracking, we won't be able to serve more relevant ads to you.";
    static inline const std::string KEY_IDFA_LEVELS = "IDFAPromptlevels";
    static inline const std::string VALUE_IDFA_LEVELS = "2,7";
    static inline const std::string KEY_IDFA_POPUP_TYPE = "IDFAPopupType";
    static constexpr std::int32_t VALUE_IDFA_POPUP_TYPE = 0;
    static inline const std::string KEY_INITIAL_CV_IMPRESSION = "InitialCVThresholdForImpression";
    static constexpr std::int32_t VALUE_INITIAL_CV_IMPRESSION = 20;
    static inline const std::string KEY_CV_STEP_IMPRESSION = "CVStepForImpression";
    static constexpr std::int32_t VALUE_CV_STEP_IMPRESSION = 5;
    static inline const std::string KEY_INITIAL_CV_PURCHASE = "InitialCVThresholdForPurchase";
    static constexpr std::int32_t VALUE_INITIAL_CV_PURCHASE = 25;
    static inline const std::string KEY_CV_STEP_PURCHASE = "CVStepForPurchase";
    static constexpr std::int32_t VALUE_CV_STEP_PURCHASE = 5;
    static inline const std::string KEY_CONVERSION_VALUE_LIFETIME_HOUR = "ConversionValueLifetimeInHour";
    static constexpr std::int32_t VALUE_CONVERSION_VALUE_LIFETIME_HOUR = 24;
    // Our own key: the rewarded videos a player may watch in a rolling day (0: no cap). Its
    // built-in default is the tuning table's.
    static inline const std::string KEY_REWARDED_VIDEOS_PER_DAY = "RewardedVideosPerDay";
    static std::int32_t VALUE_REWARDED_VIDEOS_PER_DAY();

    // The last array GetAdSequence built.
    static inline std::vector<std::int32_t> adOrderList;

    static bool IsNull();
    static bool IsInitiated();
    static bool Unsafe();

    // A value that is not a whole int32, or a list with an empty or non-numeric piece,
    // reads as the key's built-in default; so the ad search order is never empty. So does
    // a value outside its key's range: the ad search order holds at most 16 entries, the
    // conversion thresholds and steps lie within the score's 0..63 (an impression step of
    // at least 1), the reporting window within 0..8760 hours. Each bad value is named on
    // the error log once a run.
    static std::vector<std::int32_t> GetAdSequence();
    static bool IsBannerActivated();
    static bool IsTenjinEnabled();
    static std::string GetIDFAPromptMessage();
    static std::vector<std::int32_t> GetIDFAPromptShowLevels();
    static std::int32_t GetIDFAPromptType();
    static std::int32_t GetInitialCVThresholdForImpression();
    static std::int32_t GetCVStepForImpression();
    static std::int32_t GetInitialCVThresholdForPurchase();
    static std::int32_t GetCVStepForPurchase();
    static std::int32_t GetConversionValueLifetime();
    // Within 0..1000.
    static std::int32_t GetRewardedVideosPerDay();

    // The built-in defaults as the service registers them.
    static std::map<std::string, platform::RemoteDefault> Defaults();

    // Decimal int32, surrounding blanks allowed; nullopt for anything else.
    static std::optional<std::int32_t> ParseInt(const std::string& text);
    // Every ","-separated piece parsed; nullopt when any piece does not parse.
    static std::optional<std::vector<std::int32_t>> ParseList(const std::string& text);
};

}  // namespace Tolvo
