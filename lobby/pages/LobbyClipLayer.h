#pragma once

#include <array>
#include <optional>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"
#include "lobby/pages/LobbyTableSelectParam.h"
#include "lobby/pages/MessageNode.h"

namespace morvo {

/// The drop-down under a table button of the lobby home that offers its two kinds of play (normal or quick rooms;
/// tournaments or sit-and-go) while the rest of the page dims.
class LobbyClipLayer : public Layer {
public:
    /// Asked before the pages and their menus, and after the modal dialogs.
    static constexpr int kTouchPriority = INT_MIN + 3;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr Opacity kDimOpacity = 150;
    /// A touch outside the choices that moved further is a drag, which closes nothing.
    static constexpr float kTapTravel = 10;
    static constexpr int kBaseDimZ = 9;

    static Ref<LobbyClipLayer> createWithBaseLayer(Node& base, const LobbyTableSelectParam& param);

    bool isOpen() const { return open_; }
    TableSelect getTableSelect() const { return tableSelect_; }
    MenuItem* getChoice(int index) const { return choices_[static_cast<std::size_t>(index)]; }
    /// The tag on the normal (0) or pressed (1) face of the tournaments choice, or null.
    MessageNode* getRunningTag(int face) const { return runningTags_[static_cast<std::size_t>(face)]; }

    /// Slides the panel back and goes; only while open.
    void close();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void keyBackClicked() override { close(); }

    bool init(Node& base, const LobbyTableSelectParam& param);
    ~LobbyClipLayer() override;

private:
    void addStrip(float bottom);
    void addPanel(Node& base, float bottom);
    void addChoices(Point tapped);
    void choose(int index);
    /// The casino's choices, which the handler knows although the chooser never opens for the casino button.
    void chooseCasino(int index);
    void slideOpen();
    /// The end of the opening slide: taps and the back key close the chooser from now on.
    void becomeOpen();

    Weak<ColorLayer> baseDim_;
    Ref<ColorLayer> panelDim_;
    Ref<ClippingNode> panel_;
    Ref<Sprite> arrowCopy_;
    TableSelect tableSelect_ = TableSelect::Rooms;
    Ref<Label> title_;
    Ref<Sprite> arrow_;
    Ref<Menu> menu_;
    std::array<Ref<MenuItem>, 2> choices_;
    /// On both faces of the tournaments choice while a tournament runs.
    std::array<Ref<MessageNode>, 2> runningTags_;
    float stripHeight_ = 0;
    bool open_ = false;
    bool moved_ = false;
    bool menuTracks_ = false;
    std::optional<int> trackedTouch_;
    Point touchStart_;
    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
