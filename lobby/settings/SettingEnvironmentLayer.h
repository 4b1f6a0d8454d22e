#pragma once

#include <array>
#include <functional>

#include "core/Prelude.h"
#include "core/data/session/DealerParam.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// The dialog's drag surface: a paged strip of one page a dealer, whose offset the dialog follows with the dealers'
/// pictures. When a drag ends the strip settles on its nearest page.
class DealerScrollView : public Layer {
public:
    static constexpr float kViewWidth = 314;
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kPageScale = 1.1f;

    static Ref<DealerScrollView> create();
    bool init();

    ScrollView* getScrollView() const { return view_; }
    float getPageWidth() const { return pageSize_.width; }
    /// The strip settles on a page, 0 to 8.
    void snapTo(int page);
    /// What the dialog does after each move of a drag, and once it has ended.
    void setFollowers(std::function<void()> moved, std::function<void()> ended);
    /// From the dialog's closing on, touches pass it by.
    void stopTakingTouches() { taking_ = false; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    /// The page nearest an offset: a remainder of more than half a page counts as the next one.
    static int nearestPage(float offset, float pageWidth);

private:
    void settle();

    Ref<ScrollView> view_;
    Size pageSize_;
    std::function<void()> moved_;
    std::function<void()> ended_;
    bool taking_ = true;
};

/// The dealer hire dialog: the nine dealers side by side over the table, brought to the centre by a drag or the
/// arrows, with the chosen one's name, fee and description and the button that hires it.
class SettingEnvironmentLayer : public Creatable<SettingEnvironmentLayer, ModalDialog> {
public:
    static constexpr float kViewWidth = DealerScrollView::kViewWidth;
    static constexpr float kViewHeight = 190;
    static constexpr float kCentreX = 216;
    static constexpr float kStandingY = 140;
    static constexpr float kChosenY = 134;
    static constexpr float kChosenScale = 1.3f;
    static constexpr Opacity kWaitingOpacity = 128;
    static constexpr float kMoveSeconds = 0.2f;

    /// The dialog has one tab, which it always shows: both openers pass 0.
    bool init(int tab);

    void switchToOtherDealer(int step);
    void hireDealerOnClick() const;
    void closeItemOnClick();
    void closeDialog() override { closeItemOnClick(); }
    void notifyDisableHireDealerButton();
    void tabItemOnClick();

    void updateDealerDescription(int slot);
    void updateDealerStateInMove();
    void updateDealerStateInTheEnd();

    int getSelectedIndex() const { return selected_; }
    Sprite* getDealerSprite(int slot) const { return dealers_[static_cast<std::size_t>(slot)]; }
    MenuItem* getArrow(int step) const { return step < 0 ? leftArrow_ : rightArrow_; }
    ControlButton* getHireButton() const { return hireButton_; }
    DealerScrollView* getScrollView() const { return scrollView_; }

    Label* getNameLabel() const { return nameLabel_; }
    void setNameLabel(Ref<Label> label) { nameLabel_ = std::move(label); }
    Label* getFeeLabel() const { return feeLabel_; }
    void setFeeLabel(Ref<Label> label) { feeLabel_ = std::move(label); }
    Label* getDescriptionLabel() const { return descriptionLabel_; }
    void setDescriptionLabel(Ref<Label> label) { descriptionLabel_ = std::move(label); }

    /// Whether slot 0 shows the VIP dealer: at a VIP ring table.
    static bool isVipMode();
    /// The picture of a slot.
    static std::string dealerPicture(int slot);

private:
    void initialDealerPage();
    void addTexts();
    void addDealers();
    void addHireButton();
    void showArrows(int leftFrom);
    /// Where a slot stands while `selected` is in the centre.
    Point standing(int slot, int selected) const;
    void choose(Sprite& dealer);
    void wait(Sprite& dealer);
    int hiredSlot() const;

    Ref<Node> page_;
    Ref<MenuButton> tab_;
    std::array<Ref<Sprite>, DealerParam::kSlotCount> dealers_;
    Ref<Label> nameLabel_;
    Ref<Label> feeLabel_;
    Ref<Label> descriptionLabel_;
    Ref<Menu> arrowMenu_;
    Ref<MenuButton> leftArrow_;
    Ref<MenuButton> rightArrow_;
    Ref<ControlButton> hireButton_;
    Ref<DealerScrollView> scrollView_;
    int selected_ = 0;
    float pageWidth_ = 0;
};

}  // namespace morvo
