#pragma once

namespace morvo {

/// What the control bar shows. The values are compared by the whole table; the last two have six digits.
enum class MenuTags : int {
    /// My turn with nothing to call: fold, check, raise.
    TurnCheck = 78800,
    /// My turn with a bet to call and chips past the minimum raise: fold, call, raise, and the amount to call.
    TurnCall = 78801,
    /// Another player's turn: the three pre-action check boxes.
    PreAction = 78802,
    /// My turn with a bet to call and no chips past the minimum raise: fold, call, all-in, and the amount to call.
    TurnAllInOnly = 78803,
    /// Nothing to do in this hand (folded or all in): the empty strip.
    Idle = 78804,
    /// "The hand is about to start".
    HandStarting = 78805,
    /// "Wait for the next hand".
    WaitNextHand = 78806,
    /// "Please select a seat".
    ChooseSeat = 788007,
    /// The result line of the hand that ended.
    CustomText = 788008,
};

}  // namespace morvo
