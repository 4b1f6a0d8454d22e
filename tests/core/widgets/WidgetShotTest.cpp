/*
 * Builds a page of the game's widgets, a dialog and two loading overlays, and takes named
 * screenshots of them on a set of screens. The widgets go into one layer, made on first use, at
 * places given in the base frame; a dialog or an overlay is then added to the scene above that
 * layer before the next shot. The fixture owns the delegate that fills the paged view, and lets go
 * of the view before the base class tears down.
 */
#include "core/toolbox/Screen.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/BvSprite.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "core/widgets/ModalDialog.h"
#include "core/widgets/PagedScrollView.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "core/widgets/TmControlButton.h"
#include "core/widgets/TmMultipleColorLabel.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

// The page of widgets, in the 432 x 288 base frame.
constexpr Point kPagerAt{24, 96};
constexpr Size kPagerPage{180, 110};
constexpr Point kDotsAt{114, 84};
constexpr Point kCoinsAt{330, 226};
constexpr Point kRowAt{330, 200};
constexpr Point kShrunkAt{330, 174};
constexpr Point kBadgeAt{262, 128};
constexpr Point kTagAt{330, 128};
constexpr Point kHolderAt{398, 128};
constexpr Point kButtonAt{286, 70};
constexpr Point kChoiceAt{374, 70};
constexpr Size kDialogPanel{280, 170};

/// Three pages of a paged view, each a framed card with its number.
struct ShotPages final : PagedScrollViewDelegate {
    void scrollViewInitPage(Node& page, int index) override {
        // The card is 170 x 104 on a page of 180 x 110, which leaves a margin of 5 at the sides
        // and 3 above and below.
        page.addChild(NineSlice::create("bg_thick.png", {kPagerPage.width - 10, kPagerPage.height - 6}),
                      kPagerPage.center());
        // Pages are counted from 0, so index 0 reads as page 1.
        page.addChild(Label::create(fmt::format("第 {} 頁", index + 1), {.size = 16, .font = kBoldFont}),
                      kPagerPage.center());
    }
};

/// A dialog as the game's screens make them: a framed panel, a title, a text and two buttons.
class ShotDialog : public Creatable<ShotDialog, ModalDialog> {
public:
    bool init() {
        // The panel is dereferenced next, so a failed base init has to return first.
        if (!ModalDialog::init(kDialogPanel, CloseOn::TapOutside)) return false;
        Node& panel = *getPanel();
        // Places are counted within the panel. Its centre is (140, 85), so the title stands at y
        // 142, the text at y 93, the two lower buttons at x 200 and x 80, and the closing button
        // at (268, 158).
        const Point centre = kDialogPanel.center();
        // Order -1 keeps the frame behind the texts and buttons, which share the same parent.
        panel.addChild(NineSlice::create("bg_thick.png", kDialogPanel), centre, -1);
        panel.addChild(Label::create("貼心提醒", {.size = 18, .font = kBoldFont, .strokeWidth = 0.8f}),
                       Point{centre.x, kDialogPanel.height - 28});
        panel.addChild(Label::create("確定要離開牌桌嗎？", {.size = 12}), Point{centre.x, centre.y + 8});
        addButton(Buttons::primary("確定"), {centre.x + 60, 34});
        addButton(Buttons::labelled("btn_style_01_null.png", {100, 30}, "取消", {.size = 13, .color = kBlack}),
                  {centre.x - 60, 34});
        addButton(Buttons::tinted("btn_close_on.png", {}, "btn_close_down.png"),
                  {kDialogPanel.width - 12, kDialogPanel.height - 12});
        return true;
    }
};

/// The widgets over the package's own pictures.
class WidgetShotTest : public support::ScreenShotTest {
protected:
    void SetUp() override {
        ScreenShotTest::SetUp();
        // A fixed answer, given before any widget is built, for code that asks the host whether a
        // web view is up.
        host.answer("getWebViewIsShowing_", false);
    }

    void TearDown() override {
        pager = nullptr;
        ScreenShotTest::TearDown();
    }

    // Makes the layer on the first call and returns the same one afterwards. The scene holds the
    // layer as its child, so page_ is a plain pointer that owns nothing.
    Node& page() {
        if (!page_) {
            page_ = scene().addChild(Layer::create(), visibleOrigin());
            // The background takes the size and centre of the visible area rather than of the base
            // frame, so that it fills screens of other shapes too.
            page_->addChild(NineSlice::create("bg_thick.png", visibleSize()), fromScreen(anchor::Center), -1);
        }
        return *page_;
    }

