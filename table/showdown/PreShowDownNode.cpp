/*
 * Plays one seat's part of the showdown. showAnimation stores the hand, puts the node back to
 * face-down cards and starts a timed sequence that runs showCard, then showCT and, for a winner,
 * playPreVoice. These steps read the stored members and take no arguments, so showAnimation has to
 * come first. The flags behind sounds() are shared by all the nodes, so seats that reveal together
 * play each sound once between them.
 */
#include "table/showdown/PreShowDownNode.h"

#include <array>

#include <fmt/format.h>

#include "core/data/DataModal.h"
#include "core/data/session/SettingData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/cards/CardCode.h"
#include "table/showdown/ShowdownCards.h"

namespace morvo {
namespace {

constexpr Point kCardAt[2] = {{-14, 0}, {14, 0}};
constexpr float kCardScale = 0.86f;
constexpr Point kNameBoxAt{0, -35};
constexpr Size kNameBox{78, 12};
constexpr Point kNameAt{0, -34};
constexpr Size kNameLabelBox{76, 14};
constexpr float kNameSize = 9, kNameSmallest = 5;
constexpr Point kFrameAt{0, 36};
constexpr float kFrameHigh = 20, kFramePadding = 10;
constexpr float kArrowBelow = 8.8f;
constexpr float kHandLabelAbove = 1;
constexpr Size kHandLabelBox{78, 14};
constexpr float kHandSize = 11;
constexpr Point kBadgeAt{0, -13};
constexpr float kBadgeStartScale = 5, kBadgeSeconds = 0.25f;
constexpr Color kDimmed{180, 180, 180};

// Each delay counts from the step before it: a winner's cards turn at 1.7 s, the badge follows at
// 1.75 s and the voice at 2.0 s. A loser's cards turn at 0.7 s and the hand's name shows at 1.0 s,
// so the losing hands are open before the winning one.
constexpr float kWinnerCardDelay = 1.7f, kWinnerBadgeDelay = 0.05f, kVoiceDelay = 0.25f;
constexpr float kLoserCardDelay = 0.7f, kLoserHandDelay = 0.3f;

constexpr int kCategories = 10;
constexpr std::array<const char*, kCategories> kHandNames{"高牌", "一對", "兩對", "三條",   "順子",
                                                          "同花", "葫蘆", "四條", "同花順", "同花大順"};
// Indexed by the same category as kHandNames, from high card at 0 to royal flush at 9, so both
// tables must keep the same order.
constexpr std::array<const char*, kCategories> kVoices{
    "highCardWin.mp3", "onePairWin.mp3",   "twoPairWin.mp3",  "threeKindWin.mp3",     "straightWin.mp3",
    "flushWin.mp3",    "fullHouseWin.mp3", "fourKindWin.mp3", "straightFlushWin.mp3", "royalFlushWin.mp3"};

// Guards the table lookups; the initial category of -1 fails here.
bool isCategory(int category) {
    return category >= 0 && category < kCategories;
}

}  // namespace

ShowdownSounds& PreShowDownNode::sounds() {
    return service<ShowdownSounds>();
}

bool PreShowDownNode::init() {
    setCascadeOpacity(true);
    Ref<SpriteBatchNode> sheet = SpriteBatchNode::create("game/cards.png");
    // The cards are children of the sheet, so it must pass the opacity on too, or fading the node
    // would leave them solid.
    sheet->setCascadeOpacity(true);
    addChild(sheet);
    for (int i = 0; i < 2; ++i) {
        cards_[i] = Sprite::create("poker_back.png");
        cards_[i]->setScale(kCardScale);
        sheet->addChild(cards_[i], kCardAt[i]);
    }
    nameBox_ = NineSlice::create("money_box.png", kNameBox);
    addChild(nameBox_, kNameBoxAt);
    nameLabel_ = AutoSizeLabel::create("", CodeUtility::getDefaultFontname(true), kNameSize, kNameLabelBox,
                                       HAlign::Center, VAlign::Center);
    nameLabel_->autoSizeToFit(kNameSmallest);
    addChild(nameLabel_, kNameAt);
    buildHandFrame();
    badge_ = Sprite::create("result_01.png");
    addChild(badge_, kBadgeAt);
    return true;
}

void PreShowDownNode::buildHandFrame() {
    // Starts as wide as its padding alone; showCT widens it to fit the text.
    frame_ = NineSlice::create("ct_frame.png", {kFramePadding, kFrameHigh});
    addChild(frame_, kFrameAt);
    arrow_ = Sprite::create("ct_frame_arrow.png");
    addChild(arrow_, kFrameAt - Point{0, kArrowBelow});
    handLabel_ = AutoSizeLabel::create("", CodeUtility::getDefaultFontname(true), kHandSize, kHandLabelBox,
                                       HAlign::Center, VAlign::Center);
    handLabel_->setColor(kBlack);
    addChild(handLabel_, kFrameAt + Point{0, kHandLabelAbove}, 1);
}

void PreShowDownNode::showAnimation(std::string_view nickname, std::string_view hole, std::string_view winList,
                                    int category, bool winner) {
    // Copied into strings, because the timed steps read them after this call has returned.
    hole_ = hole;
    winList_ = winList;
    winner_ = winner;
    category_ = category;
    // Clears the flags for every seat, not just this one. The seats of one showdown must therefore
    // be started before the first reveal at 0.7 s, or a sound already played could play again.
    sounds() = {};
    nameLabel_->setString(nickname);
    // Undoes what showCard may have left from an earlier hand: a face, full size, dimming or a
    // hidden card.
    for (const Ref<Sprite>& card : cards_) {
        card->setPicture("poker_back.png");
        card->setScale(kCardScale);
        card->setColor(kWhite);
        card->setVisible(true);
    }
    badge_->setVisible(false);
    handLabel_->setVisible(false);
    frame_->setVisible(false);
    arrow_->setVisible(false);
    setVisible(true);
    // A sequence still waiting from an earlier hand would otherwise reveal this one too soon.
    stopAllActions();
    if (winner) {
        runAction(act::sequence({act::delay(kWinnerCardDelay), act::call([this] { showCard(); }),
                                 act::delay(kWinnerBadgeDelay), act::call([this] { showCT(); }),
                                 act::delay(kVoiceDelay), act::call([this] { playPreVoice(); })}));
    } else {
        runAction(act::sequence({act::delay(kLoserCardDelay), act::call([this] { showCard(); }),
                                 act::delay(kLoserHandDelay), act::call([this] { showCT(); })}));
    }
}

void PreShowDownNode::showCard() {
    // Two codes of two characters each, at 0 and 2. With a text of another length the cards stay
    // face down, but the sound below still plays.
    if (hole_.size() == 4) {
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string_view code = std::string_view(hole_).substr(2 * i, 2);
            Sprite& card = *cards_[i];
            // A code that names no card draws nothing.
            if (!isCard(cardValue(code))) {
                card.setVisible(false);
                continue;
            }
            card.setPicture(fmt::format("{}.png", code));
            // A card of the winning hand grows from 0.86 to full size. A winner's other card is
            // dimmed, while a loser's keeps its look.
            if (showdown::holdsCard(winList_, code)) {
                card.setScale(1);
            } else if (winner_) {
                card.setColor(kDimmed);
            }
        }
    }
    // The exchange sets the flag and returns its old value, so the first seat to get here plays
    // the sound and later ones leave.
    if (std::exchange(sounds().showCard, true)) return;
    MusicUtility::playMusicEffect("showwincard.mp3", false);
}

