/*
 * Checks what appears over the seats when players send emoticons or phrases: which files are
 * picked, where the nodes stand, how long they live and when animations and sounds are let go.
 * Both layers tag their nodes with the seat's display number, so the tests look a node up by seat,
 * and a new one for the same seat takes the place of the old. The bubble tests compare boxes: a
 * bubble must stay clear of its seat's plate and of other bubbles, while its tail still reaches
 * the seat.
 */
#include <array>

#include "lobby/LobbyDialogLayer.h"
#include "table/emotes/EmoticonAnimationPlayer.h"
#include "table/emotes/EmoticonManage.h"
#include "table/emotes/GameMessageLayer.h"
#include "tests/table/emotes/EmotesFixture.h"

using namespace morvo;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

namespace {

class EmoticonPlaybackTest : public emotes_test::EmotesTest {
protected:
    void SetUp() override {
        EmotesTest::SetUp();
        // The scene owns both layers; the members are plain pointers for the tests to use.
        player = scene().addChild(EmoticonAnimationPlayer::create());
        bubbles = scene().addChild(GameMessageLayer::create());
    }

    // Gives null when the seat shows no emoticon, which the tests use to see that one has gone.
    EmoticonNode* emoticonAt(int display) const { return player->getChildByTag<EmoticonNode>(display); }

    EmoticonAnimationPlayer* player = nullptr;
    GameMessageLayer* bubbles = nullptr;
};

TEST_F(EmoticonPlaybackTest, EachKindNamesItsAnimationAndSoundAndOutsideNamesStayInTheirFolder) {
    struct Case {
        std::string_view name;
        SocketKey key;
        std::string_view animation, sound;
    };
    // The key chooses the folder and the start of both names. Table and VIP moods get a 0 put
    // before the name, so 3 becomes mood_03 and 7 becomes vmood_07, while camp and store names go
    // in unchanged, as in amood_301.
    for (const Case& c : {
             Case{"3", SocketKey::TableMood, "SuperAnim/mood/mood_03.sam", "face_n_03.mp3"},
             Case{"7", SocketKey::TableVipMood, "SuperAnim/vmood/vmood_07.sam", "face_vip_07.mp3"},
             Case{"301", SocketKey::TableCampMood, "SuperAnim/amood/amood_301.sam", "face_s_301.mp3"},
             Case{"201", SocketKey::TableStoreMood, "SuperAnim/hmood/hmood_201.sam", "face_h_201.mp3"},
             Case{"3", SocketKey::TableChat, "", ""},
             Case{"../../x", SocketKey::TableCampMood, "", ""},
             Case{"a/b", SocketKey::TableStoreMood, "", ""},
             Case{"", SocketKey::TableStoreMood, "", ""},
         }) {
        const EmoticonAnimationPlayer::Files files = EmoticonAnimationPlayer::filesFor(c.name, c.key);
        EXPECT_EQ(files.animation, c.animation) << c.name;
        EXPECT_EQ(files.sound, c.sound) << c.name;
    }
}

TEST_F(EmoticonPlaybackTest, AnEmoticonPlaysOverItsSeatWithItsSoundAndGoesWhenItEnds) {
    player->playFace("3", 4, SocketKey::TableMood);
    ASSERT_NE(emoticonAt(4), nullptr);
    // Compared with the seats' own function and not with fixed numbers, so the emoticon has to
    // stand where the seat stands.
    EXPECT_EQ(emoticonAt(4)->getPosition(), PlayersLayer::getPlayerPosByNum(4));
    EXPECT_TRUE(emoticonAt(4)->getAnimation()->isPlaying());
    EXPECT_THAT(platform.sounds, ElementsAre("Music/Effect/face_n_03.mp3"));
    EXPECT_TRUE(AnimationPlayer::isFileLoaded("SuperAnim/mood/mood_03.sam"));
    // Three seconds outlast this animation. By then the node must have removed itself and released
    // its file.
    wait(3);
    EXPECT_EQ(emoticonAt(4), nullptr);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded("SuperAnim/mood/mood_03.sam"));
}

TEST_F(EmoticonPlaybackTest, ANewEmoticonOfASeatReplacesTheOldAndStopsItsSound) {
    player->playFace("1", 2, SocketKey::TableMood);
    player->playFace("5", 2, SocketKey::TableVipMood);
    // Gives the replaced emoticon a frame to leave, so that the count below sees the new one
    // alone.
    wait(support::kFrame);
    ASSERT_EQ(player->getChildren().size(), 1u);
    EXPECT_EQ(emoticonAt(2)->getFileName(), "SuperAnim/vmood/vmood_05.sam");
    EXPECT_FALSE(AnimationPlayer::isFileLoaded("SuperAnim/mood/mood_01.sam"));
    // Effect 1 is the sound of the emoticon that was replaced.
    EXPECT_FALSE(audio().isEffectPlaying(1));
    // A file that the package lacks shows nothing, and the seat's emoticon still goes.
    player->playFace("9x", 2, SocketKey::TableMood);
    // The old emoticon goes even though nothing can take its place. The 0 is put before the name
    // whatever its length, so 9x is looked up as mood_09x.
    EXPECT_EQ(emoticonAt(2), nullptr);
    EXPECT_THAT(platform.missing, ElementsAre("SuperAnim/mood/mood_09x.sam"));
    // This miss was wanted, so it is taken off the record before the test ends.
    platform.missing.clear();
}

