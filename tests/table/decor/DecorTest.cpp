/*
 * Checks the table's chairs and dealer, the spotlight and the countdown ring by building each
 * layer under the table fixture and reading its nodes back. The helpers find chairs, labels and
 * the dealer's button by node type and picture name among a layer's children. A test first sets
 * the shared data, the links or the table, then creates the layer and drives it by direct calls or
 * posted notifications. Animated values are read after a wait that is long enough for them to
 * settle.
 */
#include <json/value.h>

#include "core/data/session/SettingData.h"
#include "table/decor/ChairsLayer.h"
#include "table/decor/CountDownLayer.h"
#include "table/decor/SpotLightLayer.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DecorTest : public table_test::TableLayerTest {
protected:
    /// The pictures of the chairs, and of the dealer's normal face.
    static std::vector<std::string> chairPictures(const ChairsLayer& layer) {
        std::vector<std::string> names;
        for (const Ref<Node>& child : layer.getChildren()) {
            // Chairs are the children of a batch node; the dealer's menu and the labels hang
            // directly on the layer and are passed over here.
            if (!dynamic_cast<SpriteBatchNode*>(child.get())) continue;
            // The cast to a reference throws std::bad_cast for a child that is no sprite, so a
            // foreign node in the batch fails the test instead of being skipped.
            for (const Ref<Node>& chair : child->getChildren())
                names.push_back(dynamic_cast<Sprite&>(*chair).getName());
        }
        return names;
    }

    static MenuButton& dealer(const ChairsLayer& layer) {
        for (const Ref<Node>& child : layer.getChildren()) {
            if (auto* menu = dynamic_cast<Menu*>(child.get()))
                return dynamic_cast<MenuButton&>(*menu->getChildren()[0]);
        }
        // A reference return has no null to hand back, so a layer without a menu ends the test
        // with an exception.
        throw std::logic_error("no dealer");
    }

    // Reads the button's normal face at the moment of the call, so a test can ask again after the
    // dealer has changed.
    static std::string dealerPicture(const ChairsLayer& layer) {
        return dynamic_cast<Sprite&>(*dealer(layer).getFaces().normal).getName();
    }

    // Only direct children count, and a label is told from other sprites by the start of its
    // picture's name.
    static int labelCount(const ChairsLayer& layer) {
        return static_cast<int>(std::ranges::count_if(layer.getChildren(), [](const Ref<Node>& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->getName().starts_with("table_label");
        }));
    }
};

TEST_F(DecorTest, ChairsStandOnTheirPlacesAndOffTheScreenForAnyOtherPosition) {
    const Point bottom = ChairsLayer::getChairPos(0);
    // A place is a share of the visible size, here 198/432 or about 0.458 of the width and 61/288
    // or about 0.212 of the height, so the check does not depend on one screen.
    EXPECT_NEAR(bottom.x, visibleSize().width * 198 / 432, 0.01);
    EXPECT_NEAR(bottom.y, visibleSize().height * 61 / 288, 0.01);
    // 9 and -1 are the first values past either end of the nine positions 0 to 8.
    EXPECT_EQ(ChairsLayer::getChairPos(9), (Point{-4000, -4000}));
    EXPECT_EQ(ChairsLayer::getChairPos(-1), (Point{-4000, -4000}));
}