void PreShowDownNode::showCT() {
    if (winner_) {
        if (!isCategory(category_)) return;
        // Pictures count from one: category 0 shows result_01.png and category 9 shows
        // result_10.png.
        badge_->setPicture(fmt::format("result_{:02d}.png", category_ + 1));
        badge_->setVisible(true);
        // The badge starts five times too large and transparent, then shrinks into place as it
        // fades in.
        badge_->setScale(kBadgeStartScale);
        badge_->setOpacity(0);
        badge_->runAction(act::spawn({act::fadeTo(kBadgeSeconds, kOpaque), act::scaleTo(kBadgeSeconds, 1)}));
        if (!std::exchange(sounds().winMark, true)) MusicUtility::playMusicEffect("win_mark.mp3", false);
        return;
    }
    // An unknown category gives an empty text, and the frame still appears.
    handLabel_->setString(isCategory(category_) ? localized(kHandNames[category_], Table::Game) : "");
    handLabel_->setVisible(true);
    // Measured after the text is set, as the width comes from the fitted text.
    frame_->setContentSize({handLabel_->getFittedSize().width + kFramePadding, kFrameHigh});
    frame_->setVisible(true);
    arrow_->setVisible(true);
}

void PreShowDownNode::playPreVoice() const {
    // The category is tested first, so a seat without a valid one doesn't use up the shared voice
    // flag.
    if (!isCategory(category_) || std::exchange(sounds().voice, true)) return;
    // Without session data or a dealer the female voice speaks.
    const DealerParam* dealer = GameGlobal::dataModal ? GameGlobal::dataModal->settingData->getDealerParam() : nullptr;
    MusicUtility::playMusicVoice(kVoices[category_], dealer ? dealer->getVoiceType().c_str() : "female");
}

}  // namespace morvo
