#include "services/tag_manager.h"

#include <charconv>

#include "services/firebase_manager.h"

namespace Tolvo {

namespace {

std::string Remote(const std::string& key) { return platform::AnalyticsService::Current().GetValue(key); }

std::int32_t ReadInt(const std::string& key, std::int32_t builtIn) {
    if (TagManager::Unsafe()) return builtIn;
    return TagManager::ParseInt(Remote(key)).value_or(builtIn);
}

std::vector<std::int32_t> ReadList(const std::string& key, const std::string& builtIn) {
    const auto fallback = [&] { return *TagManager::ParseList(builtIn); };
    if (TagManager::Unsafe()) return fallback();
    auto list = TagManager::ParseList(Remote(key));
    return list ? *list : fallback();
}

std::string ReadText(const std::string& key, const std::string& builtIn) {
    return TagManager::Unsafe() ? builtIn : Remote(key);
}

}  // namespace

std::optional<std::int32_t> TagManager::ParseInt(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n") + 1;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    if (*begin == '+') ++begin;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

std::optional<std::vector<std::int32_t>> TagManager::ParseList(const std::string& text) {
    std::vector<std::int32_t> list;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const auto piece = ParseInt(text.substr(start, comma - start));
        if (!piece) return std::nullopt;
        list.push_back(*piece);
        if (comma == std::string::npos) return list;
        start = comma + 1;
    }
}

bool TagManager::IsNull() {
    FirebaseManager::GetInstance();
    return FirebaseManager::Instance() == nullptr;
}

bool TagManager::IsInitiated() { return FirebaseManager::GetInstance().firebaseInitialized; }

bool TagManager::Unsafe() { return IsNull() || !IsInitiated(); }

std::vector<std::int32_t> TagManager::GetAdSequence() {
    adOrderList = ReadList(KEY_AD_SEQUENCE, VALUE_AD_SEQUENCE);
    return adOrderList;
}

bool TagManager::IsBannerActivated() { return ReadInt(KEY_BANNER_ENABLED, VALUE_BANNER_ENABLED) == 1; }

bool TagManager::IsTenjinEnabled() { return ReadInt(KEY_ENABLE_TENJIN, VALUE_ENABLE_TENJIN) == 1; }

std::string TagManager::GetIDFAPromptMessage() { return ReadText(KEY_IDFA_MESSSAGE, VALUE_IDFA_MESSSAGE); }

std::vector<std::int32_t> TagManager::GetIDFAPromptShowLevels() { return ReadList(KEY_IDFA_LEVELS, VALUE_IDFA_LEVELS); }

std::int32_t TagManager::GetIDFAPromptType() { return ReadInt(KEY_IDFA_POPUP_TYPE, VALUE_IDFA_POPUP_TYPE); }

std::int32_t TagManager::GetInitialCVThresholdForImpression() {
    return ReadInt(KEY_INITIAL_CV_IMPRESSION, VALUE_INITIAL_CV_IMPRESSION);
}

std::int32_t TagManager::GetCVStepForImpression() { return ReadInt(KEY_CV_STEP_IMPRESSION, VALUE_CV_STEP_IMPRESSION); }

std::int32_t TagManager::GetInitialCVThresholdForPurchase() {
    return ReadInt(KEY_INITIAL_CV_PURCHASE, VALUE_INITIAL_CV_PURCHASE);
}

std::int32_t TagManager::GetCVStepForPurchase() { return ReadInt(KEY_CV_STEP_PURCHASE, VALUE_CV_STEP_PURCHASE); }

std::int32_t TagManager::GetConversionValueLifetime() {
    return ReadInt(KEY_CONVERSION_VALUE_LIFETIME_HOUR, VALUE_CONVERSION_VALUE_LIFETIME_HOUR);
}

std::map<std::string, platform::RemoteDefault> TagManager::Defaults() {
    return {
        {KEY_AD_SEQUENCE, VALUE_AD_SEQUENCE},
        {KEY_BANNER_ENABLED, VALUE_BANNER_ENABLED},
        {KEY_ENABLE_TENJIN, VALUE_ENABLE_TENJIN},
        {KEY_IDFA_MESSSAGE, VALUE_IDFA_MESSSAGE},
        {KEY_IDFA_LEVELS, VALUE_IDFA_LEVELS},
        {KEY_IDFA_POPUP_TYPE, VALUE_IDFA_POPUP_TYPE},
        {KEY_INITIAL_CV_IMPRESSION, VALUE_INITIAL_CV_IMPRESSION},
        {KEY_CV_STEP_IMPRESSION, VALUE_CV_STEP_IMPRESSION},
        {KEY_INITIAL_CV_PURCHASE, VALUE_INITIAL_CV_PURCHASE},
        {KEY_CV_STEP_PURCHASE, VALUE_CV_STEP_PURCHASE},
        {KEY_CONVERSION_VALUE_LIFETIME_HOUR, VALUE_CONVERSION_VALUE_LIFETIME_HOUR},
    };
}

}  // namespace Tolvo