TEST_F(DecorTest, EachTableTypeHasItsChairsAndDealer) {
    GameGlobal::dataModal->settingData->getDealerParam()->setReceiveSocketKey_getDealerInfo(true);
    setTable(0, 0, 0, 0);
    Ref<ChairsLayer> basic = ChairsLayer::create();
    EXPECT_EQ(chairPictures(*basic).size(), 9u);
    // The indexes follow the order of the batch's children, and the chairs do not all share one
    // picture.
    EXPECT_EQ(chairPictures(*basic)[0], "chair_basic_02.png");
    EXPECT_EQ(chairPictures(*basic)[2], "chair_basic_01.png");
    EXPECT_EQ(dealerPicture(*basic), "common/dealer/dealer_basic_00.png");
    EXPECT_TRUE(dealer(*basic).isEnabled());
    EXPECT_EQ(labelCount(*basic), 2);

    setTable(1, 0, 0, 0);
    // The unnamed layer is needed during this statement only, since the helper returns the name by
    // value.
    EXPECT_EQ(dealerPicture(*ChairsLayer::create()), "common/dealer/dealer_vip.png");

    setTable(GameData::kSitAndGo, 0, 0, 0);
    Ref<ChairsLayer> sitAndGo = ChairsLayer::create();
    EXPECT_THAT(chairPictures(*sitAndGo),
                ElementsAre("chair_sng.png", "chair_sng.png", "chair_sng.png", "chair_sng.png", "chair_sng.png"));
    EXPECT_EQ(dealerPicture(*sitAndGo), "common/dealer/dealer_basic_00.png");
    // A sit-and-go table shows the same dealer picture as the basic one, but its button must not
    // react.
    EXPECT_FALSE(dealer(*sitAndGo).isEnabled());
}

TEST_F(DecorTest, ABlackListedAccountSeesTheSameDealerEverywhereAndNoLabels) {
    GameGlobal::dataModal->settingData->getDealerParam()->setReceiveSocketKey_getDealerInfo(true);
    Json::Value status(Json::objectValue);
    status["multi_gmoney"] = 1;
    profile().readSessionProfile(status);
    // The same table settings give the VIP dealer to an ordinary account, so the picture expected
    // below can come only from the flag read into the profile.
    setTable(1, 0, 0, 0);
    Ref<ChairsLayer> chairs = ChairsLayer::create();
    EXPECT_EQ(dealerPicture(*chairs), "common/dealer/dealer_basic_04.png");
    EXPECT_FALSE(dealer(*chairs).isEnabled());
    EXPECT_EQ(labelCount(*chairs), 0);
}

TEST_F(DecorTest, TheDealerOpensTheHiringDialogAndChangesWithTheHiredOne) {
    GameGlobal::dataModal->settingData->getDealerParam()->setReceiveSocketKey_getDealerInfo(true);
    setTable(0, 0, 0, 0);
    Ref<ChairsLayer> chairs = ChairsLayer::create();
    scene().addChild(chairs);
    listen(ShowSettingEnvironmentLayer, [](const Object&) { return ""; });
    // Runs the button's action directly, so no touch has to hit the dealer's place on the screen.
    dealer(*chairs).activate();
    EXPECT_THAT(heard, ElementsAre("NotifyShowSettingEnvironmentLayer none"));
    DealerParam& hired = *GameGlobal::dataModal->settingData->getDealerParam();
    // The notification below carries no dealer, so the choice has to be stored before it is
    // posted. Array index 3 is turned into its serial here and comes back as the picture
    // dealer_basic_03.
    hired.setDefaultDealerSerial(DealerParam::getSerialByArrayIndex(3));
    post(ChangeDealerSprite);
    EXPECT_EQ(dealerPicture(*chairs), "common/dealer/dealer_basic_03.png");
}

TEST_F(DecorTest, TheSpotlightSwingsToTheActingSeatAndFollowsARotation) {
    Ref<SpotLightLayer> spot = SpotLightLayer::create();
    scene().addChild(spot);
    spot->spotLightOn(7);
    // One frame more than the 0.2 seconds of the swing, so that the exact comparisons below see
    // the end values and not the last step before them.
    wait(0.2f + support::kFrame);
    EXPECT_EQ(spot->getLight()->getRotation(), 188);
    EXPECT_FLOAT_EQ(spot->getLight()->getScaleX(), 4);
    EXPECT_EQ(spot->getLight()->getOpacity(), kOpaque);

    // Seats wrap around at nine: from seat 7 three to the right is 10, which becomes 1, and from
    // there two to the left is -1, which becomes 8.
    links->turnedRight = 3;
    post(SpotLightAdj);
    EXPECT_EQ(spot->getCurrentSeat(), 1);
    // Cleared so that the left turn alone counts in the next notification.
    links->turnedRight = 0;
    links->turnedLeft = 2;
    post(SpotLightAdj);
    EXPECT_EQ(spot->getCurrentSeat(), 8);

    // A sit-and-go position without a chair points nowhere.
    table->chairs = {{3, 9}};
    // Position 3 is tied to chair 9, one past the last place, so both the angle and the width of
    // the light must end at 0.
    spot->spotLightOn(3);
    wait(0.2f + support::kFrame);
    EXPECT_EQ(spot->getLight()->getRotation(), 0);
    EXPECT_EQ(spot->getLight()->getScaleX(), 0);

    spot->spotLightOffAnima();
    wait(0.2f + support::kFrame);
    EXPECT_FALSE(spot->getLight()->isVisible());
    EXPECT_EQ(spot->getCurrentSeat(), 3);
    // turnedLeft is still 2, which would take a lit spotlight from seat 3 to seat 1. Once it is
    // off, the notification has to leave the seat as it is.
    post(SpotLightAdj);
    EXPECT_EQ(spot->getCurrentSeat(), 3);
}

