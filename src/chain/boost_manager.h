#pragma once
// The home screen's boost label: counts the remaining boost down once a second and
// refreshes the home screen when the boost runs out.
#include <string>

#include "engine/behaviour.h"
#include "engine/ui.h"

class BoostManager final : public engine::Behaviour {
  public:
    static BoostManager* SharedManager() { return instance; }
    static bool CheckIsBoosted();
    // The label while no boost runs, "Boost For 4h".
    static std::string OfferText();

    bool isBoostEnable = false;
    int timeLeft = 0;
    engine::Label* txtBoost = nullptr;  // set by the scene

    void LoadBoostData();
    void StopTimer();

    // A world that ends frees its objects without OnDestroy.
    ~BoostManager() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task UpdateTimer();
    void ShowTime();
    static inline BoostManager* instance = nullptr;
};
