/*
 * Owns one avatar widget per seat and passes table events on to them. Widgets are indexed by seat
 * number, while their display position on screen changes as the ring turns to suit the own seat.
 * When the own player sits down with turns pending, setPlayerDatas hands over to setMeIn, which
 * starts a chain: turnStep moves all widgets, the marked one reports the end, the notify method
 * counts down and starts the next step, and playersTurnDone closes the chain. Several methods end
 * by calling busydone or nextCmd on SeatLinks, which lets the message pump go on, so an early
 * return decides whether the table waits.
 */
#include "table/seats/PlayersLayer.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "table/cards/PokersLayer.h"
#include "table/seats/Player.h"
#include "table/seats/SeatLinks.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

/// The centres of the avatars by display position, as fractions of the visible screen.
constexpr std::array<Point, kSeatCount> kSeatPlaces{{
    {0.45833334f, 0.2421875f},
    {0.2633102f, 0.2421875f},
    {0.07581019f, 0.3984375f},
    {0.07581019f, 0.703125f},
    {0.2633102f, 0.859375f},
    {0.7361111f, 0.859375f},
    {0.9236111f, 0.703125f},
    {0.9236111f, 0.3984375f},
    {0.7361111f, 0.2421875f},
}};
// The dealer's place, outside the ring of seats; its height is given in points and not as a
// fraction of the screen.
constexpr int kDealerDisplay = -1;
constexpr float kDealerY = 260;
// Far off screen, so that a widget with an invalid display position is not seen.
constexpr Point kNowhere{-4000, -4000};
constexpr int kPlayerZ = 4;
constexpr int kLastWidget = kSeatCount - 1;

/// Once seated, the change-table and stand-up buttons are offered again this often.
constexpr float kSeatButtonsSeconds = 6;
constexpr std::string_view kSeatButtonsTimer = "seatButtons";

// Values of a record's visibility flag. Hiding is handled in this file, while appearing is left to
// Player::refreshAllInfo.
constexpr int kWillHide = 2;
constexpr int kWillAppearAtOnce = 3;

PlayerData* seatRecord(int seat) {
    // Null stands for missing data as well as for a number that is no seat, so callers may pass
    // getMyPos even when the own player is not seated.
    GameData* data = gameDataIfAny();
    return data && isSeat(seat) ? data->getPlayerDataByPos(seat) : nullptr;
}

bool isSitAndGo() {
    const GameData* data = gameDataIfAny();
    return data && data->getGameType() == GameData::kSitAndGo;
}

}  // namespace

PlayersLayer* PlayersLayer::playersLayer() {
    return liveInstance<PlayersLayer>().get();
}

Ref<PlayersLayer> PlayersLayer::create() {
    Ref<PlayersLayer> layer = make<PlayersLayer>();
    return layer->init() ? layer : nullptr;
}

PlayersLayer::~PlayersLayer() {
    // A newer layer may already have registered itself, and its entry must survive the end of the
    // old one.
    if (liveInstance<PlayersLayer>().get() == this) liveInstance<PlayersLayer>() = nullptr;
}

bool PlayersLayer::init() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Ref<Player> player = Player::createWithPosition(seat);
        // Seats start hidden and transparent, so the first fade-in begins from nothing and vacant
        // seats do not show.
        player->setOpacity(0);
        player->setVisible(false);
        players_[static_cast<std::size_t>(seat)] = addChild(player, getPlayerPosByNum(seat), kPlayerZ);
    }
    setCascadeOpacity(true);
    liveInstance<PlayersLayer>() = this;
    return true;
}

Point PlayersLayer::getPlayerPosByNum(int display) {
    const Size screen = visibleSize();
    if (display == kDealerDisplay) return {screen.width / 2, kDealerY + CodeUtility::nScreen_Bonus_Height / 2};
    if (!isSeat(display)) return kNowhere;
    const Point place = kSeatPlaces[static_cast<std::size_t>(display)];
    // On a visible screen of 864 by 640, display 0 stands at (396, 155).
    return {place.x * screen.width, place.y * screen.height};
}

Player* PlayersLayer::getOnePlayer(int seat) const {
    return isSeat(seat) ? players_[static_cast<std::size_t>(seat)].get() : nullptr;
}

bool PlayersLayer::checkPlayerExists(std::string_view account) const {
    for (const Ref<Player>& player : players_)
        if (!account.empty() && player->getAccount() == account) return true;
    return false;
}

