/*
 * Keeps the figures of slot and scratch card messages and posts a notification at once, with
 * nothing passing through the message queue. JSON messages are read as objects and plain ones by
 * their blank-separated tokens; one that carries figures but has the wrong shape or too few tokens
 * is dropped before anything is stored. Figures are stored before the post, so a listener that
 * uses the getters finds the new ones.
 */
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/WinnerMarqueeParam.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"

// The casino games' messages that are read here rather than queued: the slot machines and the scratch card.

namespace morvo {

using namespace gamedata;

namespace {

/// Token 0 of a spin result: which machine spun.
constexpr std::string_view kFaTsaiMachine = "0";
constexpr std::string_view kHorseMachine = "1";
// The machine's token and the six figures after it.
constexpr std::size_t kSpinTokens = 7;

/// The end of the free-spin event when none runs.
constexpr std::string_view kNoEvent = "-1";

constexpr std::size_t kScratchCountdownTokens = 2;
constexpr int kNoScratchCard = -1;
// The card, the win and the three decoys.
constexpr std::size_t kScratchResultTokens = 5;

}  // namespace

// The reply is read as one whole JSON value, not as an object with members. Anything but 1 is
// dropped without a post.
void GameData::readBonusJoinResult(const Message& message) {
    const std::optional<Json::Value> joined = CodeUtility::parseJson(message.value);
    if (joined && CodeUtility::getIntValueByJsonValue(*joined) == 1) post(GoBonus);
}

void GameData::readSlotFreeEvent(const Message& message) {
    const std::optional<Json::Value> event = parseObject(message.value);
    if (!event) return;
    // Both figures are kept even when no event runs, since the end is looked at only afterwards.
    freePlays_ = intMember(*event, "FreePlay_1");
    slotPromotion_ = intMember(*event, "SlotPromote");
    // A missing end becomes "0", which differs from "-1", so the event still counts as running and
    // its times are posted.
    const std::string end = textMember(*event, "EventEndTime", "0");
    if (end == kNoEvent) {
        post(SlotFreeEvent);
        return;
    }
    // Listeners read the times by position: 0 is the server's time, 1 the start, 2 the end.
    Ref<Array> times = Array::create();
    times->items = {Text::create(textMember(*event, "SystemTime", "0")),
                    Text::create(textMember(*event, "EventStartTime", "0")), Text::create(end)};
    post(SlotFreeEvent, times);
}

void GameData::readJackpotPool(const Message& message) {
    const std::optional<Json::Value> pool = parseObject(message.value);
    if (!pool) return;
    const std::string amount = textMember(*pool, "v");
    // A missing "v" reads as an empty text, and then no amount is announced.
    if (!amount.empty()) post(JackpotPool, amount);
}

// For example, "1 3 5 7 2000 2 0" keeps the stops "3", "5" and "7", a win of 2000 and result type
// 2, then posts the six texts after the machine to the horse machine's listeners.
void GameData::readSlotSpinResult(const Message& message) {
    // Machine, three stops, win, result type and an extra figure.
    const std::vector<std::string>& tokens = message.tokens;
    if (tokens.size() < kSpinTokens) return;
    Ref<Array> result = Array::create();
    // Token i lands at index i - 1. The last one, token 6, is kept nowhere else, so the payload is
    // its only way to the screen.
    for (std::size_t i = 1; i < kSpinTokens; ++i) result->items.emplace_back(Text::create(tokens[i]));
    setSlotStop1(tokens[1]);
    setSlotStop2(tokens[2]);
    setSlotStop3(tokens[3]);
    setSlotWinMoney(tokenMoney(tokens[4]));
    setSlotResultType(tokenInt(tokens[5]));
    // The machine only picks the notification. The figures above are shared by both machines, so
    // each spin overwrites the last.
    if (tokens[0] == kFaTsaiMachine) {
        post(SlotCmdFaTsai, result);
    } else if (tokens[0] == kHorseMachine) {
        post(SlotCmdHorse, result);
    }
}

void GameData::readSlotWinner(const Message& message) {
    const std::optional<Json::Value> winner = parseObject(message.value);
    if (!winner) return;
    const std::string text = textMember(*winner, "msg");
    if (text.empty()) return;
    Ref<WinnerMarqueeParam> marquee = WinnerMarqueeParam::create();
    marquee->text = CodeUtility::getURLDecodedString(text);
    // Each channel keeps its low 8 bits, as a byte does.
    const auto channel = [&winner](std::string_view name) {
        // Going through unsigned makes the mask well defined for negative numbers too: 300 gives
        // 44 and -1 gives 255.
        return static_cast<std::uint8_t>(static_cast<unsigned>(intMember(*winner, name)) & 0xff);
    };
    marquee->color = Color{channel("R"), channel("G"), channel("B")};
    post(ShowWinner, marquee);
}

void GameData::readSlotBetOff(const Message& message) {
    // Token 0 can be read without a size check, because splitting a message yields at least one
    // token.
    if (message.tokens[0] != "1") return;
    const std::string least(localized("1萬", Table::Slots));
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsToBet, least.c_str()));
    post(BetOff);
}

// Unlike the free-spin event, this changes the free plays alone and leaves the promotion as it
// was.
void GameData::readSlotFreeTickets(const Message& message) {
    const std::optional<Json::Value> tickets = parseObject(message.value);
    if (!tickets) return;
    freePlays_ = intMember(*tickets, "FreePlay_1");
    post(UpdateSlotFree);
}

void GameData::readScratchCountdown(const Message& message) {
    if (message.tokens.size() < kScratchCountdownTokens) return;
    // A first token of "-1" wins over the second: "-1 30" keeps -1, while "0 30" keeps 30. The -1
    // is posted as a text like any other wait.
    scratchWait_ = message.tokens[0] == "-1" ? kNoScratchCard : tokenInt(message.tokens[1]);
    post(ScratchBtnCountDown, fmt::format("{}", scratchWait_));
}

// The message's arrival is the whole signal, so its value is not read.
void GameData::announceScratchReady(const Message&) {
    post(ScratchIsReady);
}

void GameData::showScratchError(const Message&) {
    platform().showMessageBox(localized("伺服器發生錯誤 請稍候再試。", Table::Common), {},
                              localized("確認", Table::Common));
}

void GameData::readScratchResult(const Message& message) {
    // Token 0 names the card, which the client does not need.
    const std::vector<std::string>& tokens = message.tokens;
    if (tokens.size() < kScratchResultTokens) return;
    scratchWin_ = tokenMoney(tokens[1]);
    // The index runs up to token 4, which the size check above guarantees. "7 500 100 200 300"
    // gives a win of 500 and the decoys 100, 200 and 300.
    for (std::size_t i = 0; i < scratchDecoys_.size(); ++i) scratchDecoys_[i] = tokenMoney(tokens[2 + i]);
    post(ShowScratchLayer);
}

}  // namespace morvo
