#include "login/LoginEntranceLayer.h"

#include "core/toolbox/Screen.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {
namespace {

constexpr Color kCurtain{241, 241, 241};
/// The curtain reaches below the screen, so that its lower edge never shows while it rises.
constexpr float kOverhang = 100;
constexpr float kHemTop = 5;
constexpr float kSlideEaseRate = 2;

}  // namespace

bool LoginEntranceLayer::init() {
    // The launch scene's sheet went with it; the curtain holds its own load of it.
    sheet_ = SpriteSheet("entrance/entrance.plist");
    const Size screen = visibleSize();
    setPosition(visibleOrigin());
    addChild(ColorLayer::create(kCurtain, kOpaque, {screen.width, screen.height + kOverhang}), Point{});
    addChild(Sprite::create("entrance.png"), fromScreen(anchor::Center));
    const Ref<Sprite> hem = Sprite::create("logo_bg_bottom.png");
    const float hemHeight = hem ? hem->getContentSize().height : 0;
    addChild(hem, Point{screen.width / 2, kHemTop}, anchor::Top);

    runAction(act::sequence({act::easeIn(act::moveBy(kSlideSeconds, {0, screen.height + hemHeight}), kSlideEaseRate),
                             act::call([this] { moveAnimationDone(); })}));
    backKey_.claim();
    enableTouches(ModalDialog::kTouchPriority, true);
    return true;
}

void LoginEntranceLayer::moveAnimationDone() {
    backKey_.giveUp();
    post(LoginEntranceDone);
    removeFromParent();
}

}  // namespace morvo
