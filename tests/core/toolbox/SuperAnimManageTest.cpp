#include "core/toolbox/SuperAnimManage.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

constexpr const char* kRose = "SuperAnim/rose.sam";
constexpr const char* kBeer = "SuperAnim/beer.sam";

class SuperAnimManageTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* path : {kRose, kBeer}) folder.write(fmt::format("package/{}", path), kAnimation);
    }

    /// What an item animation does when it is made: load the file, then count it.
    static void startPlaying(const char* path) {
        ASSERT_TRUE(AnimationPlayer::create(path));
        SuperAnimManage::getInstance().addPlayFileName(path);
    }

    static constexpr std::string_view kAnimation = "sam 1\nfps 30\nsize 5 5\nsection play 2\n";
};

TEST_F(SuperAnimManageTest, AFileIsUnloadedWithItsLastAnimation) {
    SuperAnimManage& counts = SuperAnimManage::getInstance();
    startPlaying(kRose);
    startPlaying(kRose);
    startPlaying(kBeer);

    counts.removePlayFileName(kRose);
    EXPECT_TRUE(AnimationPlayer::isFileLoaded(kRose));
    counts.removePlayFileName(kRose);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kRose));
    EXPECT_TRUE(AnimationPlayer::isFileLoaded(kBeer));

    // Its entry went with it, so the next animation counts from one.
    startPlaying(kRose);
    counts.removePlayFileName(kRose);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kRose));
}

TEST_F(SuperAnimManageTest, NamesThatAreNotCountedChangeNothing) {
    SuperAnimManage& counts = SuperAnimManage::getInstance();
    startPlaying(kRose);
    counts.removePlayFileName(kBeer);
    counts.removePlayFileName(nullptr);
    counts.addPlayFileName(nullptr);
    counts.removePlayFileName("superanim/rose.sam");
    EXPECT_TRUE(AnimationPlayer::isFileLoaded(kRose));
}

TEST_F(SuperAnimManageTest, UnloadingAllKeepsTheCounts) {
    SuperAnimManage& counts = SuperAnimManage::getInstance();
    startPlaying(kRose);
    startPlaying(kRose);
    counts.removeAll();
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kRose));

    // Both animations still play it, so the first that goes must not end the count.
    startPlaying(kRose);
    counts.removePlayFileName(kRose);
    counts.removePlayFileName(kRose);
    EXPECT_TRUE(AnimationPlayer::isFileLoaded(kRose));
    counts.removePlayFileName(kRose);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kRose));
}

}  // namespace
