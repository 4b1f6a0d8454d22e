// The game that the host runs until the core has its own launch scene.

#include "core/toolbox/Screen.h"
#include "desktop/host/GameCore.h"
#include "engine/Engine.h"

using namespace engine;

namespace desktop::host {
namespace {

// The colours, sizes and texts here serve createTitleScene and its helpers alone.
constexpr Color kNavy{18, 30, 58};
constexpr Color kFelt{22, 92, 64};
constexpr Color kGold{233, 190, 94};
constexpr Color kDarkGold{176, 136, 56};
constexpr Size kButton{120, 34};
constexpr float kTitleSize = 36;
constexpr float kButtonTextSize = 15;
constexpr std::string_view kTitle = "Morvo";
constexpr std::string_view kButtonText = "Start";

Ref<Sprite> solid(Color color, Size size) {
    Ref<Sprite> sprite = Sprite::createSolid(size);
    sprite->setColor(color);
    return sprite;
}

// Builds new nodes at each call, so the normal and the pressed face share nothing and differ only
// in the colour behind the text.
Ref<Node> buttonFace(Color color) {
    Ref<Node> face = solid(color, kButton);
    face->addChild(Label::create(kButtonText, {.size = kButtonTextSize, .font = kBoldFont, .color = kNavy}),
                   kButton.center());
    return face;
}

/// Logs the back key, so that a host's test can tell that it arrived.
class TitleScene : public Scene {
public:
    void keyBackClicked() override { logLine("the back key was pressed"); }
};

Ref<Scene> createTitleScene() {
    Ref<Scene> scene = make<TitleScene>();
    scene->setBackKeyEnabled(true);
    // Everything below is placed once from this rectangle; nothing in this scene lays itself out
    // again later.
    const Rect visible = director().getVisibleRect();
    // A felt table under a navy sky.
    scene->addChild(solid(kNavy, visible.size), visible.center());
    // Half the height, centred a quarter of the way up, fills the lower half: with a height of 320
    // it is 160 tall around y 80, so it spans 0 to 160. It is added after the navy, which it
    // partly covers.
    scene->addChild(solid(kFelt, {visible.size.width, visible.size.height / 2}),
                    visible.origin + Point{visible.size.width / 2, visible.size.height / 4});
    scene->addChild(Label::create(kTitle, {.size = kTitleSize, .font = kBoldFont, .color = kGold}),
                    visible.origin + Point{visible.size.width / 2, visible.size.height * 0.62f});

    Ref<Menu> menu = Menu::create();
    menu->addChild(MenuButton::create({.normal = buttonFace(kGold), .pressed = buttonFace(kDarkGold)},
                                      [] { logLine("the start button was tapped"); }),
                   visible.origin + Point{visible.size.width / 2, visible.size.height * 0.35f});
    scene->addChild(menu);
    return scene;
}

class StandInGame : public Application {
    void applicationDidFinishLaunching() override {
        // Must come before the scene is made, because createTitleScene reads the visible rectangle
        // at once.
        director().setDesignSize(morvo::kBaseSize);
        director().replaceScene(createTitleScene());
    }
    // Pairs with the call below: what stops on the way to the background starts again on the way
    // back.
    void applicationDidEnterBackground() override { director().stopAnimation(); }
    void applicationWillEnterForeground() override { director().startAnimation(); }
};

}  // namespace

// The listener stays unnamed because this game reports nothing to it.
Game createGame(CoreListener&) {
    return {.application = std::make_unique<StandInGame>()};
}

}  // namespace desktop::host
