#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace desktop::host {

/// A button of a panel; the panel closes before its action runs.
struct PanelButton {
    std::string text;
    std::function<void()> action;
};

/// The host's own native view: a plain panel over the game with a title, a message and a row of buttons, each of
/// which closes it. It takes every touch before the game does, and needs no running timer, so it works while the
/// director is paused. Alerts, dialogs, pickers and web pages are all drawn so.
class MessagePanel : public engine::Layer {
public:
    /// An alert with one button that only closes it.
    static engine::Ref<MessagePanel> create(std::string_view message, std::string_view title, std::string_view button);
    /// No buttons gives one that only closes it.
    static engine::Ref<MessagePanel> create(std::string_view message, std::string_view title,
                                            std::vector<PanelButton> buttons);

    /// Closes the newest panel among the children of `parent` that the back key closes; false when there is none.
    static bool closeNewest(engine::Node& parent);

    void close();
    /// A native view that the game places by its margins: the panel covers, dims and takes the touches of `area` alone
    /// (of the visible rect, from its lower left corner) and stands in its middle; a touch outside reaches the game. An
    /// area too small for the panel changes nothing.
    void standWithin(engine::Rect area);
    /// A web page stays until the game that opened it takes it away: the back key passes it by, to the game.
    void keepOnBack() { closesOnBack_ = false; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool init(std::string_view message, std::string_view title, std::vector<PanelButton> buttons);
    static std::vector<engine::Ref<engine::Label>> makeTexts(std::string_view message, std::string_view title,
                                                             float width);
    void buildButtons(std::vector<PanelButton> buttons, float width);
    void press(const std::function<void()>& action);

    engine::Ref<engine::Sprite> dimmer_;
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Menu> menu_;
    bool forwarding_ = false;
    bool closesOnBack_ = true;
};

}  // namespace desktop::host
