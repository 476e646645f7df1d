/*
 * Runs the store's review flow in two steps: a request hands a ReviewInfo to its callback, then a
 * launch reports through its own callback when the flow ends. The local version posts its answers
 * to the main thread, or waits for a tap on the overlay's button when there is a world to show it
 * in. The fake calls back before it returns, so a caller must cope with both timings. Neither
 * launch reads the ReviewInfo it is given.
 */
#include "platform/store_review.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/main_thread.h"

namespace platform {

namespace {

// The player's view of the flow: a card in the middle of the screen with a close button.
engine::Node& BuildOverlay(engine::World& world) {
    auto& overlay = world.Root().AddChild("ReviewOverlay");
    overlay.rect.sizeDelta = {720, 420};
    auto& backdrop = overlay.AddComponent<engine::Image>();
    backdrop.color = engine::Color::FromBytes(28, 32, 44, 235);
    backdrop.cornerRadius = 24;
    backdrop.raycastTarget = true;

    auto& title = overlay.AddChild("Title");
    title.rect.sizeDelta = {660, 200};
    title.rect.anchoredPosition = {0, 60};
    auto& label = title.AddComponent<engine::Label>();
    label.text = "Enjoying the game?\nRate it on the store!";
    label.fontSize = 40;

    auto& close = overlay.AddChild("Close");
    close.rect.sizeDelta = {300, 100};
    close.rect.anchoredPosition = {0, -130};
    close.AddComponent<engine::Image>().color = engine::Color::FromBytes(70, 160, 90);
    close.AddComponent<engine::Button>();
    auto& closeText = close.AddChild("Text");
    closeText.rect.sizeDelta = {300, 100};
    closeText.AddComponent<engine::Label>().text = "Close";
    return overlay;
}

}  // namespace

LocalStoreReview::LocalStoreReview(bool headless, bool headlessCompletes, int platformLevel)
    : headless_(headless), completes_(headlessCompletes), platformLevel_(platformLevel) {}

LocalStoreReview::~LocalStoreReview() = default;

// Reports success whatever the settings say; only a launch can come back as failed. Ids count up
// from 1.
void LocalStoreReview::RequestReviewFlow(RequestDone done) {
    const ReviewInfo info{nextId_++};
    PostToMainThread(lifetime_.Token(), [done = std::move(done), info] { done(true, info); });
}

void LocalStoreReview::LaunchReviewFlow(ReviewInfo, LaunchDone done) {
    auto* world = engine::World::Current();
    // With no current world there is nowhere to hang the card, so that case answers as headless
    // does, with completes_.
    if (headless_ || !world) {
        PostToMainThread(lifetime_.Token(), [done = std::move(done), ok = completes_] { done(ok); });
        return;
    }
    auto& overlay = BuildOverlay(*world);
    // Found by the name BuildOverlay gives it, so the two must change together.
    auto* button = overlay.Child("Close")->GetComponent<engine::Button>();
    // The player closing the card is the flow finishing; whether they rated is not known.
    button->AddListener([world, node = &overlay, done = std::move(done), alive = std::weak_ptr(lifetime_.Token())] {
        if (node->IsDestroyed()) return;
        world->Destroy(*node);
        // The card goes away even when the lifetime token has expired; only the callback is
        // dropped then.
        if (!alive.expired()) done(true);
    });
}

void LocalStoreReview::OpenUrl(const std::string& url) { engine::Debug::Log("Store: open " + url); }

void FakeStoreReview::RequestReviewFlow(RequestDone done) {
    // Counted before the callback runs, so the callback sees the new total, which is also the id:
    // 1 for the first request.
    ++requests;
    done(requestOk, ReviewInfo{requests});
}

void FakeStoreReview::LaunchReviewFlow(ReviewInfo, LaunchDone done) {
    ++launches;
    done(launchOk);
}

}  // namespace platform
