#include "engine/base/Service.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed, because a static object's destructor may still reach for a service.
std::vector<void (*)()>& destroyers() {
    static auto* list = new std::vector<void (*)()>();
    return *list;
}

}  // namespace

void detail::addService(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroyServices() {
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace engine
