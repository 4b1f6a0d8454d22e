#include "lobby/tournaments/TournamentLayout.h"

#include "core/widgets/Buttons.h"

namespace morvo::tournaments {
namespace {

constexpr Point kPatternAt{216, 215};
constexpr Size kButton{100, 30};

}  // namespace

void addFrameDecor(Node& panel, Size frame, Point lightScale, std::string_view title, Point titleAt) {
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(lightScale.x, lightScale.y);
    panel.addChild(light, frame.center(), kBackZ);
    // Under what the dialog builds next, as its content lies over the crest's band.
    panel.addChild(Sprite::create("common/bg_pattern.png"), onFrame(frame, kPatternAt), kBackZ);
    if (!title.empty()) panel.addChild(Sprite::create(title), onFrame(frame, titleAt));
}

Ref<MenuButton> closeButton(MenuHandler handler) {
    return Buttons::tinted("btn_close_on.png", std::move(handler), "btn_close_down.png");
}

Ref<MenuButton> captionButton(std::string_view caption, float size, MenuHandler handler) {
    return Buttons::labelled("btn_style_02_on.png", kButton, caption, boldText(size), std::move(handler),
                             "btn_style_02_down.png");
}

}  // namespace morvo::tournaments
