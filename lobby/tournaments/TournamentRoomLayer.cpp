#include "lobby/tournaments/TournamentRoomLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/pages/PageCoins.h"
#include "lobby/tournaments/SitAndGoRules.h"
#include "lobby/tournaments/TournamentLayout.h"

namespace morvo {
namespace {

using tournaments::boldText;

constexpr int kCardsZ = 0;
/// Below and between the cards.
constexpr Color kBackground{18, 22, 40};
constexpr int kBandZ = -1, kDividerZ = 10;
constexpr Opacity kPressedOpacity = 150;

/// The base lines of the two cards, from the top of the 432 x 288 frame.
constexpr std::array<float, TournamentRoomLayer::kShownTournaments> kCardBase{159, 61};
constexpr float kBandHeight = 98;
/// The band's colours, top to bottom, for the two kinds of tournament.
constexpr std::array<std::array<Color, 2>, 2> kBandColours{
    {{{{100, 0, 40}, {160, 10, 160}}}, {{{180, 65, 15}, {240, 150, 0}}}}};
constexpr float kPictureX = 60, kPictureY = 50;
constexpr float kDividerExtra = 200;

constexpr float kLineSize = 12, kPrizeSize = 11;
constexpr float kFirstLineY = 87, kSecondLineY = 70;
constexpr float kTextX = 125, kRightCaptionX = 258, kClassIconX = 272, kClassX = 284;
constexpr float kStakeGap = 3, kFeeX = 261, kDiamondIconX = 325, kDiamondX = 338;
constexpr float kStripX = 122, kStripY = 62, kStripExtra = 300, kStripHeight = 16;
constexpr Color kStripColour = kWhite;
constexpr Opacity kStripOpacity = 100;
constexpr float kFrameX = 122, kFrameY = 4, kFrameExtra = 154, kFrameHeight = 56;

constexpr std::size_t kPrizeRows = 3;
constexpr float kPrizeMiddle = 32, kPrizeRowStep = 18;
constexpr float kPlaceX = 1, kChipX = 46, kCoinsX = 57, kPlusX = 110, kPrizeDiamondX = 126, kDiamondsX = 135;
constexpr float kChipScale = 0.85f, kPrizeDiamondScale = 0.9f;
constexpr std::array<std::string_view, kPrizeRows> kPlaceKeys{"第一名", "第二名", "第三名"};

constexpr float kJoinX = 352, kJoinY = 30, kJoinExtra = 148, kJoinHeight = 52;
constexpr float kJoinTextExtra = 142, kTimeSize = 11, kTimeHeight = 14, kStateSize = 24, kStateHeight = 30;
constexpr float kTimeLift = 15, kStateDrop = 8;

std::string_view lobbyText(std::string_view key) {
    return localized(key, Table::Lobby);
}

float marginWidth() {
    return CodeUtility::nScreen_Bonus_Width;
}

/// A point of a card: `x` from the middle margin, `y` above the card's base line.
Point onCard(float x, float base, float y) {
    return {marginWidth() / 2 + x, base + y};
}

Ref<Label> cardText(std::string_view text, float size) {
    return Label::create(text, boldText(size));
}

/// One face of the join button: the frame with the time line over the state word.
Ref<Node> joinFace(const TournamentParam& tournament, std::string_view state, Opacity opacity) {
    const Size size{marginWidth() / 4 + kJoinExtra, kJoinHeight};
    Ref<NineSlice> frame = NineSlice::create("tournament_btn.png", size);
    Ref<Node> words = Node::create();
    words->setContentSize(size);
    words->setCascadeOpacity(true);
    const std::string_view font = CodeUtility::getDefaultFontname(true);
    const float textWidth = marginWidth() / 4 + kJoinTextExtra;
    Ref<AutoSizeLabel> time = AutoSizeLabel::create(tournament.getCompeteTime(), font, kTimeSize,
                                                    {textWidth, kTimeHeight}, HAlign::Center, VAlign::Center);
    time->setColor(kBlack);
    words->addChild(time, size.center() + Point{0, kTimeLift});
    Ref<AutoSizeLabel> word =
        AutoSizeLabel::create(state, font, kStateSize, {textWidth, kStateHeight}, HAlign::Center, VAlign::Center);
    word->setColor(kBlack);
    words->addChild(word, size.center() - Point{0, kStateDrop});
    frame->addChild(words, Point{});
    frame->setCascadeOpacity(true);
    frame->setOpacity(opacity);
    return frame;
}

}  // namespace

Ref<TournamentRoomLayer> TournamentRoomLayer::create() {
    Ref<TournamentRoomLayer> page = make<TournamentRoomLayer>();
    return page->init() ? page : nullptr;
}

bool TournamentRoomLayer::init() {
    const Size visible = visibleSize();
    setContentSize(visible);
    setCascadeOpacity(true);
    setColor(kBackground);
    PageCoins coins = addPageTop(*this, lobbyText("比賽桌"), [this](MenuItem&) { popLayer(); });
    moneyLabel_ = coins.label;
    chipIcon_ = coins.chipIcon;
    refreshMoney(false);

    cards_ = Layer::create();
    addChild(cards_, Point{}, kCardsZ);

    DataProcess::sendString("get_compete_ios");
    observe(SessionStatusDone, [this] { refreshMoney(true); });
    observe(GetCompeteDone, [this] { refreshLayer(); });
    return true;
}

void TournamentRoomLayer::popLayer() {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Pop, false, true);
}

