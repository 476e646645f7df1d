#pragma once
// The game-data web service's address and a few advertisement counters and texts. The
// ad-status hook is called at every step of a rewarded video's life; nothing is sent.
#include <cstdint>
#include <memory>
#include <string>

namespace Tolvo {

class Networking {
  public:
    static Networking& getInstance();
    static Networking* create();

    // Set from the build's settings when the class is first used.
    static inline std::string serverFolderName;
    static inline std::string serverLink;

    bool init() { return true; }
    void sendUserAdStatus(bool request_sent, bool adload_complete, bool adload_failed, bool ad_show, bool ad_cross,
                          bool ad_click, bool adshow_complete, const std::string& source);

    std::int32_t total_ad_show_counter = 0;
    std::int32_t total_cross_promo_ad_show_counter = 0;
    std::string cross_promo_ad_bundle_id;
    std::string cross_promo_ad_category;
    std::string cross_promo_ad_type;
    std::string cross_promo_ad_source = "0";
    std::string video_ad_source = "0";
    std::int32_t videoAdImpression = 0;
    std::int32_t selectedAd = 0;

  private:
    Networking() = default;
    static inline std::unique_ptr<Networking> sharedInstance;
};

}  // namespace Tolvo
