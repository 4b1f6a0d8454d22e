/*
 * Builds a speech bubble with two buttons, scales it in, and passes touches to its menu by hand.
 * Both buttons, the back key and a tap outside end in closeDialog(), which disables the menu,
 * shrinks the bubble and removes the layer; the menu's enabled flag therefore also tells whether
 * closing has begun. Apart from that, CAani from the gauge shows or hides a bouncing arrow. init()
 * registers the layer with GameScene for the back key, and the destructor takes it off again.
 */
#include "table/analysis/CardAnalysisMessageLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "table/analysis/CardAnalysisLayer.h"
#include "table/scene/GameScene.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr Point kBubbleOffset{22, 84};
constexpr Size kBubbleSize{200, 80};
constexpr Point kBubbleArrow{0, -35};
constexpr Point kOfferText{0, 12};
constexpr float kOfferSize = 9;
constexpr Size kButtonSize{62, 20};
constexpr Point kCancelPlace{-41, -20};
constexpr Point kConfirmPlace{41, -20};
constexpr float kButtonTextSize = 12;
/// The arrow bounces between these points above the gauge.
constexpr Point kArrowLow{CardAnalysisLayer::kBesideOwnSeat, 20};
constexpr Point kArrowHigh{CardAnalysisLayer::kBesideOwnSeat, 40};
constexpr float kArrowStepSeconds = 0.3f;
constexpr int kArrowZ = 1;

Point ownSeat() {
    return PlayersLayer::getPlayerPosByNum(0);
}

}  // namespace

bool CardAnalysisMessageLayer::init() {
    // The bubble's parts hang from this node, so one scale action grows or shrinks them together;
    // the arrow is the layer's own child and keeps its size.
    bubble_ = addChild(Node::create(), ownSeat() + kBubbleOffset);
    background_ = bubble_->addChild(NineSlice::create("bg_thick.png", kBubbleSize));
    bubble_->addChild(Sprite::create("bg_thick_arrow.png"), kBubbleArrow, anchor::Top);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(5, 2);
    bubble_->addChild(light);
    const std::string_view offer = localized("使用牌力分析，掌握牌型強弱\n僅在贏牌時需支付贏得的10%", Table::Game);
    bubble_->addChild(Label::create(offer, {.size = kOfferSize}), kOfferText);
    menu_ = bubble_->addChild(Menu::create());
    // Puts the menu's origin on the bubble's point, from which kCancelPlace and kConfirmPlace
    // count.
    menu_->setPosition({});
    menu_->addChild(
        Buttons::labelled("btn_style_01_null.png", kButtonSize, localized("取消", Table::Common),
                          {.size = kButtonTextSize, .color = kBlack}, [this](MenuItem&) { menuCancelClick(); }),
        kCancelPlace);
    menu_->addChild(Buttons::labelled(
                        "btn_style_01_on.png", kButtonSize, localized("使用", Table::Game), {.size = kButtonTextSize},
                        [this](MenuItem&) { menuConfirmClick(); }, "btn_style_01_down.png"),
                    kConfirmPlace);
    // The menu hears touches only through this dialog, which comes before every other handler of the table.
    menu_->setTouchEnabled(false);
    arrow_ = addChild(Sprite::create("ca_arrow.png"), ownSeat() + kArrowHigh, kArrowZ);
    arrow_->setVisible(false);
    bubble_->setScale(0);
    bubble_->runAction(act::easeBackOut(act::scaleTo(kScaleSeconds, 1)));
    observe(CAani, [this](Text* shown) { caAni(shown); });
    GameScene::addLobbyBackKeyEnableLayer(*this, true);
    enableTouches(kTouchPriority);
    return true;
}

CardAnalysisMessageLayer::~CardAnalysisMessageLayer() {
    GameScene::addLobbyBackKeyEnableLayer(*this, false);
}

void CardAnalysisMessageLayer::menuConfirmClick() {
    // Once closing has begun, a second tap within the quarter second of shrinking sends no further
    // answer.
    if (!menu_->isEnabled()) return;
    DataProcess::sendString("control_card_analysis 1");
    closeDialog();
}

void CardAnalysisMessageLayer::menuCancelClick() {
    if (!menu_->isEnabled()) return;
    DataProcess::sendString("control_card_analysis 0");
    closeDialog();
}

void CardAnalysisMessageLayer::keyBackClicked() {
    closeDialog();
}

void CardAnalysisMessageLayer::closeDialog() {
    if (!menu_->isEnabled()) return;
    menu_->setEnabled(false);
    bubble_->runAction(act::easeBackIn(act::scaleTo(kScaleSeconds, 0)));
    // The layer waits as long as the bubble shrinks, since removing it at once would cut the
    // animation off.
    runAction(act::after(kScaleSeconds, act::removeSelf()));
}

void CardAnalysisMessageLayer::caAni(const Text* shown) {
    // Without this a repeated message would add a second endless bounce to the one already
    // running.
    arrow_->stopAllActions();
    if (!shown) {
        arrow_->setVisible(false);
        return;
    }
    arrow_->setVisible(true);
    arrow_->runAction(act::forever(act::sequence({act::moveTo(kArrowStepSeconds, ownSeat() + kArrowLow),
                                                  act::moveTo(kArrowStepSeconds, ownSeat() + kArrowHigh)})));
}

bool CardAnalysisMessageLayer::onTouchBegan(const Touch& touch) {
    if (!background_->containsWorldPoint(touch.location)) {
        closeDialog();
        return false;
    }
    // The menu may decline the touch, but the bubble claims it all the same, so a tap beside the
    // buttons does not reach the table behind; menuTracks_ keeps later events from a menu that did
    // not take the touch.
    menuTracks_ = menu_->onTouchBegan(touch);
    return true;
}

void CardAnalysisMessageLayer::onTouchMoved(const Touch& touch) {
    if (menuTracks_) menu_->onTouchMoved(touch);
}

void CardAnalysisMessageLayer::onTouchEnded(const Touch& touch) {
    if (menuTracks_) menu_->onTouchEnded(touch);
    menuTracks_ = false;
}

void CardAnalysisMessageLayer::onTouchCancelled(const Touch& touch) {
    if (menuTracks_) menu_->onTouchCancelled(touch);
    menuTracks_ = false;
}

}  // namespace morvo
