#pragma once

#include <array>
#include <string_view>

#include <json/value.h>

#include "core/widgets/ModalDialog.h"

namespace morvo {

/// The daily award: the player picks one of three gift boxes (cakes on the birthday), the server draws the award, and
/// the dialog shows it in the chosen box, with what the other two would have held, and then closes by itself.
class LobbyDailyLayer : public Creatable<LobbyDailyLayer, ModalDialog> {
public:
    static constexpr int kZOrder = 100;
    static constexpr int kBoxCount = 3;
    /// The reveal stays this long before the dialog closes by itself.
    static constexpr float kRevealSeconds = 0.5f, kShowSeconds = 5;
    static constexpr std::string_view kBalloonFile = "SuperAnim/Ball.sam";

    ~LobbyDailyLayer() override;

    bool init();

    /// A tap on box `index` (0 the leftmost): the server is asked to draw, once.
    void prizeMenuClick(int index);
    /// The server's answer, as its JSON text.
    void notifyGetDailyAward(const Text* answer);

    /// A box's picture with its amount or its emoticon's caption; empty for an unknown kind.
    static Ref<Node> createPrizeNode(int type, std::string_view text);

    void showBalloon();

    int getChosenIndex() const { return chosenIndex_; }
    MenuItem* getBox(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    MenuItem* getCloseItem() const { return closeItem_; }
    bool isBirthday() const { return birthday_; }

private:
    void reveal(const Json::Value& answer);
    /// What the chosen box shows, with the tips line below the boxes.
    void showChosenPrize(const Json::Value& award, Node& result, Point at);
    void addTips(std::initializer_list<std::pair<std::string_view, Color>> pieces);
    static void addGlow(Node& result, Point at);
    Point boxCentre(int index) const;

    std::array<MenuItem*, kBoxCount> boxes_{};
    MenuItem* closeItem_ = nullptr;
    int chosenIndex_ = 0;
    bool birthday_ = false;
    Ref<Node> balloon_;
};

}  // namespace morvo
