/*
 * Dresses a guide page with its title bar, back button and dimmed backdrop. The z orders keep the
 * backdrop under content at 0 and the title and button above it, so the two calls may come in
 * either order.
 */
#include "lobby/guides/GuideChrome.h"

#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/BvSpriteBatchNode.h"

namespace morvo {
namespace {

enum Z : int { kBackgroundZ = INT_MIN, kDimZ = INT_MIN + 1, kTitleZ = 5, kBackZ = 10 };
constexpr Opacity kDimOpacity = 150;
constexpr Opacity kPressedOpacity = 150;
// With a visible height of 320 the button sits at (21, 306.5).
constexpr Point kBackFromTopLeft{21, -13.5f};

}  // namespace

void addGuideTitle(Node& page, std::string_view title) {
    page.addChild(TitleBackgroundNode::create(title), kTitleZ);
    Ref<Sprite> pressed = Sprite::create("BT_back.png");
    pressed->setOpacity(kPressedOpacity);
    Ref<Menu> backMenu = Menu::create();
    backMenu->addChild(
        MenuButton::create({.normal = Sprite::create("BT_back.png"), .pressed = pressed}, [] { popPage(); }),
        Point{0, visibleSize().height} + kBackFromTopLeft);
    page.addChild(backMenu, Point{}, kBackZ);
}

void addGuideBackground(Node& page) {
    page.addChild(Sprite::create("background/lobby_background.jpg"), screenCenter(), kBackgroundZ);
    page.addChild(ColorLayer::create(kBlack, kDimOpacity, visibleSize()), Point{}, kDimZ);
}

}  // namespace morvo
