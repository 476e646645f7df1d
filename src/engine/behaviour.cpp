/*
 * Delayed calls and sequences share one path into the world's scheduler: an invoke is wrapped in a
 * small coroutine and started like any other sequence, with this behaviour as owner. The last
 * argument to the scheduler tells the two apart, true for invokes and false for coroutines.
 * Without a world, starting logs an error and stopping does nothing.
 */
#include "engine/behaviour.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace engine {

namespace {

// interval < 0: once.
Task InvokeLater(std::function<void()> fn, double delay, double interval) {
    // fn is a by-value parameter, so the coroutine frame holds it across the waits; a reference
    // would dangle once the caller returned.
    co_await WaitSeconds{delay};
    fn();
    if (interval < 0) co_return;
    for (;;) {
        // An interval of 0 still yields until the next frame, so fn then runs once a frame.
        co_await WaitSeconds{interval};
        fn();
    }
}

}  // namespace

Behaviour::~Behaviour() {
    if (auto* world = GetWorld()) world->Sequences().StopOwner(this);
}

// On failure the result is 0 and the task, created suspended, is destroyed without running any of
// its body.
std::uint64_t Behaviour::StartCoroutine(Task task, std::string name) {
    World* world = GetWorld();
    if (!world || GetNode().IsDestroyed()) {
        Debug::LogError("Sequence \"" + name + "\" not started: its behaviour is not in a world");
        return 0;
    }
    return world->Sequences().Start(this, std::move(task), std::move(name));
}

void Behaviour::StopCoroutine(const std::string& name) {
    if (auto* world = GetWorld()) world->Sequences().StopNamed(this, name, false);
}

void Behaviour::StopCoroutine(std::uint64_t id) {
    if (auto* world = GetWorld()) world->Sequences().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    if (auto* world = GetWorld()) world->Sequences().StopKind(this, false);
}

bool Behaviour::IsRunning(const std::string& name) const {
    auto* world = GetWorld();
    return world && world->Sequences().IsRunning(this, name, false);
}

void Behaviour::Invoke(std::function<void()> fn, double delay, std::string name) {
    InvokeRepeating(std::move(fn), delay, -1, std::move(name));
}

void Behaviour::InvokeRepeating(std::function<void()> fn, double delay, double interval, std::string name) {
    World* world = GetWorld();
    if (!world || GetNode().IsDestroyed()) {
        Debug::LogError("Invoke \"" + name + "\" not started: its behaviour is not in a world");
        return;
    }
    world->Sequences().Start(this, InvokeLater(std::move(fn), delay, interval), std::move(name), true);
}

void Behaviour::CancelInvoke(const std::string& name) {
    auto* world = GetWorld();
    if (!world) return;
    if (name.empty())
        world->Sequences().StopKind(this, true);
    else
        world->Sequences().StopNamed(this, name, true);
}

}  // namespace engine
