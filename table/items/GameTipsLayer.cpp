/*
 * Runs a button that sends the player's own tip and plays the animation for tips reported by the
 * server. The two paths are separate: a tap only sends a command, and the animation starts when
 * `SendTips` arrives. `notifySendTips` parses that text, `sendTips` flies a chip to the button,
 * and the end of the flight calls `showMoneyString` and `showMessageString`. `status_` decides
 * whether the button shows and which look it has. Several chips may fly at once, but there is one
 * bubble at a time.
 */
#include "table/items/GameTipsLayer.h"

#include <algorithm>
#include <string>

#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/MessageParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/toolbox/text/TextTools.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "lobby/pages/MessageNode.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr int kSeats = 9;
constexpr float kButtonRise = 222;
constexpr Size kButtonSize{52, 18};
constexpr float kTitleSize = 12;
constexpr Color kHighlightedTitle{166, 166, 166};

constexpr float kChipSeconds = 0.8f;
// The fade starts at 0.7 and lasts 0.1 seconds, so it ends together with the 0.8 second flight.
// The amount's times below add up the same way, to 0.6.
constexpr float kChipFadeAfter = 0.7f;
constexpr float kChipFadeSeconds = 0.1f;

constexpr float kAmountRise = 220;
constexpr float kAmountClimb = 30;
constexpr float kAmountSeconds = 0.6f;
constexpr float kAmountFadeAfter = 0.5f;
constexpr float kAmountFadeSeconds = 0.1f;
constexpr Color kAmountColor{255, 220, 0};

constexpr float kBubbleShift = 18;
constexpr float kBubbleTop = 256;
constexpr float kBubbleLine = 14;
constexpr float kBubbleSeconds = 2;
constexpr float kBubbleFontSize = 10;
/// The bubble reaches this far beyond its text across; it keeps this far off the top right seat, and a line of what a
/// tipper says is never narrower than this, however close that seat stands.
constexpr float kBubblePadding = 15;
/// Its body stands this high over the point where it is placed.
constexpr float kBubbleRise = 9;
constexpr float kBubbleClearance = 3;
constexpr float kShortestLine = 80;
constexpr int kTopRightSeat = 5;

/// The tip's parts: the tipper's seat, the amount and the optional message.
constexpr std::size_t kSeatToken = 0;
constexpr std::size_t kAmountToken = 1;
constexpr std::size_t kMessageToken = 2;

// The title is a key for the string table, not the text shown.
struct ButtonLook {
    std::string_view title;
    std::string_view normal;
    std::string_view highlighted;
};
constexpr ButtonLook kTipDealerLook{"送小費", "btn_style_08_on.png", "btn_style_08_down.png"};
constexpr ButtonLook kShareWinLook{"分紅", "btn_style_03_on.png", "btn_style_03_down.png"};

std::string_view gameText(std::string_view key) {
    return localized(key, Table::Game);
}

/// The text with a line feed wherever the bubble's label would break it at the width.
std::string brokenAt(std::string_view text, float width) {
    // Works on code points rather than bytes, because each glyph's `character` is used as an index
    // into this string.
    const std::u32string characters = utf8::decode(text);
    TextBlock block;
    layOutText(characters, fontLibrary().find(kBoldFont), {.fontSize = kBubbleFontSize, .wrapWidth = width}, block);
    std::u32string broken;
    // A text without glyphs skips the loop and comes back unchanged.
    float lineY = block.glyphs.empty() ? 0 : block.glyphs.front().pen.y;
    std::size_t next = 0;
    for (const PlacedGlyph& glyph : block.glyphs) {
        // Lines run downwards, so a smaller y marks the first glyph of a new line. Glyphs on the
        // same line are passed over.
        if (glyph.pen.y >= lineY) continue;
        lineY = glyph.pen.y;
        broken.append(characters, next, glyph.character - next);
        next = glyph.character;
        while (!broken.empty() && broken.back() == U' ') broken.pop_back();
        // Blanks at the break are already gone, and a line feed that the text has there is not
        // doubled. "ab cd" broken before the "c" gives "ab", one line feed and "cd".
        if (broken.empty() || broken.back() != U'\n') broken.push_back(U'\n');
    }
    broken.append(characters, next);
    return utf8::encode(broken);
}

// The button, the amount and the bubble's usual place all add this, so they shift together on
// taller screens.
float halfMarginHeight() {
    return CodeUtility::nScreen_Bonus_Height / 2;
}

Point buttonPoint() {
    return {visibleSize().width / 2, halfMarginHeight() + kButtonRise};
}

}  // namespace

GameTipsLayer* GameTipsLayer::gameTipsLayer() {
    return liveInstance<GameTipsLayer>();
}

