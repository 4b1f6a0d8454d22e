/*
 * Ties an invisible surface, a virtual clock, a report and a script runner into one run. The
 * runner gets a factory for hosts, and the report and each host read their time from the same
 * clock.
 */
#include "desktop/script/HeadlessRun.h"

namespace desktop::script {
namespace {

/// The wall clock's reading when a run starts, so that runs repeat: 2026-01-01 00:00 UTC.
constexpr double kRunEpoch = 1767225600;

}  // namespace

std::unique_ptr<HeadlessRun> HeadlessRun::open(const host::HostSetup& setup, std::FILE* out, std::string& error,
                                               const host::GameFactory& makeGame) {
    std::unique_ptr<host::Surface> surface = host::Surface::open(host::SurfaceKind::Headless, setup.frameSize, error);
    if (!surface) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<HeadlessRun>(new HeadlessRun(std::move(surface), setup, out, makeGame));
}

// The lambdas keep this, which stays valid because the object cannot be copied or moved.
HeadlessRun::HeadlessRun(std::unique_ptr<host::Surface> surface, const host::HostSetup& setup, std::FILE* out,
                         const host::GameFactory& makeGame)
    : surface_(std::move(surface)),
      setup_(setup),
      report_(out, [this] { return clock_.seconds(); }),
      runner_(
          [this, makeGame] {
              host::HostSetup headless = setup_;
              headless.frameSize = surface_->pixelSize();
              headless.audible = false;
              // Ninety virtual seconds into the run this gives 1767225690.
              headless.wallClock = [this] { return kRunEpoch + clock_.seconds(); };
              return std::make_unique<host::Host>(headless, &report_, makeGame);
          },
          report_, clock_) {}

}  // namespace desktop::script
