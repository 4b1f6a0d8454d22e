/*
 * Checks the conversion between card codes and integers, then single PokerCard objects outside a
 * dealt hand. The fixture gives each card a tag, and the tag decides what follows: seat cards walk
 * round the table when UpdateCardPosition is posted, a board card stays where it is, and own cards
 * have places of their own and keep their face after a fold.
 */
#include <gmock/gmock.h>

#include "table/seats/SeatNotifications.h"
#include "tests/table/seats/SeatsFixture.h"

using namespace morvo;
using namespace seats_test;

namespace {

TEST(CardCode, IntegerFormsAndBack) {
    struct Row {
        const char* code;
        CardValue value;
    };
    for (const Row row : {Row{"1T", 90}, Row{"4K", 33}, Row{"21", 61}, Row{"3Q", 52}, Row{"-1", 0}, Row{"1", 0}}) {
        EXPECT_EQ(PokersLayer::pokerColorTran(row.code), row.value) << row.code;
        // Only values above 0 are turned back, because 0 loses its source: "-1" and the too short
        // "1" both become 0, and 0 reads back as "-1".
        if (row.value > 0) {
            EXPECT_EQ(PokersLayer::pokerColorRever(row.value), row.code);
        }
    }
    EXPECT_EQ(PokersLayer::pokerColorRever(0), "-1");
    EXPECT_EQ(PokersLayer::pokerColorRever(-5), "-1");
}

class PokerCardTest : public SeatsTest {
protected:
    static Ref<PokerCard> card(int tag, int place) {
        Ref<PokerCard> made = PokerCard::createWithSpriteFrameName("poker_back.png");
        made->setTag(tag);
        made->setIsMyCard(tag == kOwnLeftCardTag || tag == kOwnRightCardTag);
        made->setCardPos(place);
        return made;
    }
};

TEST_F(PokerCardTest, PlaceNumbersFollowTheRotation) {
    EXPECT_EQ(PokersLayer::getCardPositionNumByPos(4, 1), 15);
    EXPECT_EQ(PokersLayer::getCardPositionNumByPos(3, 2), 3);
    // A board place past the five cards, or an unknown kind of card, gives 0 instead of a place.
    EXPECT_EQ(PokersLayer::getCardPositionNumByPos(6, 2), 0);
    EXPECT_EQ(PokersLayer::getCardPositionNumByPos(2, 5), 0);
    Ref<PokerCard> right = card(kSeatRightCardTag, 15);
    Ref<PokerCard> wrap = card(kSeatRightCardTag, 7);
    Ref<PokerCard> board = card(kBoardCardTag, 2);
    post(UpdateCardPosition);
    EXPECT_EQ(right->getCardPosition(), 17);
    // A post that carries an object turns the cards the other way, two places a step: 15 went to
    // 17 and comes back through 15 to 13, while 7 went to 9, returns to 7 and then wraps to 23.
    post(UpdateCardPosition, Ref<Object>(right));
    post(UpdateCardPosition, Ref<Object>(right));
    EXPECT_EQ(right->getCardPosition(), 13);
    EXPECT_EQ(wrap->getCardPosition(), 23);
    EXPECT_EQ(board->getCardPosition(), 2);
    EXPECT_FLOAT_EQ(right->getRotation(), 15);
    EXPECT_FLOAT_EQ(right->getScaleX(), 0.34f);
    EXPECT_EQ(PokerCard::getCardPosition(24), (Point{-1000, -1000}));
}

TEST_F(PokerCardTest, OwnCardsStandAtTheirOwnPlaces) {
    // The place number 9 has no effect on an own card, whose point comes from display position 0
    // and the screen height.
    Ref<PokerCard> own = card(kOwnLeftCardTag, 9);
    const Size screen = visibleSize();
    // Beside the own seat, at the same distance on every screen, with the strength gauge's room between.
    EXPECT_EQ(own->getPosition(), (Point{PlayersLayer::getPlayerPosByNum(0).x + 58, 0.28819445f * screen.height}));
    own->adjPos(5);
    EXPECT_EQ(own->getPosition(), own->getBasePoint());
    EXPECT_FLOAT_EQ(own->getScaleX(), 0.7f);
}

TEST_F(PokerCardTest, FacesDimmingAndFolding) {
    Ref<PokerCard> seat = card(kSeatLeftCardTag, 10);
    seat->setCardColor("2Q");
    EXPECT_EQ(seat->getColorCounter(), cardValue("2Q"));
    // A code that is too short or has an unknown suit or rank leaves the earlier face standing.
    for (const char* ignored : {"-1", "2", "", "5Q", "2X"}) {
        seat->setCardColor(ignored);
        EXPECT_EQ(seat->getName(), "2Q.png") << ignored;
    }
    seat->setCardIsFold(true);
    seat->colorDecrease(true);
    // Lifting the dimming must not brighten a folded card, so the tint stays at 150.
    seat->colorDecrease(false);
    EXPECT_EQ(seat->getColor(), (Color{150, 150, 150}));

    Ref<PokerCard> own = card(kOwnRightCardTag, 25);
    own->setCardColor("1K");
    own->setFold(true);
    EXPECT_EQ(own->getColorCounter(), kNoCard);
    EXPECT_EQ(own->getCardCount(), cardValue("1K")) << "the own card remembers its face";
}

}  // namespace
