#include "lobby/rewards/AchieveDetailLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/AchieveParam.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/widgets/BvSprite.h"
#include "core/widgets/TmControlButton.h"

namespace morvo {
namespace {

/// Below the title banner.
constexpr float kTopHeight = 31;

// A row, from its lower left corner; the background leaves a margin at each side.
constexpr float kSideMargin = 13;
constexpr int kBackgroundZ = -10;
constexpr Point kIconCentre{48, 34};
constexpr float kIconSide = 58;
constexpr float kTextX = 82, kTitleY = 54, kRewardY = 31, kInfoY = 12;
constexpr float kTitleSize = 20, kTextSize = 12, kStateSize = 16;
constexpr Color kInfoColour{240, 200, 110};
constexpr Color kRewardValueColour{100, 180, 200};
constexpr Color kProgressColour{255, 0, 0};
/// The claim button stands this far in from the right edge.
constexpr float kButtonFromRight = 58, kButtonY = 34;
constexpr Opacity kPressedOpacity = 150;
/// The progress figures over their caption, in the button's middle.
constexpr float kProgressGap = 4, kProgressLineY = 8;
/// At most this many kinds of reward are named on a row.
constexpr int kShownRewardKinds = 2;

Ref<Label> regular(std::string_view text, float size, Color colour) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(false), .color = colour});
}

Ref<Label> bold(std::string_view text, float size, Color colour) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour});
}

/// "3 / 10" over "完成度", centred on the button's middle.
Ref<Node> progressNode(const AchieveParam& record) {
    Ref<Node> node = Node::create();
    node->setCascadeOpacity(true);
    node->addChild(regular(fmt::format("{}", record.getRateTimes()), kTextSize, kProgressColour),
                   Point{-kProgressGap, kProgressLineY}, anchor::Right);
    node->addChild(regular(" / ", kTextSize, kBlack), Point{0, kProgressLineY});
    node->addChild(regular(fmt::format("{}", record.getRateNumber()), kTextSize, kBlack),
                   Point{kProgressGap, kProgressLineY}, anchor::Left);
    node->addChild(regular(achieveText("完成度"), kTextSize, kBlack), Point{0, -kProgressLineY});
    return node;
}

Ref<NineSlice> buttonFace(std::string_view frame, const Ref<Node>& content) {
    return BvScale9Sprite::createWithSpriteFrameNameNode(frame, content, {}, AchieveDetailCell::kButtonSize);
}

const std::vector<Ref<AchieveParam>>& listOf(std::uint8_t type) {
    static const std::vector<Ref<AchieveParam>> none;
    return GameGlobal::dataModal ? GameGlobal::dataModal->achieveData->getAchieveArray(type) : none;
}

}  // namespace

// A row.

Ref<AchieveDetailCell> AchieveDetailCell::create() {
    Ref<AchieveDetailCell> cell = make<AchieveDetailCell>();
    return cell->init() ? cell : nullptr;
}

bool AchieveDetailCell::init() {
    const float width = visibleSize().width;
    addChild(NineSlice::create("bg_white_20%.png", {width - 2 * kSideMargin, kHeight}), Point{kSideMargin, 0},
             anchor::BottomLeft, kBackgroundZ);
    titleLabel_ = addChild(bold("", kTitleSize, kWhite), Point{kTextX, kTitleY}, anchor::Left);
    Label& caption =
        *addChild(regular(achieveText("獎勵："), kTextSize, kWhite), Point{kTextX, kRewardY}, anchor::Left);
    rewardLine_ = addChild(Node::create(), Point{kTextX + caption.getContentSize().width, kRewardY});
    infoLabel_ = addChild(regular("", kTextSize, kInfoColour), Point{kTextX, kInfoY}, anchor::Left);

    // Its normal face is the record's; until a record comes, the plain one.
    claimButton_ = TmControlButton::create(regular("", kTextSize, kWhite),
                                           NineSlice::create("btn_style_01_null.png", kButtonSize));
    claimButton_->setBackground(ControlState::Highlighted,
                                BvScale9Sprite::createWithSpriteFrameNameNode(
                                    "btn_style_01_down.png", bold(achieveText("領獎"), kStateSize, kWhite), {}, kWhite,
                                    kPressedOpacity, kButtonSize));
    claimButton_->setPreferredSize(kButtonSize);
    claimButton_->setDirection(ButtonScroll::Vertical);
    claimButton_->setHandler([this](ControlButton&) { controlGetRewardClick(); });
    claimButton_->setZoomOnTouchDown(false);
    addChild(claimButton_, Point{width - kButtonFromRight, kButtonY}, anchor::Center);
    return true;
}

void AchieveDetailCell::refreshCell(AchieveParam* record) {
    record_ = record;
    if (!record) return;
    titleLabel_->setString(record->getTitle());
    infoLabel_->setString(record->getInfo());

    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
    // An icon that is not there yet, or whose download failed, is simply left out.
    if (const std::string path = record->iconPath(); !path.empty()) icon_ = Sprite::createFromFile(path);
    if (icon_) {
        const Size size = icon_->getContentSize();
        if (size.width > 0 && size.height > 0) icon_->setScale(kIconSide / size.width, kIconSide / size.height);
        addChild(icon_, kIconCentre);
    }
    fillRewardLine(*record);
    fillClaimButton(*record);
}

