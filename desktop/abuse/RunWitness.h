#pragma once

#include <cstdint>

namespace desktop::abuse {

/// Remembers which seed's run and which of its events is under way, so that a crash can name them.
void witness(std::uint64_t seed, long event);

/// From now on a crash, or a sanitizer's report, ends with the line "PROGRAM died at seed S, event N" on standard
/// error, so that the run can be played again up to that event.
void installCrashWitness(const char* program);

}  // namespace desktop::abuse
