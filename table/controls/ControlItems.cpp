/*
 * Builds the table's buttons, toggles and raise panels out of pictures, stretched plates and
 * labels, and leaves their behaviour to the handlers passed in. Bar buttons and toggles are
 * described by a look, which is turned into one separate face per state. Text-only buttons get
 * three faces whose labels are kept, so their text can change later. The raise panels combine
 * these pieces with a slider: everything is added to the caller's layer, and the caller gets
 * handles to fill in the texts and follow the slider.
 */
#include "table/controls/ControlItems.h"

#include "core/toolbox/Screen.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

constexpr std::string_view kUpFrame = "btn_square_up.png";
constexpr std::string_view kDownFrame = "btn_square_down.png";
constexpr std::string_view kBoxFrame = "game_ui_box_on.png";
constexpr std::string_view kTickedBoxFrame = "game_ui_box_down.png";

constexpr float kBarTextSize = 14;
/// The label stands right of the centre by this, and the picture left of the label with its centre this far from it.
constexpr float kIconLabelShift = 8, kIconGap = 4;
constexpr float kBoxLabelShift = 6, kBoxGap = 3;
/// The check boxes' faces let the felt show through.
constexpr Opacity kCheckBoxFaceOpacity = 150;
constexpr Opacity kPressedTextOpacity = 180;

constexpr Opacity kPanelLightOpacity = 200;
constexpr float kSeparatorTurn = 90;
constexpr int kPanelLightZ = 1, kSeparatorZ = 2;

TextStyle barText() {
    return {.size = kBarTextSize, .font = CodeUtility::getDefaultFontname(true)};
}

/// What a face is drawn with: a stretched background, and a picture with or without a label.
struct FaceLook {
    // The look only views its strings, so it must be turned into a face while the caller's text
    // still exists.
    std::string_view background;
    Opacity backgroundOpacity = kOpaque;
    std::string_view picture;
    // When empty, the picture is centred and the shift and gap below go unused.
    std::string_view text;
    float labelShift = kIconLabelShift;
    float gap = kIconGap;
};

// Both positions are measured from the face's centre, so the label's shift doesn't move the
// picture. On a face 100 wide with a label 40 wide, the label goes to x 58 and the picture to 50 -
// 20 - 4 = 26.
Ref<Node> face(Size size, const FaceLook& look) {
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    // The node draws nothing itself; cascading carries a tint or opacity set on it down to the
    // plate, picture and label. tintedFace depends on this.
    node->setCascadeOpacity(true);
    node->setCascadeColor(true);
    const Point centre = size.center();
    Ref<NineSlice> background = NineSlice::create(look.background, size);
    background->setOpacity(look.backgroundOpacity);
    node->addChild(background, centre);
    if (look.text.empty()) {
        node->addChild(Sprite::create(look.picture), centre);
        return node;
    }
    const Ref<Label> label = Label::create(look.text, barText());
    const float labelWidth = label->getContentSize().width;
    node->addChild(label, centre + Point{look.labelShift, 0});
    node->addChild(Sprite::create(look.picture), Point{centre.x - labelWidth / 2 - look.gap, centre.y});
    return node;
}

Ref<Node> tintedFace(Size size, const FaceLook& look) {
    Ref<Node> node = face(size, look);
    node->setColor(Buttons::kPressedTint);
    return node;
}

// One state of a toggle. It takes no handler, because the toggle holding it carries the handler.
Ref<MenuItem> state(Size size, const FaceLook& look, bool pressedTinted) {
    return MenuButton::create(
        {.normal = face(size, look), .pressed = pressedTinted ? tintedFace(size, look) : nullptr});
}

/// One label on an empty face of the given size.
Ref<Node> labelFace(Size size, std::string_view text, float fontSize, Ref<Label>& label) {
    // This face doesn't cascade, so its colour and opacity are set on the label handed back.
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    label = Label::create(text, {.size = fontSize, .font = CodeUtility::getDefaultFontname(true)});
    node->addChild(label, size.center());
    return node;
}

}  // namespace

// With an extra width of 90 a button is 30 + 119.25 = 149.25 wide.
float barButtonWidth() {
    return CodeUtility::nScreen_Bonus_Width / 3 + 119.25f;
}

