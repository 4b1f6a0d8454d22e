#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/widgets/ModalDialog.h"
#include "core/widgets/PagedScrollView.h"

namespace morvo {

/// Which casino game's rules and pay table the intro pages show.
enum class VegasIntroType : int {
    Bonus = 0,
    SlotA = 1,
    SlotB = 2,
    BlackJack = 3,
};

/// The rules and pay table of a casino game as pictures on sideways pages with their dots, in a dialog that the game
/// adds over its own screen (the bonus table at z 10, the slot machines and blackjack at z 13). It closes by its
/// button, by a tap outside the panel or by the back key, and nothing under it hears a touch while it is open.
class VegasIntroLayer : public Creatable<VegasIntroLayer, ModalDialog>, public PagedScrollViewDelegate {
public:
    /// How many pages a game has.
    static int pageCount(VegasIntroType type);
    /// The picture of a page, or empty for a page that has none.
    static std::string pagePicture(VegasIntroType type, int page);

    bool init(VegasIntroType type);
    void onEnter() override;

    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

    VegasIntroType getType() const { return type_; }
    PagedScrollView* getScrollView() const { return scrollView_; }
    PageControl* getPageControl() const { return pageControl_; }

private:
    VegasIntroType type_ = VegasIntroType::Bonus;
    Ref<PagedScrollView> scrollView_;
    Ref<PageControl> pageControl_;
};

}  // namespace morvo
