/*
 * Loads every animation of the built package through the engine, so that a broken file, a missing
 * sheet or an absent frame shows up here. The fixture points the engine at the real package and
 * its picture set; the test lists the files on disk and creates a player for each.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/services/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// The built package, read as the game reads it at content scale 1.
class PackageAnimationsTest : public support::EngineTest {
protected:
    StartOptions startOptions() override {
        StartOptions options = EngineTest::startOptions();
        options.packageFolder = support::packageFolder();
        return options;
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The listed names are relative to this folder, so the engine has to search it to find
        // them.
        files().setResolutionOrder({std::string(kPictureSet)});
    }

    /// The package's files in the picture set whose names end so, as the game names them.
    static std::vector<std::string> filesEndingWith(std::string_view ending) {
        const std::filesystem::path root = support::packageFolder() / kPictureSet;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Written with forward slashes on every platform, and without the picture set's own
            // folder.
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(name);
        }
        return names;
    }

    static constexpr std::string_view kPictureSet = "SD";
};

TEST_F(PackageAnimationsTest, EveryAnimationOfThePackageLoads) {
    const std::vector<std::string> animations = filesEndingWith(".sam");
    // With no files the loop would pass without checking anything.
    ASSERT_FALSE(animations.empty());
    for (const std::string& path : animations) {
        const Ref<AnimationPlayer> player = AnimationPlayer::create(path);
        ASSERT_TRUE(player) << path << ": " << testing::PrintToString(logLines);
        EXPECT_FALSE(player->getContentSize().isEmpty()) << path;
    }
    // Also catches files that were asked for and not found although a player was created.
    EXPECT_THAT(platform.missing, testing::IsEmpty());
}

}  // namespace
