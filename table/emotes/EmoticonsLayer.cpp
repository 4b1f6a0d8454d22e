/*
 * Builds the picker's close button, three tab buttons and three content layers, and shows one
 * layer at a time. A button's index in `tabButtons_` equals its `Tab` value, which is how a tap is
 * turned into a tab. The opening tab is chosen through the same handler as a tap, so button states
 * and visibility are set in one place.
 */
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

constexpr Point kCloseAt{380, 265};
constexpr Size kTab{75, 24};
constexpr float kTabStep = 76;

// In the order of `Tab`; reordering the titles alone would label the wrong layers.
constexpr std::array<std::string_view, 3> kTabTitles{"互動道具", "表情", "對話"};

}  // namespace

bool EmoticonsLayer::init() {
    buildFrame();
    buildMenu();
    buildTabs();
    // Must follow both builders: the handler touches all three buttons and all three layers, which
    // are null before that.
    tapMenuClick(*tabButtons_[0]);
    finishFrame(CloseEmoticonsLayer);
    return true;
}

void EmoticonsLayer::buildMenu() {
    Menu& menu = getMenu();
    Ref<MenuButton> close =
        MenuButton::create({Sprite::create("btn_close_on.png"), Sprite::create("btn_close_down.png")},
                           [this](MenuItem&) { closeDialog(); });
    menu.addChild(close, centered(kCloseAt));
    for (std::size_t i = 0; i < kTabTitles.size(); ++i) {
        Ref<MenuButton> tab =
            picker::tabButton(kTabTitles[i], kTab, [this](MenuItem& tapped) { tapMenuClick(tapped); });
        // Side by side from the panel's left edge, standing on its top like folder tabs.
        tabButtons_[i] = menu.addChild(tab, centered(picker::kFirstTabAt + Point{kTabStep * static_cast<float>(i), 0}),
                                       anchor::BottomLeft);
    }
}

void EmoticonsLayer::buildTabs() {
    items_ = SuperMotionScrollLayer::create();
    getContainer().addChild(items_);
    emoticons_ = EmoticonsScrollLayer::create();
    getContainer().addChild(emoticons_);
    words_ = WordsScrollLayer::create();
    words_->setVisible(false);
    getContainer().addChild(words_);
}

Node* EmoticonsLayer::tabLayer(Tab tab) const {
    switch (tab) {
    case Tab::Items: return items_;
    case Tab::Emoticons: return emoticons_;
    default: return words_;
    }
}

void EmoticonsLayer::tapMenuClick(MenuItem& tapped) {
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
        const bool chosen = tabButtons_[i].get() == &tapped;
        tabButtons_[i]->setEnabled(!chosen);
        // Disabling the chosen button keeps the open tab from being tapped again. An item that is
        // not one of the three leaves `tab_` unchanged.
        if (chosen) tab_ = static_cast<Tab>(i);
    }
    for (Tab tab : {Tab::Items, Tab::Emoticons, Tab::Words}) tabLayer(tab)->setVisible(tab == tab_);
}

}  // namespace morvo
