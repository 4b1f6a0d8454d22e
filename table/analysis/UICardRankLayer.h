#pragma once

#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// Any part of the table may close the hand-rank table with it.
inline constexpr Notification<> CloseCardRankLayer{"NotifyCloseCardRankLayer"};

/// The hand-rank table: a dark panel that slides in from the left edge with the nine hand categories, one pair at the
/// bottom and royal flush at the top, each with five example cards and its name. It marks the category of the own
/// best hand, and follows every change of it whether it is open or not.
class UICardRankLayer : public Creatable<UICardRankLayer, Layer> {
public:
    static constexpr int kRows = 9;
    static constexpr int kCardsPerRow = 5;
    static constexpr int kTouchPriority = -132;

    bool init();

    void notifyShowCardRankLayer();
    void notifyCloseCardRankLayer();
    /// The own best hand's category as decimal text, 1 one pair to 9 royal flush; none or 0 dims every row.
    void notifyCardRank(const Text* rank);

    void resetRank();
    /// The row of a category: rank - 1 for ranks 1 to 9, otherwise -1.
    static int rankTrans(int rank);
    void setRank(int rank);

    /// The panel's width on screen, which it slides by.
    static float panelWidth();

    Label* getName(int row) const { return names_[row]; }
    NineSlice* getBox(int row) const { return boxes_[row]; }
    Sprite* getCard(int row, int card) const { return cards_[row * kCardsPerRow + card]; }
    Node* getBackground() const { return background_; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void buildRows();

    /// The example cards' pictures, wherever the table stands.
    SpriteSheet cardsSheet_{"game/cards.plist"};
    Ref<ColorLayer> background_;
    Ref<Node> cardBatch_;
    std::vector<Ref<Sprite>> cards_;
    std::vector<Ref<Label>> names_;
    std::vector<Ref<NineSlice>> boxes_;
};

}  // namespace morvo