int PlayersLayer::getAllPlayersCount() const {
    int count = 0;
    for (const Ref<Player>& player : players_)
        if (!player->getAccount().empty()) ++count;
    return count;
}

std::string PlayersLayer::getAllPlayersID() const {
    std::string accounts;
    for (const Ref<Player>& player : players_) {
        if (player->getAccount().empty()) continue;
        // The comma goes only between accounts, so two players give "a,b" and an empty table gives
        // an empty string.
        if (!accounts.empty()) accounts += ',';
        accounts += player->getAccount();
    }
    return accounts;
}

// Hand and seat fan-out

void PlayersLayer::initplayers() {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    for (const Ref<Player>& player : players_) {
        // Takes each seat back to its plain look for a new hand: nickname, unfolded, no winner
        // effect. The rest applies only while the own player is seated.
        player->setSTA(static_cast<int>(PlayerStatus::Nickname));
        if (player->isFolded()) player->setFold(false);
        player->winBgOff();
    }
    const GameData* data = gameDataIfAny();
    if (!data || !data->getHaveMe()) return;
    links->setHadShowNeedPay(false);
    const PlayerData* own = seatRecord(links->getMyPos());
    if (own && own->getTableChips() > 0) offerTips();
}

void PlayersLayer::offerTips() {
    // The links are not checked here, so the caller must have done it.
    SeatLinks* links = SeatLinks::current();
    links->showGameTips(GameTipsType::TipDealer);
    links->setTipStatus(GameTipsType::TipDealer);
}

void PlayersLayer::setPlayerDatas() {
    SeatLinks* links = SeatLinks::current();
    GameData* data = gameDataIfAny();
    if (!links || !data) return;
    if (data->getHaveMe()) {
        // The flag makes sure the event is logged once and not on each update.
        if (!links->getIsSentSeeTable()) {
            links->setIsSentSeeTable(true);
            analytics::logEvent("SeeTable");
        }
        if (links->hasControlBar()) links->allowEmoticons();
        if (turnLeftCount_ != 0 || turnRightCount_ != 0) {
            // The ring turns first; its end shows the seats and lets the pump go on.
            links->setIsTurnBusy(true);
            // Clockwise wins if both counts are set. The return skips busydone on purpose, because
            // playersTurnDone shows the seats and reports the end instead.
            setMeIn(links->getMyPos(), turnRightCount_ >= 1);
            return;
        }
        links->setCAVisible(true);
        if (links->getWasClickSit()) {
            links->setWasClickSit(false);
            links->sitsLayerProcess();
            // The timer is named so that offerSeatButtons can cancel it once the player has stood
            // up.
            schedule(kSeatButtonsTimer, kSeatButtonsSeconds, [this] { offerSeatButtons(); });
        }
    } else {
        links->setCAVisible(false);
        post(FrozeScratchCountDown);
    }
    const bool sitAndGo = isSitAndGo();
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (!sitAndGo || seat % 2 == 0) setOnePlayerDatas(getOnePlayer(seat), seatRecord(seat));
    links->checkStand(data->getHaveMe());
    post(UpdateShopPeople);
    // Comes last, since the next message may change the seats that have just been filled.
    links->busydone();
}

void PlayersLayer::offerSeatButtons() {
    SeatLinks* links = SeatLinks::current();
    const GameData* data = gameDataIfAny();
    // Only while seated: a player who stood up is offered the chairs instead.
    if (!links || !data || !data->getHaveMe()) {
        unschedule(kSeatButtonsTimer);
        return;
    }
    links->openReplaceButton();
    links->openStandButton();
}

void PlayersLayer::setOnePlayerDatas(Player* player, PlayerData* record) {
    if (!player) return;
    // A leaving player's widget is only hidden; refreshing it first would set up a seat that is
    // about to go.
    if (record && record->getWillVisibleFlag() == kWillHide) {
        player->setPlayerVisible(false);
    } else {
        player->refreshAllInfo(record);
    }
}

void PlayersLayer::updateAllChips() {
    for (const Ref<Player>& player : players_) player->countMyChip();
    // Does not wait for the labels, which may still be counting when the next message is handled.
    if (SeatLinks* links = SeatLinks::current()) links->nextCmd();
}

void PlayersLayer::updatePlayersItem() {
    for (const Ref<Player>& player : players_) {
        player->refreshAccessoryImage();
        player->refreshIdentity();
    }
}

