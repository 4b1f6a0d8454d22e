/*
 * Plays a poker hand's cards on a table of nine seats: it deals, turns, folds and reveals them,
 * names and lights the own best hand and lifts the winning board cards. A hand runs through
 * initPokers, setDealerIndex, playingPlayer, setMyCard, setFlop, setTurn and setRiver. Such a step
 * starts animations and finally calls busydone or prebusydoneDelay on the seat links, which lets
 * the event pump go on, so a path that skips that call holds up the table. playing_ marks who gets
 * cards, and known_ collects the faces that checkInsert evaluates into ownHand_.
 */
#include "table/cards/PokersLayer.h"

#include <algorithm>

#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/cards/PokerCard.h"
#include "table/seats/DealerVoice.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatLinks.h"
#include "table/seats/SeatNotifications.h"
#include "table/seats/SeatRing.h"

namespace morvo {
namespace {

/// The first time on this device that the own cards were dealt, for the ad-tracking service.
inline const Setting<bool> AppierGameStartEvent{"AppierGameStartEvent", false};

constexpr int kSheetZ = 1;
constexpr int kCardZ = 5;
// One above the other cards, so that the right own card lies over the left one where they overlap.
constexpr int kOwnRightZ = 6;
// Numbers past the last seat place, 23, so they never equal a seat's place. The own cards are
// positioned by their tag, not by these.
constexpr int kOwnLeftPlace = 24;
constexpr int kOwnRightPlace = 25;

// The hand-type box under the board.
constexpr float kBoxY = 132;
constexpr Size kBoxSize{100, 12};
constexpr float kBoxFontSize = 9;
constexpr Color kBoxTextColor{255, 255, 0};
constexpr std::string_view kBoxTitle = "玩家牌型";

// Dealing: each card fades in, spins twice and flies to its place; the pump waits a moment after the last.
constexpr float kDealFadeSeconds = 0.2f;
constexpr float kDealSpinSeconds = 0.5f;
constexpr float kDealMoveSeconds = 0.2f;
// The next card leaves when this move ends at 0.2 s, while the spin goes on to 0.5 s. After the
// last card the remaining 0.3 s is what kDealDoneDelay adds.
constexpr float kDealDoneDelay = 0.3f;
constexpr float kEaseRate = 2;

// The board.
constexpr float kBoardFadeSeconds = 0.4f;
// Must outlast a flip, which takes 0.3 s and sets the face at 0.15 s, because the rec methods read
// the faces when this time is up.
constexpr float kAfterFlipSeconds = 0.5f;
constexpr float kAfterTurnDelay = 0.25f;

// Shown cards and the winning five.
constexpr float kShownCardShift = 8.625f;
constexpr float kShownCardScale = 0.7729f;
constexpr float kWinLift = 14;
constexpr float kWinMoveSeconds = 0.5f;
// Counted from the start of the lift: 0.5 s of movement, then about 1 s at the top before
// cardLightOff lowers the cards.
constexpr float kWinShowSeconds = 1.5f;
constexpr float kAfterWinDelay = 1;
// Five codes of two characters each.
constexpr std::size_t kWinListLength = 10;

constexpr const char* kDealSound = "flop.mp3";
constexpr const char* kFlopVoice = "flop.mp3";
constexpr const char* kTurnVoice = "turn.mp3";
constexpr const char* kRiverVoice = "river.mp3";

/// The ways into a table that the analytics event "GameType" names.
std::string_view joinGameType(int openPage) {
    switch (openPage) {
    case 0: return "QuickPlay";
    case 1: return "BlindSelectCasual";
    case 4: return "BlindSelectFast";
    default: return {};
    }
}

// For "1T4K", index 0 gives "1T" and index 1 gives "4K"; index 2 starts at the end of the text and
// gives an empty view, which setCardColor ignores.
std::string_view codeAt(std::string_view text, std::size_t index) {
    return index * 2 < text.size() ? text.substr(index * 2, 2) : std::string_view{};
}

}  // namespace

PokersLayer* PokersLayer::pokersLayer() {
    return liveInstance<PokersLayer>().get();
}

Ref<PokersLayer> PokersLayer::create() {
    Ref<PokersLayer> layer = make<PokersLayer>();
    return layer->init() ? layer : nullptr;
}

PokersLayer::~PokersLayer() {
    // A newer layer may already have registered itself, and its pointer must survive the
    // destruction of the older one.
    if (liveInstance<PokersLayer>().get() == this) liveInstance<PokersLayer>() = nullptr;
}

bool PokersLayer::init() {
    setCascadeOpacity(true);
    buildHandTypeBox();
    buildCards();
    observe(PokersFinish1, [this] { notifyFinish1Process(); });
    // Registered last, so that pokersLayer() does not hand out a layer whose cards and box are
    // still missing.
    liveInstance<PokersLayer>() = this;
    return true;
}

Ref<PokerCard> PokersLayer::addCard(int tag, int place, int z) {
    Ref<PokerCard> card = PokerCard::createWithSpriteFrameName("poker_back.png");
    // The tag comes first because setCardPos reads the role from it. An untagged own card would be
    // treated as a seat card and sent to place 24, which has no point on the screen.
    card->setTag(tag);
    card->setIsMyCard(tag == kOwnLeftCardTag || tag == kOwnRightCardTag);
    card->setCardPos(place);
    card->setCardVisible(false);
    sheet_->addChild(card, z);
    return card;
}

void PokersLayer::buildCards() {
    sheet_ = SpriteBatchNode::create("game/cards.png");
    addChild(sheet_, Point{}, kSheetZ);
    for (int i = 0; i < kBoardCount; ++i) board_[static_cast<std::size_t>(i)] = addCard(kBoardCardTag, i + 1, kCardZ);
    ownLeft_ = addCard(kOwnLeftCardTag, kOwnLeftPlace, kCardZ);
    ownRight_ = addCard(kOwnRightCardTag, kOwnRightPlace, kOwnRightZ);
    for (int display = 0; display < kSeatCount; ++display) {
        const std::size_t at = 2 * static_cast<std::size_t>(display);
        // The array matches the display order only at the start. Rotations renumber the cards
        // without reordering the array, so later lookups must compare place numbers, as seatCard
        // does, and not compute an index.
        seatCards_[at] = addCard(kSeatLeftCardTag, getCardPositionNumByPos(display, kLeftSide), kCardZ);
        seatCards_[at + 1] = addCard(kSeatRightCardTag, getCardPositionNumByPos(display, kRightSide), kCardZ);
    }
}

void PokersLayer::buildHandTypeBox() {
    Ref<Node> box = Node::create();
    box->setCascadeOpacity(true);
    handTypeBox_ = addChild(box, Point{visibleSize().width / 2, kBoxY + CodeUtility::nScreen_Bonus_Height / 2}, -1);
    handTypeBox_->addChild(NineSlice::create("money_box.png", kBoxSize), Point{});
    Ref<AutoSizeLabel> label =
        AutoSizeLabel::create(localized(kBoxTitle, Table::Game), CodeUtility::getDefaultFontname(false), kBoxFontSize,
                              kBoxSize, HAlign::Center, VAlign::Center);
    label->setAnchorPoint(anchor::Center);
    label->setColor(kBoxTextColor);
    handTypeLabel_ = handTypeBox_->addChild(label, Point{});
    handTypeBox_->setVisible(false);
}

// Seats count from 0 and board cards from 1. The side itself is added to the place, so left must
// be 0 and right 1: the right card of display position 4 has 6 + 8 + 1 = 15. The result 0 means no
// such place.
int PokersLayer::getCardPositionNumByPos(int display, int side) {
    switch (side) {
    case kLeftSide:
    case kRightSide: return isSeat(display) ? PokerCard::kFirstSeatPlace + 2 * display + side : 0;
    case kBoardSide: return display >= 1 && display <= kBoardCount ? display : 0;
    default: return 0;
    }
}

// Lookups

bool PokersLayer::ownSeatKnown() const {
    const SeatLinks* links = SeatLinks::current();
    return links && isSeat(links->getMyPos());
}

// Stricter than ownSeatKnown: the player object at that seat must also hold the own account. This
// decides whether display position 0 uses the large own cards or the small pair of a seat.
bool PokersLayer::ownSeatHoldsMe() const {
    const PlayersLayer* seats = PlayersLayer::playersLayer();
    if (!ownSeatKnown() || !seats) return false;
    const Player* own = seats->getOnePlayer(SeatLinks::current()->getMyPos());
    return own && own->holdsOwnAccount();
}

// Finds a card by tag and current place number. Null when the own seat is unknown or the
// transformed position is not a seat, so callers have to check the result.
PokerCard* PokersLayer::seatCard(int display, int side) const {
    const SeatLinks* links = SeatLinks::current();
    if (!links || !isSeat(links->getMyPos())) return nullptr;
    const int chair = links->sngTransform(display);
    if (!isSeat(chair)) return nullptr;
    const int place = getCardPositionNumByPos(chair, side);
    const int tag = side == kLeftSide ? kSeatLeftCardTag : kSeatRightCardTag;
    for (const Ref<PokerCard>& card : seatCards_)
        if (card->getTag() == tag && card->getCardPosition() == place) return card;
    return nullptr;
}

// At display position 0 this gives the large own cards if the own player sits there. The NoSelf
// readers bypass that and give the small pair, which has to take part in rotations.
PokerCard* PokersLayer::dealtCard(int display, bool left) const {
    if (display == 0 && ownSeatHoldsMe()) return ownCard(left);
    return seatCard(display, left ? kLeftSide : kRightSide);
}

PokerCard* PokersLayer::readPokerL(int display) const {
    return dealtCard(display, true);
}

PokerCard* PokersLayer::readPokerR(int display) const {
    return dealtCard(display, false);
}

PokerCard* PokersLayer::readPokerNoSelfL(int display) const {
    return seatCard(display, kLeftSide);
}

PokerCard* PokersLayer::readPokerNoSelfR(int display) const {
    return seatCard(display, kRightSide);
}

PokerCard* PokersLayer::readPokerC(int index) const {
    return index >= 0 && index < kBoardCount ? board_[static_cast<std::size_t>(index)].get() : nullptr;
}

CardValue PokersLayer::readCardArrayC(int index) const {
    const PokerCard* card = readPokerC(index);
    return card ? card->getColorCounter() : kNoCard;
}

CardValue PokersLayer::readMyCard(bool left) const {
    return ownCard(left)->getColorCounter();
}

PokerCard* PokersLayer::ownCard(bool left) const {
    return left ? ownLeft_ : ownRight_;
}

bool PokersLayer::isPlaying(int display) const {
    return isSeat(display) && playing_[static_cast<std::size_t>(display)];
}

bool PokersLayer::isHandTypeShown() const {
    return handTypeBox_->isVisible();
}

const std::string& PokersLayer::getHandTypeText() const {
    return handTypeLabel_->getString();
}

void PokersLayer::forEachCard(const std::function<void(PokerCard&)>& action) const {
    for (const Ref<PokerCard>& card : board_) action(*card);
    action(*ownLeft_);
    action(*ownRight_);
    for (const Ref<PokerCard>& card : seatCards_) action(*card);
}

// The hand's flow

void PokersLayer::initPokers() {
    dealPass_ = dealIndex_ = dealStart_ = 0;
    allPokerCardBack();
    ownHand_ = {};
    playing_.fill(false);
    known_ = {};
    hideHandType();
    post(CardRank);
}

// Actions are stopped first, or a pending flight or fade would change the card after its reset.
// The fold flag is cleared before colorDecrease, which would otherwise keep the grey tint. Board
// cards wait at their own places, where they fade in; the others wait at the dealer.
void PokersLayer::allPokerCardBack() {
    forEachCard([](PokerCard& card) {
        card.stopAllActions();
        if (card.getTag() != kBoardCardTag) {
            card.setCardIsFold(false);
            card.angleBack();
        }
        card.sizeBack();
        card.setCardVisible(false);
        card.colorDecrease(false);
        card.setPosition(card.getTag() == kBoardCardTag ? card.getBasePoint() : PokerCard::dealerPoint());
        card.setColorBack();
    });
}

void PokersLayer::setDealerIndex(int display) {
    if (!isSeat(display)) return;
    dealIndex_ = dealStart_ = display;
}

// Takes a JSON array of seat numbers and marks their display positions. A text that is no array
// marks nobody, and the deal then runs through without a card and still releases the pump. The
// dealer index must be set before, because dealing starts here.
void PokersLayer::playingPlayer(std::string_view seats) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (!ownSeatKnown()) {
        links->busydone();
        return;
    }
    const int own = links->getMyPos();
    if (const std::optional<Json::Value> list = CodeUtility::parseJson(seats); list && list->isArray()) {
        for (const Json::Value& entry : *list) {
            const int seat = CodeUtility::getIntValueByJsonValue(entry);
            if (isSeat(seat)) playing_[static_cast<std::size_t>(displayOf(seat, own))] = true;
        }
    }
    dellingCard();
    // HandStarting keeps checkInsert from evaluating until setMyCard moves the bar on to
    // PreAction.
    if (playing_[0] && links->hasControlBar() && links->getMenuC() != MenuTags::ChooseSeat)
        links->menuSetting(MenuTags::HandStarting);
}

