#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"
#include "core/widgets/PagedScrollView.h"

namespace morvo {

class TmControlButton;

/// The emoticon tab of the picker: four pages of ten, basic, VIP, special and store emoticons. A dim button cannot be
/// used: the VIP and special pages say why, the store page opens the shop.
class EmoticonsScrollLayer : public Creatable<EmoticonsScrollLayer, Layer>, public PagedScrollViewDelegate {
public:
    enum Page : int { Basic = 0, Vip = 1, Special = 2, Store = 3 };
    static constexpr int kPageCount = 4;
    static constexpr int kSlotsPerPage = 10;

    /// The remaining time of a store emoticon: "59M" under an hour, else days and hours, "2D5H".
    static std::string calculateExpireTime(long long seconds);

    bool init();

    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;
    void scrollViewDidScroll(ScrollView& view) override;

    void controlButtonClick(TmControlButton& button);
    /// Says for 2.5 s why the emoticon at a page's slot cannot be used.
    void cantMessageAnimation(int page, int index);
    void goStoreButtonClick();
    void notifyGetCampMoodList();
    void notifyGetStoreMoodList();

    PagedScrollView* getScrollView() const { return scrollView_; }
    PageControl* getPageControl() const { return pageControl_; }
    /// The button at a page's slot, or null.
    TmControlButton* getButton(int page, int slot) const;
    Label* getCantMessage() const { return cantMessage_; }

private:
    void refillPage(int page);
    void addStoreFooter(Node& page);

    Ref<PagedScrollView> scrollView_;
    Ref<PageControl> pageControl_;
    std::array<std::array<Weak<TmControlButton>, kSlotsPerPage>, kPageCount> buttons_;
    Weak<Label> cantMessage_;
};

}  // namespace morvo