void PlayersLayer::seatFlagAllNO() {
    for (const Ref<Player>& player : players_) {
        // Both calls are needed: resetPlayer frees the seat, and lifting the out state lets
        // refreshAllInfo accept records again.
        player->resetPlayer();
        player->sngOutProcess(false);
    }
}

void PlayersLayer::offPlayerSTA() {
    for (const Ref<Player>& player : players_) {
        const int status = player->getStatusCode();
        // Fold and All in stay on the label, while later codes go back to the nickname: Call (3)
        // is cleared, but 1 and 17 are kept.
        if (status > static_cast<int>(PlayerStatus::Fold) && status != static_cast<int>(PlayerStatus::AllIn))
            player->setSTA(static_cast<int>(PlayerStatus::Nickname));
    }
}

void PlayersLayer::playerFold(int seat) {
    const SeatLinks* links = SeatLinks::current();
    Player* player = getOnePlayer(seat);
    if (!links || !isSeat(links->getMyPos()) || !player) return;
    // The seat number alone is not enough, as the widget must also be showing the own account.
    if (seat == links->getMyPos() && player->holdsOwnAccount()) isMeFold_ = true;
    player->setFold(true);
}

void PlayersLayer::throwChipPlayer(int display, Money amount) const {
    SeatLinks* links = SeatLinks::current();
    if (!links || !isSeat(links->getMyPos()) || !isSeat(display)) return;
    // Bets arrive by display position, while records and widgets are found by seat number.
    const int seat = seatAt(display, links->getMyPos());
    PlayerData* record = seatRecord(seat);
    if (!record) return;
    // Takes off the bet and adds the amount held for that display: 1000 chips, a bet of 200 and 50
    // to add leave 850.
    const Money chips = gamedata::addMoney(gamedata::subtractMoney(record->getTableChips(), amount),
                                           links->readPlusMoneyArray(display));
    record->setTableChips(chips);
    // Cannot be null here, because seatRecord returns a record only for a valid seat.
    Player& player = *getOnePlayer(seat);
    // With the last chip in the pot the own player has nothing left to choose, so the control bar
    // goes idle.
    if (player.holdsOwnAccount() && chips == 0 && links->hasControlBar()) links->menuSetting(MenuTags::Idle);
    player.countMyChip();
}

// NOLINTNEXTLINE(readability-make-member-function-const): the resumed pump's next handler may change the seats.
void PlayersLayer::plusPlayerChips(Node* stack, Money gotChips, int display) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (links->getRemovedLoadingView()) MusicUtility::playMusicEffect("chipwin.mp3", false);
    if (isSeat(links->getMyPos()) && isSeat(display)) {
        const int seat = seatAt(display, links->getMyPos());
        Player& winner = *getOnePlayer(seat);
        // The amount replaces the winner's balance and is not added to it; zero or less leaves the
        // balance as it is.
        if (gotChips > 0) winner.setTableChips(gotChips);
        if (winner.holdsOwnAccount() && links->getRemovedLoadingView())
            MusicUtility::playMusicEffect("playwin.mp3", false);
    }
    // Also for a table watched without ever sitting down: the payout has landed, so the pump goes on.
    if (stack) stack->setVisible(false);
    links->busydone();
}

void PlayersLayer::startProgressLength(float total, float left, int seat) const {
    const SeatLinks* links = SeatLinks::current();
    Player* player = getOnePlayer(seat);
    // A hidden seat gets no timer.
    if (!links || !player || !player->isShown()) return;
    // Set before the start, which passes the flag on to the timer.
    player->setOwnTimer(seat == links->getMyPos() && player->holdsOwnAccount());
    player->startProgressLength(total, left);
}

void PlayersLayer::stopProgress() {
    for (const Ref<Player>& player : players_) player->stopProgress();
}

void PlayersLayer::initCount() {
    for (const Ref<Player>& player : players_) player->initCount();
}

// Rotation

void PlayersLayer::firstAdjPlayerPos(int turn) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    const int own = links->getMyPos();
    if (isSitAndGo()) {
        adjustSitAndGo(own);
        return;
    }
    // Each widget is placed by the own seat itself, so that after a change of table every seat stands where its
    // number puts it whatever the ring showed before; the cards and chips in front of the seats move along.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Player& player = *players_[static_cast<std::size_t>(seat)];
        // The turn argument moves the avatars only while the own player has no seat, each from its
        // present place. With a seat, the place follows from the two seat numbers alone.
        player.moveToDisplay(isSeat(own) ? displayOf(seat, own) : displayOf(player.getDisplayPosition() + turn, 0));
    }
    // A duration of zero puts cards and chips in place at once, matching the avatars, which jump
    // here as well.
    if (PokersLayer* cards = PokersLayer::pokersLayer()) cards->shiftSeatCards(turn, 0);
    links->shiftChipSets(turn, 0);
}

