#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "table/cards/CardCode.h"
#include "table/cards/HandEvaluation.h"

namespace morvo {

class PokerCard;
class AutoSizeLabel;

/// Every card of the poker table: the five board cards, the own two hole cards and two cards for each display
/// position. It deals round the table, flips the flop, turn and river, folds cards away, shows the other players'
/// cards after the hand, lifts the winning five, restores a hand in progress, and names the own best hand in a small
/// box. Its animations hold the table's pump and resume it when they end.
class PokersLayer : public Layer {
public:
    static constexpr int kSeatCount = 9;
    static constexpr int kBoardCount = 5;
    /// Sides of `getCardPositionNumByPos`.
    static constexpr int kLeftSide = 0;
    static constexpr int kRightSide = 1;
    static constexpr int kBoardSide = 2;

    /// Null while no table is up.
    static PokersLayer* pokersLayer();
    static Ref<PokersLayer> create();
    ~PokersLayer() override;

    bool init();

    /// The integer form of a card code and back ("-1" for 0 or less).
    static CardValue pokerColorTran(std::string_view code) { return cardValue(code); }
    static std::string pokerColorRever(CardValue value) { return cardCode(value); }
    /// The place number of a display position's left or right card, or of board card n (side 2); 0 for none.
    static int getCardPositionNumByPos(int display, int side);

    // Lookups

    /// The left or right card drawn at a display position; at display 0, while the own seat holds the own player,
    /// the own hole card. Null while the own seat is unknown or the position has no chair.
    PokerCard* readPokerL(int display) const;
    PokerCard* readPokerR(int display) const;
    /// The same without the own-card rule.
    PokerCard* readPokerNoSelfL(int display) const;
    PokerCard* readPokerNoSelfR(int display) const;
    /// Board card 0 to 4, and its integer form (0 while face down).
    PokerCard* readPokerC(int index) const;
    CardValue readCardArrayC(int index) const;
    CardValue readMyCard(bool left) const;
    PokerCard* ownCard(bool left) const;

    // The hand's flow

    void initPokers();
    void allPokerCardBack();
    /// Dealing starts at this display position (the small blind's).
    void setDealerIndex(int display);
    /// The seats in the hand, a JSON array of seat numbers: deals their cards.
    void playingPlayer(std::string_view seats);
    /// The own hole cards, four characters.
    void setMyCard(std::string_view cards);
    void setFlop(std::string_view cards);
    void setTurn(std::string_view code);
    void setRiver(std::string_view code);
    /// The own player stood up: the own cards go back to the dealer.
    void myPokerBack();
    void playerFold(int display) const;
    void offNowCard();
    /// Hides the hand-type box.
    void hideHandType();
    /// The seat cards move that many display positions clockwise (anticlockwise when negative) with their seats, in
    /// that time or at once for 0.
    void shiftSeatCards(int steps, float seconds);
    void lightNowCard();
    /// Shows the other players' cards as the controller stored them at the end of the hand.
    void notifyFinish1Process();
    /// Shows a seat's two cards face up beside its avatar.
    void showCard(int display, std::string_view left, std::string_view right);
    /// A hand in progress on (re)entering: the board array, the seats in the hand and the own cards ("-1" for none).
    void currentPlaying(std::string_view board, std::string_view playing, std::string_view ownCards);

    // The winning five

    void setWinCardlist(std::string_view codes);
    const std::string& getWinCardlist() const { return winCardlist_; }
    void showWinCard(int display);
    void moveWinCardSets();
    void cardLightOff();

    // Steps of the chains; public for the cards, which call on when their flip ends.

    void dellingCard();
    void indexPlus();
    void recMyCard();
    void turnRiver1(const std::string& flop);
    void turnRiver2(const std::string& flop);
    void turnRiver3(const std::string& flop);
    void turnRiver4(std::string_view code);
    void turnRiver5(std::string_view code);
    void recTableCard123();
    void recTableCard4();
    void recTableCard5();
    /// Evaluates the own best hand and shows it.
    void checkInsert();

    const KnownCards& getKnownCards() const { return known_; }
    const OwnHand& getOwnHand() const { return ownHand_; }
    bool isPlaying(int display) const;
    bool isHandTypeShown() const;
    const std::string& getHandTypeText() const;

private:
    void buildCards();
    void buildHandTypeBox();
    Ref<PokerCard> addCard(int tag, int place, int z);
    PokerCard* seatCard(int display, int side) const;
    PokerCard* dealtCard(int display, bool left) const;
    void fadeInBoard(int index, std::function<void()> then);
    void forEachCard(const std::function<void(PokerCard&)>& action) const;
    bool ownSeatKnown() const;
    bool ownSeatHoldsMe() const;
    void logGameType();
    void setLights(const OwnHand& hand);
    bool isWinCard(const PokerCard& card) const;

    SpriteSheet cards_{"game/cards.plist"};
    SpriteSheet tableSheet_{"game/gameLayer.plist"};
    Ref<SpriteBatchNode> sheet_;
    std::array<Ref<PokerCard>, kBoardCount> board_;
    Ref<PokerCard> ownLeft_;
    Ref<PokerCard> ownRight_;
    std::array<Ref<PokerCard>, 2 * std::size_t{kSeatCount}> seatCards_;
    Ref<Node> handTypeBox_;
    Ref<AutoSizeLabel> handTypeLabel_;

    std::string winCardlist_;
    std::array<CardValue, kBoardCount> winCards_{};
    int dealPass_ = 0;
    int dealIndex_ = 0;
    int dealStart_ = 0;
    std::array<bool, kSeatCount> playing_{};
    KnownCards known_;
    OwnHand ownHand_;
    bool gameTypeLogged_ = false;
};

}  // namespace morvo
