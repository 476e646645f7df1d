#pragma once
// Where the hub's start-up load stands; shared by the hub's source files only.
#include <functional>
#include <vector>

struct AppDelegateLoading {
    bool loaded = false;
    std::vector<std::function<void()>> waiting;

    static AppDelegateLoading& State() {
        static AppDelegateLoading state;
        return state;
    }
};
