#pragma once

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

}  // namespace morvo
