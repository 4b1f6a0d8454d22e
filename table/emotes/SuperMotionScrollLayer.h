#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/widgets/PagedScrollView.h"

namespace morvo {

class SuperMotionParam;
class TmControlButton;

/// The items tab of the picker: the interactive items that the player owns, ten to a page with their counts. An item
/// whose files have not arrived shows a spinner until its download is unpacked. A chosen item opens the target
/// chooser; one that cannot be used, and the page's shop button, open the item shop.
class SuperMotionScrollLayer : public Creatable<SuperMotionScrollLayer, Layer>, public PagedScrollViewDelegate {
public:
    static constexpr int kSlotsPerPage = 10;
    static constexpr int kMaxPages = 10;
    static constexpr int kSpinnerTag = 1000;
    static constexpr int kEmptyPanelTag = 1001;
    /// Asked before the picker's controls, only to hand each touch's start to the scroll view.
    static constexpr int kTouchPriority = -131;

    static bool checkSuperMotionDataExist(std::string_view serial);
    /// Where a slot's button stands on its page: two rows of five.
    static Point getMotionButtonPositionByIndex(int slot);

    bool init();

    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

    TmControlButton* addSpuerMotionButton(Node& page, SuperMotionParam& item, int pageIndex, int slot);
    void controlButtonClick(TmControlButton& button);
    void goStoreButtonClick();
    void notifyGetMotionList();
    void notifyZipHaveDownloaded(const Text* serial);

    PagedScrollView* getScrollView() const { return scrollView_; }
    PageControl* getPageControl() const { return pageControl_; }
    Node* getEmptyPanel() const { return emptyPanel_; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void buildEmptyPanel();
    void buildScrollView(int pages);
    void clearPage(Node& page);

    Ref<Node> background_;
    Ref<Node> emptyPanel_;
    Ref<PagedScrollView> scrollView_;
    Ref<PageControl> pageControl_;
};

}  // namespace morvo
