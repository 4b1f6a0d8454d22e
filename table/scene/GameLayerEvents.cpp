/*
 * Turns the text of one queued message into a call on a layer, a posted notification or a change
 * to the table's own flags. Handlers that name seats read server seats and pass them through
 * chairOf before a layer draws at them. The layers are held weakly, so each is tested before use,
 * and a missing one costs its effect and nothing more. Every handler returns GoOn: nothing here
 * holds the queue, and whatever it starts plays beside the messages that follow.
 */
#include <climits>

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/GameDataReading.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/analysis/CardAnalysisLayer.h"
#include "table/emotes/EmoticonAnimationPlayer.h"
#include "table/emotes/GameMessageLayer.h"
#include "table/items/AimLayer.h"
#include "table/items/ItemsLayer.h"
#include "table/items/SuperAnimationPlayer.h"
#include "table/profile/PlayerProfileLayer.h"
#include "table/scene/GameLayer.h"
#include "table/scene/GameScene.h"
#include "table/scene/TableValues.h"
#include "table/seats/PlayersLayer.h"

// The handlers of the table's events and side features: experience and level-up marks, chat, emoticons, thrown items,
// the sit-and-go notices, rising blinds, failed sit-downs, the loss of the own seat and the hand-strength gauge. A
// seat that the table has not got is passed over; so is an emoticon or item whose name could leave its folder.

namespace morvo {
namespace {

using Ending = GameLayer::Ending;

// handStart in GameLayerKeys.cpp finds the notice by the same number to fade it out, so the two
// constants must stay equal.
constexpr int kSitAndGoNoticeTag = 8765;
// Almost the lowest order an int can hold, which keeps the notice beneath siblings of ordinary
// order.
constexpr int kSitAndGoNoticeZ = INT_MIN + 2;
constexpr Size kSitAndGoNoticeSize{220, 70};
constexpr float kNoticeRise = 20;
constexpr float kNoticeLineWidth = 200;
constexpr Opacity kNoticeTitleOpacity = 77;
constexpr float kNoticeTitleSize = 12;
constexpr float kNoticeLineSize = 9;
/// The prefix of the picker's emoticon names, which the server sends back.
constexpr std::size_t kMoodPrefix = 4;
// Three tokens are the least that hold index 2, the seat; an emoticon needs five because its name
// is at index 4.
constexpr std::size_t kChatTokens = 3;
constexpr std::size_t kMoodTokens = 5;
constexpr std::size_t kSeatToken = 2;
constexpr std::size_t kNameToken = 4;
// Closed and ask share the value -1 but belong to different messages, the status and the ask, so
// they can't stand in for each other.
constexpr int kCaClosed = -1;
constexpr int kCaOpen = 1;
constexpr int kCaAsk = -1;
constexpr int kCaShow = 1;

// The key is the Chinese text itself, so rewording a literal at a call also changes which entry is
// looked up.
std::string gameText(std::string_view key) {
    return std::string(localized(key, Table::Game));
}

std::vector<std::string> tokensOf(const KeyValueParam& message) {
    return CodeUtility::splitString(message.value, ' ');
}

Ref<Label> noticeLabel(std::string_view text, float size) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(true)});
}

Ref<NineSlice> sitAndGoNotice() {
    Ref<NineSlice> panel = NineSlice::create("sng_info_bg.png", kSitAndGoNoticeSize);
    // Lets the fade that handStart runs on the panel reach its line and labels too; without it
    // they would stay at full strength until the panel is removed.
    panel->setCascadeOpacity(true);
    const float middle = kSitAndGoNoticeSize.width / 2;
    Ref<Sprite> line = Sprite::create("pic_sng_line.png");
    // Stretches the line to 200 whatever the picture's width: one 50 wide is scaled by 4. The test
    // keeps a picture without width from causing a division by zero.
    if (line->getContentSize().width > 0) line->setScaleX(kNoticeLineWidth / line->getContentSize().width);
    panel->addChild(line, {middle, 48});
    Ref<Label> title = noticeLabel(gameText("重要提示"), kNoticeTitleSize);
    title->setOpacity(kNoticeTitleOpacity);
    panel->addChild(title, {middle, 58});
    panel->addChild(noticeLabel(gameText("比賽開始後，每人以1000籌碼進行比賽"), kNoticeLineSize), {middle, 38});
    panel->addChild(noticeLabel(gameText("將籌碼輸光者率先淘汰，名次依序產生"), kNoticeLineSize), {middle, 20});
    return panel;
}

}  // namespace

