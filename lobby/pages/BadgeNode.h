#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The small red count on a lobby button; hidden while it has nothing to say.
class BadgeNode : public NineSlice {
public:
    static constexpr float kSide = 19;

    static Ref<BadgeNode> create();

    /// An empty text hides the badge; a longer text widens it.
    void setString(std::string_view text);
    /// Shown only above 0.
    void setNumber(int number);

    Label* getLabel() const { return label_; }

    bool init();

private:
    Ref<Label> label_;
};

/// The same badge on a button's normal and on its pressed face, so that it stays on while a finger is down.
class ButtonBadges {
public:
    /// Puts a hidden badge on the upper right corner of each face; a bouncing pair jumps in place every 1.5 s.
    void attach(MenuButton& button, bool bouncing = false);

    void setString(std::string_view text);
    void setNumber(int number);
    void hide() { setString({}); }

    /// The badge on the normal (0) or pressed (1) face, or null before `attach`.
    BadgeNode* get(int face) const { return badges_[static_cast<std::size_t>(face)]; }

private:
    std::array<Ref<BadgeNode>, 2> badges_;
};

}  // namespace morvo
