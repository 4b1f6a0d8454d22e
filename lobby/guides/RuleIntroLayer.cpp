/*
 * Shows one guide, chosen by a RulePage that indexes a table of what to show and how. init puts up
 * the title and, where the table asks for it, the backdrop, then adds a single picture, a paged
 * scroll view or a web page. The scroll view calls back for each page's picture and reports where
 * it stopped, which moves the dots. A web page is loaded into the host's view while hidden, and
 * the page's appearing and disappearing switch that view on and off.
 */
#include "lobby/guides/RuleIntroLayer.h"

#include <algorithm>
#include <array>

#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/WebViewLink.h"
#include "lobby/guides/GuideChrome.h"

namespace morvo {
namespace {

constexpr int kContentZ = 0;
/// The page dots sit just under the title bar.
constexpr float kDotsBelowTop = 41;
constexpr int kWebViewTag = 0;

enum class Content { Nothing, Web, Picture, Pictures };
// Chooses the server that a web guide's address starts with; None goes with the guides that load
// no web page.
enum class Host { None, Content, Web };

/// What each guide shows. A title that names no table is shown as it stands.
struct Guide {
    std::string_view title;
    bool titleLookedUp;
    Content content;
    /// A web page's path, or the picture's file pattern (with the page's number).
    std::string_view source;
    Host host;
    int pages;
    /// Added to the page's index in the file's name.
    int firstNumber;
    // Scales a paged picture to the area under the title bar; a single picture ignores it and
    // keeps its size.
    bool fitted;
    bool background;
};

// The order must follow RulePage's numbers, since guideOf uses the code as an index.
constexpr std::array<Guide, 11> kGuides{{
    {"會員分級與優惠", true, Content::Web, "/mobile/morvo9/rank.html?", Host::Content, 0, 0, false, true},
    {"介面", true, Content::Pictures, "lobby/interface_{:02}.jpg", Host::None, 3, 0, true, false},
    {"基本玩法與牌型", true, Content::Pictures, "lobby/explanation_0{}.png", Host::None, 2, 1, false, true},
    {"牌型大小", true, Content::Picture, "lobby/explanation_02.png", Host::None, 0, 0, false, true},
    {"隱私權條款", false, Content::Web, "/mobile/rule/privacy.php?", Host::Web, 0, 0, false, true},
    {"使用者條款", false, Content::Web, "/mobile/rule/user.php?", Host::Web, 0, 0, false, true},
    {"鑽石賽", true, Content::Web, "/mobile/morvo9/diamond.html?", Host::Content, 0, 0, false, true},
    {"Sit'N'Go(24hr牌技賽)", true, Content::Web, "/mobile/morvo9/sitandgo.html?", Host::Content, 0, 0, false, true},
    {"Bonus 玩法說明", true, Content::Pictures, "lobby/bonus_teach_{}.jpg", Host::None, 4, 0, true, false},
    {"拉霸機 玩法說明", true, Content::Pictures, "lobby/goldenslot_horse_teach_0.jpg", Host::None, 1, 0, true, false},
    {"21點 玩法說明", true, Content::Pictures, "lobby/blackJack_teach_{}.jpg", Host::None, 3, 0, true, false},
}};
constexpr Guide kUnknownGuide{"", false, Content::Nothing, "", Host::None, 0, 0, false, true};

const Guide& guideOf(RulePage page) {
    // The cast turns a negative code into a huge index, so it ends at kUnknownGuide like one past
    // the table.
    const auto index = static_cast<std::size_t>(page);
    return index < kGuides.size() ? kGuides[index] : kUnknownGuide;
}

Size pictureArea() {
    return visibleSize() - Size{0, RuleIntroLayer::kTitleBarHeight};
}

}  // namespace

Ref<RuleIntroLayer> RuleIntroLayer::create(RulePage page) {
    Ref<RuleIntroLayer> layer = make<RuleIntroLayer>();
    return layer->init(page) ? layer : nullptr;
}

RuleIntroLayer::~RuleIntroLayer() = default;

int RuleIntroLayer::pageCount(RulePage page) {
    return guideOf(page).pages;
}

std::string RuleIntroLayer::pagePicture(RulePage page, int index) {
    const Guide& guide = guideOf(page);
    if (guide.content != Content::Pictures || index < 0 || index >= guide.pages) return {};
    // BasicRules starts at 1, so index 0 gives explanation_01.png, while Interface gives
    // interface_00.jpg. The slot machine's name has no placeholder, and fmt ignores the spare
    // argument.
    return fmt::format(fmt::runtime(guide.source), index + guide.firstNumber);
}

std::string RuleIntroLayer::webAddress(RulePage page) {
    const Guide& guide = guideOf(page);
    if (guide.content != Content::Web) return {};
    const std::string host = guide.host == Host::Content ? build::ContentServer.get() : build::WebServer.get();
    return host + std::string(guide.source);
}

bool RuleIntroLayer::init(RulePage page) {
    // Set before the content is built, because the picture callback and loadWebPage both read
    // page_.
    page_ = page;
    setCascadeOpacity(true);
    setContentSize(visibleSize());
    const Guide& guide = guideOf(page);
    webPage_ = guide.content == Content::Web;
    addGuideTitle(*this, guide.titleLookedUp ? localized(guide.title, Table::Settings) : guide.title);
    if (guide.background) addGuideBackground(*this);
    switch (guide.content) {
    case Content::Picture: addChild(Sprite::create(guide.source), screenCenter(), kContentZ); break;
    case Content::Pictures: buildPictures(guide.pages); break;
    case Content::Web: loadWebPage(); break;
    case Content::Nothing: break;
    }
    return true;
}

void RuleIntroLayer::buildPictures(int count) {
    const Size area = pictureArea();
    scrollView_ = PagedScrollView::createWithContainer(this, count, area);
    // Without a scroll view the page keeps just its title, and pageControl_ stays null.
    if (!scrollView_) return;
    scrollView_->setContentOffset({});
    scrollView_->setViewSize(area);
    addChild(scrollView_, Point{}, kContentZ);

    pageControl_ = PageControl::create();
    pageControl_->setNumberOfPages(count);
    pageControl_->setCurrentPage(0);
    const Size visible = visibleSize();
    // The width depends on the number of dots; half of it is taken off the middle to centre the
    // row.
    const float dotsWidth = pageControl_->sizeForNumberOfPages(count).width;
    addChild(pageControl_, Point{visible.width / 2 - dotsWidth / 2, visible.height - kDotsBelowTop}, kContentZ);
}

void RuleIntroLayer::scrollViewInitPage(Node& page, int index) {
    const std::string picture = pagePicture(page_, index);
    if (picture.empty()) return;
    Ref<Sprite> sprite = Sprite::create(picture);
    const Size size = sprite->getContentSize();
    const Size area = pictureArea();
    // An area of 480 by 289 and a picture of 960 by 640 give the ratios 0.5 and 0.45; taking the
    // smaller keeps the whole picture visible. The size checks avoid a division by zero.
    if (guideOf(page_).fitted && size.width > 0 && size.height > 0) {
        sprite->setScale(std::min(area.width / size.width, area.height / size.height));
    }
    page.addChild(sprite, Point{area.width / 2, 0}, anchor::Bottom);
}

void RuleIntroLayer::scrollViewScrollEnd(Node* /*page*/, int index) {
    // The dots are made after the scroll view, so a report that comes earlier finds none.
    if (pageControl_) pageControl_->setCurrentPage(index);
}

void RuleIntroLayer::loadWebPage() {
    std::string query;
    NativeInterface::getWebUrlParam(query);
    NativeInterface::webViewLoadUrl(kWebViewTag, fmt::format("{}{}", webAddress(page_), query), false);
    // The title bar's height goes over in screen pixels, which leaves the bar and its back button
    // uncovered.
    NativeInterface::webViewSetMargins(0, screenPixels(kTitleBarHeight), 0, 0);
    // Loading starts at once, but the view stays hidden until viewDidAppear.
    NativeInterface::webViewSetVisibility(false);
}

void RuleIntroLayer::viewDidAppear() {
    if (!webPage_) return;
    CodeUtility::addPauseActionByNode(this);
    NativeInterface::webViewSetVisibility(true);
}

// Undoes viewDidAppear in reverse order. The pause was added for this node and has to be removed
// for the same one; the web view belongs to the host, so it must be hidden explicitly when the
// page leaves.
void RuleIntroLayer::viewWillDisappear() {
    if (!webPage_) return;
    NativeInterface::webViewSetVisibility(false);
    CodeUtility::removePauseActionByNode(this);
}

}  // namespace morvo
