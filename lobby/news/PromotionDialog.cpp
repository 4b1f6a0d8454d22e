#include "lobby/news/PromotionDialog.h"

#include "core/toolbox/Screen.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

constexpr Point kCloseAt{380, 242};

/// The picture stretched over a face of the picture's size.
Ref<Node> face(const Ref<Sprite>& picture) {
    Ref<Node> holder = Node::create();
    holder->setContentSize(PromotionDialog::kPictureSize);
    holder->setCascadeOpacity(true);
    holder->setCascadeColor(true);
    picture->scaleToSize(PromotionDialog::kPictureSize);
    holder->addChild(picture, PromotionDialog::kPictureSize.center());
    return holder;
}

}  // namespace

bool PromotionDialog::initWithPicture(const Ref<Sprite>& normal, const Ref<Sprite>& pressed) {
    if (!normal || !pressed || !ModalDialog::init(kBaseSize)) return false;
    pressed->setColor(Buttons::kPressedTint);
    addButton(
        MenuButton::create({.normal = face(normal), .pressed = face(pressed)}, [this](MenuItem&) { pictureClick(); }),
        kBaseSize.center());
    // Added last, the close button lies over the picture's corner and takes a tap there first.
    addButton(Buttons::tinted(
                  "btn_close_on.png", [this](MenuItem&) { closeDialog(); }, "btn_close_down.png"),
              kCloseAt);
    return true;
}

void PromotionDialog::pictureClick() {
    if (isClosing()) return;
    // The action may replace the scene; the dialog lives until it has closed.
    const Ref<PromotionDialog> keep(this);
    runAction();
    closeDialog();
}

}  // namespace morvo