// One step of the deal: pass 0 brings the left cards, pass 1 the right ones, and a higher pass
// ends it. A place without a card goes straight on through indexPlus, which calls back here; two
// passes over nine seats limit that recursion to 18 steps.
void PokersLayer::dellingCard() {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (dealPass_ > 1) {
        links->prebusydoneDelay(kDealDoneDelay);
        return;
    }
    PokerCard* card = isPlaying(dealIndex_) ? dealtCard(dealIndex_, dealPass_ == 0) : nullptr;
    if (!card) {
        indexPlus();
        return;
    }
    card->stopAllActions();
    card->setPosition(PokerCard::dealerPoint());
    card->setVisible(true);
    card->setOpacity(0);
    // The call sits behind the move alone, not behind the whole group, so the next card starts
    // while this one still spins. Two full turns leave the card at the angle it had.
    card->runAction(act::spawn({
        act::fadeTo(kDealFadeSeconds, kOpaque),
        act::rotateBy(kDealSpinSeconds, 720),
        act::sequence({act::easeInOut(act::moveTo(kDealMoveSeconds, card->getBasePoint()), kEaseRate),
                       act::call([this] { indexPlus(); })}),
    }));
    if (links->getRemovedLoadingView()) MusicUtility::playMusicEffect(kDealSound, false);
}