void AchieveDetailCell::fillRewardLine(const AchieveParam& record) {
    rewardLine_->removeAllChildren();
    float x = 0;
    const auto piece = [&](const Ref<Label>& label) {
        x += rewardLine_->addChild(label, Point{x, 0}, anchor::Left)->getContentSize().width;
    };
    const auto reward = [&](std::string_view kind, std::string_view value) {
        piece(regular(kind, kTextSize, kWhite));
        piece(regular("[", kTextSize, kWhite));
        piece(bold(value, kTextSize, kRewardValueColour));
        piece(regular("] ", kTextSize, kWhite));
    };
    int kinds = 0;
    if (record.getBonus1() >= 1) {
        reward(localized("德撲幣", Table::Common), CodeUtility::getCurrencyString(record.getBonus1()));
        kinds = 1;
    }
    if (!record.getBonus3().empty()) {
        reward(achieveText("稱號"), record.getBonus3());
        ++kinds;
    }
    const std::array<std::pair<std::string_view, const std::string*>, 3> others{
        {{"物品", &record.getBonus4()}, {"勳章", &record.getBonus2()}, {"表情", &record.getBonus5()}}};
    for (const auto& [kind, name] : others) {
        if (name->empty() || kinds >= kShownRewardKinds) continue;
        reward(achieveText(kind), *name);
        ++kinds;
    }
}

void AchieveDetailCell::fillClaimButton(const AchieveParam& record) {
    const bool claimable = record.getComplete() && !record.getGetBonus();
    Ref<Node> content;
    if (record.getComplete()) {
        content = regular(achieveText(claimable ? "領獎" : "完成"), kStateSize, claimable ? kWhite : kBlack);
    } else if (record.getIsTimeout()) {
        content = regular(achieveText("活動結束"), kStateSize, kBlack);
    } else {
        content = progressNode(record);
    }
    claimButton_->setBackground(ControlState::Normal,
                                buttonFace(claimable ? "btn_style_01_on.png" : "btn_style_01_null.png", content));
    claimButton_->setEnabled(claimable);
}

void AchieveDetailCell::controlGetRewardClick() {
    if (!record_) return;
    CodeUtility::addLoadingView(true);
    DataProcess::sendString(
        fmt::format(R"(patch_achievement_reward {{"id":{},"type":{}}})", record_->getSid(), record_->getType()));
    post(RequestAchieveNumber);
}

// A tab.

Ref<AchieveDetailLayer> AchieveDetailLayer::create(std::uint8_t type) {
    Ref<AchieveDetailLayer> page = make<AchieveDetailLayer>();
    return page->init(type) ? page : nullptr;
}

AchieveDetailLayer::~AchieveDetailLayer() {
    stopObservingAll();
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

bool AchieveDetailLayer::init(std::uint8_t type) {
    const Size visible = visibleSize();
    setContentSize(visible);
    setCascadeOpacity(true);
    type_ = type;
    rowCount_ = liveCount();
    tableView_ = TableView::create(*this, {visible.width, visible.height - kTopHeight}, this);
    addChild(tableView_, Point{});
    tableView_->reloadData();

    DataProcess::sendString(fmt::format(R"(fetch_achievement_info {{"tab":{},"offset":0,"limit":0}})", type));
    observe(FetchAchieveDone, [this] { notifyFetchAchieveDone(); });
    observe(GetAchieveImageDone, [this] { getAchieveImageDone(); });
    CodeUtility::addLoadingView(true);
    return true;
}

std::uint32_t AchieveDetailLayer::liveCount() const {
    return static_cast<std::uint32_t>(listOf(type_).size());
}

void AchieveDetailLayer::reloadTable() {
    tableView_->reloadData();
}

void AchieveDetailLayer::notifyFetchAchieveDone() {
    const std::uint32_t before = rowCount_;
    rowCount_ = liveCount();
    reloadTable();
    if (rowCount_ != before) tableView_->setContentOffset(tableView_->getMinContainerOffset());
    // An empty list is an answer too: the page stops waiting and shows an empty table.
    CodeUtility::removeLoadingView();
}

void AchieveDetailLayer::getAchieveImageDone() {
    rowCount_ = liveCount();
    reloadTable();
    CodeUtility::removeLoadingView();
}

Size AchieveDetailLayer::cellSizeForTable(TableView&) {
    return {visibleSize().width, AchieveDetailCell::kHeight};
}

Ref<TableViewCell> AchieveDetailLayer::tableCellAtIndex(TableView& table, int index) {
    Ref<AchieveDetailCell> cell = table.dequeueCell<AchieveDetailCell>();
    if (!cell) cell = AchieveDetailCell::create();
    const std::vector<Ref<AchieveParam>>& list = listOf(type_);
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        cell->refreshCell(list[static_cast<std::size_t>(index)]);
    }
    return cell;
}

}  // namespace morvo