std::string_view GameTipsLayer::chipFrameFor(Money amount) {
    // The highest limit is tested first and the first match wins: 50 is blue, 49 is red, and
    // anything below 5 is white.
    if (amount >= 10'000) return "chips_purple.png";
    if (amount >= 1'000) return "chips_black.png";
    if (amount >= 100) return "chips_green.png";
    if (amount >= 50) return "chips_blue.png";
    if (amount >= 5) return "chips_red.png";
    return "chips_white.png";
}

bool GameTipsLayer::init() {
    setCascadeOpacity(true);
    liveInstance<GameTipsLayer>() = this;
    // Has to come before `refreshButton`, which uses `button_` without a check. The initial
    // `status_` then gives the button its dealer look before any update arrives.
    buildButton();
    refreshButton();
    observe(SendTips, [this](Text* tip) {
        if (tip) notifySendTips(tip->value);
    });
    observe(UpdateGameTips, [this](GameTipsParam* tips) {
        if (tips) notifyUpdateGameTips(*tips);
    });
    return true;
}

GameTipsLayer::~GameTipsLayer() {
    // Leaves the entry alone if a newer layer has already taken it over.
    if (liveInstance<GameTipsLayer>() == this) liveInstance<GameTipsLayer>() = nullptr;
}

void GameTipsLayer::buildButton() {
    button_ = ControlButton::create(NineSlice::create("btn_style_08_on.png", kButtonSize), "",
                                    {.size = kTitleSize, .font = CodeUtility::getDefaultFontname(true)});
    button_->setPreferredSize(kButtonSize);
    button_->setTitleColor(ControlState::Normal, kWhite);
    button_->setTitleColor(ControlState::Highlighted, kHighlightedTitle);
    button_->setTitleColor(ControlState::Disabled, kBlack);
    // Set just once: `refreshButton` replaces only the other two backgrounds, so both looks share
    // this one during the pause.
    button_->setBackground(ControlState::Disabled, NineSlice::create("btn_style_01_null.png", kButtonSize));
    button_->setZoomOnTouchDown(false);
    button_->setTouchPriority(kTouchPriority);
    button_->setHandler([this] { sendTipsButtonClick(); });
    addChild(button_, buttonPoint());
}

void GameTipsLayer::notifyUpdateGameTips(const GameTipsParam& tips) {
    status_ = tips.getTipsType();
    refreshButton();
}

void GameTipsLayer::refreshButton() {
    const bool tipsDealer = status_ == GameTipsType::TipDealer;
    button_->setVisible(tipsDealer || status_ == GameTipsType::ShareWin);
    // Any status other than the two tip types ends here. Going on would give it the share look,
    // which is the fallback of the choice below.
    if (!button_->isVisible()) return;
    const ButtonLook& look = tipsDealer ? kTipDealerLook : kShareWinLook;
    const std::string title{gameText(look.title)};
    // Titles are kept per state, so all three are changed; otherwise a pressed or paused button
    // would still show the former one.
    for (ControlState state : {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        button_->setTitle(state, title);
    }
    button_->setBackground(ControlState::Normal, NineSlice::create(look.normal, kButtonSize));
    button_->setBackground(ControlState::Highlighted, NineSlice::create(look.highlighted, kButtonSize));
}

void GameTipsLayer::sendTipsButtonClick() {
    const seams::PokerTable* table = seams::PokerTable::current();
    if (!table || (status_ != GameTipsType::TipDealer && status_ != GameTipsType::ShareWin)) return;
    // Names the player's own seat and the status as a number, which tells the server which of the
    // two kinds of tip is meant.
    DataProcess::sendString(fmt::format("moneymonster {} {}", table->getMyPos(), static_cast<int>(status_)));
    // Blocks further taps until the timer fires. A status update during the pause may change the
    // look, but it does not switch the button back on.
    button_->setEnabled(false);
    scheduleOnce(kButtonPauseSeconds, [this](float) { enableButton(); });
}

void GameTipsLayer::enableButton() {
    button_->setEnabled(true);
}

void GameTipsLayer::notifySendTips(std::string_view text) {
    const seams::PokerTable* table = seams::PokerTable::current();
    const std::vector<std::string> tokens = CodeUtility::splitString(text, ' ');
    // The seat and the amount are required; a shorter text is dropped without any animation.
    if (!table || tokens.size() < 2) return;
    const int seat = std::atoi(tokens[kSeatToken].c_str());
    // The seat comes from the server.
    if (seat < 0 || seat >= kSeats) return;
    const Money amount = std::atoll(tokens[kAmountToken].c_str());
    std::string message;
    if (tokens.size() > kMessageToken) {
        const PlayerData* record = GameGlobal::dataModal->gameData->getPlayerDataByPos(seat);
        // Decoded once, here: a "%" in what it says stays as the player wrote it.
        std::string escaped = tokens[kMessageToken];
        // Must happen before decoding. A "+" stands for a blank, while a real plus sign arrives as
        // "%2B": "a+b%2Bc" becomes "a%20b%2Bc" and then "a b+c". The other way round, the real
        // plus would be lost.
        CodeUtility::replaceString(escaped, "+", "%20");
        // Puts the nickname on a line of its own above the message. Without a record for the seat
        // that first line stays empty.
        message = fmt::format("{}\n{}", record ? record->getNickname() : "", CodeUtility::getURLDecodedString(escaped));
    }
    // Turns the server's seat into the place on this player's screen: own seat 3 and tipper 1 give
    // -2 + 9 = 7, and the player's own tip gives 0.
    sendTips((seat - table->getMyPos() + kSeats) % kSeats, amount, message);
}

void GameTipsLayer::sendTips(int display, Money amount, std::string_view message) {
    message_ = message;
    Ref<Sprite> chip = Sprite::create(chipFrameFor(amount));
    addChild(chip, PlayersLayer::getPlayerPosByNum(display));
    const std::string money = fmt::format("+{}", CodeUtility::getSimpleMoneyString(amount));
    // Each flight keeps its own copy, because the next tip may overwrite `message_` before this
    // chip lands.
    const std::string thanks = message_;
    chip->runAction(act::easeSineOut(act::moveTo(kChipSeconds, button_->getPosition())));
    // Runs alongside the move. The call comes before `removeSelf`, which takes away the node that
    // runs this sequence; the amount and the bubble are children of the layer and outlive the
    // chip.
    chip->runAction(
        act::sequence({act::delay(kChipFadeAfter), act::fadeTo(kChipFadeSeconds, 0), act::call([this, money, thanks] {
                           showMoneyString(money);
                           showMessageString(thanks);
                       }),
                       act::removeSelf()}));
}

void GameTipsLayer::showMoneyString(std::string_view text) {
    Ref<Label> label =
        Label::create(text, {.size = 13, .font = CodeUtility::getDefaultFontname(true), .color = kAmountColor});
    label->setCascadeOpacity(true);
    addChild(label, Point{visibleSize().width / 2, halfMarginHeight() + kAmountRise});
    // Climbs from 220 to 250 and then removes itself. The fade is an action of its own, so it can
    // overlap the end of the climb.
    label->runAction(act::sequence({act::moveBy(kAmountSeconds, {0, kAmountClimb}), act::removeSelf()}));
    label->runAction(act::after(kAmountFadeAfter, act::fadeTo(kAmountFadeSeconds, 0)));
}

void GameTipsLayer::showMessageString(std::string_view text) {
    const Point topRightSeat = PlayersLayer::getPlayerPosByNum(kTopRightSeat);
    const float left = visibleSize().width / 2 + kBubbleShift;
    const float seatLeft = topRightSeat.x - Player::kFrameHalfWidth - kBubbleClearance;
    // Uses the room between the bubble's left edge and the seat, less the padding. With `left` at
    // 258, a `seatLeft` of 400 allows lines of 127, while 340 would allow only 67 and is raised to
    // 80.
    const float lineWidth = std::max(kShortestLine, seatLeft - left - kBubblePadding);
    // The former bubble goes at once, even if its two seconds are not over. The reference is weak,
    // so a bubble that has already gone reads as null.
    if (bubble_) bubble_->removeFromParent();
    Ref<MessageParam> param = MessageParam::create();
    // Only a tipper's own words are broken to the width; the standard thanks are passed on whole.
    param->setMessage(text.empty() ? std::string(gameText("謝老闆～")) : brokenAt(text, lineWidth));
    param->setMessageType(MessageType::BubbleSide);
    param->setFontSize(kBubbleFontSize);
    Ref<MessageNode> bubble = MessageNode::createWithMessageParam(param);
    if (!bubble) return;
    // The bubble hangs from a fixed top, next to the dealer's face; one too wide to pass beside the top right seat
    // hangs under that seat's name instead.
    const float textHeight = bubble->getMessageLabel() ? bubble->getMessageLabel()->getContentSize().height : 0;
    // Keeps the top in place while the text grows downwards: one line of 14 gives 256, two lines
    // give 242, each plus the margin.
    float bottom = kBubbleTop - (textHeight - kBubbleLine) + halfMarginHeight();
    if (left + bubble->getContentSize().width > seatLeft) {
        const float nameBottom = topRightSeat.y + Player::kNamePlace.y - Player::kLabelBox.height / 2;
        // Both the body's height and its rise over the placing point are taken off, so that the
        // body's top ends 3 points under the name. The smaller value wins, so the bubble may only
        // move down here.
        bottom = std::min(bottom, nameBottom - kBubbleClearance - kBubbleRise - bubble->getContentSize().height);
    }
    addChild(bubble, Point{left, bottom});
    // The layer owns the bubble as a child; this merely remembers it for the next tip to replace.
    bubble_ = bubble;
    bubble->show(kBubbleSeconds, true);
}

}  // namespace morvo
