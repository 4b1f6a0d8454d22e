#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "casino/bonus/BonusHands.h"
#include "engine/base/Clock.h"
#include "tests/table/TableLinksFixture.h"

namespace bonus_test {

/// The bonus table's views on the built package, with the bonus sheet loaded and no controller: each view stands
/// alone. The wall clock moves only with `wait`, so the countdowns are exact.
class BonusViewsTest : public table_test::TableLayerTest {
protected:
    void SetUp() override {
        TableLayerTest::SetUp();
        engine::SpriteSheet::keepLoaded("game/bonus.plist");
        engine::setWallClock([this] { return now; });
        listener.observe(morvo::BonusBusydone, [this] { heard.push_back(fmt::format("busydone {:.2f}", elapsed)); });
    }

    /// Runs frames for that long, with the wall clock.
    void wait(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / support::kFrame));
        for (int frame = 0; frame < frames; ++frame) {
            now += support::kFrame;
            elapsed += support::kFrame;
            TableLayerTest::wait(support::kFrame);
        }
    }

    /// Sounds played since the last call, by file name.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> names = soundsPlayed();
        platform.sounds.clear();
        return names;
    }

    static int count(const std::vector<std::string>& names, std::string_view name) {
        return static_cast<int>(std::ranges::count(names, name));
    }

    double now = 1'000'000;
    double elapsed = 0;
};

}  // namespace bonus_test
