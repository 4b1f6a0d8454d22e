#pragma once

#include "core/Prelude.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/pages/LobbyProfileDetailNode.h"

namespace morvo {

/// The player's badge at the left of the home page's bottom bar: photo, nickname, level with its experience bar, and
/// coins. A tap slides the profile card up; "CloseProfileDetial" slides it down again.
class LobbyProfileNode : public Creatable<LobbyProfileNode, Layer> {
public:
    static constexpr float kSlideSeconds = 0.3f;

    bool init();

    /// The badge tap: only while the card is down and still.
    void showDetialClick();
    void showProfileDetial(bool show);

    void refreshAllInfo();
    void refreshImage();

    bool isShown() const { return shown_; }
    bool isMoving() const { return moving_; }
    LobbyProfileDetailNode* getDetail() const { return detail_; }
    Sprite* getPhoto() const { return photo_; }
    AutoSizeLabel* getNameLabel() const { return nameLabel_; }
    Label* getLevelLabel() const { return levelLabel_; }
    ProgressNode* getExpBar() const { return expBar_; }
    BvNumberLabel* getCoinsLabel() const { return coinsLabel_; }
    MenuItem* getOpenButton() const { return openButton_; }

private:
    void addInfo();
    void addOpenButton();
    void observeProfile();

    Ref<Sprite> photo_;
    Ref<AutoSizeLabel> nameLabel_;
    Ref<Label> levelLabel_;
    Ref<ProgressNode> expBar_;
    Ref<BvNumberLabel> coinsLabel_;
    Ref<LobbyProfileDetailNode> detail_;
    Ref<Menu> menu_;
    Ref<MenuItem> openButton_;
    bool shown_ = false;
    bool moving_ = false;
};

}  // namespace morvo