void TournamentRoomLayer::refreshMoney(bool animated) {
    showPageCoins(*moneyLabel_, *chipIcon_, animated);
}

void TournamentRoomLayer::refreshLayer() {
    cards_->removeAllChildren();
    joinItems_ = {};
    Ref<Menu> menu = Menu::create();
    Menu& joins = *cards_->addChild(menu, Point{});
    if (!GameGlobal::dataModal) return;
    const std::vector<Ref<TournamentParam>>& tournaments = GameGlobal::dataModal->competeData->getTournamentArray();
    for (int index = 0; index < kShownTournaments && index < std::ssize(tournaments); ++index) {
        buildCard(*tournaments[static_cast<std::size_t>(index)], index, joins);
    }
}

void TournamentRoomLayer::buildCard(const TournamentParam& tournament, int index, Menu& menu) {
    const Size visible = visibleSize();
    const float base = CodeUtility::nScreen_Bonus_Height + kCardBase[static_cast<std::size_t>(index)];
    const bool second = tournament.getGameType() == 1;
    const std::array<Color, 2>& colours = kBandColours[second ? 1 : 0];
    cards_->addChild(GradientLayer::create({colours[0]}, {colours[1]}, {visible.width, kBandHeight}), Point{0, base},
                     kBandZ);
    cards_->addChild(Sprite::create(second ? "tournament_pic_01.png" : "tournament_pic_02.png"),
                     Point{marginWidth() / 8 + kPictureX, base + kPictureY});
    Ref<Sprite> divider = Sprite::create("users_line.png");
    if (divider->getContentSize().width > 0) {
        divider->setScaleX((visible.width + kDividerExtra) / divider->getContentSize().width);
    }
    cards_->addChild(divider, Point{visible.width / 2, base}, kDividerZ);
    buildRequirements(tournament, base);
    cards_->addChild(NineSlice::create("tournament_frame.png", {marginWidth() / 4 + kFrameExtra, kFrameHeight}),
                     onCard(kFrameX, base, kFrameY), anchor::BottomLeft);
    buildPrizes(tournament, base);
    joinItems_[static_cast<std::size_t>(index)] = menu.addChild(
        buildJoinButton(tournament), Point{marginWidth() / 2 + kJoinX + 3 * marginWidth() / 8, base + kJoinY});
}

