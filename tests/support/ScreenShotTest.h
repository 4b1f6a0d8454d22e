#pragma once

#include <string>
#include <string_view>

#include "core/pagestack/PageStackScene.h"
#include "tests/support/GraphicsTest.h"

namespace support {

/// The aspect of a screen to draw for: a 16:9 frame lays out as 1280 x 720 does, and the offscreen surface is at most
/// 1024 x 768.
struct ShotScreen {
    const char* name;
    engine::Size frame;
};

/// Draws the game's own pictures as a phone with a sharp screen would, once for each aspect of `kShotScreens`, for a
/// person to look at: set MORVO_SHOT_DIR to keep the pictures. The common sheets are loaded and the screen margins set.
class ScreenShotTest : public GraphicsTest, public testing::WithParamInterface<ShotScreen> {
protected:
    engine::StartOptions startOptions() override;
    engine::Size frameSize() const override { return GetParam().frame; }
    void SetUp() override;
    void TearDown() override;

    /// Lets animations settle, draws the frame, checks that no picture was missing and keeps the picture if asked.
    void shoot(std::string_view name);
};

/// Screenshots of the game's pages: the data model lives from SetUp to TearDown, and `openStack` puts a page stack on
/// the screen as the game does, once the test has set what its pages read. A fixture that holds nodes of its own lets
/// them go before it calls TearDown.
class PageShotTest : public ScreenShotTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void openStack();

    engine::Ref<morvo::PageStackScene> stack;
};

inline const auto kShotScreens = testing::Values(ShotScreen{"wide", {1024, 576}}, ShotScreen{"square", {1024, 768}});

inline std::string shotScreenName(const testing::TestParamInfo<ShotScreen>& info) {
    return info.param.name;
}

}  // namespace support
