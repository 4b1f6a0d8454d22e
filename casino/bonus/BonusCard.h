#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// One card of the bonus table: its code, its face or back, the turn between them, and the winning card's mark.
class BonusCard : public Creatable<BonusCard, Node> {
public:
    bool init();

    /// Turns the card face up or down; asked for the face it already shows, it only clicks.
    void flipCard(bool up);
    /// Shows the face of the code at once; a code shorter than two characters gives the card no face.
    void flipCardFront();
    void flipCardBack();
    /// Lifts the card a little, or drops it, to mark it among the winning five.
    void pushCard(bool up);
    /// A ring behind the card and two spinning stars, for 3 seconds.
    void displayWinAnime();
    void stopWinAnime();
    /// Greyed for 3 seconds.
    void displayLoseColor();
    void stopLoseColor();

    void setCardType(std::string_view code) { code_ = code; }
    const std::string& getCardType() const { return code_; }
    bool isFaceUp() const { return faceUp_; }
    Sprite* getFace() const { return face_; }
    bool showsWinMark() const { return ring_.get() != nullptr; }

private:
    void removeWinMark();

    std::string code_;
    Ref<Sprite> face_;
    Weak<Sprite> ring_;
    Weak<Sprite> stars_[2];
    bool faceUp_ = false;
};

}  // namespace morvo