void TournamentRoomLayer::buildRequirements(const TournamentParam& tournament, float base) {
    const auto text = [&](std::string_view words, float x, float y, Point side = anchor::Left) {
        cards_->addChild(cardText(words, kLineSize), onCard(x, base, y), side);
    };
    text(fmt::format("Lv.{}", tournament.getRequireLevel()), kTextX, kFirstLineY);
    text(lobbyText("階級:"), kRightCaptionX, kFirstLineY, anchor::Right);
    cards_->addChild(Sprite::create("diamond_pic.png"), onCard(kClassIconX, base, kFirstLineY));
    text(tournament.getRequireDiamondClass(), kClassX, kFirstLineY);

    cards_->addChild(ColorLayer::create(kStripColour, kStripOpacity, {marginWidth() / 2 + kStripExtra, kStripHeight}),
                     onCard(kStripX, base, kStripY));

    Ref<Label> stakeCaption = cardText(lobbyText("本金:"), kLineSize);
    const float captionWidth = stakeCaption->getContentSize().width;
    cards_->addChild(stakeCaption, onCard(kTextX, base, kSecondLineY), anchor::Left);
    text(CodeUtility::getCurrencyString(tournament.getBringIn()), kTextX + kStakeGap + captionWidth, kSecondLineY);
    text(lobbyText("手續:"), kRightCaptionX, kSecondLineY, anchor::Right);
    text(CodeUtility::getCurrencyString(tournament.getSeatFee()), kFeeX, kSecondLineY);
    cards_->addChild(Sprite::create("diamond_pic.png"), onCard(kDiamondIconX, base, kSecondLineY));
    text(CodeUtility::getCurrencyString(tournament.getRequireDiamond()), kDiamondX, kSecondLineY);
}

void TournamentRoomLayer::buildPrizes(const TournamentParam& tournament, float base) {
    const std::size_t rows = std::min(tournament.rewardInfo.size(), kPrizeRows);
    const float p = kTextX + marginWidth() / 8;
    for (std::size_t row = 0; row < rows; ++row) {
        const TournamentRankValue& prize = tournament.rewardInfo[row];
        const float y =
            kPrizeMiddle + kPrizeRowStep / 2 * static_cast<float>(rows - 1) - kPrizeRowStep * static_cast<float>(row);
        const auto text = [&](std::string_view words, float x) {
            cards_->addChild(cardText(words, kPrizeSize), onCard(p + x, base, y), anchor::Left);
        };
        const auto icon = [&](std::string_view picture, float scale, float x) {
            Ref<Sprite> made = Sprite::create(picture);
            made->setScale(scale);
            cards_->addChild(made, onCard(p + x, base, y));
        };
        text(lobbyText(kPlaceKeys[row]), kPlaceX);
        icon("chip_pic.png", kChipScale, kChipX);
        text(CodeUtility::getCurrencyString(prize.coins), kCoinsX);
        text("+", kPlusX);
        icon("diamond_pic.png", kPrizeDiamondScale, kPrizeDiamondX);
        text(CodeUtility::getCurrencyString(prize.diamonds), kDiamondsX);
    }
}

Ref<MenuItem> TournamentRoomLayer::buildJoinButton(const TournamentParam& tournament) {
    const sitandgo::JoinState state = sitandgo::joinState(tournament);
    const std::string_view word = lobbyText(state.text);
    return MenuButton::create({.normal = joinFace(tournament, word, state.dimmed ? kPressedOpacity : kOpaque),
                               .pressed = joinFace(tournament, word, kPressedOpacity)},
                              [this](MenuItem& sender) { menuCompeteClick(sender); });
}

void TournamentRoomLayer::menuCompeteClick(MenuItem& sender) {
    if (!GameGlobal::dataModal) return;
    const std::size_t index = &sender == joinItems_[1].get() ? 1 : 0;
    const std::vector<Ref<TournamentParam>>& tournaments = GameGlobal::dataModal->competeData->getTournamentArray();
    if (index >= tournaments.size()) return;
    const TournamentParam& tournament = *tournaments[index];
    const sitandgo::JoinState state = sitandgo::joinState(tournament);
    if (state.joins) {
        CodeUtility::addLoadingView(true);
        DataProcess::sendString(fmt::format("joinCompeteP {}", tournament.getJoinKey()));
        GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(static_cast<int>(LobbyOpenPage::Tournaments));
    } else if (state.needsCoins) {
        post(ShowLobbyDialog,
             LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsTournament,
                                      CodeUtility::getCurrencyString(tournament.getRequireMoney()).c_str()));
    }
}

}  // namespace morvo
