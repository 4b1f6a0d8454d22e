/*
 * Gives IntroListLayer the rows of the settings page's guide list and adds no title or backdrop of
 * its own. kRows runs from the top down, while kPlateGroups counts the rows under each header from
 * the bottom up, so adding a row means changing both.
 */
#include "lobby/guides/SettingIntroLayer.h"

#include <array>

namespace morvo {
namespace {

constexpr std::array<IntroRow, 12> kRows{{
    {"分級優惠", {}},
    {"會員分級與優惠", RulePage::MemberRanks},
    {"遊戲說明", {}},
    {"介面", RulePage::Interface},
    {"基本玩法與牌型", RulePage::BasicRules},
    {"比賽規則說明", {}},
    {"鑽石賽", RulePage::DiamondTournament},
    {"Sit'N'Go(24hr牌技賽)", RulePage::SitAndGo},
    {"娛樂城遊戲說明", {}},
    {"Bonus", RulePage::BonusTable},
    {"拉霸機", RulePage::SlotMachine},
    {"21點", RulePage::BlackJack},
}};
/// The plates under the rows, group by group from the bottom of the list.
constexpr std::array<int, 4> kPlateGroups{3, 2, 2, 1};

}  // namespace

Ref<SettingIntroLayer> SettingIntroLayer::create() {
    Ref<SettingIntroLayer> layer = make<SettingIntroLayer>();
    return layer->init() ? layer : nullptr;
}

bool SettingIntroLayer::init() {
    setCascadeOpacity(true);
    buildList(kRows, kPlateGroups);
    return true;
}

}  // namespace morvo
