#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/shop/ShopParam.h"
#include "core/data/shop/ShopType.h"
#include "core/widgets/PagedScrollView.h"

namespace morvo {

class ShopNotifyParam;

/// The paged grid of one shop tab, two rows of four cards a page. Pages are filled as the player comes near them:
/// the first two at once, each further one as the scroll reaches the page before it.
class ShopScrollLayer : public Creatable<ShopScrollLayer, Layer>, public PagedScrollViewDelegate {
public:
    static constexpr int kPerPage = 8;
    static constexpr int kColumns = 4;
    static constexpr int kNoSelection = -1;

    bool init(ShopType type);

    /// Asks the server for the tab's list, or draws the kept store.
    void sendSocketCommand();
    /// The store category to show; null for the server's default.
    void setShopItemFilter(const Text* code);
    void refreshAllPage();
    void refreshContainerByPage(int page);
    /// Frames the item at the index as worn; the worn one, or a negative index, takes the frame off.
    void updateClickSpirte(int index);

    void scrollViewClick(Point offset, Point location, Node* pageNode, int page) override;
    void scrollViewScrollEnd(Node* pageNode, int page) override;
    void notifyShopDataDone(const ShopNotifyParam* changed);

    /// The shop hands its touches on; only the shown tab's view takes them.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    ShopType getType() const { return type_; }
    const std::string& getFilter() const { return filter_; }
    PagedScrollView* getScrollView() const { return scrollView_; }
    PageControl* getPageControl() const { return pageControl_; }
    Sprite* getSelectionFrame() const { return selectionFrame_; }
    int getSelectedIndex() const { return selected_; }
    int getLastFilledPage() const { return lastFilledPage_; }
    /// The items that the grid shows, in order.
    std::vector<ShopParam*> shownItems() const;

    /// How many pages `count` items fill.
    static int pageCountFor(int count) { return (count + kPerPage - 1) / kPerPage; }
    /// The grid index under a point of a page, lower row from 4; -1 outside the grid.
    static int slotAt(Point inPage, Size pageSize);

private:
    bool isBackpack() const { return type_ == ShopType::Items || type_ == ShopType::Medals; }
    Point cardPosition(int slot) const;
    void wear(int index);
    void addEmptyMessage();
    void placePageControl(int pages);
    void selectWornItem();
    /// Shows only the pages next to the current one.
    void showPagesAround(int page);

    ShopType type_ = ShopType::Store;
    std::string filter_;
    Ref<PagedScrollView> scrollView_;
    Ref<Sprite> selectionFrame_;
    Ref<PageControl> pageControl_;
    int lastFilledPage_ = 0;
    int selected_ = kNoSelection;
};

}  // namespace morvo
