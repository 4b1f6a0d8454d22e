#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "core/widgets/PagedScrollView.h"

namespace morvo {

/// The guide pages, by the code that links and lists open them with.
enum class RulePage : int {
    MemberRanks = 0,
    Interface = 1,
    BasicRules = 2,
    HandRanking = 3,
    PrivacyTerms = 4,
    UserTerms = 5,
    DiamondTournament = 6,
    SitAndGo = 7,
    BonusTable = 8,
    SlotMachine = 9,
    BlackJack = 10,
};

/// One guide, a page of the lobby's stack under its title bar: a web page in the host's web view, one picture, or
/// pictures that the player pages through sideways. An unknown code shows an empty page with its back button.
class RuleIntroLayer : public Layer, public LayerPushProtocol, public PagedScrollViewDelegate {
public:
    /// The area under the title bar that pictures are fitted into.
    static constexpr float kTitleBarHeight = 31;

    static Ref<RuleIntroLayer> create(RulePage page);
    bool init(RulePage page);
    ~RuleIntroLayer() override;

    /// The picture of a paged guide's page; empty for a page without pictures.
    static std::string pagePicture(RulePage page, int index);
    /// How many sideways pages a guide has; 0 for one that is no set of pictures.
    static int pageCount(RulePage page);
    /// The web page's address before the host's query, or empty.
    static std::string webAddress(RulePage page);

    void viewDidAppear() override;
    void viewWillDisappear() override;

    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

    RulePage getPage() const { return page_; }
    bool isWebPage() const { return webPage_; }
    PagedScrollView* getScrollView() const { return scrollView_; }
    PageControl* getPageControl() const { return pageControl_; }

private:
    void buildPictures(int count);
    void loadWebPage();

    RulePage page_ = RulePage::MemberRanks;
    bool webPage_ = false;
    Ref<PagedScrollView> scrollView_;
    Ref<PageControl> pageControl_;
};

}  // namespace morvo
