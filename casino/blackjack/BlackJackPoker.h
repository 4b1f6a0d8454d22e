#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// One card of a blackjack hand: it flies from the shoe to its place in the player's or the dealer's row, landing
/// upright, and turns face up when it has a code.
class BlackJackPoker : public Sprite {
public:
    static Ref<BlackJackPoker> createWithPlayerCard(bool isPlayer);
    bool initWithPlayerCard(bool isPlayer);

    /// The card's code, such as "3K"; empty while it lies face down. Setting it leaves the picture alone.
    virtual const std::string& getColorCount() const { return colorCount_; }
    virtual void setColorCount(const std::string& code) { colorCount_ = code; }
    virtual bool getIsPlayerCard() const { return isPlayerCard_; }
    virtual void setIsPlayerCard(bool isPlayer) { isPlayerCard_ = isPlayer; }
    virtual int getCardIndex() const { return cardIndex_; }
    virtual void setCardIndex(int index) { cardIndex_ = index; }

    /// Its place and scale in its row.
    static Point rowPlace(bool isPlayer, int position);
    static float rowScale(bool isPlayer);

    void dellingTo(int position);
    /// Stands at its place at once, without the flight or the turn.
    void putTo(int position);
    void turnCard(const std::string& code);
    /// Shows the face of a code longer than one character, other than "-1".
    void setCardColor(const std::string& code);

private:
    void callTurnCard();
    void turnCardB(const std::string& code);
    void goBack();
    void turnCardBack();
    void turnCardBackB();

    Point discardPoint_;
    Point shoePoint_;
    std::string colorCount_;
    bool isPlayerCard_ = true;
    int cardIndex_ = 0;
};

}  // namespace morvo