// Seat 1 starts at 0 seconds and seat 5 at 1. At 2.2 seconds the first has ended while the second,
// 1.2 seconds in, still needs the file; at 3.7 both are over. Unloading at the first end would
// pull the file from under the second emoticon.
TEST_F(EmoticonPlaybackTest, TwoSeatsShareOneLoadOfAFileUntilBothEnd) {
    player->playFace("6", 1, SocketKey::TableMood);
    wait(1);
    player->playFace("6", 5, SocketKey::TableMood);
    wait(1.2f);
    EXPECT_EQ(emoticonAt(1), nullptr);
    ASSERT_NE(emoticonAt(5), nullptr);
    EXPECT_TRUE(AnimationPlayer::isFileLoaded("SuperAnim/mood/mood_06.sam"));
    wait(1.5f);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded("SuperAnim/mood/mood_06.sam"));
}

TEST_F(EmoticonPlaybackTest, ChangingRoomClearsEverySeat) {
    // The first seat, one in between and the last, so that clearing must reach the whole range.
    for (int display : {0, 3, 8}) player->playFace("2", display, SocketKey::TableMood);
    post(GameChangeRoom);
    wait(support::kFrame);
    EXPECT_THAT(player->getChildren(), IsEmpty());
}

TEST_F(EmoticonPlaybackTest, EveryBubbleStandsClearOfItsSeatTowardsTheTable) {
    using enum GameMessageType;
    // Indexed by display number. Apart from the own seat 0, the seats mirror each other in pairs
    // that add up to 9: 1 with 8, 2 with 7, 3 with 6 and 4 with 5, with left and right exchanged.
    const std::array<GameMessageType, 9> expected{OverOwnSeat,      AboveGrowingRight, RightOfLowerSeat,
                                                  RightOfUpperSeat, BelowGrowingRight, BelowGrowingLeft,
                                                  LeftOfUpperSeat,  LeftOfLowerSeat,   AboveGrowingLeft};
    // Taken from the real picture, so a plate of another size is checked against its own measures.
    const Size plate = Sprite::create("users_bg.png")->getContentSize();
    // The bubble's parts are placed relative to the middle of the seat, so the plate's box is
    // centred on the origin.
    const Rect plateBox{{-plate.width / 2, -plate.height / 2}, plate};
    // The same box with 2 points more on each side: a plate 58 wide runs from -29 to 29, and this
    // one from -31 to 31. It allows the tail to stop just short of the plate.
    const Rect nearPlate{plateBox.origin - Point{2, 2}, {plate.width + 4, plate.height + 4}};
    for (int display = 0; display < 9; ++display) {
        const GameMessageType type = GameMessageLayer::typeFor(display);
        EXPECT_EQ(type, expected[static_cast<std::size_t>(display)]) << display;
        // Neither a short phrase nor a wrapped one covers the seat's name or chips; the tail reaches back to the seat.
        for (const std::string& phrase : {std::string("嗨"), std::string(30, 'M')}) {
            Ref<GameMessageNode> bubble = GameMessageNode::create(phrase, type, plate);
            EXPECT_FALSE(bubble->getBubble()->getBoundingBox().intersects(plateBox)) << display << " " << phrase;
            EXPECT_TRUE(bubble->getBubble()->getBoundingBox().intersects(bubble->getTail()->getBoundingBox()));
            EXPECT_TRUE(bubble->getTail()->getBoundingBox().intersects(nearPlate)) << display;
        }
    }
}

