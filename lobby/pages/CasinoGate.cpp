/*
 * Compares the player's coins with a minimum and, on refusal, posts a dialog request; the caller
 * must itself stop on false.
 */
#include "lobby/pages/CasinoGate.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"

namespace morvo {

bool passCasinoGate(Money minimum, std::string_view wanted, Table table) {
    // The minimum itself is not enough: with 9,999, a player needs 10,000.
    if (ownProfile().getTMoney() > minimum) return true;
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsCasino,
                                                   std::string(localized(wanted, table)).c_str()));
    return false;
}

}  // namespace morvo
