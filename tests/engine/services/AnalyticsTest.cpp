/*
 * Checks that analytics calls reach the host platform in call order, including an event logged
 * before any session. The sink turns each call into one line of text for comparison.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct AnalyticsSink : support::RecordingPlatform {
    void startAnalyticsSession(std::string_view key) override { calls.push_back(fmt::format("start {}", key)); }
    void endAnalyticsSession() override { calls.emplace_back("end"); }
    void logAnalyticsEvent(std::string_view name, const EventParameters& parameters) override {
        std::string call(name);
        for (const auto& [key, value] : parameters) call += fmt::format(" {}={}", key, value);
        calls.push_back(call);
    }
    std::vector<std::string> calls;
};

class AnalyticsTest : public support::EngineTest {};

TEST_F(AnalyticsTest, EventsReachTheHostsSinkInOrderAlsoBeforeTheSessionStarts) {
    AnalyticsSink sink;
    // The fixture's engine runs on another platform object, so it is restarted with the sink.
    runtime::stop();
    runtime::start(sink, startOptions(), createApplication());

    analytics::logEvent("launch");
    analytics::startSession("key");
    analytics::logEvent("shop", {{"item", "101"}, {"from", "lobby"}});
    analytics::endSession();
    // The parameters come out ordered by key, not as written: "from" precedes "item".
    EXPECT_THAT(sink.calls, testing::ElementsAre("launch", "start key", "shop from=lobby item=101", "end"));
}

}  // namespace
