/*
 * Deletes objects whose last reference is gone, and pools references so that this can wait.
 */
#include "engine/base/Object.h"

#include <vector>

#include "engine/base/Service.h"

namespace engine {
namespace {

struct ReleasePool {
    std::vector<Ref<Object>> objects;
};

}  // namespace

void Object::destroy() const {
    // Has to come before the delete, as destructors may still read a `Weak`.
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    // Only an object that is watched pays for a flag.
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void releaseLater(Ref<Object> object) {
    service<ReleasePool>().objects.push_back(std::move(object));
}

void drainReleasePool() {
    // A destructor may put more objects into the pool.
    auto& objects = service<ReleasePool>().objects;
    while (!objects.empty()) std::exchange(objects, {}).clear();
}

}  // namespace engine