// The spotlight and the thrown bets use displayOf alone, so a chair and a display position must
// not be exchanged at a sit-and-go table.
int GameLayer::chairOf(int seat) const {
    return sngTransform(displayOf(seat));
}

// Experience and level-ups

Ending GameLayer::seatExp(const KeyValueParam& message) {
    const std::array<int, kSeatCount> gained = tablevalues::seatFigures(message.value);
    if (!itemsLayer_) return Ending::GoOn;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The array is indexed by server seat and zero means no gain: figures starting 0, 15, 0
        // show 15 at the chair of seat 1 only.
        if (gained[seat] > 0) itemsLayer_->getExp(chairOf(seat), gained[seat]);
    }
    return Ending::GoOn;
}

Ending GameLayer::seatLevelUp(const KeyValueParam& message) {
    const std::array<int, kSeatCount> levelled = tablevalues::seatFigures(message.value);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (levelled[seat] == 0) continue;
        if (itemsLayer_) itemsLayer_->getLvUp(chairOf(seat));
        // Played once for each seat that rose, even when there is no items layer to show the mark.
        playSound("levelUp.mp3");
    }
    return Ending::GoOn;
}

// Chat, emoticons and items

Ending GameLayer::chat(const KeyValueParam& message) {
    const std::vector<std::string> tokens = tokensOf(message);
    if (tokens.size() < kChatTokens) return Ending::GoOn;
    const std::optional<int> seat = tablevalues::seatToken(tokens, kSeatToken);
    const std::string phrase = tablevalues::chatPhrase(tokens);
    // An unusable seat or an empty phrase drops the message. The phrase is itself a key of the
    // game's string table, so it is shown in the player's language.
    if (seat && !phrase.empty() && messageLayer_) messageLayer_->showMessage(gameText(phrase), chairOf(*seat));
    return Ending::GoOn;
}

// The name arrives with the picker's prefix: abcdsmile is played as smile.
Ending GameLayer::prefixedMood(const KeyValueParam& message) {
    return playMood(message, kMoodPrefix);
}

Ending GameLayer::mood(const KeyValueParam& message) {
    return playMood(message, 0);
}

Ending GameLayer::playMood(const KeyValueParam& message, std::size_t prefix) {
    const std::vector<std::string> tokens = tokensOf(message);
    // Checked first because the name is then read at index 4 without a further test.
    if (tokens.size() < kMoodTokens) return Ending::GoOn;
    const std::optional<int> seat = tablevalues::seatToken(tokens, kSeatToken);
    const std::string name = tablevalues::moodName(tokens[kNameToken], prefix);
    // The name is tested after the prefix is cut, since the cut form is the one the player
    // receives. The key goes along because four kinds of message share this path.
    if (seat && isSafePathName(name) && emoticonPlayer_) emoticonPlayer_->playFace(name, chairOf(*seat), message.key);
    return Ending::GoOn;
}

Ending GameLayer::motionPlay(const KeyValueParam& message) {
    const tablevalues::ItemFlight flight = tablevalues::itemFlight(message.value);
    // An item may be thrown at the table instead of a player; such a flight has no target seat to
    // check, but its sender must still be a seat.
    const bool hasTarget = flight.to != AimNode::kTableTop;
    if (!isSeat(flight.from) || (hasTarget && !isSeat(flight.to)) || !isSafePathName(flight.item)) {
        return Ending::GoOn;
    }
    if (SuperAnimationPlayer* items = SuperAnimationPlayer::superAnimationPlayer()) {
        // The table-top mark is passed on unchanged, because chairOf would treat it as a seat
        // number.
        items->addSuperMotion(flight.item, chairOf(flight.from), hasTarget ? chairOf(flight.to) : AimNode::kTableTop);
    }
    return Ending::GoOn;
}

// Sit-and-go and tournament notices

Ending GameLayer::sitAndGoWaiting(const KeyValueParam& message) {
    const std::string text =
        fmt::format("{} {} {}", gameText("尚缺"), gamedata::tokenInt(message.value), gameText("人"));
    post(GameSimpleAlert, Text::create(text));
    return Ending::GoOn;
}

Ending GameLayer::blindsRise(const KeyValueParam& message) {
    const std::vector<std::string> tokens = tokensOf(message);
    // An empty message counts as a blind of 0, which the next test drops.
    const Money blind = tokens.empty() ? 0 : gamedata::tokenMoney(tokens[0]);
    if (blind < 1) return Ending::GoOn;
    // Only a real rise is stored and announced. With 50 stored, a message of 100 stores 100 and
    // posts the alert; the same message again only redraws the labels.
    if (gameData().getGameBlind() < blind) {
        gameData().setGameBlind(blind);
        post(GameSimpleAlert, Text::create(gameText("盲注上升")));
    }
    showBlinds(blind);
    return Ending::GoOn;
}

