#pragma once

#include <string>

#include "core/Prelude.h"

// The records that the blackjack page hands to its cards, totals and result show.

namespace morvo {

/// What the buttons offer and the hand's flags say.
enum class BlackJackStateType {
    /// Between hands: chips, clear and deal.
    Betting = 0,
    /// The bet was cleared: the chip hint until a chip is tapped.
    Cleared = 1,
    /// A command is on its way: hit and stand shown but disabled.
    Waiting = 2,
    /// The first decision of a hand: double, hit and stand.
    DecisionWithDouble = 3,
    /// A later decision: hit and stand.
    Decision = 4,
    /// As `Waiting`.
    Disabled = 5,
};

/// The result of a hand, from the server's result word.
enum class BJResultType {
    Lose = 0,
    Push = 1,
    Win = 2,
    BlackJack = 3,
    FiveDragon = 4,
    TripleSeven = 5,
    FlushStraight = 6,
};

/// A card on its way from the shoe.
class BJDellingParam : public Object {
public:
    static Ref<BJDellingParam> create(bool isPlayer, std::string cardCode, int cardIndex) {
        Ref<BJDellingParam> param = make<BJDellingParam>();
        param->isPlayer = isPlayer;
        param->cardCode = std::move(cardCode);
        param->cardIndex = cardIndex;
        return param;
    }

    bool isPlayer = true;
    /// Empty for a face-down card.
    std::string cardCode;
    int cardIndex = 0;
};

/// The totals of one hand after a card; as the payload of the lost and won tags, `isPlayer` says the player won.
class BJScoreParam : public Object {
public:
    static Ref<BJScoreParam> create(bool isPlayer, int point1, int point2, int cardIndex) {
        Ref<BJScoreParam> param = make<BJScoreParam>();
        param->isPlayer = isPlayer;
        param->point1 = point1;
        param->point2 = point2;
        param->cardIndex = cardIndex;
        return param;
    }

    bool isPlayer = true;
    int point1 = 0;
    /// 0 when the hand has one total only.
    int point2 = 0;
    int cardIndex = 0;
};

/// The result of a hand and the amount it shows.
class BJResultParam : public Object {
public:
    static Ref<BJResultParam> create(BJResultType resultType, Money money) {
        Ref<BJResultParam> param = make<BJResultParam>();
        param->resultType = resultType;
        param->money = money;
        return param;
    }

    BJResultType resultType = BJResultType::Lose;
    Money money = 0;
};

}  // namespace morvo
