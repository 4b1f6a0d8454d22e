#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/app/Seams.h"
#include "table/controls/ControlLinks.h"
#include "table/decor/TableLinks.h"
#include "table/seats/SeatLinks.h"

namespace morvo {

class GameLayer;

/// The poker table as the floors below it and its own layers see it: the controller's seat, pump and flags, and the
/// seat widgets, cards, chips, sit buttons and control bar that the layers reach through one another. The controller
/// keeps one for as long as it lives; each call into a layer that is missing does nothing.
class TableWiring final : public seams::PokerTable, public SeatLinks, public TableLinks, public ControlLinks {
public:
    explicit TableWiring(GameLayer& table) : table_(table) {}

    // The controller

    int getMyPos() const override;
    int sngTransform(int display) const override;
    int sngTransformBack(int value) const override;
    int getCaStatus() const override;
    void busydone() override;
    void nextCmd() override;
    void prebusydoneDelay(float seconds) override;
    void setIsTurnBusy(bool busy) override;
    void notifyPlayersTurnDone() override;
    GameTipsType getTipStatus() const override;
    void setTipStatus(GameTipsType status) override;
    void setHadShowNeedPay(bool shown) override;
    bool getIsSentSeeTable() const override;
    void setIsSentSeeTable(bool sent) override;
    void setCAVisible(bool shown) override;
    void setCaLayerFold(bool folded) override;
    bool getWasClickSit() const override;
    void setWasClickSit(bool clicked) override;
    void sitsLayerProcess() override;
    void openReplaceButton() override;
    void openStandButton() override;
    bool getRemovedLoadingView() const override;
    bool getIsReplaceRoomFlag() const override;
    void setIsReplaceRoomFlag(bool replacing) override;
    std::string getFinish1ArrayStr() const override;
    void setFinish1ArrayStr(std::string_view cards) override;
    void leaveProcess() override;
    void replaceProcess() override;
    void setWasClickStand(bool clicked) override;

    // The seats

    int getAllPlayersCount() const override;
    std::string getAllPlayersID() const override;
    bool isPlayerShown(int seat) const override;
    Point getPlayerPosByNum(int display) const override;
    void throwChipPlayer(int display, Money amount) override;
    void plusPlayerChips(ChipSet& stack, int display) override;
    void setPlayerStatus(int seat, int status) override;
    void setPlayerWin(int seat) override;
    bool getIsMeFold() const override;
    int getTurnRightCountRefence() const override;
    int getTurnLeftCountRefence() const override;
    Ref<Node> createTurnTimer() override;
    void startTurnTimer(Node& timer, float total, float left, bool own) override;
    void stopTurnTimer(Node& timer) override;
    void initTurnTimer(Node& timer) override;

    // The cards

    void setDealerIndex(int display) override;
    void offNowCard() override;
    void setWinCardlist(std::string_view codes) override;
    void showWinCard(int display) override;
    std::string getBoardCode(int index) const override;
    bool ownCardsKnown() const override;

    // The chips

    bool hasChipsLayer() const override;
    bool checkWasSpent() const override;
    Money readPlusMoneyArray(int display) const override;
    void shiftChipSets(int steps, float seconds) override;

    // The sit buttons, the control bar and the tip button

    void sitProcess() override;
    void sitsAllNoVisible() override;
    void checkStand(bool seated) override;
    bool hasControlBar() const override;
    MenuTags getMenuC() const override;
    void menuSetting(MenuTags state) override;
    void setScore(std::string_view nickname, int category) override;
    void allowEmoticons() override;
    void showGameTips(GameTipsType type) override;

private:
    GameLayer& table_;
};

}  // namespace morvo
