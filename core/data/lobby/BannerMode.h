#pragma once

namespace morvo {

/// What a tap on a banner, a big banner, a logout advert, an announcement or a notice asks the lobby to do. The
/// server sends it as an int; a value that is not listed asks for nothing.
enum class BannerMode : int {
    None = 0,
    Purchase = 1,
    Events = 2,
    QuickPlay = 3,
    ProfileShop = 4,
    Settings = 5,
    Rules = 6,
    Browser = 7,
    Tournaments = 8,
    VegasLobby = 9,
    BlackJack = 10,
    Rooms = 11,
    QuickRooms = 12,
    WebPage = 13,
    PurchaseUrl = 17,
};

}  // namespace morvo
