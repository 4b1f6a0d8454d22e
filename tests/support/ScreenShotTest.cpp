/*
 * Brings a test to the point where the game's own pictures can be drawn, then draws a frame and
 * saves it on request. The screen is set up before the data model is created, and tear-down undoes
 * the two in the opposite order. A test fills in its data before it calls `openStack`.
 */
#include "tests/support/ScreenShotTest.h"

#include <cstdlib>

#include "core/app/PictureSet.h"
#include "core/data/DataModal.h"
#include "core/toolbox/Screen.h"

using namespace engine;

namespace support {

StartOptions ScreenShotTest::startOptions() {
    StartOptions options = GraphicsTest::startOptions();
    options.packageFolder = packageFolder();
    return options;
}

void ScreenShotTest::SetUp() {
    GraphicsTest::SetUp();
    director().setDesignSize(morvo::designSizeFor(frameSize(), false));
    director().setContentScale(2);
    files().setResolutionOrder({"HD"});
    morvo::CodeUtility::setScreenBonus(morvo::kBaseSize);
    SpriteSheet::keepLoaded("common/common.plist");
}

void ScreenShotTest::TearDown() {
    morvo::CodeUtility::nScreen_Bonus_Width = morvo::CodeUtility::nScreen_Bonus_Height = 0;
    GraphicsTest::TearDown();
}

void ScreenShotTest::shoot(std::string_view name) {
    wait(0.6f);
    render();
    // The message, and with it `front()`, is evaluated only when the check fails, so never on an
    // empty list.
    EXPECT_TRUE(platform.missing.empty()) << platform.missing.front();
    // With the folder /tmp, `shoot("chips")` on the wide screen writes /tmp/chips-wide.png.
    if (const char* folder = std::getenv("MORVO_SHOT_DIR")) {
        savePicture(fmt::format("{}/{}-{}.png", folder, name, GetParam().name));
    }
}

void PageShotTest::SetUp() {
    ScreenShotTest::SetUp();
    morvo::GameGlobal::initDataModal();
}

void PageShotTest::TearDown() {
    stack = nullptr;
    wait(kFrame);
    morvo::GameGlobal::destoryDataModal();
    ScreenShotTest::TearDown();
}

void PageShotTest::openStack() {
    stack = make<morvo::PageStackScene>();
    director().replaceScene(stack);
    wait(kFrame);
}

}  // namespace support
