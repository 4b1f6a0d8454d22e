/*
 * Builds the closing panel of a sit-and-go from an array of texts and turns its buttons into a
 * replay or a return to the lobby. Creation first settles whether the level last joined can be
 * paid for again, then adds frame, place, podium and buttons in that order. That one flag picks
 * both the right button's caption and its action, so the two agree for as long as the dialog is
 * open. Both ways out pass the closing check first, post their notification and then close.
 */
#include "lobby/tournaments/SNGRankDialogLayer.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/tournaments/SitAndGoRules.h"
#include "lobby/tournaments/TournamentDialogLayer.h"
#include "lobby/tournaments/TournamentLayout.h"

namespace morvo {
namespace {

using namespace tournaments;

// The frame is the panel; places are those of the 432 x 288 screen.
constexpr Size kFrame{322, 210};
constexpr float kMiddle = kBaseSize.width / 2;
constexpr Point kLight{7, 3};
constexpr Point kTitleAt{kMiddle, 226};
constexpr Point kCloseAt{359, 232};

constexpr float kColumn = 300;
constexpr float kCaptionY = 181, kPlaceY = 162, kBeatY = 132, kChampionY = 116, kButtonY = 70;
// The sentence has five spaces after "Beat" that leave room for a number. kBeatGap and kBeatBlanks
// index into this very text, so a change of wording has to change them too.
constexpr std::string_view kBeatText = "Beat     more people to win";
/// Where the blank of the sentence starts, and how long it is.
constexpr std::size_t kBeatGap = 4, kBeatBlanks = 5;
constexpr float kCaptionSize = 11, kPlaceSize = 18, kBeatSize = 10, kBeatCountSize = 12, kButtonSize = 13;

constexpr Size kCell{150, 47};
/// The white cell, tinted the palette's light navy.
constexpr Color kCellTint{42, 74, 128};
// Cell centres lie at 181.5, 130.5 and 79.5; with cells 47 high and a step of 51, a gap of 4 stays
// between neighbours.
constexpr float kCellX = 155, kFirstCellY = 181.5f, kCellStep = 51;
constexpr float kCupScale = 0.45f, kCupInset = 24, kTextAfterCup = 24, kPrizeAfterCup = 52, kLineOffset = 8;
constexpr float kNameSize = 10, kPrizeSize = 10;

/// The texts of the rank array: the own place, three names, three prizes.
constexpr std::size_t kRankTexts = 7, kFirstName = 1, kFirstPrize = 4;

Point at(Point design) {
    return onFrame(kFrame, design);
}

std::string_view lobbyText(std::string_view key) {
    return localized(key, Table::Lobby);
}

// An index past the end or an entry that is not a Text gives an empty string, so a bad entry
// leaves a blank label and the dialog still opens.
std::string textAt(const Array& ranks, std::size_t index) {
    if (index >= ranks.items.size()) return {};
    const auto* text = dynamic_cast<const Text*>(ranks.items[index].get());
    return text ? text->value : std::string();
}

}  // namespace

// The result is null when initialisation fails, so a caller has to test it before use.
Ref<SNGRankDialogLayer> SNGRankDialogLayer::createWithRankArray(const Array& ranks) {
    Ref<SNGRankDialogLayer> dialog = make<SNGRankDialogLayer>();
    return dialog->initWithRankArray(ranks) ? dialog : nullptr;
}

bool SNGRankDialogLayer::initWithRankArray(const Array& ranks) {
    // The conditions run left to right: the data and the array are checked before the base dialog
    // is set up, and the code below relies on all seven texts being present.
    if (!GameGlobal::dataModal || ranks.items.size() < kRankTexts || !ModalDialog::init(kFrame)) return false;
    const CompeteData& compete = *GameGlobal::dataModal->competeData;
    // This must be set before buildButtons() reads it. The coins are compared once, here, and not
    // again when the button is tapped.
    replay_ =
        sitandgo::canAffordLevel(compete.getSNGTournamentArray(), compete.getSNGJoinIndex(), ownProfile().getTMoney());
    buildFrame();
    // The place arrives as text; atoi yields 0 when it does not start with a number.
    buildPlace(std::atoi(textAt(ranks, 0).c_str()));
    buildPodium(ranks);
    buildButtons();
    return true;
}

void SNGRankDialogLayer::buildFrame() {
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_thick.png", kFrame), kFrame.center(), kBackZ);
    addFrameDecor(panel, kFrame, kLight, "lobby/sng_title_02.png", kTitleAt);
}

void SNGRankDialogLayer::buildPlace(int place) {
    Node& panel = *getPanel();
    panel.addChild(Label::create(lobbyText("您的排名"), plainText(kCaptionSize, kGrey)), at({kColumn, kCaptionY}));
    panel.addChild(Label::create(sitandgo::placeText(place), plainText(kPlaceSize, kGold)), at({kColumn, kPlaceY}));
    // The count of players to beat fills the blank of the sentence.
    Label* beat = panel.addChild(Label::create(kBeatText, boldText(kBeatSize, kGrey)), at({kColumn, kBeatY}));
    // The label is placed by its centre, so half its width leads back to the left edge from which
    // the prefixes are measured.
    const float left = beat->getPosition().x - beat->getContentSize().width / 2;
    const float gapStart = left + beat->measure(kBeatText.substr(0, kBeatGap), kBeatSize).width;
    // The first prefix is "Beat" and the second is "Beat" with its five spaces, so their widths
    // bound the blank. The number is centred between the two ends, and its position is already in
    // panel coordinates, so it does not go through at().
    const float gapEnd = left + beat->measure(kBeatText.substr(0, kBeatGap + kBeatBlanks), kBeatSize).width;
    // Place 4 writes 3, the number of places between the player and the first.
    panel.addChild(Label::create(fmt::format("{}", place - 1), boldText(kBeatCountSize, kGold)),
                   Point{(gapStart + gapEnd) / 2, beat->getPosition().y});
    panel.addChild(Label::create(lobbyText("冠軍就是你！"), plainText(kCaptionSize, kGrey)), at({kColumn, kChampionY}));
}

void SNGRankDialogLayer::buildPodium(const Array& ranks) {
    Node& panel = *getPanel();
    // The index counts from 0: the first cell takes texts 1 and 4 with cup file 01, the third
    // takes texts 3 and 6 with cup file 03.
    for (std::size_t place = 0; place < 3; ++place) {
        const Point cell = at({kCellX, kFirstCellY - kCellStep * static_cast<float>(place)});
        Ref<NineSlice> back = NineSlice::create("bg_cell_s.png", kCell);
        back->setColor(kCellTint);
        panel.addChild(back, cell, kBackZ);
        Ref<Sprite> cup = Sprite::create(fmt::format("lobby/sng_cup_{:02}.png", place + 1));
        cup->setScale(kCupScale);
        // The cup's centre is 75 - 24 = 51 left of the cell's centre; name and prize are then
        // offset from the cup, so moving the cup moves the whole row.
        const Point cupAt{cell.x - kCell.width / 2 + kCupInset, cell.y};
        panel.addChild(cup, cupAt);
        panel.addChild(Label::create(textAt(ranks, kFirstName + place), plainText(kNameSize)),
                       cupAt + Point{kTextAfterCup, kLineOffset}, anchor::Left);
        panel.addChild(Label::create(lobbyText("獎金"), plainText(kNameSize, kGrey)),
                       cupAt + Point{kTextAfterCup, -kLineOffset}, anchor::Left);
        panel.addChild(Label::create(textAt(ranks, kFirstPrize + place), boldText(kPrizeSize, kGold)),
                       cupAt + Point{kPrizeAfterCup, -kLineOffset}, anchor::Left);
    }
}

void SNGRankDialogLayer::buildButtons() {
    const std::string_view caption = replay_ ? lobbyText("再次挑戰") : localized("返回大廳", Table::Game);
    addButton(captionButton(caption, kButtonSize, [this](MenuItem&) { menuButtonRightClick(); }),
              at({kColumn, kButtonY}));
    addButton(closeButton([this](MenuItem&) { closeDialog(); }), at(kCloseAt));
}

void SNGRankDialogLayer::menuButtonRightClick() {
    // A second tap while the dialog is closing must not post or join again.
    if (isClosing()) return;
    if (!replay_) {
        post(GameBackToLobby);
    } else if (GameGlobal::dataModal->gameData->getGameType() == GameData::kSitAndGo) {
        post(SNGRestartProcess);
        CompeteData& compete = *GameGlobal::dataModal->competeData;
        compete.joinSNGbyIndex(compete.getSNGJoinIndex());
    }
    close();
}

// Leaves for the lobby even when a replay was on offer.
void SNGRankDialogLayer::closeDialog() {
    if (isClosing()) return;
    post(GameBackToLobby);
    close();
}

}  // namespace morvo