Ref<MenuButton> createUIItemSprite(std::string_view picture, std::string_view text, MenuHandler handler) {
    const Size size{barButtonWidth(), kBarButtonHeight};
    return MenuButton::create({.normal = face(size, {.background = kUpFrame, .picture = picture, .text = text}),
                               .pressed = face(size, {.background = kDownFrame, .picture = picture, .text = text})},
                              std::move(handler));
}

Ref<MenuToggle> createUIItemToggle(Size size, std::string_view picture, std::string_view text, MenuHandler handler,
                                   ToggleForm form) {
    // The check box ignores the picture argument and has only indices 0 and 1, with no greyed
    // state.
    if (form == ToggleForm::CheckBox) {
        const auto look = [&](std::string_view plate, std::string_view box) {
            return FaceLook{.background = plate,
                            .backgroundOpacity = kCheckBoxFaceOpacity,
                            .picture = box,
                            .text = text,
                            .labelShift = kBoxLabelShift,
                            .gap = kBoxGap};
        };
        return MenuToggle::create(
            {state(size, look(kUpFrame, kBoxFrame), true), state(size, look(kDownFrame, kTickedBoxFrame), true)},
            std::move(handler));
    }
    const FaceLook up{.background = kUpFrame, .picture = picture, .text = text};
    // Copied from the finished up look, so that the two states differ in their plate alone.
    FaceLook down = up;
    down.background = kDownFrame;
    // Greyed is an ordinary toggle state made of one tinted face. It must stay third in the list
    // to keep index 2.
    const Ref<MenuItem> greyed = MenuButton::create({.normal = tintedFace(size, up)});
    return MenuToggle::create({state(size, up, true), state(size, down, true), greyed}, std::move(handler));
}

Ref<MenuButton> createMainItemSprite(Size size, std::string_view text, float fontSize, MenuHandler handler) {
    return createPnItemSprite(size, text, fontSize, std::move(handler)).button;
}

// Each labelFace call fills its slot in the labels, so a label can be dimmed or tinted only after
// its face is built. The slots run normal, pressed, disabled.
RelabelledItem createPnItemSprite(Size size, std::string_view text, float fontSize, MenuHandler handler) {
    RelabelledItem item;
    Ref<Node> normal = labelFace(size, text, fontSize, item.labels[0]);
    Ref<Node> pressed = labelFace(size, text, fontSize, item.labels[1]);
    item.labels[1]->setOpacity(kPressedTextOpacity);
    Ref<Node> disabled = labelFace(size, text, fontSize, item.labels[2]);
    item.labels[2]->setColor(Buttons::kPressedTint);
    item.button = MenuButton::create({.normal = normal, .pressed = pressed, .disabled = disabled}, std::move(handler));
    return item;
}

// Changes all three labels, or the old text would come back while the button is pressed or
// disabled. The item must come from createPnItemSprite, which fills them.
void RelabelledItem::setString(std::string_view text) const {
    for (const Ref<Label>& label : labels) label->setString(text);
}

// The factors scale the light picture's own size, not the panel's, so a panel of another size
// needs new factors.
Ref<NineSlice> createLitPanel(Size size, float lightWide, float lightHigh) {
    Ref<NineSlice> body = NineSlice::create("bg_thick.png", size);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(lightWide, lightHigh);
    light->setOpacity(kPanelLightOpacity);
    body->addChild(light, size.center(), kPanelLightZ);
    return body;
}

void addPanelSeparator(Node& panel, float y, float length) {
    Ref<Sprite> line = Sprite::create("btn_function_line.png");
    // After the quarter turn the picture's own height runs across the panel, which is why the
    // length scales Y.
    line->setRotation(kSeparatorTurn);
    line->setScaleY(length);
    panel.addChild(line, panel.getContentSize().center() + Point{0, y}, kSeparatorZ);
}