void PokersLayer::indexPlus() {
    // The seat just before the starting one closes a pass. With a start at 3 that is (3 + 8) % 9 =
    // 2; the index then returns to 3 and the right cards follow.
    if (dealIndex_ == (dealStart_ + kSeatCount - 1) % kSeatCount) ++dealPass_;
    dealIndex_ = (dealIndex_ + 1) % kSeatCount;
    dellingCard();
}

// Expects two codes in four characters; "-1" is too short and only releases the pump. Both cards
// flip together, and recMyCard follows after 0.5 s, when the faces are set.
void PokersLayer::setMyCard(std::string_view cards) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (cards.size() <= 3) {
        // Nothing to turn over: the pump goes on.
        links->busydone();
        return;
    }
    if (links->hasControlBar()) links->menuSetting(MenuTags::PreAction);
    ownLeft_->turnCard(codeAt(cards, 0));
    ownRight_->turnCard(codeAt(cards, 1));
    scheduleOnce(kAfterFlipSeconds, [this] { recMyCard(); });
}

void PokersLayer::recMyCard() {
    // Taken from the cards and not from the message, so a code that showed no face stays unknown
    // here as well.
    known_.slots[KnownCards::OwnLeft] = ownLeft_->getColorCounter();
    known_.slots[KnownCards::OwnRight] = ownRight_->getColorCounter();
    analytics::logEvent("gamestart");
    // The flag is a stored setting, so this event goes out once per device, while the analytics
    // event above goes out on every call.
    if (!AppierGameStartEvent.get()) {
        AppierGameStartEvent.set(true);
        NativeInterface::appierAddEventName("gamestart");
    }
    logGameType();
    // A right card away from its base point is still on its way or has been swept back to the
    // dealer by a reset; the hand is then not evaluated. The pump is released in either case.
    if (ownRight_->getPosition() == ownRight_->getBasePoint()) checkInsert();
    if (SeatLinks* links = SeatLinks::current()) links->busydone();
}

