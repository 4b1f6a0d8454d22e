#include "lobby/rewards/LobbyActionListLayer.h"

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/pages/LobbyLayer.h"

namespace morvo {
namespace {

// The panel, and what stands on it, from its centre.
constexpr Size kPanelSize{372, 270};
constexpr Point kTitleAt{0, 105};
constexpr Point kHintAt{164, 78};
constexpr Point kViewCorner{-170, -127};
constexpr Point kCloseAt{165, 116};
constexpr float kHintSize = 12, kNameSize = 14;

// The grid: the first tile's middle from the container's left and top, and the name below each tile.
constexpr float kFirstColumnX = 60, kFirstRowFromTop = 60, kNameBelow = 64;
constexpr float kOneRowHeight = 160;
/// A tile whose middle has scrolled this close to the view's top, or above it, takes no taps.
constexpr float kTopMargin = 10;
constexpr Color kGreyed{150, 150, 150};
constexpr Point kBadgeFromTopRight{-2, -5};

constexpr int kStatusAttention = 1, kStatusFinished = 2;
constexpr int kNoActivity = 0;

const std::vector<Ref<LobbyActionListParam>>& activities() {
    static const std::vector<Ref<LobbyActionListParam>> none;
    return GameGlobal::dataModal ? GameGlobal::dataModal->lobbyAction->getListArray() : none;
}

Ref<BadgeNode> attentionBadge(const Node& picture) {
    Ref<BadgeNode> badge = BadgeNode::create();
    badge->setString("!");
    const Size size = picture.getContentSize();
    badge->setPosition(Point{size.width, size.height} + kBadgeFromTopRight);
    return badge;
}

}  // namespace

float LobbyActionListLayer::contentHeight(std::size_t count) {
    const std::size_t rows = count == 0 ? 0 : (count - 1) / kColumns;
    return static_cast<float>(rows) * kRowStep + kOneRowHeight;
}

LobbyActionListLayer::~LobbyActionListLayer() {
    stopObservingAll();
    if (scrollView_) scrollView_->setDelegate(nullptr);
}

bool LobbyActionListLayer::init() {
    if (!ModalDialog::init(kPanelSize)) return false;
    Node& panel = *getPanel();
    const Point centre = kPanelSize.center();
    panel.addChild(NineSlice::create("bg_thick_gold.png", kPanelSize), centre, -1);
    panel.addChild(Sprite::create("dialog_daily_tasks_01.png"), centre + kTitleAt);
    panel.addChild(Label::create(localized("點選圖片可看詳情", Table::LobbyActions),
                                 {.size = kHintSize, .font = CodeUtility::getDefaultFontname(true)}),
                   centre + kHintAt, anchor::Right);
    scrollView_ = ScrollView::create(kViewSize, Layer::create());
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setDelegate(this);
    scrollView_->setTouchPriority(kTouchPriority);
    panel.addChild(scrollView_, centre + kViewCorner);
    forwardTouchesTo(*scrollView_);
    refreshContentLayer();
    addButton(Buttons::tinted(
                  "btn_close_on.png", [this] { closeDialog(); }, "btn_close_down.png"),
              centre + kCloseAt);
    observe(ActionListDone, [this] { notifyActionListDone(); });
    return true;
}

void LobbyActionListLayer::refreshContentLayer() {
    const std::size_t count = activities().size();
    const float height = contentHeight(count);
    scrollView_->getContainer()->removeAllChildren();
    tileButtons_.clear();
    for (std::size_t index = 0; index < count; ++index) addTile(index, height);
    scrollView_->setContainerSize({kViewSize.width, height});
    scrollView_->setContentOffset({0, kViewSize.height - height});
}

void LobbyActionListLayer::addTile(std::size_t index, float height) {
    const LobbyActionListParam& activity = *activities()[index];
    const std::string picture = fmt::format("lobby/ActionList/pic_ActionList_{:02}.png", activity.getPicNumber());
    Ref<NineSlice> normal = NineSlice::create(picture);
    Ref<NineSlice> pressed = NineSlice::create(picture);
    pressed->setColor(kGreyed);

    Ref<TmControlButton> button = TmControlButton::create(normal);
    button->setBackground(ControlState::Highlighted, pressed);
    button->setDirection(ButtonScroll::Vertical);
    button->setHandler([this](ControlButton& sender) { controlButtonClick(static_cast<TmControlButton&>(sender)); });
    button->setAnchorPoint(anchor::Center);
    button->setZoomOnTouchDown(false);
    button->setTouchPriority(kTouchPriority);
    button->setSwallowTouch(false);
    const std::size_t rowIndex = index / kColumns;
    const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(rowIndex);
    const Point at{column * kColumnStep + kFirstColumnX, height - kFirstRowFromTop - row * kRowStep};
    scrollView_->getContainer()->addChild(button, at);
    tileButtons_.push_back(button);

    if (activity.getStatus() == kStatusFinished) {
        normal->addChild(Sprite::create("dialog_daily_tasks_02.png"), normal->getContentSize().center());
        normal->setColor(kGreyed);
    } else if (activity.getStatus() == kStatusAttention) {
        normal->addChild(attentionBadge(*normal));
        Ref<BadgeNode> pressedBadge = attentionBadge(*pressed);
        pressedBadge->setColor(kGreyed);
        pressed->addChild(pressedBadge);
    }
    if (activity.getPicNumber() == kNoActivity) {
        button->setEnabled(false);
        normal->setColor(kGreyed);
    }
    scrollView_->getContainer()->addChild(
        Label::create(activity.getNameString(), {.size = kNameSize, .font = CodeUtility::getDefaultFontname(true)}),
        at - Point{0, kNameBelow});
}

void LobbyActionListLayer::scrollViewDidEndScroll(ScrollView& view) {
    const float offset = view.getContentOffset().y;
    for (const Ref<TmControlButton>& button : tileButtons_) {
        button->setTouchEnabled(kViewSize.height - button->getPosition().y - kTopMargin >= offset);
    }
}

void LobbyActionListLayer::controlButtonClick(TmControlButton& sender) {
    const auto found = std::ranges::find_if(tileButtons_, [&](const auto& button) { return button.get() == &sender; });
    const std::size_t index = found == tileButtons_.end() ? 0 : static_cast<std::size_t>(found - tileButtons_.begin());
    if (index < activities().size()) post(OpenAction, Number::create(activities()[index]->getPicNumber()));
    getMenu()->setEnabled(false);
    removeFromParent();
}

}  // namespace morvo
