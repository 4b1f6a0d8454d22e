/*
 * Starts the engine on the built package and wraps the data model's life inside the engine's: it
 * is set up after the start and removed before the stop.
 */
#include "tests/support/PackageTest.h"

#include "core/data/DataModal.h"

namespace support {

engine::StartOptions PackageTest::startOptions() {
    engine::StartOptions options = EngineTest::startOptions();
    options.packageFolder = packageFolder();
    return options;
}

void PackageTest::SetUp() {
    EngineTest::SetUp();
    // Comes before the sheets, so that they are looked up at the chosen resolution.
    engine::files().setResolutionOrder({resolution_});
    // As the game keeps them from its launch on.
    engine::SpriteSheet::keepLoaded("common/common.plist");
    engine::SpriteSheet::keepLoaded("common/common_word.plist");
    morvo::GameGlobal::initDataModal();
}

void PackageTest::TearDown() {
    EXPECT_THAT(platform.missing, testing::IsEmpty());
    listener.stopObservingAll();
    engine::director().replaceScene(engine::Scene::create());
    // Runs a frame on the empty scene while the data model still exists.
    wait(kFrame);
    morvo::GameGlobal::destoryDataModal();
    EngineTest::TearDown();
}

}  // namespace support
