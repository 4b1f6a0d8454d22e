#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace desktop::host {

/// The host's own alert: a plain panel over the game with a title, a message and one button that closes it. It takes
/// every touch before the game does, and needs no running timer, so it works while the director is paused.
class MessagePanel : public engine::Layer {
public:
    static engine::Ref<MessagePanel> create(std::string_view message, std::string_view title, std::string_view button);

    /// Closes the newest panel among the children of `parent`; false when there is none.
    static bool closeNewest(engine::Node& parent);

    void close();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool init(std::string_view message, std::string_view title, std::string_view button);
    static std::vector<engine::Ref<engine::Label>> makeTexts(std::string_view message, std::string_view title,
                                                             float width);
    void buildButton(std::string_view button, engine::Point at);

    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Menu> menu_;
    bool forwarding_ = false;
};

}  // namespace desktop::host
