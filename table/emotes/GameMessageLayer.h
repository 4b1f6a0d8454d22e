#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The shape of a speech bubble: on which side of the seat's plate it stands, clear of the plate, and which way it
/// grows when its text is wider than the plate. Its tail points at the seat.
enum class GameMessageType : int {
    LeftOfLowerSeat,
    LeftOfUpperSeat,
    RightOfLowerSeat,
    RightOfUpperSeat,
    BelowGrowingLeft,
    BelowGrowingRight,
    AboveGrowingLeft,
    AboveGrowingRight,
    OverOwnSeat,
};

/// A speech bubble: a stretched plate around the phrase, and its tail towards the seat. Hidden until `show`.
class GameMessageNode : public Creatable<GameMessageNode, Node> {
public:
    /// Wider lines than this wrap.
    static constexpr float kWrapWidth = 200;
    static constexpr float kBoxWidth = 140;

    /// `plate` is the size of a seat's plate, which the bubble stays clear of.
    bool init(std::string_view text, GameMessageType type, Size plate);

    /// Grows in, stays 4 s, shrinks away and goes.
    void show();
    /// Shrinks away at once and goes.
    void close();

    /// The plate around the phrase, in the layer's space, at full size.
    Rect bubbleBox() const;
    /// Lifts the plate of a bubble over its seat by `lift` points, its tail stretched to still reach the seat.
    void rise(float lift);
    /// Whether it stands over its seat, the only side that can rise.
    bool isOver() const { return above_; }

    Node* getBubble() const { return bubble_; }
    Label* getLabel() const { return label_; }
    Sprite* getTail() const { return tail_; }

private:
    Ref<Node> bubble_;
    Ref<Label> label_;
    Ref<Sprite> tail_;
    bool above_ = false;
};

/// The chat phrases that the server echoes to the table, one bubble beside each seat; a new one replaces the old.
class GameMessageLayer : public Creatable<GameMessageLayer, Layer> {
public:
    /// The tag of a bubble that shrinks away after a newer one took its seat.
    static constexpr int kClosingTag = 222;

    /// The bubble's shape at a display position.
    static GameMessageType typeFor(int display);

    bool init();

    /// Shows a phrase, already looked up in the string table, beside a display position. A bubble over a seat of the
    /// bottom row rises above the bubbles still up that it would cover.
    void showMessage(std::string_view text, int display);

private:
    void riseAboveOthers(GameMessageNode& bubble) const;
};

}  // namespace morvo
