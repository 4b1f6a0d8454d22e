#include "desktop/server/JackpotService.h"

#include <cmath>

#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr std::int64_t kStartingPool = 88'000'000;
// Every machine that is played somewhere feeds the pool a little.
constexpr double kGrowthPerSecond = 1'250;

}  // namespace

JackpotService::JackpotService(ServerState& state, CommandTable& commands) : state_(state), base_(kStartingPool) {
    commands.add("slot9_jackpot", [this](std::string_view) {
        if (!state_.player()) {
            state_.refuse("請先登入");
            return;
        }
        // The pool outgrows what the game reads as a number, so it goes as text.
        Json::Value pool(Json::objectValue);
        pool["v"] = textValue(this->pool());
        state_.outbox.send(SocketKey::SlotJackpotPool, compactJson(pool));
    });
}

std::int64_t JackpotService::pool() const {
    return base_ + static_cast<std::int64_t>(std::floor((state_.clock.now() - since_) * kGrowthPerSecond));
}

void JackpotService::feed(std::int64_t coins) {
    if (coins > 0) base_ += coins;
}

std::int64_t JackpotService::take() {
    const std::int64_t won = pool();
    base_ = kStartingPool;
    since_ = state_.clock.now();
    return won;
}

}  // namespace desktop::server