// Three message keys lead here and the value isn't read, so they all open the same dialog.
Ending GameLayer::sitFailed(const KeyValueParam&) {
    showDialog(LobbyDialogType::SitDownFailed);
    return Ending::GoOn;
}

Ending GameLayer::seatLost(const KeyValueParam&) {
    mySeat_ = lastSeat_ = -1;
    // Makes the next seat list take the loading branch of seatList again instead of filling the
    // players at once.
    isFirstInTable_ = true;
    if (playersLayer_) playersLayer_->seatFlagAllNO();
    return Ending::GoOn;
}

Ending GameLayer::sitAndGoInfo(const KeyValueParam& message) {
    // Only a table built for a sit-and-go has the fee labels: a later entry may have changed the game type since.
    if (gameData().getGameType() != GameData::kSitAndGo || !feeValue_) return Ending::GoOn;
    // A repeated message replaces the notice, so one at most carries the tag and handStart fades
    // the one on show.
    if (Node* old = getChildByTag(kSitAndGoNoticeTag)) old->removeFromParent();
    Ref<NineSlice> notice = sitAndGoNotice();
    notice->setTag(kSitAndGoNoticeTag);
    addChild(notice, fromScreen(anchor::Center, {0, kNoticeRise}), anchor::Center, kSitAndGoNoticeZ);
    const std::optional<Json::Value> fees = CodeUtility::parseJson(message.value);
    // The notice is already up at this point; a value that is no JSON object leaves just the fee
    // labels as they were.
    if (!fees || !fees->isObject()) return Ending::GoOn;
    const Money fee = CodeUtility::getLongIntValueByJsonValue(CodeUtility::jsonMember(*fees, "fee"));
    const Money charge = CodeUtility::getLongIntValueByJsonValue(CodeUtility::jsonMember(*fees, "charge"));
    feeValue_->setString(
        fmt::format("{} + {}", CodeUtility::getSimpleBlindString(fee), CodeUtility::getSimpleBlindString(charge)));
    // Must follow setString, as the size is fitted to the new text: a fee of 100 and a charge of
    // 10 are joined with a plus sign between them.
    feeValue_->autoSizeToFit(feeValue_->getMinFontSize());
    feeTitle_->setVisible(true);
    feeValue_->setVisible(true);
    return Ending::GoOn;
}

// The hand-strength gauge

Ending GameLayer::cardAnalysisStatus(const KeyValueParam& message) {
    // Stored before the notification is posted, so that an observer asking getCaStatus gets the
    // new value, and stored even when there is no gauge.
    caStatus_ = gamedata::tokenInt(message.value);
    if (CardAnalysisLayer* gauge = caLayer_.get()) {
        if (caStatus_ == kCaClosed) gauge->close();
        if (caStatus_ == kCaOpen) gauge->open();
    }
    post(UpdateCardAnalyse);
    return Ending::GoOn;
}

// Zero closes the gauge and other numbers open it. Unlike cardAnalysisStatus, this leaves
// caStatus_ as it is.
Ending GameLayer::cardAnalysisSwitch(const KeyValueParam& message) {
    if (CardAnalysisLayer* gauge = caLayer_.get()) {
        if (gamedata::tokenInt(message.value) == 0) {
            gauge->close();
        } else {
            gauge->open();
        }
    }
    return Ending::GoOn;
}

// The value -1 asks observers to show their message and 1 runs the gauge's animation; other values
// do nothing.
Ending GameLayer::cardAnalysisAsk(const KeyValueParam& message) {
    const int ask = gamedata::tokenInt(message.value);
    if (ask == kCaAsk) post(ShowCardAnalyseMessage);
    if (ask == kCaShow && caLayer_) caLayer_->showAnimation(true);
    return Ending::GoOn;
}

Ending GameLayer::cardAnalysisStrength(const KeyValueParam& message) {
    constexpr float kPercentPerStep = 10;
    const int strength = gamedata::tokenInt(message.value);
    // Steps count from zero, so one is added before scaling: strength 0 gives 10 percent, 4 gives
    // 50 and 9 gives 100.
    if (caLayer_) caLayer_->updateMyCA(static_cast<float>(strength + 1) * kPercentPerStep);
    return Ending::GoOn;
}

}  // namespace morvo
