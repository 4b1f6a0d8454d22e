#pragma once

#include <utility>

namespace engine {

namespace detail {
void addService(void (*destroy)());
}

/// The one instance of `T`, made on first use and destroyed when the engine stops, so that the next start is fresh.
/// Process-wide state of the engine and of the game lives in services. The first use must be on the frame thread.
template <class T>
T& service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::addService([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Destroys the services, newest first.
void destroyServices();

}  // namespace engine
