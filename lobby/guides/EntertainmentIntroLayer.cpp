/*
 * Builds the casino games' guide page: backdrop and title first, then the rows, whose drawing and
 * taps IntroListLayer handles.
 */
#include "lobby/guides/EntertainmentIntroLayer.h"

#include <array>

#include "core/toolbox/text/StringTables.h"
#include "lobby/guides/GuideChrome.h"

namespace morvo {
namespace {

constexpr std::array<IntroRow, 4> kRows{{
    {"遊戲說明", {}},
    {"Bonus", RulePage::BonusTable},
    {"拉霸機", RulePage::SlotMachine},
    {"21點", RulePage::BlackJack},
}};
// One group of three plates for the three rows that open a guide; the header gets none. It has to
// match kRows.
constexpr std::array<int, 1> kPlateGroups{3};

}  // namespace

Ref<EntertainmentIntroLayer> EntertainmentIntroLayer::create() {
    Ref<EntertainmentIntroLayer> layer = make<EntertainmentIntroLayer>();
    return layer->init() ? layer : nullptr;
}

bool EntertainmentIntroLayer::init() {
    setCascadeOpacity(true);
    setContentSize(visibleSize());
    addGuideBackground(*this);
    addGuideTitle(*this, localized("娛樂城 玩法說明", Table::Settings));
    buildList(kRows, kPlateGroups);
    return true;
}

}  // namespace morvo
