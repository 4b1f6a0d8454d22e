#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/abuse/AbuseRun.h"
#include "desktop/server/Ledger.h"

namespace desktop::abuse {

struct SoakCounts {
    /// Hands that the player plays at one poker table.
    int hands = 10'000;
    /// Trips from the lobby into each game and back.
    int trips = 500;
};

/// What the game holds in memory, read at the lobby.
struct LiveLevels {
    int objects = 0;
    int textures = 0;
    /// The resident set, in KiB.
    std::int64_t residentKib = 0;
};

/// The game's copy of the money against the server's books; empty when they agree.
std::string compareLedgers(const server::Ledger& books);

/// Plays hand after hand at a table and goes into every game and back, checking after each hand that the game's coins
/// and stacks are the server's, and after each trip that the live objects and textures are back at their level.
class Soak {
public:
    Soak(AbuseRun& run, std::uint64_t seed, std::FILE* out);

    /// The number of findings; every one is printed as it is found.
    int play(const SoakCounts& counts);

private:
    struct Game {
        std::string_view name;
        /// Script lines from the lobby to the game's first screen.
        std::vector<std::string_view> enter;
        /// What the game shows once it is up.
        std::string_view shown;
        /// The levels after each trip, the first of which the others are printed against.
        std::vector<LiveLevels> levels;
    };

    /// Logs in as a new guest, who is taken to a table.
    bool start();
    void playHands(int hands);
    /// Acts when the table asks for a choice, or brings chips in when it asks for them.
    void actAtTable();
    /// Holds the game's copy against the server's once the hand is over and everything it sent has arrived.
    void checkHand();
    /// Counts the last hand's standing as checked, and as a finding when the books differed.
    void judgeHand();
    bool tripInto(Game& game, int trip);
    /// Taps the ways out until the lobby is up; false when it never was.
    bool backToLobby();
    void noteLevels(Game& game, int trip);
    /// A finding for each game after which the lobby's lowest levels of the later trips stay above those of the
    /// earlier ones: what grows a little on every trip and never comes back down.
    void judgeLevels();

    bool run(std::string_view text);
    bool tapIfShown(std::string_view text);
    /// Tops the coins up on the server when they run low between hands; true when it did.
    bool keepCoins();
    void finding(const std::string& text);

    AbuseRun& run_;
    std::mt19937_64 random_;
    std::FILE* out_;
    std::vector<Game> games_;
    int findings_ = 0;
    std::int64_t handsChecked_ = 0;
    /// How the books stood after the last hand, until the next one starts.
    struct Standing {
        std::int64_t hand = 0;
        std::string faults;
    };
    std::optional<Standing> standing_;
};

LiveLevels readLiveLevels();

}  // namespace desktop::abuse