void PokersLayer::logGameType() {
    if (gameTypeLogged_ || !GameGlobal::dataModal) return;
    // Set before the type is known, so an entry page without a name also uses up the single
    // attempt of this layer. Without a data model the flag stays clear and a later hand tries
    // again.
    gameTypeLogged_ = true;
    const std::string_view type = joinGameType(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage());
    if (!type.empty()) analytics::logEvent("GameType", {{"JoinGameType", std::string(type)}});
}

void PokersLayer::fadeInBoard(int index, std::function<void()> then) {
    PokerCard& card = *board_[static_cast<std::size_t>(index)];
    card.setVisible(true);
    card.setOpacity(0);
    card.runAction(act::sequence({act::fadeTo(kBoardFadeSeconds, kOpaque), act::call(std::move(then))}));
}

// The three backs fade in together for 0.4 s; the last one's callback starts the flips, one after
// another at 0.3 s each, so recTableCard123 runs after about 1.3 s. The codes are copied because
// the view need not live that long.
void PokersLayer::setFlop(std::string_view cards) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (cards.size() < 6) {
        links->busydone();
        return;
    }
    playDealerVoice(kFlopVoice);
    fadeInBoard(0, [] {});
    fadeInBoard(1, [] {});
    fadeInBoard(2, [this, flop = std::string(cards.substr(0, 6))] { turnRiver1(flop); });
}

