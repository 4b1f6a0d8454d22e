#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Values.h"

namespace engine {

/// Declares a notification by its name and the type of its payload (none by default):
/// `inline constexpr Notification<Text> NameChanged{"NotifyNameChanged"};`
template <class Payload = Object>
struct Notification {
    std::string_view name;
};

/// Calls the observers of a name at once, oldest first. One that is removed meanwhile is skipped; one that is added
/// meanwhile does not hear this post.
void postNamed(std::string_view name, Ref<Object> payload = nullptr);

template <class Payload>
void post(Notification<Payload> notification) {
    postNamed(notification.name);
}

template <class Payload>
void post(Notification<Payload> notification, std::type_identity_t<Ref<Payload>> payload) {
    postNamed(notification.name, payload);
}

inline void post(Notification<Text> notification, std::string_view text) {
    postNamed(notification.name, Text::create(text));
}

inline void post(Notification<Number> notification, std::integral auto number) {
    postNamed(notification.name, Number::create(number));
}

/// Listens to notifications for as long as it lives. Every node has one; any other object keeps one as a member.
class Observer {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    ~Observer() { stopObservingAll(); }

    /// The handler takes nothing, or a `Payload*` that is null when the post had no payload of that type.
    /// Observing a notification that is already observed changes nothing.
    template <class Payload>
    void observe(Notification<Payload> notification, std::type_identity_t<Callback<Payload*>> handler) {
        add(notification.name,
            [handler = std::move(handler)](Object* payload) { handler(dynamic_cast<Payload*>(payload)); });
    }

    template <class Payload>
    void stopObserving(Notification<Payload> notification) {
        remove(notification.name);
    }

    void stopObservingAll();

    struct Subscription;

private:
    void add(std::string_view name, std::function<void(Object*)> handler);
    void remove(std::string_view name);

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace engine
