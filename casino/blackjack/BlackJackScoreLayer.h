#pragma once

#include "casino/blackjack/BlackJackRecords.h"
#include "core/Prelude.h"

namespace morvo {

/// The totals of the dealer's and the player's hands, each in a box that widens for a soft hand's two totals, with
/// the BLACKJACK, bust and lost tags.
class BlackJackScoreLayer : public Creatable<BlackJackScoreLayer, Layer> {
public:
    bool init();

    void notifyBJPoint(const BJScoreParam* score);
    void notifyBJScoreLose(const BJScoreParam& result);
    void notifyBJreduceScoreLabel();

    /// One hand's box, tags and number.
    struct Hand {
        Ref<Sprite> box;
        Ref<NineSlice> wideBox;
        Ref<NineSlice> blackJackTag;
        Ref<NineSlice> bustTag;
        Ref<NineSlice> loseTag;
        Ref<Label> number;
    };
    const Hand& getDealer() const { return dealer_; }
    const Hand& getPlayer() const { return player_; }
    int getPlayerTotal1() const { return playerTotal1_; }
    int getPlayerTotal2() const { return playerTotal2_; }

private:
    Hand buildHand(float y);
    /// Shows the plain or the wide box and at most one tag.
    static void show(Hand& hand, bool wide, NineSlice* tag, const std::string& number);
    void showTotals(Hand& hand, const BJScoreParam& score, bool isPlayer);

    Hand dealer_;
    Hand player_;
    int playerTotal1_ = 0;
    int playerTotal2_ = 0;
};

}  // namespace morvo