    void buildWidgets() {
        Node& layer = page();
        layer.addChild(TitleBackgroundNode::create("小工具"));

        // The pager and the dots are not connected here: both are told 3 pages, and the two counts
        // have to be kept equal by hand.
        pager = PagedScrollView::createWithContainer(&pages, 3, kPagerPage);
        pager->setViewSize(kPagerPage);
        layer.addChild(pager, centered(kPagerAt));
        Ref<PageControl> dots = PageControl::create();
        dots->setNumberOfPages(3);
        dots->setCurrentPage(1);
        layer.addChild(dots, centered(kDotsAt), anchor::Center);

        Ref<BvNumberLabel> coins = BvNumberLabel::create("0", kBoldFont, 18);
        // Both switches are set before the number, so that they already hold when it arrives.
        coins->useCurrencyString = true;
        coins->setAddMoneySymbol(true);
        coins->setToNumber(12'345'678, false);
        layer.addChild(coins, centered(kCoinsAt));

        Ref<TmMultipleColorLabel> row = TmMultipleColorLabel::create();
        row->addLabel(Label::create("您的德撲幣不足", {.size = 12}));
        row->addLabel(Label::create("5,000", {.size = 12}), Color{230, 170, 0});
        layer.addChild(row, centered(kRowAt));

        // Twelve full-width characters at size 14 need about 168 points, far more than the 110 of
        // the box, so the shot shows how the label fits a name that is too long.
        layer.addChild(AutoSizeLabel::create("一個非常非常長的玩家暱稱", kRegularFont, 14, {110, 20}, HAlign::Center),
                       centered(kShrunkAt));

        Ref<Label> count = Label::create("3", {.size = 11, .font = kBoldFont});
        layer.addChild(BvSprite::createWithSpriteFrameNameNode("btn_square_up.png", count, {}), centered(kBadgeAt));
        layer.addChild(BvScale9Sprite::createWithSpriteFrameNameNode(
                           "btn_style_01_on.png", Label::create("VIP", {.size = 12, .font = kBoldFont}), {}, {56, 24}),
                       centered(kTagAt));
        layer.addChild(
            TmNode::createWithTwoNode(Sprite::create("pic_emoticons.png"), Sprite::create("pagecontrol_full_dot.png")),
            centered(kHolderAt));

        Ref<TmControlButton> button =
            TmControlButton::create(Label::create("入座", {.size = 13}), NineSlice::create("btn_style_02_on.png"));
        button->setPreferredSize({80, 30});
        layer.addChild(button, centered(kButtonAt));
        // A still picture has no finger in it, so this button wears the pressed picture and tint
        // from the start.
        Ref<TmControlButton> pressed =
            TmControlButton::create(Label::create("按下", {.size = 13}), NineSlice::create("btn_style_02_down.png"));
        pressed->setPreferredSize({80, 30});
        pressed->setColor(Buttons::kPressedTint);
        layer.addChild(pressed, centered(kChoiceAt));
    }

    support::RecordingHost host;
    ShotPages pages;
    Ref<PagedScrollView> pager;
    Layer* page_ = nullptr;
};

TEST_P(WidgetShotTest, WidgetsAndADialog) {
    buildWidgets();
    shoot("widgets");
    // Order 100 puts the dialog over the layer of widgets, which stays in the picture.
    scene().addChild(ShotDialog::create(), 100);
    shoot("dialog");
}

TEST_P(WidgetShotTest, LoadingOverlays) {
    buildWidgets();
    Ref<TmAdLoadingLayer> small = TmAdLoadingLayer::create();
    scene().addChild(small, 100000);
    small->show();
    small->setString("購買處理中，請稍候");
    shoot("loading");
    // The small overlay has to go first, or it would stand in the second picture as well.
    small->removeFromParent();

    Ref<TmAdLoadingLayer> big = TmAdLoadingLayer::createWithBigLoadingAndAvatorPosition(
        false, {70, 60}, kWhite, "background/lobby_background.jpg");
    scene().addChild(big, 100000);
    big->show();
    // The text and the progress travel as a notification, not as a call on the layer, so they are
    // posted once the layer is up.
    post(UpdataLoading, TmAdBigLoadingParam::create("讀取玩家資料..", 0.6f, 0.3f));
    shoot("bigloading");
}

// Runs both tests once for each screen in kShotScreens.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
