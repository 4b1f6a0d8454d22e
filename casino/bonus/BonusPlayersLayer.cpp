#include "casino/bonus/BonusPlayersLayer.h"

#include <algorithm>

#include "casino/bonus/BonusPlayer.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

/// A seat's place: fractions of the visible size, plus fractions of the extra width and height.
struct SeatPlace {
    Point ofScreen;
    Point ofMargins;
};
/// The three front seats stand a little above the button row, so that no seat hides a button's text.
constexpr std::array<SeatPlace, BonusPlayersLayer::kSeats> kSeatPlaces{{
    {{0.43f, 0.235f}, {0, -0.125f}},
    {{0.225f, 0.245f}, {0.25f, 0.125f}},
    {{0.685f, 0.245f}, {-0.25f, 0.125f}},
    {{0.035f, 0.3f}, {1.0f / 6, 0}},
    {{0.84f, 0.3f}, {0, 0}},
}};
/// Half a seat's width and a little more: on a narrow screen the seats at the edges are kept on it.
constexpr float kEdgeKeep = 30;

}  // namespace

Point BonusPlayersLayer::seatPlace(int seat) {
    const SeatPlace& place = kSeatPlaces[static_cast<std::size_t>(std::clamp(seat, 0, kSeats - 1))];
    const Size screen = visibleSize();
    const Size margins = screenMargins();
    const float x = screen.width * place.ofScreen.x + margins.width * place.ofMargins.x;
    return {std::clamp(x, kEdgeKeep, screen.width - kEdgeKeep),
            screen.height * place.ofScreen.y + margins.height * place.ofMargins.y};
}

bool BonusPlayersLayer::init() {
    for (int seat = 0; seat < kSeats; ++seat) {
        freePlaces_.push_back(seatPlace(seat));
        freeSeats_.push_back(seat);
    }
    return true;
}

void BonusPlayersLayer::addPlayer(PlayerData* record) {
    if (freePlaces_.empty() || freeSeats_.empty()) return;
    Ref<BonusPlayer> seat = BonusPlayer::create();
    const int number = freeSeats_.front();
    seat->setSeatNumber(number);
    seat->setPlayerData(record);
    if (record) seat->setPlayerMoney(record->getTMoney());
    const auto index =
        static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(number), seats_.size()));
    seats_.insert(seats_.begin() + index, seat);
    seat->setPlayerPosition(freePlaces_.front());
    freePlaces_.pop_front();
    freeSeats_.pop_front();
    addChild(seat, 0);
}

BonusPlayer* BonusPlayersLayer::getPlayerByAccount(std::string_view account) const {
    BonusPlayer* found = nullptr;
    for (const Ref<BonusPlayer>& seat : seats_) {
        const PlayerData* record = seat->getPlayerData();
        if (!record || record->getAccount() != account) continue;
        if (!found || seat->getSeatNumber() < found->getSeatNumber()) found = seat;
    }
    return found;
}

BonusPlayer* BonusPlayersLayer::getUserPlayer() const {
    return getPlayerAtIndex(0);
}

BonusPlayer* BonusPlayersLayer::getPlayerAtIndex(int index) const {
    if (index < 0 || index >= getPlayerCount()) return nullptr;
    return seats_[static_cast<std::size_t>(index)];
}

void BonusPlayersLayer::showPlayerWinAnime(int seat) const {
    if (BonusPlayer* shown = getPlayerAtIndex(seat)) shown->displayWinAnime();
}

void BonusPlayersLayer::removePlayerAtIndex(int index) {
    BonusPlayer* seat = getPlayerAtIndex(index);
    if (!seat) return;
    freePlaces_.push_back(seat->getPlayerPosition());
    freeSeats_.push_back(seat->getSeatNumber());
    seat->removeFromParent();
    seats_.erase(seats_.begin() + index);
}

}  // namespace morvo