void PokersLayer::setTurn(std::string_view code) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (code.size() < 2) {
        links->busydone();
        return;
    }
    fadeInBoard(3, [this, card = std::string(code.substr(0, 2))] { turnRiver4(card); });
}

void PokersLayer::setRiver(std::string_view code) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (code.size() < 2) {
        links->busydone();
        return;
    }
    playDealerVoice(kRiverVoice);
    fadeInBoard(4, [this, card = std::string(code.substr(0, 2))] { turnRiver5(card); });
}

void PokersLayer::turnRiver1(const std::string& flop) {
    // The chain alternates between the layer and the cards: card 1 flips and calls turnRiver2
    // here, card 2 calls turnRiver3, and card 3 ends in recTableCard123, which releases the pump.
    if (flop.size() > 5) board_[0]->turnRiver1(flop);
}

void PokersLayer::turnRiver2(const std::string& flop) {
    if (flop.size() > 5) board_[1]->turnRiver2(flop);
}

void PokersLayer::turnRiver3(const std::string& flop) {
    board_[2]->turnRiver3(flop);
}

// Runs once the back has faded in. A single card needs no chain, so a timer of 0.5 s, longer than
// the 0.3 s flip, leads to recTableCard4.
void PokersLayer::turnRiver4(std::string_view code) {
    playDealerVoice(kTurnVoice);
    board_[3]->turnCard(code);
    scheduleOnce(kAfterFlipSeconds, [this] { recTableCard4(); });
}

void PokersLayer::turnRiver5(std::string_view code) {
    board_[4]->turnCard(code);
    scheduleOnce(kAfterFlipSeconds, [this] { recTableCard5(); });
}

void PokersLayer::recTableCard123() {
    if (ownSeatHoldsMe()) {
        // Slots 0 to 2 of KnownCards are the flop in the order of board_. Without the own player
        // at the table nothing is recorded or evaluated, but the pump still moves on.
        for (int i = 0; i < 3; ++i) known_.slots[KnownCards::Flop1 + i] = readCardArrayC(i);
        checkInsert();
    }
    if (SeatLinks* links = SeatLinks::current()) links->busydone();
}

void PokersLayer::recTableCard4() {
    const bool evaluated = ownSeatHoldsMe();
    if (evaluated) {
        known_.slots[KnownCards::Turn] = readCardArrayC(3);
        checkInsert();
    }
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (evaluated) {
        // An evaluated hand may just have changed its lights and name, so the pump waits another
        // 0.25 s; otherwise it goes on at once.
        links->prebusydoneDelay(kAfterTurnDelay);
    } else {
        links->busydone();
    }
}

