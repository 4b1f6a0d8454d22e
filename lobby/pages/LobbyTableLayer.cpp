/*
 * Builds a row of four picture buttons spread evenly over the visible width and loops a shining
 * animation over one of them. init places each button with buttonPlace, raises it by half the
 * extra screen height and gives it a handler that packs its index and position into a parameter
 * object and posts it as TableSelected. What a tap leads to is left to the observers of that
 * notification.
 */
#include "lobby/pages/LobbyTableLayer.h"

#include "core/toolbox/Screen.h"
#include "lobby/pages/LobbyTableSelectParam.h"

namespace morvo {
namespace {

/// The buttons share the width of a 424-point base evenly at a 106-point pitch.
constexpr float kBaseRowWidth = 424;
constexpr float kPitch = 106;
constexpr float kFirstCentre = 53;
constexpr float kRowY = 140;
constexpr float kPressedScale = 1.05f;
constexpr float kFramePressedScale = 1.01f;
constexpr int kCasino = 2;
constexpr std::string_view kShineFile = "SuperAnim/newFrameAnimation.sam";
constexpr std::string_view kShineSection = "shining";
constexpr float kShineFadeSeconds = 0.5f;

/// A button's face: its picture, with the casino's frame over it, scaled about the face's centre.
Ref<Node> face(int index, float scale, float frameScale) {
    Ref<Sprite> picture = Sprite::create(fmt::format("btn_table_0{}.png", index + 1));
    const Size size = picture->getContentSize();
    Ref<Node> holder = Node::create();
    holder->setContentSize(size);
    holder->setCascadeOpacity(true);
    holder->setCascadeColor(true);
    // Scaling the children and not the holder keeps the content size equal for both faces, so the
    // pressed one grows about its centre, the frame by 1% against the picture's 5%.
    picture->setScale(scale);
    holder->addChild(picture, size.center());
    if (index == kCasino) {
        Ref<Sprite> frame = Sprite::create("newFrame.png");
        frame->setScale(frameScale);
        holder->addChild(frame, size.center());
    }
    return holder;
}

}  // namespace

Ref<LobbyTableLayer> LobbyTableLayer::create() {
    Ref<LobbyTableLayer> layer = make<LobbyTableLayer>();
    return layer->init() ? layer : nullptr;
}

Point LobbyTableLayer::buttonPlace(int index, float visibleWidth) {
    // The spare width is split into five gaps: at 524 points each is 20, the centres are 73, 199,
    // 325 and 451, and 20 points remain at the right edge. Below 424 the gap turns negative and
    // the buttons move closer than their pitch.
    const float gap = (visibleWidth - kBaseRowWidth) / (kButtonCount + 1);
    return {gap + kFirstCentre + static_cast<float>(index) * (gap + kPitch), kRowY};
}

bool LobbyTableLayer::init() {
    setCascadeOpacity(true);
    Ref<Menu> menu = Menu::create();
    addChild(menu, Point{});
    for (int index = 0; index < kButtonCount; ++index) {
        const Point at = buttonPlace(index, visibleSize().width) + Point{0, CodeUtility::nScreen_Bonus_Height / 2};
        Ref<MenuButton> button =
            MenuButton::create({.normal = face(index, 1, 1), .pressed = face(index, kPressedScale, kFramePressedScale)},
                               [index](MenuItem& tapped) {
                                   Ref<LobbyTableSelectParam> param = LobbyTableSelectParam::create();
                                   // The index doubles as the enum value, so the order of the
                                   // buttons must match TableSelect.
                                   param->setTableSelect(static_cast<TableSelect>(index));
                                   param->setTablePosition(tapped.getPosition());
                                   post(TableSelected, param);
                               });
        buttons_[static_cast<std::size_t>(index)] = menu->addChild(button, at);
        if (index == kCasino) startShining(at);
    }
    return true;
}

void LobbyTableLayer::startShining(Point at) {
    Ref<AnimationPlayer> shine = AnimationPlayer::create(kShineFile);
    // Without the animation the button stays plain, and init still succeeds.
    if (!shine) return;
    shine->setOpacity(0);
    shine->runAction(act::fadeTo(kShineFadeSeconds, kOpaque));
    // Each end restarts the section, which makes a loop; the raw pointer keeps the player from
    // holding a reference to itself through its own handler.
    shine->setEndHandler([player = shine.get()](std::string_view) { player->play(kShineSection); });
    shine->play(kShineSection);
    addChild(shine, at, kShineZ);
}

}  // namespace morvo
