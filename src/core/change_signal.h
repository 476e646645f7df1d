#pragma once
// What changed in the game, told to whoever shows it. The store and the model publish; the
// screens subscribe when the scene is built. While a change of the progress file is open,
// publishes are collected and told once when it ends, committed or rolled back, so no
// screen shows a figure that may still be undone.
#include <cstdint>
#include <functional>
#include <initializer_list>

enum class Change : std::uint8_t {
    wallet,        // cash or gems
    floor,         // a floor's level or creature: the production and the income shown
    storage,       // the storage's level
    warehouse,     // the warehouse's level
    boost,         // the boost began or ended
    tutorialStep,  // the newcomer's guide moved on
    cashShort,     // a price the cash does not cover was asked for, with the alert
};

// A set of changes.
class Changes {
  public:
    constexpr Changes() = default;
    constexpr Changes(std::initializer_list<Change> changes) {
        for (Change change : changes) Add(change);
    }
    constexpr void Add(Change change) { bits_ |= Bit(change); }
    constexpr void Add(Changes changes) { bits_ |= changes.bits_; }
    constexpr bool Has(Change change) const { return (bits_ & Bit(change)) != 0; }
    constexpr bool Meets(Changes other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }

  private:
    static constexpr std::uint32_t Bit(Change change) { return 1u << static_cast<unsigned>(change); }
    std::uint32_t bits_ = 0;
};

class ChangeSignal {
  public:
    using Listener = std::function<void(Changes)>;

    // A listener is told, with everything that changed, at most once per publish or per
    // held group that holds one of `topics`. Listeners are told in the order they joined.
    // Returns the subscription's number for Unsubscribe.
    static int Subscribe(Changes topics, Listener listener);
    static void Unsubscribe(int subscription);  // an unknown number is ignored
    static void Clear();                        // forgets every listener

    static void Publish(Change change);

    // Publishes made between the first Hold and its last Release are told at that Release.
    static void Hold();
    static void Release();
};
