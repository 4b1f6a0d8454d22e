/*
 * Supplies what the account pages share: the frame around a page, the ways to leave it, and the
 * look of names, faces, send buttons and messages. A page calls initFrame and then adds its own
 * content over the gradient. Leaving goes through the running scene's page stack and does nothing
 * when no such scene is running. showFormMessage looks its key up and hands the words to
 * showPlainMessage, which shows them unchanged.
 */
#include "login/forms/AccountPage.h"

#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "login/LoginScene.h"

namespace morvo {
namespace {

constexpr Color kGradientTop = kWhite;
constexpr Color kGradientBottom{255, 250, 220};
constexpr float kTitleSize = 16;
constexpr float kTitleBelowTop = 15;
constexpr Point kBackFromTopLeft{20, -14};
constexpr int kFrameZ = 10;
constexpr Size kFieldNameBox{100, 20};
constexpr Color kPressedTitle{166, 166, 166};

}  // namespace

bool AccountPage::initFrame(std::string_view title) {
    // The sheet is taken before the sprites below ask for their pictures by name.
    sheet_ = SpriteSheet(LoginScene::kSheet);
    const Size visible = visibleSize();
    setContentSize(visible);
    // The lowest possible z keeps the gradient behind whatever a page adds.
    addChild(GradientLayer::create({kGradientTop}, {kGradientBottom}, visible), INT_MIN);
    addChild(NineSlice::create("banner.png", {visible.width, kBannerHeight}), fromScreen(anchor::Top), anchor::Top,
             kFrameZ);
    addChild(Label::create(localized(title, Table::Register),
                           {.size = kTitleSize, .font = CodeUtility::getDefaultFontname(true)}),
             fromScreen(anchor::Top, {0, -kTitleBelowTop}), kFrameZ);
    const Ref<Menu> back = Menu::create();
    // With the menu at the origin, the button's screen position holds as it stands.
    back->setPosition({});
    back->addChild(Buttons::tinted("BT_back.png", [this] { popLayer(); }),
                   fromScreen(anchor::TopLeft, kBackFromTopLeft));
    addChild(back, kFrameZ);
    return true;
}

Size AccountPage::contentSize() {
    // A visible height of 320 leaves 320 - 30 = 290 for the content.
    return {visibleSize().width, visibleSize().height - kBannerHeight};
}

void AccountPage::popLayer() {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Pop, false, true);
}

void AccountPage::popTwoPages() {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::PopTwo, false, true);
}

Ref<Label> formFieldName(std::string_view key, float size) {
    Ref<Label> name = Label::create(
        localized(key, Table::Register),
        {.size = size, .color = kBlack, .box = kFieldNameBox, .align = HAlign::Right, .verticalAlign = VAlign::Center});
    name->setAnchorPoint(anchor::Left);
    return name;
}

Ref<NineSlice> formFace(std::string_view frame, Size size, bool pressed) {
    Ref<NineSlice> face = NineSlice::create(frame, size);
    // The pressed look is a tint on the same picture, so a form picture needs no second version.
    if (pressed) face->setColor(Buttons::kPressedTint);
    return face;
}

void dressSendButton(ControlButton& button, Size size) {
    button.setBackground(ControlState::Normal, NineSlice::create("BT_send_01.png", size));
    button.setBackground(ControlState::Highlighted, NineSlice::create("BT_send_02.png", size));
    button.setPreferredSize(size);
    button.setZoomOnTouchDown(false);
    button.setTitleColor(ControlState::Normal, kWhite);
    button.setTitleColor(ControlState::Highlighted, kPressedTitle);
}

void showFormMessage(std::string_view registerKey) {
    showPlainMessage(localized(registerKey, Table::Register));
}

void showPlainMessage(std::string_view text) {
    platform().showMessageBox(text, "", localized("確認", Table::Common));
}

}  // namespace morvo