TEST(CountDownColourTest, TheRingTurnsFromGreenToRed) {
    struct Case {
        double left{};
        Color colour;
    };
    // The colours are steps and not an even fade: 10.5 seconds give {0, 246, 81}, while 9.2 give
    // the full green of 11 seconds again. A smooth blend from green to red would fail here.
    for (const Case& c : {Case{14.5, {0, 255, 0}}, Case{11, {0, 255, 0}}, Case{10.5, {0, 246, 81}},
                          Case{9.2, {0, 255, 0}}, Case{8, {194, 223, 43}}, Case{3.5, {231, 103, 3}},
                          Case{2.9, {222, 67, 1}}, Case{1, {212, 35, 1}}, Case{0.2, {203, 0, 0}}}) {
        EXPECT_EQ(CountDownLayer::ringColour(c.left), c.colour) << c.left;
    }
}

TEST_F(DecorTest, AFullTurnHurriesThriceAndStopsWhenTheTimeIsUp) {
    Ref<CountDownLayer> timer = CountDownLayer::create();
    scene().addChild(timer);
    timer->setVibrate(true);
    // Half a second is taken off the turn, so the ring runs for 14.5 seconds. After 4 seconds 10.5
    // are left, after 10 more 0.5 are left, and the last 0.6 go past the end, when the timer has
    // to hide and stop by itself.
    timer->setProgressLength(15, 15);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_FLOAT_EQ(timer->getRing()->getPercentage(), 100);
    wait(4);
    EXPECT_EQ(timer->getRing()->getColor(), (Color{0, 246, 81}));
    wait(10);
    EXPECT_EQ(timer->getRing()->getColor(), (Color{203, 0, 0}));
    wait(0.6f);
    EXPECT_FALSE(timer->isVisible());
    EXPECT_FALSE(timer->isRunning());
    EXPECT_THAT(soundsPlayed(), ElementsAre("clockhurry.mp3", "clockhurry.mp3", "clockhurry.mp3"));
    // One vibration goes with each hurry sound because setVibrate was called; a timer without that
    // call plays the sound alone.
    EXPECT_EQ(static_cast<int>(host.callsTo("vibration_").size()), 3);
}

TEST_F(DecorTest, ATurnPickedUpLateHurriesOnceAndALoadingTableStaysQuiet) {
    Ref<CountDownLayer> timer = CountDownLayer::create();
    scene().addChild(timer);
    timer->setProgressLength(15, 2);
    // The half second comes off both numbers: 2 becomes 1.5 and 15 becomes 14.5, so the ring
    // starts at about 10.3 percent and not at 2/15.
    EXPECT_NEAR(timer->getRing()->getPercentage(), 1.5 / 14.5 * 100, 0.01);
    wait(2);
    EXPECT_THAT(soundsPlayed(), ElementsAre("clockhurry.mp3"));
    EXPECT_EQ(static_cast<int>(host.callsTo("vibration_").size()), 0);

    // Forgets the hurry sound of the first turn, so that the empty list below speaks for the
    // second turn alone.
    platform.sounds.clear();
    links->loaded = false;
    timer->setProgressLength(15, 15);
    // Long enough for the whole 14.5 seconds, in which a loaded table would have hurried three
    // times.
    wait(15);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
}

}  // namespace
