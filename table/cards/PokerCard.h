#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "table/cards/CardCode.h"

namespace morvo {

/// The role of a card at the table, kept as its node tag.
enum CardTag : int {
    kBoardCardTag = 69905,
    kOwnLeftCardTag = 69906,
    kOwnRightCardTag = 69907,
    kSeatLeftCardTag = 69908,
    kSeatRightCardTag = 69909,
};

/// One card of the poker table: its face or back, its place, the flips, the fold and the glow of a winning card.
/// Board cards have the place numbers 1 to 5; the two cards of display position d have 6 + 2d (left) and 7 + 2d
/// (right); the own hole cards stand at places of their own whatever their number.
class PokerCard : public Sprite {
public:
    static constexpr int kFirstBoardPlace = 1;
    static constexpr int kLastBoardPlace = 5;
    static constexpr int kFirstSeatPlace = 6;
    static constexpr int kLastSeatPlace = 23;

    static Ref<PokerCard> createWithSpriteFrameName(std::string_view name);

    /// The point of a place number on the visible screen; far off the screen for a number outside 1 to 23.
    static Point getCardPosition(int number);
    /// Where cards fly from when dealt and to when folded.
    static Point dealerPoint();
    /// The fixed places of the own hole cards.
    static Point ownCardPoint(bool left);

    bool init(std::string_view name);

    /// Stores the place number, takes its point as the base point and stands there at the size of its role.
    void setCardPos(int number);
    /// Shows the face of a card code; a code shorter than two characters or "-1" changes nothing.
    void setCardColor(std::string_view code);
    void setColorBack();
    void setCardVisible(bool shown);
    void setCardLightVisible(bool on);
    /// Dims a card that is not part of the winning hand; undimming keeps a folded card's tint.
    void colorDecrease(bool dim);
    void sizeBack();
    void angleBack();

    /// Folds the card away (or back).
    void setFold(bool folded);
    void selfFold(bool folded);
    void callSelfNoVisible();

    /// Flips the card to that face.
    void turnCard(std::string_view code);
    /// The flop's flips: board card 1, 2 or 3 turns to its code within the six characters of the flop, then the
    /// cards layer goes on with the next.
    void turnRiver1(const std::string& flop);
    void turnRiver2(const std::string& flop);
    void turnRiver3(const std::string& flop);

    /// One rotation step: a seat card moves to its side's place at the new display position in that time.
    void turnPos(float seconds, int display);
    /// The same at once.
    void adjPos(int display);
    /// Keeps the place number in step with a rotation: null for a clockwise step.
    void notifyUpdateCardPosition(Object* anticlockwise);

    Point getBasePoint() const { return basePoint_; }
    int getCardPosition() const { return cardPosition_; }
    int getCardCount() const { return cardCount_; }
    /// The integer form of the face shown, 0 for the back.
    CardValue getColorCounter() const { return colorCounter_; }
    bool getCardIsFold() const { return cardIsFold_; }
    void setCardIsFold(bool folded) { cardIsFold_ = folded; }
    bool getIsMyCard() const { return isMyCard_; }
    void setIsMyCard(bool own) { isMyCard_ = own; }
    bool isOwnCard() const;
    bool isSeatCard() const;
    bool isLightVisible() const;

private:
    /// Squashes the card, shows the face and grows it back, then runs `then`.
    void flip(std::string_view code, std::function<void()> then);
    bool isLeft() const;
    bool hasLight() const;

    Point basePoint_;
    int cardPosition_ = 0;
    CardValue cardCount_ = kNoCard;
    CardValue colorCounter_ = kNoCard;
    bool cardIsFold_ = false;
    bool isMyCard_ = false;
    Ref<Sprite> light_;
};

}  // namespace morvo
