/*
 * Builds the top-up button from one picture used for both faces, sets its pressed look and fixed
 * size, and returns it with the caller's tap handler moved in.
 */
#include "casino/common/BuyChipsButton.h"

#include "core/toolbox/CodeUtility.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/TmControlButton.h"

namespace morvo {
namespace {

constexpr Size kSize{68, 26};
constexpr float kTitleSize = 12;
/// Black at opacity 150 over the darkened face.
constexpr Color kPressedTitle{62, 62, 62};

}  // namespace

Ref<TmControlButton> createBuyChipsButton(std::function<void()> onTap) {
    Ref<Label> title =
        Label::create(localized("儲值", Table::Slots),
                      {.size = kTitleSize, .font = CodeUtility::getDefaultFontname(true), .color = kBlack});
    Ref<TmControlButton> button = TmControlButton::create(title, NineSlice::create("common_btn_get-chips.png", kSize));
    // The pressed face needs its own nine-slice, because the tint is set on the node and would
    // darken the normal face if both states shared one.
    Ref<NineSlice> pressed = NineSlice::create("common_btn_get-chips.png", kSize);
    pressed->setColor(Buttons::kPressedTint);
    button->setBackground(ControlState::Highlighted, pressed);
    button->setTitleColor(ControlState::Highlighted, kPressedTitle);
    button->setPreferredSize(kSize);
    // With the zoom off, a press shows only through the tinted face and title.
    button->setZoomOnTouchDown(false);
    button->setHandler(std::move(onTap));
    return button;
}

}  // namespace morvo
