#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/widgets/AutoSizeLabel.h"

namespace morvo {

/// The sounds of one showdown, each played at most once by all its nodes.
struct ShowdownSounds {
    bool voice = false;
    bool showCard = false;
    bool winMark = false;
};

/// One showing seat of the showdown overlay: its name, two hole cards, and either a winner badge or the hand's name.
class PreShowDownNode : public Creatable<PreShowDownNode, Node> {
public:
    bool init();

    /// Shows the seat's hand: the cards turn, then the badge or the hand's name, then for a winner the dealer's voice.
    void showAnimation(std::string_view nickname, std::string_view hole, std::string_view winList, int category,
                       bool winner);
    void showCard();
    void showCT();
    void playPreVoice() const;

    /// The shared flags of the showdown that is open.
    static ShowdownSounds& sounds();

    Sprite* getCard(int index) const { return cards_[index]; }
    Sprite* getBadge() const { return badge_; }
    AutoSizeLabel* getHandLabel() const { return handLabel_; }
    AutoSizeLabel* getNameLabel() const { return nameLabel_; }
    bool isWinner() const { return winner_; }

private:
    void buildHandFrame();

    Ref<Sprite> cards_[2];
    Ref<NineSlice> nameBox_;
    Ref<AutoSizeLabel> nameLabel_;
    Ref<NineSlice> frame_;
    Ref<Sprite> arrow_;
    Ref<AutoSizeLabel> handLabel_;
    Ref<Sprite> badge_;
    std::string hole_;
    std::string winList_;
    int category_ = -1;
    bool winner_ = false;
};

}  // namespace morvo