TEST_F(EmoticonPlaybackTest, LongPhrasesWrapIntoANarrowBox) {
    // Phrases of about 150 and 250 points at the bubble's text size.
    const std::string shortPhrase(11, 'M'), longPhrase(19, 'M');
    const float shortWidth = Label::create(shortPhrase, {.size = 14})->getContentSize().width;
    const float longWidth = Label::create(longPhrase, {.size = 14})->getContentSize().width;
    // These three lines guard the test's own premise. The short phrase must fit without wrapping,
    // and the long one must need wrapping yet fit into two lines; should the font's widths change,
    // the test stops here and not at a puzzling size below.
    ASSERT_LT(shortWidth, GameMessageNode::kWrapWidth);
    ASSERT_GT(longWidth, GameMessageNode::kWrapWidth);
    ASSERT_LT(longWidth, 2 * GameMessageNode::kBoxWidth);
    const float line = Label::create(shortPhrase, {.size = 14})->getContentSize().height;

    const Size plate{58, 84};
    Ref<GameMessageNode> narrow = GameMessageNode::create(shortPhrase, GameMessageType::AboveGrowingLeft, plate);
    // A phrase below the wrap width keeps its natural width and is not stretched to the box.
    EXPECT_FLOAT_EQ(narrow->getLabel()->getContentSize().width, shortWidth);
    Ref<GameMessageNode> wrapped = GameMessageNode::create(longPhrase, GameMessageType::AboveGrowingLeft, plate);
    EXPECT_FLOAT_EQ(wrapped->getLabel()->getContentSize().width, GameMessageNode::kBoxWidth);
    // Two wrapped lines are a little higher than twice a single one because of the space between
    // them.
    EXPECT_NEAR(wrapped->getLabel()->getContentSize().height, line * 2.05f, 0.5f);
    // Wider than the seat's plate, the bubble grows from the plate's edge; the plate holds its text with a margin.
    EXPECT_EQ(wrapped->getBubble()->getAnchorPoint(), (Point{1, 0}));
    // 29 is half the plate's width of 58, its right edge. With the anchor in the lower right
    // corner the bubble grows to the left from there.
    EXPECT_FLOAT_EQ(wrapped->getBubble()->getPosition().x, 29);
    EXPECT_FLOAT_EQ(wrapped->getBubble()->getContentSize().width, GameMessageNode::kBoxWidth + 18);
}

TEST_F(EmoticonPlaybackTest, APhraseStandsBesideItsSeatAndANewOneReplacesIt) {
    bubbles->showMessage("大家好", 0);
    auto* first = bubbles->getChildByTag<GameMessageNode>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Over the own seat, and centred while it fits the seat's plate.
    EXPECT_GT(first->getBubble()->getPosition().y, 0);
    EXPECT_FLOAT_EQ(first->getBubble()->getPosition().x, 0);
    // An anchor in the middle of the lower edge spreads a narrow bubble evenly to both sides.
    EXPECT_EQ(first->getBubble()->getAnchorPoint(), (Point{0.5f, 0}));
    bubbles->showMessage("再會啦", 0);
    // The old bubble gives up its seat's tag at once, so that a lookup by tag finds the new one
    // while the old is still closing. It is gone after the next wait, and first must not be used
    // from then on.
    EXPECT_EQ(first->getTag(), GameMessageLayer::kClosingTag);
    wait(0.5f);
    EXPECT_EQ(bubbles->getChildren().size(), 1u);
    // Five seconds after it was said, the second phrase must have closed without a further call.
    wait(4.5f);
    EXPECT_THAT(bubbles->getChildren(), IsEmpty());
}

/// A 4:3 screen, where the seats stand closest together.
class SquareScreenPlaybackTest : public EmoticonPlaybackTest {
protected:
    // Keeps the base options and changes the frame alone; 384 by 288 is 4:3.
    StartOptions startOptions() override {
        StartOptions options = EmoticonPlaybackTest::startOptions();
        options.frameSize = {384, 288};
        return options;
    }
};

TEST_F(SquareScreenPlaybackTest, BubblesThatWouldMeetStackAndKeepTheirTails) {
    // Long phrases of the own seat, both its neighbours and the lower left seat, each said while the others are up;
    // the last, a tall one, stands beside its seat and cannot move, so the bubble over the seat next to it makes room.
    const std::array<int, 4> speakers{1, 0, 8, 2};
    for (const int display : speakers) bubbles->showMessage(std::string(display == 2 ? 60 : 19, 'M'), display);
    std::vector<Rect> boxes;
    std::vector<float> tailEnds;
    for (const int display : speakers) {
        const auto* bubble = bubbles->getChildByTag<GameMessageNode>(display);
        ASSERT_NE(bubble, nullptr);
        // Taken with bubbleBox because the boxes of different seats are compared with each other,
        // while the tail checks below stay within one bubble.
        boxes.push_back(bubble->bubbleBox());
        // A bubble beside its seat is not raised, so the checks on a stretched tail do not concern
        // it.
        if (!bubble->isOver()) continue;
        // The stretched tail still bridges the seat and the raised plate.
        EXPECT_TRUE(bubble->getBubble()->getBoundingBox().intersects(bubble->getTail()->getBoundingBox())) << display;
        // Measured from the bubble's own seat, so these ends must agree however far each plate was
        // raised.
        tailEnds.push_back(bubble->getTail()->getBoundingBox().bottom());
    }
    // Starts the inner loop after a, so each of the six pairs of the four bubbles is compared once
    // and none with itself.
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].intersects(boxes[b])) << speakers[a] << " " << speakers[b];
    EXPECT_THAT(tailEnds, Each(FloatEq(tailEnds[0]))) << "every tail still starts at its seat";
}

}  // namespace
