#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "desktop/server/PokerHand.h"
#include "desktop/server/ServerRandom.h"

namespace desktop::server {

/// Who an opponent at the table is; the photo is a path on the content server.
struct OpponentProfile {
    std::string_view userId;
    std::string_view nickname;
    std::string_view photo;
    std::string_view gender;
    int level;
};

std::span<const OpponentProfile> opponentProfiles();

struct Decision {
    BetKind kind = BetKind::Fold;
    /// The total of the round for a raise.
    std::int64_t raiseTo = 0;
};

/// How good the seat's cards are, from 0 to 1: a rough equity by the category of the hand and its high cards,
/// better in a late position, where more of the others have already shown what they do.
double handStrength(const PokerHand& hand, int seat);

/// What an opponent does on his turn: he raises good hands, calls when the price suits his cards and folds the rest,
/// with a little chance in it so that he cannot be read. Always a legal bet.
Decision decide(const PokerHand& hand, int seat, ServerRandom& random);

/// How long an opponent thinks before he acts.
double thinkingSeconds(ServerRandom& random);

}  // namespace desktop::server
