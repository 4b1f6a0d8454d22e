#include "core/bridge/HostDownloads.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace morvo::downloads {
namespace {

struct Download {
    TargetNotifier* target;
    Ref<Object> owner;
};

/// In the order they started, so that two downloads of one pair end in that order.
using Downloads = std::vector<Download>;

Downloads& inProgress() {
    return service<Downloads>();
}

/// Takes the oldest download of the pair out of the list.
std::optional<Download> take(std::int64_t target, std::int64_t owner) {
    Downloads& all = inProgress();
    const auto found = std::ranges::find_if(all, [&](const Download& download) {
        return handle(download.target) == target && handle(download.owner.get()) == owner;
    });
    if (found == all.end()) return std::nullopt;
    Download download = std::move(*found);
    all.erase(found);
    return download;
}

/// Ends the download of the pair, telling its target while somebody besides the download holds the owner. The
/// host's integers are never turned back into pointers: only a download in progress can be reached.
template <class Deliver>
void finish(std::int64_t target, std::int64_t owner, Deliver deliver) {
    if (owner == 0) return;
    std::optional<Download> download = take(target, owner);
    if (!download) {
        logWarning("the host ended a download that is not in progress");
        return;
    }
    if (download->target && download->owner->getReferenceCount() > 1) deliver(*download->target);
    // Leaving this scope lets go of the owner, which ends it when nobody else wanted it.
}

}  // namespace

std::int64_t handle(const void* pointer) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(pointer));
}

void begin(TargetNotifier* target, Object* owner) {
    if (owner) inProgress().push_back({target, owner});
}

void cancel(TargetNotifier* target, Object* owner) {
    // The caller still holds the owner, so dropping the download's hold never ends it.
    if (owner) take(handle(target), handle(owner));
}

void finishRead(std::int64_t target, std::int64_t owner, std::span<const std::uint8_t> bytes) {
    finish(target, owner, [&](TargetNotifier& notifier) { notifier.notifyFileReadDone(bytes); });
}

void finishWrite(std::int64_t target, std::int64_t owner, bool succeeded) {
    finish(target, owner, [&](TargetNotifier& notifier) { notifier.notifyFileWriteDone(succeeded); });
}

int pendingCount() {
    return static_cast<int>(inProgress().size());
}

}  // namespace morvo::downloads
