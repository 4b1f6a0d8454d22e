#pragma once

#include <cstdint>
#include <span>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

// The downloads that the host is serving. Each keeps its owner alive until the host reports the end, and the host
// names a download by the two integers it was given: the target's and the owner's address.

namespace morvo::downloads {

/// The integer under which the host knows an address.
std::int64_t handle(const void* pointer);

/// Keeps `owner` for a download that is about to start; nothing for a null owner.
void begin(TargetNotifier* target, Object* owner);

/// The host could not start it after all: lets go of the owner without a word to the target.
void cancel(TargetNotifier* target, Object* owner);

/// A download into memory has ended: its target hears of it if somebody else still holds the owner, and the owner
/// is let go. No bytes when it failed or was empty. A pair that names no download in progress does nothing.
void finishRead(std::int64_t target, std::int64_t owner, std::span<const std::uint8_t> bytes);

/// A download into a file has ended; as `finishRead`.
void finishWrite(std::int64_t target, std::int64_t owner, bool succeeded);

/// How many downloads wait for their end.
int pendingCount();

}  // namespace morvo::downloads