void PokersLayer::recTableCard5() {
    if (ownSeatHoldsMe()) {
        known_.slots[KnownCards::River] = readCardArrayC(4);
        checkInsert();
    }
    if (SeatLinks* links = SeatLinks::current()) links->busydone();
}

void PokersLayer::myPokerBack() {
    // Takes the own seat out of the deal, so dellingCard passes over display position 0.
    playing_[0] = false;
    for (PokerCard* card : {ownLeft_.get(), ownRight_.get()}) {
        card->stopAllActions();
        card->setCardVisible(false);
        card->setPosition(PokerCard::dealerPoint());
        // Before colorDecrease, which gives a folded card its grey tint again instead of white.
        card->setCardIsFold(false);
        card->colorDecrease(false);
        card->setColorBack();
        card->setRotation(0);
        card->sizeBack();
    }
}

void PokersLayer::playerFold(int display) const {
    for (PokerCard* card : {readPokerL(display), readPokerR(display)})
        if (card) card->setFold(true);
}

// Moves the small seat cards and leaves the own hole cards, which have fixed places. With a
// positive time the cards glide and keep their numbers until the rotation notification; otherwise
// adjPos renumbers at once. Moving while searching would then fail: a card going from place 6 to 8
// would be found again for display position 1.
void PokersLayer::shiftSeatCards(int steps, float seconds) {
    if (!ownSeatKnown()) return;
    // Every card is found at its old place before any moves, so that no card is moved twice.
    std::array<std::array<PokerCard*, 2>, kSeatCount> found{};
    for (int display = 0; display < kSeatCount; ++display)
        found[static_cast<std::size_t>(display)] = {readPokerNoSelfL(display), readPokerNoSelfR(display)};
    for (int display = 0; display < kSeatCount; ++display) {
        const int to = displayOf(display + steps, 0);
        for (PokerCard* card : found[static_cast<std::size_t>(display)]) {
            if (!card) continue;
            if (seconds > 0) {
                card->turnPos(seconds, to);
            } else {
                card->adjPos(to);
            }
        }
    }
}

void PokersLayer::hideHandType() {
    handTypeBox_->setVisible(false);
}

// Removes the highlight but keeps the cards on the table. Folded cards stay grey, the box gets its
// title back for the next use, and CardRank without a value reports that no hand is shown.
void PokersLayer::offNowCard() {
    forEachCard([](PokerCard& card) {
        card.setCardLightVisible(false);
        card.colorDecrease(false);
    });
    hideHandType();
    handTypeLabel_->setString(localized(kBoxTitle, Table::Game));
    post(CardRank);
}

// The own best hand

void PokersLayer::checkInsert() {
    const SeatLinks* links = SeatLinks::current();
    if (!links) return;
    ownHand_ = {};
    const PlayersLayer* seats = PlayersLayer::playersLayer();
    const bool folded = seats && seats->getIsMeFold();
    if (!ownSeatKnown() || folded || !links->hasControlBar()) return;
    const MenuTags bar = links->getMenuC();
    if (bar == MenuTags::HandStarting || bar == MenuTags::WaitNextHand || bar == MenuTags::ChooseSeat) return;
    ownHand_ = evaluateOwnHand(known_);
    lightNowCard();
}

// Rebuilds the lights from nothing, so cards that left the best hand go dark. A litSlots value of
// 33 has bits 0 and 5 set: the first flop card and the left own card glow, as for a pair between
// them.
void PokersLayer::setLights(const OwnHand& hand) {
    for (const Ref<PokerCard>& card : board_) card->setCardLightVisible(false);
    ownLeft_->setCardLightVisible(false);
    ownRight_->setCardLightVisible(false);
    for (int slot = 0; slot < KnownCards::SlotCount; ++slot) {
        if (!hand.isLit(static_cast<KnownCards::Slot>(slot))) continue;
        if (slot == KnownCards::OwnLeft) {
            ownLeft_->setCardLightVisible(true);
        } else if (slot == KnownCards::OwnRight) {
            ownRight_->setCardLightVisible(true);
        } else {
            // The slots 0 to 4 equal the indices of board_; reordering the enum would light the
            // wrong card.
            board_[static_cast<std::size_t>(slot)]->setCardLightVisible(true);
        }
    }
}

