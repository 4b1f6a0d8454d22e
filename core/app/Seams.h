#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

struct RewardLayerParam;

/// The few things that a lower floor creates or asks of a higher one. The floor that owns the class defines them.
namespace seams {

// Login

Ref<Scene> createLoginScene();

/// These two do nothing unless the login scene runs.
void loginNodeComeBack();
void forceSwitchToLobbyScene();

/// Where the login panels show the avatar.
Point getAvatorPosition();

/// The address as rewritten for the chosen test server.
std::string getChangeURL(std::string_view url);

// Lobby

Ref<Scene> createLobbyScene();
/// Starts decoding the lobby's sheet off the frame thread, for a scene that leads to the lobby.
void prefetchLobbySheet();

// Poker table

Ref<Scene> createGameScene();
Ref<Layer> createRewardLayer(const Ref<RewardLayerParam>& reward);

/// The poker table that is open, as the floors below it see it.
class PokerTable {
public:
    /// Null while no table exists.
    static PokerTable* current() { return service<PokerTable*>(); }

    /// The own seat, or while standing the seat last held, or -1.
    virtual int getMyPos() const = 0;

    /// The chair at which a display position is drawn.
    virtual int sngTransform(int position) const = 0;
    virtual void setIsReplaceRoomFlag(bool replacing) = 0;

    virtual int getAllPlayersCount() const = 0;

    /// The accounts of the occupied seats, joined by commas.
    virtual std::string getAllPlayersID() const = 0;

protected:
    PokerTable() { service<PokerTable*>() = this; }
    ~PokerTable() {
        if (current() == this) service<PokerTable*>() = nullptr;
    }
};

// Casino

Ref<Scene> createBonusScene();
Ref<Layer> createVegasLobbyLayer();
Ref<Layer> createBlackJackLayer();

}  // namespace seams
}  // namespace morvo
