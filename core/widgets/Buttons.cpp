/*
 * Builds menu buttons from a normal and a pressed picture, in plain, labelled and ready-styled
 * forms. The styled form only fills in the arguments of the labelled one, which makes two complete
 * faces, each with its own background and label. Without a separate pressed frame, the normal one
 * is used again and tinted to show the press.
 */
#include "core/widgets/Buttons.h"

namespace morvo::Buttons {
namespace {

constexpr Size kPrimarySize{100, 30};
constexpr float kPrimaryTitleSize = 13;
constexpr std::string_view kPrimaryFrame = "btn_style_02_on.png";
constexpr std::string_view kPrimaryPressedFrame = "btn_style_02_down.png";

Ref<NineSlice> face(std::string_view frame, Size size, std::string_view title, const TextStyle& style,
                    Opacity labelOpacity) {
    Ref<NineSlice> background = NineSlice::create(frame, size);
    // Lets an opacity set on the background reach the label as well, on top of the label's own.
    background->setCascadeOpacity(true);
    const Ref<Label> label = Label::create(title, style);
    label->setOpacity(labelOpacity);
    background->addChild(label, background->getContentSize().center());
    return background;
}

}  // namespace

Ref<MenuButton> tinted(std::string_view frame, MenuHandler handler, std::string_view pressedFrame) {
    const Ref<Sprite> pressed = Sprite::create(pressedFrame.empty() ? frame : pressedFrame);
    // The tint applies here even when a pressed frame is given, unlike in `labelled`.
    pressed->setColor(kPressedTint);
    return MenuButton::create({.normal = Sprite::create(frame), .pressed = pressed}, std::move(handler));
}

Ref<MenuButton> labelled(std::string_view frame, Size size, std::string_view title, const TextStyle& style,
                         MenuHandler handler, std::string_view pressedFrame) {
    const Ref<NineSlice> pressed =
        face(pressedFrame.empty() ? frame : pressedFrame, size, title, style, kPressedLabelOpacity);
    // A pressed frame of its own already looks different, so only the reused normal frame is
    // tinted; the label is dimmed in both cases.
    if (pressedFrame.empty()) pressed->setColor(kPressedTint);
    return MenuButton::create({.normal = face(frame, size, title, style, kOpaque), .pressed = pressed},
                              std::move(handler));
}

// Passes its own pressed frame, so the face is not tinted and only its label is dimmed.
Ref<MenuButton> primary(std::string_view title, MenuHandler handler) {
    return labelled(kPrimaryFrame, kPrimarySize, title, {.size = kPrimaryTitleSize}, std::move(handler),
                    kPrimaryPressedFrame);
}

}  // namespace morvo::Buttons