namespace {

// The step panel, left of the slider panel and partly under it.
constexpr Point kStepPanelAt{304, 95};
// Centred at x 304 it spans 271.5 to 336.5, while the slider panel begins at 362 - 44 = 318 and
// covers the last 18.5.
constexpr Size kStepPanel{65, 116.25f};
constexpr float kStepLightWide = 2, kStepLightHigh = 2.6f;
constexpr float kStepSeparatorLength = 1.5f;
// One line between each two neighbouring buttons, whose centres lie at 40, 14, -13 and -39. Moving
// a button means moving its lines too.
constexpr float kStepSeparatorYs[] = {26.5f, 0, -26.5f};
constexpr Point kTopFromStepPanel{-4, 40};
constexpr Point kStepsFromStepPanel[] = {{-4, 14}, {-4, -13}, {-4, -39}};
constexpr Size kStepButton{40, 25};
constexpr float kStepTextSize = 10;

// The slider panel, with the amount over the slider.
constexpr Point kSliderPanelAt{362, 140};
constexpr Size kSliderPanel{88, 240};
constexpr float kSliderLightWide = 2.6f, kSliderLightHigh = 6;
// Lies between the amount at 103 and the slider below.
constexpr float kSliderSeparatorY = 90, kSliderSeparatorLength = 2.2f;
constexpr Point kAmountFromSliderPanel{0, 103};
constexpr Point kSliderFromSliderPanel{0, -10};
constexpr float kAmountSize = 14;
constexpr Color kAmountColour{255, 200, 45};
/// The track runs a little past the values that a finger can reach, so the thumb stops clear of its ends.
constexpr float kTrackBottom = -0.1f, kTrackTop = 1.1f;

constexpr int kRaiseSliderZ = 3, kRaiseMenuZ = 4;

// Moves a point right by the whole extra width: with 90 extra, x 304 becomes 394, and y stays.
Point fromMargin(Point design) {
    return design + Point{CodeUtility::nScreen_Bonus_Width, 0};
}

}  // namespace

RaisePanels addRaisePanels(Node& layer, RaisePanelHandlers handlers) {
    RaisePanels panels;
    const Point steps = fromMargin(kStepPanelAt);
    panels.stepPanel = createLitPanel(kStepPanel, kStepLightWide, kStepLightHigh);
    for (float y : kStepSeparatorYs) addPanelSeparator(*panels.stepPanel, y, kStepSeparatorLength);
    layer.addChild(panels.stepPanel, steps);

    panels.menu = Menu::create();
    // With the menu at the layer's origin, its buttons can be placed in layer coordinates, just
    // like the panels.
    panels.menu->setPosition({});
    layer.addChild(panels.menu, kRaiseMenuZ);
    panels.menu->addChild(createMainItemSprite(kStepButton, handlers.topText, kStepTextSize, std::move(handlers.top)),
                          steps + kTopFromStepPanel);
    // The labels start empty, for the caller to set through setString. The second button lands at
    // (304 - 4, 95 - 13) = (300, 82) before the extra width is added.
    for (std::size_t i = 0; i < panels.stepButtons.size(); ++i) {
        panels.stepButtons[i] = createPnItemSprite(kStepButton, {}, kStepTextSize, std::move(handlers.steps[i]));
        panels.menu->addChild(panels.stepButtons[i].button, steps + kStepsFromStepPanel[i]);
    }

    const Point slider = fromMargin(kSliderPanelAt);
    panels.sliderPanel = createLitPanel(kSliderPanel, kSliderLightWide, kSliderLightHigh);
    addPanelSeparator(*panels.sliderPanel, kSliderSeparatorY, kSliderSeparatorLength);
    // Added after the step panel, so that it covers that panel's right edge.
    layer.addChild(panels.sliderPanel, slider);

    panels.slider = Slider::create(Sprite::create("game_up_bar_bg_02.png"), Sprite::create("game_up_bar.png"),
                                   Sprite::create("common/sliderimage.png"), Slider::Direction::Vertical);
    panels.slider->setRange(kTrackBottom, kTrackTop);
    // Value 0 sits 0.1 / 1.2, a twelfth of the track, above the bottom end, and 1 equally far
    // below the top.
    panels.slider->setAllowedRange(0, 1);
    // Set after both ranges, so that setting them up can't reach the caller's handler.
    panels.slider->setHandler(std::move(handlers.sliderMoved));
    layer.addChild(panels.slider, slider + kSliderFromSliderPanel, kRaiseSliderZ);

    panels.amount =
        Label::create({}, {.size = kAmountSize, .font = CodeUtility::getDefaultFontname(true), .color = kAmountColour});
    layer.addChild(panels.amount, slider + kAmountFromSliderPanel, kRaiseMenuZ);
    return panels;
}

}  // namespace morvo
