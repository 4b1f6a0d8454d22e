#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/ShopCatalogue.h"

namespace desktop::server {

/// The item shop and the player's backpack: the store by category, purchases for himself and gifts to the players
/// at his table, wearing and taking off, extending an item's time, and the exchange of points for coins.
class ShopService {
public:
    /// Coins for one point.
    static constexpr std::int64_t kCoinsPerPoint = 10'000;

    ShopService(ServerState& state, CommandTable& commands, const PokerTableService& table);

    /// For scripts: the signed-in player's points become this, and the game hears the session status. False when
    /// nobody is signed in.
    bool setPoints(std::int64_t points);

private:
    const Player* signedIn();
    /// His items whose time has not run out; the file forgets the others.
    std::vector<OwnedItem> liveItems(const Player& player);
    /// What his backpack lists: those items and the welcome medal.
    std::vector<OwnedItem> backpackOf(const Player& player);

    void sendStore();
    void sendExtensions();
    void sendBackpack(std::string_view kinds);
    void buy(std::string_view arguments);
    void extend(std::string_view wid);
    void wear(std::string_view wid);
    void takeOff(std::string_view slot);
    void exchangePoints(std::string_view arguments);

    /// The purchase for the recipients: himself into his backpack, the players at his table as gifts to their seats.
    void deliver(const Player& buyer, const CatalogueItem& item, const std::vector<std::string>& recipients);
    void answerPurchase(bool bought, std::string_view message);
    void sendCoins(const Player& player);
    Json::Value itemRecord(const CatalogueItem& item, const OwnedItem* owned);

    ServerState& state_;
    const PokerTableService& table_;
};

}  // namespace desktop::server
