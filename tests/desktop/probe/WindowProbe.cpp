// A window with one button, so that a test can click it with the real mouse: the game's own first scene has none.

#include "core/toolbox/Screen.h"
#include "desktop/host/Folders.h"
#include "desktop/host/WindowLoop.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Color kGold{233, 190, 94};
constexpr Color kNavy{18, 30, 58};
constexpr Size kButton{120, 34};

// The label is a child of the gold sprite, placed at the sprite's own centre, so the two move as
// one face.
Ref<Node> buttonFace() {
    Ref<Sprite> face = Sprite::createSolid(kButton);
    face->setColor(kGold);
    face->addChild(Label::create("Start", {.size = 15, .font = kBoldFont, .color = kNavy}), kButton.center());
    return face;
}

class ButtonScene : public Scene {
public:
    bool init() {
        setBackKeyEnabled(true);
        Ref<Menu> menu = Menu::create();
        menu->addChild(MenuButton::create({.normal = buttonFace()}, [] { logLine("the button was tapped"); }),
                       director().getVisibleRect().center());
        addChild(menu);
        return true;
    }
    void onEnter() override {
        // The base class enters first, so the line appears only once Scene has done its own part.
        // Whoever reads the log can take it as the sign to start clicking.
        Scene::onEnter();
        logLine("the button is on the screen");
    }
    void keyBackClicked() override { logLine("the back key was pressed"); }
};

class ButtonGame : public Application {
    void applicationDidFinishLaunching() override {
        director().setDesignSize(morvo::kBaseSize);
        Ref<ButtonScene> scene = make<ButtonScene>();
        // make only constructs the scene; init adds the menu and must run before replaceScene, or
        // the scene would enter without its button.
        scene->init();
        director().replaceScene(scene);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is needed, since argc also counts the program's name. Status 2 marks
    // wrong usage.
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-probe DATA-FOLDER\n");
        return 2;
    }
    // The data folder is made absolute, so it keeps its meaning if the working directory changes
    // later.
    const desktop::host::HostSetup setup{.frameSize = {864, 486},
                                         .packageFolder = desktop::host::packageFolder(),
                                         .dataFolder = std::filesystem::absolute(argv[1]),
                                         .server = desktop::host::ServerChoice::None};
    // The listener goes unused and Game gets no core, only an application, which fits a setup with
    // ServerChoice::None.
    return desktop::host::runWindow(setup, [](desktop::host::CoreListener&) {
        return desktop::host::Game{.application = std::make_unique<ButtonGame>()};
    });
}