void PokersLayer::lightNowCard() {
    // A high card lights nothing and has no name in the string table, so lights and box stay as
    // they are.
    if (ownHand_.category == HandCategory::HighCard) return;
    setLights(ownHand_);
    handTypeLabel_->setString(localized(handCategoryName(ownHand_.category), Table::Game));
    handTypeBox_->setVisible(true);
    // The rank travels as text: a pair posts "1", a royal flush "9".
    post(CardRank, fmt::format("{}", static_cast<int>(ownHand_.category)));
}

// After the hand

void PokersLayer::notifyFinish1Process() {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    const std::string finish = links->getFinish1ArrayStr();
    // Emptied at once, so a repeated notification does not reveal the same cards again. This
    // happens even when the checks below give up.
    links->setFinish1ArrayStr("");
    if (finish.size() <= 1 || !ownSeatKnown()) return;
    const std::optional<Json::Value> seats = CodeUtility::parseJson(finish);
    if (!seats || !seats->isArray()) return;
    const int own = links->getMyPos();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Json::Value& entry = CodeUtility::jsonElement(*seats, static_cast<Json::ArrayIndex>(seat));
        // The outer index is the server's seat number and the entry holds the left and the right
        // code. An empty entry or one that is no array shows nothing for that seat.
        if (!entry.isArray() || entry.empty()) continue;
        showCard(displayOf(seat, own), CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(entry, 0)),
                 CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(entry, 1)));
    }
}

// Reveals another player's two cards side by side, centred on the seat, each 8.625 points off the
// middle. The own cards are left alone. Only position, angle and scale change, not the base point,
// so allPokerCardBack can restore the usual layout.
void PokersLayer::showCard(int display, std::string_view left, std::string_view right) {
    if (!ownSeatKnown()) return;
    const Point place = PlayersLayer::getPlayerPosByNum(SeatLinks::current()->sngTransform(display));
    const auto show = [&place](PokerCard* card, std::string_view code, float shift) {
        if (!card || card->getIsMyCard()) return;
        card->setRotation(0);
        card->setCardColor(code);
        card->stopAllActions();
        card->setPosition(place + Point{shift, 0});
        card->setScale(kShownCardScale);
    };
    show(readPokerL(display), left, -kShownCardShift);
    show(readPokerR(display), right, kShownCardShift);
}

// Lays out a hand already in progress, without dealing or flipping. The board is a JSON array of
// five codes, the players a JSON array of seat numbers, and own cards of "-1" mean that none were
// sent.
void PokersLayer::currentPlaying(std::string_view board, std::string_view playing, std::string_view ownCards) {
    SeatLinks* links = SeatLinks::current();
    if (!links || !ownSeatKnown()) return;
    PlayersLayer* seats = PlayersLayer::playersLayer();
    const bool holdsMe = ownSeatHoldsMe();
    if (ownCards != "-1") {
        // Cleared before checkInsert, which refuses a folded player.
        if (seats) seats->setIsMeFold(false);
        for (const bool left : {true, false}) {
            PokerCard& card = *ownCard(left);
            card.setCardColor(codeAt(ownCards, left ? 0 : 1));
            card.setCardVisible(true);
            card.setPosition(card.getBasePoint());
        }
        known_.slots[KnownCards::OwnLeft] = ownLeft_->getColorCounter();
        known_.slots[KnownCards::OwnRight] = ownRight_->getColorCounter();
        checkInsert();
    } else if (holdsMe && seats && seats->getIsMeFold()) {
        for (const bool left : {true, false}) {
            PokerCard& card = *ownCard(left);
            // The fold wiped the face value, but getCardCount still holds the last own card, and
            // it is turned back into a code here. The fold flag is set before setCardVisible,
            // which picks the grey tint by it.
            card.setCardColor(pokerColorRever(card.getCardCount()));
            card.setPosition(card.getBasePoint());
            card.setCardIsFold(true);
            card.setCardVisible(true);
        }
    }
    if (const std::optional<Json::Value> cards = CodeUtility::parseJson(board);
        cards && cards->isArray() && cards->size() == kBoardCount) {
        for (int i = 0; i < kBoardCount; ++i) {
            const std::string code = CodeUtility::getStringValueByJsonValue(
                CodeUtility::jsonElement(*cards, static_cast<Json::ArrayIndex>(i)));
            if (code.size() != 2 || code == "-1") continue;
            board_[static_cast<std::size_t>(i)]->setCardColor(code);
            board_[static_cast<std::size_t>(i)]->setCardVisible(true);
        }
        // Read back from the cards, so places skipped above keep whatever face value they have,
        // which is none after a reset. The second evaluation then sees hole cards and board
        // together.
        for (int i = 0; i < kBoardCount; ++i) known_.slots[KnownCards::Flop1 + i] = readCardArrayC(i);
        checkInsert();
    }
    const int own = links->getMyPos();
    if (const std::optional<Json::Value> list = CodeUtility::parseJson(playing); list && list->isArray()) {
        for (const Json::Value& entry : *list) {
            const int seat = CodeUtility::getIntValueByJsonValue(entry);
            if (!isSeat(seat)) continue;
            const int display = displayOf(seat, own);
            playing_[static_cast<std::size_t>(display)] = true;
            // The own cards were laid out above.
            if (display == 0 && holdsMe) continue;
            for (PokerCard* card : {readPokerL(display), readPokerR(display)})
                if (card) card->setFold(false);
        }
    }
}