void PlayersLayer::adjustSitAndGo(int ownSeat) const {
    // First puts each widget at its own number, which clears any earlier rotation. Then the even
    // seats that have a sit-and-go place move there, and the rest stay.
    for (int seat = 0; seat < kSeatCount; ++seat) adjOnePlayer(seat, seat);
    for (int seat = 0; seat < kSeatCount; seat += 2)
        if (const std::optional<int> display = sitAndGoDisplayOf(seat, ownSeat)) adjOnePlayer(seat, *display);
}

void PlayersLayer::adjOnePlayer(int seat, int display) const {
    if (Player* player = getOnePlayer(seat)) player->moveToDisplay(display);
}

void PlayersLayer::setMeIn(int seat, bool clockwise) {
    SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (PlayerData* record = seatRecord(seat)) {
        // The own avatar has to be visible before the ring starts, so that it is seen travelling
        // to its place. The flag makes refreshAllInfo show it without a fade, with the sit marker.
        record->setWillVisibleFlag(kWillAppearAtOnce);
        setOnePlayerDatas(getOnePlayer(seat), record);
    }
    links->setWasClickSit(false);
    links->sitProcess();
    if (clockwise) {
        playersTurnRight();
    } else {
        playersTurnLeft();
    }
}

void PlayersLayer::playersTurnRight() {
    // The count is the number of steps still to go. With 2, one step runs and the notify leaves 1,
    // a second runs and leaves 0, and this check then ends the turn.
    if (turnRightCount_ < 1) {
        playersTurnDone();
        return;
    }
    turnStep(true);
}

void PlayersLayer::playersTurnLeft() {
    if (turnLeftCount_ < 1) {
        playersTurnDone();
        return;
    }
    turnStep(false);
}

void PlayersLayer::turnStep(bool clockwise) {
    const int step = clockwise ? 1 : -1;
    // Cards and chips get the same step and duration as the avatars, so that all of them travel
    // together.
    if (PokersLayer* cards = PokersLayer::pokersLayer()) cards->shiftSeatCards(step, kTurnStepSeconds);
    if (SeatLinks* links = SeatLinks::current()) links->shiftChipSets(step, kTurnStepSeconds);
    // Has to precede the loop, because turning uses up the mark. The last widget is chosen because
    // its move is started after all the others.
    players_[kLastWidget]->setLastOfStep(true);
    for (const Ref<Player>& player : players_) {
        if (clockwise) {
            player->turnRight(kTurnStepSeconds);
        } else {
            player->turnLeft(kTurnStepSeconds);
        }
    }
    if (clockwise) {
        post(UpdateCardPosition);
    } else {
        // The posted object tells the direction: this layer for anticlockwise, none for clockwise.
        post(UpdateCardPosition, Ref<Object>(this));
    }
}

void PlayersLayer::turnRightNotify() {
    // Keeps the count from going below zero if no steps are left when a move ends.
    if (turnRightCount_ <= 0) {
        playersTurnDone();
        return;
    }
    --turnRightCount_;
    playersTurnRight();
}

void PlayersLayer::turnLeftNotify() {
    if (turnLeftCount_ <= 0) {
        playersTurnDone();
        return;
    }
    --turnLeftCount_;
    playersTurnLeft();
}

void PlayersLayer::playersTurnDone() {
    // The last step's moves end in this frame, some perhaps after this one: every widget stands at its place now, so
    // that a seat that appears or leaves below cannot stop its move short of it.
    for (const Ref<Player>& player : players_) player->moveToDisplay(player->getDisplayPosition());
    for (int seat = 0; seat < kSeatCount; ++seat) setOnePlayerDatas(getOnePlayer(seat), seatRecord(seat));
    // The running counts have been used up by now, so the separate reference counts are read
    // instead.
    if (turnRightCountRefence_ > 0 || turnLeftCountRefence_ > 0) post(SpotLightAdj);
    // Comes after the seats are shown: setPlayerDatas left the table busy for the turn, and this
    // reports that it is over.
    if (SeatLinks* links = SeatLinks::current()) links->notifyPlayersTurnDone();
}

}  // namespace morvo
