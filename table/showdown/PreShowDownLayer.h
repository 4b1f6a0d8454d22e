#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/text/JsonValues.h"
#include "table/showdown/PreShowDownNode.h"

namespace morvo {

/// The table controller opens the showdown overlay with the hands of a showdown.
inline constexpr Notification<Text> PreShowDone{"NotifyPreShowDone"};

/// A full-screen overlay, before the pot is paid: the table with its five board cards and, at each showing seat, the
/// player's name, hole cards and a winner badge or the hand's name. It closes itself after four seconds and lets the
/// table controller go on; while up it takes every touch and the back key.
class PreShowDownLayer : public Creatable<PreShowDownLayer, Layer> {
public:
    static constexpr int kBoard = 5;
    static constexpr int kSeats = 9;

    /// Where the node of a display position stands.
    static Point nodePosition(int display);

    bool init();

    void notifyPreShowDone(const Text* text);
    void showTableWinCard();
    void closePreShowDonwLayer();
    void resetAllPoker();

    Sprite* getBoardCard(int index) const { return board_[index]; }
    PreShowDownNode* getNode(int display) const { return nodes_[display]; }

    bool onTouchBegan(const Touch& touch) override;
    void keyBackClicked() override {}

private:
    void buildBackground();
    void buildBoard();
    void showEntries(const Json::Value& list, bool winners);

    Ref<SpriteBatchNode> cardSheet_;
    std::array<Ref<Sprite>, kBoard> board_;
    std::array<Ref<PreShowDownNode>, kSeats> nodes_;
    std::string boardCodes_;
    std::string winList_;
    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
