/*
 * Answers the game's remotely tunable settings, using the built-in value whenever the service is
 * not ready, has no value or sends one that does not pass the checks. The getters go through
 * ReadInt, ReadList or ReadText, which fetch the text with Remote; numbers and lists are then
 * parsed strictly, and a bad one is reported through Reject. Values are read again on each call,
 * so a getter follows what the service holds at that moment. Defaults gathers the same built-in
 * values under their keys.
 */
#include "services/tag_manager.h"

#include <charconv>
#include <limits>

#include "core/tuning.h"
#include "engine/log.h"
#include "services/firebase_manager.h"

namespace Tolvo {

namespace {

// As default bounds these two let every 32-bit value through.
constexpr std::int32_t kAnyInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// The conversion score is 0..63, so thresholds and steps beyond it mean nothing; a year
// is the longest sensible reporting window.
constexpr std::int32_t kMaxScore = 63;
constexpr std::int32_t kMaxLifetimeHours = 24 * 365;
// Each entry is one immediate load attempt after a failure.
constexpr std::size_t kMaxAdSequence = 16;

// The service's value as text; nullopt when the built-in default must answer.
std::optional<std::string> Remote(const std::string& key) {
    // This check comes first, so the service is not asked for a value before Firebase is
    // initialized.
    if (TagManager::Unsafe()) return std::nullopt;
    auto* remote = platform::RemoteConfigService::Current();
    if (!remote) return std::nullopt;
    return remote->GetValue(key);
}

// One error line per key and bad text in a run, naming the key but not the text.
void Reject(const std::string& key, const std::string& text, const std::string& why, const std::string& builtIn) {
    if (!FirebaseManager::GetInstance().FirstReportOf(key + '\n' + text)) return;
    engine::Debug::LogError("TagManager -> remote " + key + " " + why + "; using the built-in " + builtIn);
}

// A value out of range is refused, not clamped: with bounds 1..63, a remote "64" gives the
// built-in value, not 63. The built-in value itself is not checked against the bounds.
std::int32_t ReadInt(const std::string& key, std::int32_t builtIn, std::int32_t min = kAnyInt,
                     std::int32_t max = kMaxInt) {
    const auto text = Remote(key);
    if (!text) return builtIn;
    const auto value = TagManager::ParseInt(*text);
    if (value && *value >= min && *value <= max) return *value;
    // A parsed value can only have failed the bounds, so "64" is reported as outside 1..63 and
    // "3.5" as not a whole number.
    Reject(key, *text,
           value ? "is outside " + std::to_string(min) + ".." + std::to_string(max) : "is not a whole number",
           std::to_string(builtIn));
    return builtIn;
}

std::vector<std::int32_t> ReadList(const std::string& key, const std::string& builtIn,
                                   std::size_t maxLength = std::numeric_limits<std::size_t>::max()) {
    // The built-in text must be a valid list, because the result is dereferenced without a check.
    const auto fallback = *TagManager::ParseList(builtIn);
    const auto text = Remote(key);
    if (!text) return fallback;
    const auto list = TagManager::ParseList(*text);
    // A list that is too long is dropped whole, not cut: 17 entries against a limit of 16 give the
    // built-in list.
    if (list && list->size() <= maxLength) return *list;
    Reject(key, *text,
           list ? "has more than " + std::to_string(maxLength) + " entries" : "is not a list of whole numbers",
           builtIn);
    return fallback;
}

// Text is not validated, so whatever the service returns, even an empty text, replaces the
// built-in one.
std::string ReadText(const std::string& key, const std::string& builtIn) { return Remote(key).value_or(builtIn); }

}  // namespace

// Accepts one whole number with blanks around it and nothing else: " +12 " gives 12, while "12a",
// "3.5" and blank text give nullopt.
std::optional<std::int32_t> TagManager::ParseInt(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n") + 1;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*begin == '+') ++begin;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The end check refuses trailing characters, and the error code covers overflow: "2147483648"
    // is one too large for 32 bits.
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

// One bad piece refuses the whole list: "1, 2,3" gives three entries, but "1,,2" and "1," fail on
// their empty piece. A returned list therefore has at least one entry.
std::optional<std::vector<std::int32_t>> TagManager::ParseList(const std::string& text) {
    std::vector<std::int32_t> list;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For the last piece comma is npos, and the huge count that results makes substr run to
        // the end of the text.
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

// The order matters: IsInitiated is reached only once the instance is known to exist.
bool TagManager::Unsafe() { return IsNull() || !IsInitiated(); }

std::vector<std::int32_t> TagManager::GetAdSequence() {
    // The list is also kept in adOrderList, which each call overwrites.
    adOrderList = ReadList(KEY_AD_SEQUENCE, VALUE_AD_SEQUENCE, kMaxAdSequence);
    return adOrderList;
}

// Only 1 switches it on. Another whole number, such as 2, is accepted as a value and means off;
// text that is not a number brings back the built-in value.
bool TagManager::IsBannerActivated() { return ReadInt(KEY_BANNER_ENABLED, VALUE_BANNER_ENABLED) == 1; }

bool TagManager::IsTenjinEnabled() { return ReadInt(KEY_ENABLE_TENJIN, VALUE_ENABLE_TENJIN) == 1; }

std::string TagManager::GetIDFAPromptMessage() { return ReadText(KEY_IDFA_MESSSAGE, VALUE_IDFA_MESSSAGE); }

std::vector<std::int32_t> TagManager::GetIDFAPromptShowLevels() { return ReadList(KEY_IDFA_LEVELS, VALUE_IDFA_LEVELS); }

std::int32_t TagManager::GetIDFAPromptType() { return ReadInt(KEY_IDFA_POPUP_TYPE, VALUE_IDFA_POPUP_TYPE); }

std::int32_t TagManager::GetInitialCVThresholdForImpression() {
    return ReadInt(KEY_INITIAL_CV_IMPRESSION, VALUE_INITIAL_CV_IMPRESSION, 0, kMaxScore);
}

// The lower bound is 1, so a remote step of 0 gives the built-in value.
std::int32_t TagManager::GetCVStepForImpression() {
    return ReadInt(KEY_CV_STEP_IMPRESSION, VALUE_CV_STEP_IMPRESSION, 1, kMaxScore);
}

std::int32_t TagManager::GetInitialCVThresholdForPurchase() {
    return ReadInt(KEY_INITIAL_CV_PURCHASE, VALUE_INITIAL_CV_PURCHASE, 0, kMaxScore);
}

std::int32_t TagManager::GetCVStepForPurchase() {
    return ReadInt(KEY_CV_STEP_PURCHASE, VALUE_CV_STEP_PURCHASE, 0, kMaxScore);
}

std::int32_t TagManager::GetConversionValueLifetime() {
    // The upper bound works out at 8760 hours.
    return ReadInt(KEY_CONVERSION_VALUE_LIFETIME_HOUR, VALUE_CONVERSION_VALUE_LIFETIME_HOUR, 0, kMaxLifetimeHours);
}

std::int32_t TagManager::GetRewardedVideosPerDay() {
    return ReadInt(KEY_REWARDED_VIDEOS_PER_DAY, VALUE_REWARDED_VIDEOS_PER_DAY(), 0, Tuning::MostVideosPerDay);
}

// A function rather than a constant, because the number comes from the tuning in force at the time
// of the call.
std::int32_t TagManager::VALUE_REWARDED_VIDEOS_PER_DAY() { return Tuning::Current().rewardedVideosPerDay; }

// Uses the same constants as the getters, so both give the same fallback; a changed key or value
// must stay shared between them. The videos-per-day entry is fixed when the map is built, while
// its getter reads the tuning again.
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
        {KEY_REWARDED_VIDEOS_PER_DAY, VALUE_REWARDED_VIDEOS_PER_DAY()},
    };
}

}  // namespace Tolvo
