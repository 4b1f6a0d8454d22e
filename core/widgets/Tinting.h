#pragma once

#include "core/Prelude.h"

namespace morvo {

/// Whether a node shows a colour of its own (a picture, a text, a fill) or hands one down to what it holds, as
/// opposed to a plain node that only groups others.
bool carriesColor(const Node& node);

/// Gives each child that carries a colour the colour, or the opacity, in child order.
void tintChildren(const Node& parent, Color color);
void fadeChildren(const Node& parent, Opacity opacity);

/// A node whose colour and opacity its children follow, so that a label on a button face greys out with the face;
/// unless it is told to keep them to itself.
template <std::derived_from<Node> Base>
class TintsChildren : public Base {
public:
    void setColor(Color color) override {
        Base::setColor(color);
        if (!haveCustomColor_) tintChildren(*this, color);
    }

    void setOpacity(Opacity opacity) override {
        Base::setOpacity(opacity);
        if (!haveCustomColor_) fadeChildren(*this, opacity);
    }

    bool getHaveCustomColor() const { return haveCustomColor_; }
    void setHaveCustomColor(bool custom) { haveCustomColor_ = custom; }

private:
    bool haveCustomColor_ = false;
};

}  // namespace morvo
