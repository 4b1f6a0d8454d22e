/*
 * Shows the result of a tournament or a sit-and-go and offers what can follow it. Initialisation
 * reads the game type and the place first, because the winning test, the text column, the emblem
 * and the buttons all derive from them. A sit-and-go takes its place from the prize data, other
 * games take it from the game data. For a sit-and-go the buttons follow the replay offer worked
 * out while they are built, and the taps act on that stored offer and level.
 */
#include "lobby/tournaments/TournamentDialogLayer.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/tournaments/TournamentLayout.h"

namespace morvo {
namespace {

using namespace tournaments;
using sitandgo::ReplayOffer;

// The frame is the panel; places are those of the 432 x 288 screen.
constexpr Size kFrame{322, 210};
constexpr float kMiddle = kBaseSize.width / 2;
constexpr Point kLight{7, 3};
constexpr Point kCloseAt{359, 232};

constexpr Point kLightAt{133, 153}, kAvatarAt{112, 145};
constexpr float kLightScale = 2;
constexpr int kFirstTournament = 2, kSecondTournament = 3;
/// The worst place that wins a prize in a tournament of the second kind and in a sit-and-go.
constexpr int kLastPrizedPlace = 3;

constexpr float kSitAndGoColumn = 258, kTournamentColumn = 272;
constexpr float kHeadY = 210, kWinningHeadY = 226;
constexpr float kLostCaptionY = 169, kLostPlaceY = 150, kLostCheerY = 112;
constexpr float kCaptionY = 181, kPlaceY = 162, kRewardY = 132, kPrizeY = 116;
// The titled layout makes room for two more rows at 124 and 108: caption and place rise by 19,
// while the reward rows have heights of their own, 27 above the usual ones.
constexpr float kTitledRewardY = 159, kTitledPrizeY = 143, kTitleLift = 19;
constexpr float kNamesRight = 225, kNamesLeft = 224, kTitleY = 124, kItemY = 108;
constexpr Point kClaimNoteAt{351, 93};
constexpr float kButtonY = 70, kLeftShift = 40, kRightX = 320;

constexpr float kCaptionSize = 11, kPlaceSize = 18, kPrizeSize = 14, kNoteSize = 10, kButtonSize = 13;

Point at(Point design) {
    return onFrame(kFrame, design);
}

std::string_view lobbyText(std::string_view key) {
    return localized(key, Table::Lobby);
}

}  // namespace

// The result is null when initialisation fails; a null prize alone is no failure.
Ref<TournamentDialogLayer> TournamentDialogLayer::createWithRacePrizeParam(const RacePrizeParam* prize) {
    Ref<TournamentDialogLayer> dialog = make<TournamentDialogLayer>();
    return dialog->initWithRacePrizeParam(prize) ? dialog : nullptr;
}

// The data is tested before the base dialog is set up, since the game type and the place are read
// from it below.
bool TournamentDialogLayer::initWithRacePrizeParam(const RacePrizeParam* prize) {
    if (!GameGlobal::dataModal || !ModalDialog::init(kFrame)) return false;
    setTag(kTag);
    // A result that came without its prizes shows empty ones.
    const Ref<RacePrizeParam> empty = RacePrizeParam::create();
    // `shown` is a reference and may refer to `empty`, which is therefore held in a local variable
    // until the panel is built.
    const RacePrizeParam& shown = prize ? *prize : *empty;
    // This has to come before isSitAndGo(), which compares this field, and place_ has to be set
    // before the first call of isWinning().
    gameType_ = GameGlobal::dataModal->gameData->getGameType();
    if (isSitAndGo()) {
        sngRank_ = shown.getSngRank();
        place_ = sngRank_;
    } else {
        place_ = GameGlobal::dataModal->gameData->getGetRaceRank();
    }
    buildFrame();
    buildEmblem();
    if (isWinning()) {
        buildWinning(shown);
    } else {
        buildLosing();
    }
    buildButtons();
    return true;
}

bool TournamentDialogLayer::isSitAndGo() const {
    return gameType_ == GameData::kSitAndGo;
}

float TournamentDialogLayer::textColumn() const {
    // Only a tournament's prize stands further right; a lost place and a sit-and-go share one column.
    return isWinning() && !isSitAndGo() ? kTournamentColumn : kSitAndGoColumn;
}

// The limit depends on the game: place 2 loses in the first kind of tournament, but wins in the
// second kind and in a sit-and-go, where place 4 is the first to lose. Any other game type counts
// as winning whatever the place.
bool TournamentDialogLayer::isWinning() const {
    if (gameType_ == kFirstTournament) return place_ <= 1;
    if (gameType_ == kSecondTournament || isSitAndGo()) return place_ <= kLastPrizedPlace;
    return true;
}

void TournamentDialogLayer::buildFrame() {
    getPanel()->addChild(NineSlice::create("bg_thick.png", kFrame), kFrame.center(), kBackZ);
    addFrameDecor(*getPanel(), kFrame, kLight, {}, {});
}

void TournamentDialogLayer::buildEmblem() {
    const bool tournament = gameType_ == kFirstTournament || gameType_ == kSecondTournament;
    // Other game types get no emblem, although isWinning() is true for them.
    if (!tournament && !isSitAndGo()) return;
    if (!isWinning()) {
        getPanel()->addChild(Sprite::create("common/bg_thick_avatar.png"), at(kAvatarAt));
        return;
    }
    // A prized place shows its badge in a light: the tournaments' diamonds, the sit-and-go's cups.
    const std::string light = isSitAndGo() ? "lobby/sng_win_light.png" : "lobby/Tournament_light.png";
    // The cup file follows the place, so place 2 loads lobby/sng_cup_02.png. Among tournaments the
    // last branch can mean just the second kind, as other types have already returned.
    const std::string badge = isSitAndGo()                    ? fmt::format("lobby/sng_cup_{:02}.png", place_)
                              : gameType_ == kFirstTournament ? "lobby/diamond_red.png"
                                                              : "lobby/diamond_orange.png";
    Ref<Sprite> glow = Sprite::create(light);
    glow->setScale(kLightScale);
    getPanel()->addChild(glow, at(kLightAt));
    getPanel()->addChild(Sprite::create(badge), at(kLightAt));
}

void TournamentDialogLayer::buildLosing() {
    Node& panel = *getPanel();
    const float x = textColumn();
    panel.addChild(Sprite::create("lobby/Tournament_Dialog_02.png"), at({x, kHeadY}));
    panel.addChild(Label::create(lobbyText("本局比賽您獲得了"), boldText(kCaptionSize, kGrey)), at({x, kLostCaptionY}));
    panel.addChild(Label::create(sitandgo::placeText(place_), boldText(kPlaceSize, kGold)), at({x, kLostPlaceY}));
    panel.addChild(Label::create(lobbyText("請再接再厲"), boldText(kPrizeSize, kGold)), at({x, kLostCheerY}));
}

void TournamentDialogLayer::buildWinning(const RacePrizeParam& prize) {
    Node& panel = *getPanel();
    const float x = textColumn();
    // Title and item name arrive URL-encoded and must be decoded before they are shown.
    const std::string title = CodeUtility::getURLDecodedString(prize.getPrizeTitle());
    const std::string item = CodeUtility::getURLDecodedString(prize.getPrizeName());
    // Just the first place gets the title and item rows, and only when both texts were sent;
    // otherwise the plain layout is used. The test looks at the encoded texts.
    const bool titled = place_ == 1 && !prize.getPrizeTitle().empty() && !prize.getPrizeName().empty();
    const float lift = titled ? kTitleLift : 0;

    panel.addChild(Sprite::create("lobby/Tournament_Dialog_01.png"), at({kMiddle, kWinningHeadY}));
    panel.addChild(Label::create(lobbyText("本局比賽您獲得了"), boldText(kCaptionSize, kGrey)),
                   at({x, kCaptionY + lift}));
    panel.addChild(Label::create(sitandgo::placeText(place_), boldText(kPlaceSize, kGold)), at({x, kPlaceY + lift}));
    panel.addChild(Label::create(lobbyText("獎勵"), boldText(kCaptionSize, kGrey)),
                   at({x, titled ? kTitledRewardY : kRewardY}));
    const std::string coins = fmt::format("{} {}", localized("德撲幣", Table::Common),
                                          CodeUtility::getCurrencyString(prize.getPrizeTmoney()));
    // A sit-and-go pays in coins alone, so its text leaves out the diamonds that a tournament's
    // text puts first.
    const std::string prizeText =
        isSitAndGo() ? coins
                     : fmt::format("{}x{},{}", localized("鑽石", Table::Common), prize.getPrizeDiamond(), coins);
    panel.addChild(Label::create(prizeText, boldText(kPrizeSize, kGold)), at({x, titled ? kTitledPrizeY : kPrizeY}));
    if (!titled) return;
    // The captions end at 225 and the values start at 224, so both rows line up along one vertical
    // edge whatever the length of the texts.
    panel.addChild(Label::create(lobbyText("稱號："), boldText(kCaptionSize, kGrey)), at({kNamesRight, kTitleY}),
                   anchor::Right);
    panel.addChild(Label::create(title, boldText(kPrizeSize, kGold)), at({kNamesLeft, kTitleY}), anchor::Left);
    panel.addChild(Label::create(lobbyText("物品："), boldText(kCaptionSize, kGrey)), at({kNamesRight, kItemY}),
                   anchor::Right);
    panel.addChild(Label::create(item, boldText(kPrizeSize, kGold)), at({kNamesLeft, kItemY}), anchor::Left);
    // Here the decoded texts are tested, so the note about claiming appears when both really have
    // something to show.
    if (!title.empty() && !item.empty()) {
        panel.addChild(Label::create(lobbyText("到成就領取限領取一次"), boldText(kNoteSize, kGrey)), at(kClaimNoteAt),
                       anchor::Right);
    }
}

void TournamentDialogLayer::buildButtons() {
    if (isSitAndGo()) {
        const CompeteData& compete = *GameGlobal::dataModal->competeData;
        // The level is kept in a field so that a later tap joins the one this offer was worked out
        // for.
        joined_ = compete.getSNGJoinIndex();
        buttonMode_ = sitandgo::replayOffer(place_, joined_, compete.getSNGTournamentArray(), ownProfile().getTMoney());
    }
    // The offer has to be known before this point, because the count decides both the left
    // button's position and whether a right one exists.
    buttonCount_ = buttonMode_ == ReplayOffer::None ? 1 : 2;
    const bool advancing = buttonMode_ == ReplayOffer::NextLevel;
    // With the next level on offer, left repeats the level just played and right moves up. With
    // the same level on offer, left leads to the lobby and right repeats. Without an offer, the
    // lobby button stands alone.
    const std::string_view left = advancing ? lobbyText("繼續參賽") : localized("返回大廳", Table::Game);
    const std::string_view right = advancing ? lobbyText("進階挑戰") : lobbyText("繼續參賽");
    const float column = textColumn();
    // A single button stands in the middle of the text column. With two, a sit-and-go's left one
    // moves from 258 to 218, while the right one has a fixed place at 320.
    const float leftX = buttonCount_ == 2 ? column - kLeftShift : column;
    addButton(captionButton(left, kButtonSize, [this](MenuItem&) { menuButtonLeftClick(); }), at({leftX, kButtonY}));
    if (buttonCount_ == 2) {
        addButton(captionButton(right, kButtonSize, [this](MenuItem&) { menuButtonRightClick(); }),
                  at({kRightX, kButtonY}));
    }
    if (isSitAndGo()) addButton(closeButton([this](MenuItem&) { closeDialog(); }), at(kCloseAt));
}

// Posts the restart before asking for the seat. Closing the dialog is left to the caller.
void TournamentDialogLayer::joinAgain(int level) {
    post(SNGRestartProcess);
    GameGlobal::dataModal->competeData->joinSNGbyIndex(level);
}

// The action has to match the caption chosen in buildButtons(): this button joins again just when
// the next level is on offer, and leads to the lobby in the other cases.
void TournamentDialogLayer::menuButtonLeftClick() {
    if (isClosing()) return;
    if (isSitAndGo() && buttonMode_ == ReplayOffer::NextLevel) {
        joinAgain(joined_);
    } else {
        post(GameBackToLobby);
    }
    close();
}

void TournamentDialogLayer::menuButtonRightClick() {
    if (isClosing()) return;
    // If level 1 was played and the next is on offer, this joins level 2; with the same level on
    // offer it joins level 1 again.
    if (isSitAndGo()) joinAgain(buttonMode_ == ReplayOffer::NextLevel ? joined_ + 1 : joined_);
    close();
}

void TournamentDialogLayer::closeDialog() {
    if (isClosing()) return;
    // First and second place in a sit-and-go also go back to the lobby; for a third or lower
    // place, as for other games, this just closes the dialog.
    if (isSitAndGo() && (sngRank_ == 1 || sngRank_ == 2)) post(GameBackToLobby);
    close();
}

// The closing check must come first: closeDialog() returns quietly when the dialog is already
// closing, and the notification below would still be posted.
void TournamentDialogLayer::keyBackClicked() {
    if (isClosing()) return;
    closeDialog();
    // closeDialog() posts nothing for games other than a sit-and-go, so the back key adds the
    // return to the lobby here. For a sit-and-go, closeDialog() has already decided, and nothing
    // is posted twice.
    if (!isSitAndGo()) post(GameBackToLobby);
}

}  // namespace morvo
