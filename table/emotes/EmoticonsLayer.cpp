#include "table/emotes/EmoticonsLayer.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "table/controls/ControlNotifications.h"
#include "table/emotes/EmoticonsScrollLayer.h"
#include "table/emotes/PickerParts.h"
#include "table/emotes/SuperMotionScrollLayer.h"
#include "table/emotes/WordsScrollLayer.h"
#include "table/scene/GameLayer.h"

namespace morvo {
namespace {

/// The point that the dialog grows out of and shrinks into: the bar's emoticon button.
constexpr Point kGrowPoint{35, 30};
constexpr Size kBackground{365, 275};
constexpr Point kCloseAt{380, 265};
constexpr Size kTab{75, 24};
constexpr float kTabX = 45.8f, kTabStep = 76, kTabY = 243.1f;
constexpr float kTabTextSize = 10;
constexpr float kGrowSeconds = 0.25f, kShrinkSeconds = 0.25f;

constexpr std::array<std::string_view, 3> kTabTitles{"互動道具", "表情", "對話"};

Ref<Node> tabFace(std::string_view frame, std::string_view title) {
    Ref<NineSlice> face = NineSlice::create(frame, kTab);
    face->setCascadeOpacity(true);
    face->addChild(Label::create(localized(title, Table::Game), {.size = kTabTextSize, .color = kBlack}),
                   Point{kTab.width, kTab.height} / 2);
    return face;
}

}  // namespace

bool EmoticonsLayer::init() {
    setCascadeOpacity(true);
    container_ = Node::create();
    container_->setCascadeOpacity(true);
    addChild(container_, kGrowPoint);
    background_ = NineSlice::create("face_bg_1.png", kBackground);
    container_->addChild(background_, screenCenter());
    buildMenu();
    buildTabs();
    // The children keep their places on screen while the container scales about the grow point.
    for (const Ref<Node>& child : container_->getChildren()) child->setPosition(child->getPosition() - kGrowPoint);
    tapMenuClick(*tabButtons_[0]);
    setVisible(false);
    menu_->setEnabled(false);
    enableTouches(kTouchPriority, true);
    observe(CloseEmoticonsLayer, [this] { closeDialog(); });
    return true;
}

void EmoticonsLayer::buildMenu() {
    menu_ = Menu::create(kTouchPriority);
    // The dialog hands its touches to the menu itself.
    menu_->setTouchEnabled(false);
    Ref<MenuButton> close =
        MenuButton::create({Sprite::create("btn_close_on.png"), Sprite::create("btn_close_down.png")},
                           [this](MenuItem&) { closeDialog(); });
    menu_->addChild(close, centered(kCloseAt));
    for (std::size_t i = 0; i < kTabTitles.size(); ++i) {
        Ref<Node> selected = tabFace("shop_btn_on.png", kTabTitles[i]);
        Ref<MenuButton> tab = MenuButton::create(
            {tabFace("shop_btn_off.png", kTabTitles[i]), selected, tabFace("shop_btn_on.png", kTabTitles[i])},
            [this](MenuItem& tapped) { tapMenuClick(tapped); });
        // Side by side from the panel's left edge, standing on its top like folder tabs.
        tabButtons_[i] =
            menu_->addChild(tab, centered({kTabStep * static_cast<float>(i) + kTabX, kTabY}), anchor::BottomLeft);
    }
    container_->addChild(menu_, 1);
}

void EmoticonsLayer::buildTabs() {
    items_ = SuperMotionScrollLayer::create();
    container_->addChild(items_);
    emoticons_ = EmoticonsScrollLayer::create();
    container_->addChild(emoticons_);
    words_ = WordsScrollLayer::create();
    words_->setVisible(false);
    container_->addChild(words_);
}

Node* EmoticonsLayer::tabLayer(Tab tab) const {
    switch (tab) {
    case Tab::Items: return items_;
    case Tab::Emoticons: return emoticons_;
    default: return words_;
    }
}

bool EmoticonsLayer::isOpen() const {
    return menu_->isEnabled();
}

void EmoticonsLayer::show() {
    setVisible(true);
    menu_->setEnabled(true);
    container_->stopAllActions();
    container_->setScale(0);
    container_->runAction(act::easeBackOut(act::scaleTo(kGrowSeconds, 1)));
}

void EmoticonsLayer::closeDialog() {
    if (!menu_->isEnabled()) return;
    menu_->setEnabled(false);
    container_->stopAllActions();
    stopAllActions();
    container_->runAction(act::easeBackIn(act::scaleTo(kShrinkSeconds, 0)));
    runAction(act::sequence({act::delay(kShrinkSeconds), act::hide(), act::call([this] { closeDone(); })}));
}

void EmoticonsLayer::closeDone() {
    post(FaceCloseDone);
}

void EmoticonsLayer::tapMenuClick(MenuItem& tapped) {
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
        const bool chosen = tabButtons_[i].get() == &tapped;
        tabButtons_[i]->setEnabled(!chosen);
        if (chosen) tab_ = static_cast<Tab>(i);
    }
    for (Tab tab : {Tab::Items, Tab::Emoticons, Tab::Words}) tabLayer(tab)->setVisible(tab == tab_);
}

// Touches

bool EmoticonsLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    if (trackingMenu_) return true;
    if (menu_->isEnabled() && menu_->onTouchBegan(touch)) {
        trackingMenu_ = true;
        return true;
    }
    const Rect panel = background_->getBoundingBox();
    if (panel.contains(container_->convertToNodeSpace(touch.location))) return true;
    closeDialog();
    return false;
}

void EmoticonsLayer::onTouchMoved(const Touch& touch) {
    if (trackingMenu_) menu_->onTouchMoved(touch);
}

void EmoticonsLayer::onTouchEnded(const Touch& touch) {
    if (!std::exchange(trackingMenu_, false)) return;
    menu_->onTouchEnded(touch);
}

void EmoticonsLayer::onTouchCancelled(const Touch& touch) {
    if (!std::exchange(trackingMenu_, false)) return;
    menu_->onTouchCancelled(touch);
}

}  // namespace morvo