// The winning five

void PokersLayer::setWinCardlist(std::string_view codes) {
    winCardlist_ = codes;
}

// The player's left card merely carries the timing; moveWinCardSets and cardLightOff work on the
// whole table. Stopping that card's actions meanwhile also drops cardLightOff, and with it the
// signal to the pump.
void PokersLayer::showWinCard(int display) {
    PokerCard* card = readPokerL(display);
    if (!card) {
        // Nothing to lift: the pump goes on as if the highlight had run.
        if (SeatLinks* links = SeatLinks::current()) links->busydone();
        return;
    }
    card->runAction(act::sequence({act::call([this] { moveWinCardSets(); }), act::delay(kWinShowSeconds),
                                   act::call([this] { cardLightOff(); })}));
}

bool PokersLayer::isWinCard(const PokerCard& card) const {
    // Cards without a face value are ruled out first, because winCards_ can hold kNoCard itself
    // and would then match each card lying face down.
    return card.getColorCounter() != kNoCard &&
           std::find(winCards_.begin(), winCards_.end(), card.getColorCounter()) != winCards_.end();
}

// Winning board cards rise by 14 points and the other board cards dim. Seat cards do not rise;
// those outside the winning five dim unless folded. An early return here does not stop the
// sequence in showWinCard, so cardLightOff still follows.
void PokersLayer::moveWinCardSets() {
    if (!ownSeatKnown()) return;
    if (winCardlist_.size() >= kWinListLength) {
        for (int i = 0; i < kBoardCount; ++i)
            winCards_[static_cast<std::size_t>(i)] = cardValue(codeAt(winCardlist_, i));
    }
    for (const Ref<PokerCard>& card : board_) {
        if (isWinCard(*card)) {
            card->runAction(
                act::easeInOut(act::moveTo(kWinMoveSeconds, card->getBasePoint() + Point{0, kWinLift}), kEaseRate));
        } else {
            card->colorDecrease(true);
        }
    }
    for (const Ref<PokerCard>& card : seatCards_)
        if (!isWinCard(*card) && !card->getCardIsFold()) card->colorDecrease(true);
}

void PokersLayer::cardLightOff() {
    for (const Ref<PokerCard>& card : board_) {
        if (!isWinCard(*card)) continue;
        card->runAction(act::easeInOut(act::moveTo(kWinMoveSeconds, card->getBasePoint()), kEaseRate));
        card->colorDecrease(false);
    }
    // One second covers the 0.5 s descent and leaves a short rest before the pump goes on.
    if (SeatLinks* links = SeatLinks::current()) links->prebusydoneDelay(kAfterWinDelay);
}

}  // namespace morvo
