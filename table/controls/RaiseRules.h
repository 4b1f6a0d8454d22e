#pragma once

#include <optional>

#include "core/Prelude.h"
#include "table/controls/MenuTags.h"

// The figures of the own turn and of the raise panel, apart from drawing.

namespace morvo {

/// The sizes of the raise panel's three step buttons, which follow the size of the stack.
struct RaiseSteps {
    Money step1 = 0;
    Money step2 = 0;
    Money step3 = 0;
};

RaiseSteps raiseSteps(Money money);

/// What the server says of the own turn.
struct TurnFigures {
    /// The chips behind.
    Money myMoney = 0;
    /// The smallest raise total.
    Money minRaise = 0;
    /// The amount to call; 0 when there is nothing to call.
    Money followMoney = 0;
    /// The own bet already in front in this betting round.
    Money tableMoney = 0;
};

/// Which betting buttons the turn offers, the raise range and the amount to call that the bar prints.
struct TurnChoice {
    MenuTags state = MenuTags::TurnCheck;
    /// The upper bound of the raise.
    Money myMoney = 0;
    /// The lower bound of the raise.
    Money minRaise = 0;
    /// Only with a bet to call.
    std::optional<Money> callMoney;
};

TurnChoice chooseTurn(const TurnFigures& figures);

/// The raise total at a slider value, rounded to two significant digits when the finger moved the slider; always
/// within the range, so that no raise goes out below the minimum or above the stack.
Money sliderAmount(float value, Money minRaise, Money myMoney, bool rounded);

/// The slider value of a raise total; the top for an empty range.
float sliderValue(Money amount, Money minRaise, Money myMoney);

}  // namespace morvo
