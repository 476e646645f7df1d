#pragma once
// Install attribution: connects to the attribution service and keeps the conversion
// value, a 0..63 score that rises with every completed advertisement and with purchases,
// and reports each new whole value to analytics inside the reporting window.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "platform/attribution.h"

namespace Tolvo {

class TenjinManager final : public engine::Component {
  public:
    static inline TenjinManager* Instance = nullptr;
    static inline std::string tenjinApiKey;  // from the build's settings
    static inline bool initialized = false;

    // The instance, on a new node "TenjinManager" under the world root when there is none.
    static TenjinManager& GetInstance();
    // The installed attribution service; null when there is none.
    static platform::AttributionService* TenjinInstance();

    float conversionValue = 0;

    ~TenjinManager() override;

    void Init();
    void IncrementConversionValueForImpression();
    void IncrementConversionValueForPurchase(std::int32_t purchaseAmount);
    void StoreAndUpdateConversionValue();
    void CheckAndUpdateConversionTracking();

    // The local clock's tick count: 100 ns units since 0001-01-01 00:00.
    static std::uint64_t LocalTicks();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void Connect();
};

}  // namespace Tolvo
