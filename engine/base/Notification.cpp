/*
 * Keeps every subscription both in its observer's own list and in a process-wide roster for its
 * name. Posting walks the roster; adding and removing change both lists together.
 */
#include "engine/base/Notification.h"

#include "engine/base/Roster.h"
#include "engine/base/Service.h"

namespace engine {

struct Observer::Subscription {
    std::string name;
    std::function<void(Object*)> handler;
};

namespace {

using SubscriptionPointer = std::shared_ptr<Observer::Subscription>;

struct NotificationCenter {
    std::map<std::string, Roster<SubscriptionPointer>, std::less<>> byName;
};

}  // namespace

void postNamed(std::string_view name, Ref<Object> payload) {
    auto& byName = service<NotificationCenter>().byName;
    const auto found = byName.find(name);
    if (found == byName.end()) return;
    // The walk holds its own pointer during each call, so a handler may remove itself or destroy
    // its observer while it runs.
    found->second.forEach([&](const SubscriptionPointer& subscription) { subscription->handler(payload); });
}

void Observer::add(std::string_view name, std::function<void(Object*)> handler) {
    if (std::ranges::any_of(subscriptions_, [name](const auto& known) { return known->name == name; })) return;
    const auto subscription = std::make_shared<Subscription>(Subscription{std::string(name), std::move(handler)});
    subscriptions_.push_back(subscription);
    service<NotificationCenter>().byName[subscription->name].add(subscription);
}

void Observer::remove(std::string_view name) {
    const auto found = std::ranges::find(subscriptions_, name, &Subscription::name);
    if (found == subscriptions_.end()) return;
    // `name` may view the subscription's own string, as it does from `stopObservingAll`, so this
    // copy keeps the subscription alive past the erase and the roster removal.
    const SubscriptionPointer subscription = *found;
    subscriptions_.erase(found);
    service<NotificationCenter>().byName[subscription->name].remove(subscription.get());
}

void Observer::stopObservingAll() {
    while (!subscriptions_.empty()) remove(subscriptions_.back()->name);
}

}  // namespace engine
