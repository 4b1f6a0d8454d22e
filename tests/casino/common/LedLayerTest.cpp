/*
 * Follows the jackpot board from the pool's text to its twelve digits. Pools are posted as
 * notifications, and the board is read back through the names of the digits' frames, so a test
 * compares plain strings. The timing checks sit just before or after a tick, because the board
 * counts in steps and not smoothly.
 */
#include "casino/common/LedLayer.h"
#include "core/data/table/GameDataNotifications.h"
#include "tests/support/PackageTest.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

// The place of digit 0, the rightmost; the others extend to the left.
constexpr Point kAnchor{300, 200};

/// The hub's board on the built package, whose digits read back as the text they show.
class LedLayerTest : public support::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        sheet = SpriteSheet("vegasLobby/vegasLobby.plist");
        led = LedLayer::createWithPoint(kAnchor, true);
        scene().addChild(led);
    }

    void TearDown() override {
        // The board goes before the sheet that holds its digits' frames.
        led = nullptr;
        sheet = {};
        PackageTest::TearDown();
    }

    /// The twelve digits from the left, as their frames name them.
    std::string shown() const {
        std::string text;
        // Digit 0 is the units, so reading from the left starts at index 11. The character after
        // the prefix is the digit; a name shorter than the prefix would make `substr` throw.
        for (int index = LedLayer::kDigitCount - 1; index >= 0; --index) {
            const std::string& frame = led->getDigit(index)->getName();
            text += frame.substr(std::string_view("vegasLobby_led").size(), 1);
        }
        return text;
    }

    static void pool(std::string_view text) { post(JackpotPool, Text::create(text)); }

    SpriteSheet sheet;
    Ref<LedLayer> led;
};

TEST_F(LedLayerTest, AsksForThePoolAtOnceAndEveryTenSecondsWhileItLives) {
    EXPECT_THAT(host.sentLines(), ElementsAre("slot9_jackpot"));
    // Slightly over ten seconds, so the repeat has surely fired. The sent lines are not cleared,
    // which is why the list grows to two and must then stay there.
    wait(10.05f);
    EXPECT_THAT(host.sentLines(), ElementsAre("slot9_jackpot", "slot9_jackpot"));
    led->removeFromParent();
    led = nullptr;
    wait(10.05f);
    EXPECT_EQ(host.sentLines().size(), 2u);
    pool("123");  // a display that is gone hears nothing
}

TEST_F(LedLayerTest, TheFirstPoolShowsAtOnceAndALaterRiseCountsInFortyTicks) {
    EXPECT_EQ(shown(), "000000000000");
    pool("123456");
    EXPECT_EQ(shown(), "000000123456");
    EXPECT_FALSE(led->isCounting());

    pool("127456");
    // The rise of 4,000 is spread over forty ticks, 100 at a time.
    EXPECT_EQ(led->getStep(), 100);
    // Ends just short of tick 39, so the target cannot be reached yet; the two ticks added below
    // pass the fortieth.
    wait(39 * LedLayer::kTickSeconds - 0.01f);
    EXPECT_NE(shown(), "000000127456");
    EXPECT_GT(led->getShownValue(), 123456);
    wait(2 * LedLayer::kTickSeconds);
    EXPECT_EQ(shown(), "000000127456");
    EXPECT_FALSE(led->isCounting());
}

TEST_F(LedLayerTest, FallsTinyRisesAndBadTextsShowAtOnceOrNotAtAll) {
    pool("500000");
    struct Case {
        std::string_view pool;
        std::string_view shownAfterATick;
    };
    // The cases build on each other. From 496,000 to 496,020 a fortieth of the rise is 0.5, which
    // is cut to a step of 0 and would never arrive by counting.
    for (const Case& step : {Case{"496000", "000000496000"},  // a fall: the first tick shows it
                             Case{"496020", "000000496020"},  // a step of 0: shown at once
                             Case{"-5", "000000496020"}}) {   // never negative
        pool(step.pool);
        wait(LedLayer::kTickSeconds + 0.01f);
        EXPECT_EQ(shown(), step.shownAfterATick) << step.pool;
    }
    led->setLedByInt(9'876'543'210'987);
    EXPECT_EQ(shown(), "987654321098") << "thirteen digits show their first twelve";
}

TEST_F(LedLayerTest, ANewPoolDuringACountCountsOnFromWhatIsShown) {
    pool("100000");
    pool("104000");
    // About ten steps of 100, so near 101,000. From there the new step would be 7,000 / 40 = 175,
    // taken from the value shown and not from the old target.
    wait(10 * LedLayer::kTickSeconds + 0.01f);
    const Money midway = led->getShownValue();
    ASSERT_GT(midway, 100000);
    ASSERT_LT(midway, 104000);
    pool("108000");
    EXPECT_EQ(led->getTarget(), 108000);
    EXPECT_EQ(led->getStep(), static_cast<Money>(static_cast<double>(108000 - midway) * LedLayer::kStepShare));
    wait(2.1f);
    EXPECT_EQ(shown(), "000000108000");
}

TEST(LedLayerLayout, DigitsStandInGroupsOfThreeFromTheAnchorInEitherLook) {
    struct Look {
        bool hub;
        float group;
        float digit;
    };
    for (const Look look : {Look{false, 33, 10}, Look{true, 44.5f, 14}}) {
        Ref<LedLayer> led = LedLayer::createWithPoint(kAnchor, look.hub);
        for (const int index : {0, 2, 3, 7, 11}) {
            const int group = index / 3;
            // Index 7 is in group 2 with one digit to its right: 300 - 2 * 44.5 - 14 = 197 in the
            // hub's look, 300 - 2 * 33 - 10 = 224 in the other.
            const float x = kAnchor.x - look.group * static_cast<float>(group) - look.digit * (index % 3);
            EXPECT_FLOAT_EQ(led->getDigit(index)->getPosition().x, x) << index;
            EXPECT_FLOAT_EQ(led->getDigit(index)->getPosition().y, kAnchor.y);
        }
    }
}

}  // namespace
