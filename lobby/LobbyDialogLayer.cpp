/*
 * Builds a message box from a type and an optional text, and turns a tap on it into a
 * notification, a page push or a server command. init resolves the type to kind_ once; the build
 * methods and the click handlers then read kind_ instead of looking at the type again. Both
 * buttons and the close handler pass their action to run, which closes the box first and acts
 * afterwards. A web view that is showing when the box opens is hidden, and onExit shows it again
 * only if the box was closed.
 */
#include "lobby/LobbyDialogLayer.h"

#include <fmt/format.h>

#include "core/app/SceneTag.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

// Places in the 432 x 288 frame, which the panel is.
constexpr Point kCentre{216, 144};
// Centred on (216, 144), the body spans x 55 to 377 and y 39 to 249. The places below are chosen
// against these edges: the close button at (359, 231), for instance, sits 18 in from the right
// edge and 18 down from the top.
constexpr Size kBackground{322, 210};
constexpr float kLightWide = 7, kLightHigh = 3;
constexpr Point kPatternAt{216, 215};
constexpr Point kAvatarAt{112, 145};
constexpr Point kCloseAt{359, 231};
constexpr Point kTitleAt{272, 203};
constexpr Point kMessageAt{272, 147};
constexpr Point kTopLeftTextAt{180, 164};
constexpr Point kReasonAt{272, 110};
// As centres of buttons 100 wide, the pair covers x 145 to 245 and 256 to 356, which leaves a gap
// of 11 between them. A wider kButton needs these two moved apart.
constexpr Point kLeftButtonAt{195, 70};
constexpr Point kRightButtonAt{306, 70};
constexpr Point kOnlyButtonAt{271, 70};
constexpr Size kButton{100, 30};

// The points offer: a hint above, then two lines of a label, a figure and its unit.
constexpr Point kPointsHintAt{272, 181};
// Each of the two lines is set from three fixed edges, so that captions, figures and units line up
// below each other whatever the amounts are. The coin box starts at 310 - 72 = 238, which is 6 to
// the right of the caption's end.
constexpr float kPointsLineY = 147, kCoinsLineY = 129;
constexpr float kCaptionRight = 232, kFigureRight = 310, kUnitLeft = 313;
/// Narrower than the space between caption and unit, so that a long amount keeps a gap to the caption.
constexpr Size kCoinsBox{72, 16};

constexpr float kTitleSize = 18, kTitleStroke = 0.8f, kTextSize = 12, kHintSize = 10, kButtonTextSize = 13;
/// The text area's width, for the given texts that the server writes; text from the upper left ends clear of the frame.
constexpr float kTextWidth = 200;
// Text that starts at x 180 ends at 360 with this width. The 200 of the centred texts would end at
// 380, past the body's right edge at 377.
constexpr float kTopLeftTextWidth = 180;
constexpr Color kOrange{230, 170, 0};
/// Gold, so that the white outline reads as an edge rather than thickening the strokes.
constexpr Color kTitleColour{255, 214, 110};
constexpr Color kReasonColour{255, 204, 102};
constexpr Color kHintGrey{166, 166, 166};
constexpr Color kCountdownRed{255, 0, 0};

// Below the default order, so that everything else on the panel is drawn over the body and its
// light.
constexpr int kBackgroundZ = -1;

TextStyle textStyle(Color colour = kWhite, float size = kTextSize) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(false), .color = colour};
}

Ref<Label> label(std::string_view text, Color colour = kWhite, float size = kTextSize) {
    return Label::create(text, textStyle(colour, size));
}

/// Labels side by side, left to right, in a node as large as all of them.
Ref<Node> line(const std::vector<Ref<Label>>& parts) {
    // Works in two passes, because the vertical middle is known only after the tallest label has
    // been measured. Labels of 40 x 12 and 60 x 14 give a row of 100 x 14, with the second label
    // at x 40 and both centred on y 7. No gap is added between them, so any spacing has to be part
    // of the texts.
    Ref<Node> row = Node::create();
    // Without this a fade of the box would stop at this node and leave the labels fully opaque.
    row->setCascadeOpacity(true);
    Size size;
    for (const Ref<Label>& part : parts) {
        size.width += part->getContentSize().width;
        size.height = std::max(size.height, part->getContentSize().height);
    }
    float x = 0;
    for (const Ref<Label>& part : parts) {
        row->addChild(part, Point{x, size.height / 2}, anchor::Left);
        x += part->getContentSize().width;
    }
    row->setContentSize(size);
    return row;
}

/// Rows from top to bottom, each centred on the column.
Ref<Node> column(std::initializer_list<Ref<Node>> rows) {
    Ref<Node> stack = Node::create();
    stack->setCascadeOpacity(true);
    Size size;
    for (const Ref<Node>& row : rows) {
        size.width = std::max(size.width, row->getContentSize().width);
        size.height += row->getContentSize().height;
    }
    // y grows upwards, so the first row hangs from the full height and each later one from the
    // bottom of the row before. Rows 14 and 16 high make a stack of 30, with their tops at 30 and
    // 16.
    float top = size.height;
    for (const Ref<Node>& row : rows) {
        stack->addChild(row, Point{size.width / 2, top}, anchor::Top);
        top -= row->getContentSize().height;
    }
    // The caller anchors the stack by its centre, which works only with the measured size set on
    // the node.
    stack->setContentSize(size);
    return stack;
}

}  // namespace

bool LobbyDialogLayer::init(LobbyDialogType type, const char* text) {
    // The session data is checked before anything is touched, because the coupon, points and blind
    // are read from it without a further check. The base sets up first, since the build steps
    // below add to its panel.
    if (!GameGlobal::dataModal || !ModalDialog::init(kBaseSize)) return false;
    type_ = type;
    // A coupon value of 0 counts as holding one; only a negative value means that there is none.
    couponShown_ = ownProfile().getCoupon() >= 0;
    kind_ = dialogKind(type, couponShown_);
    if (kind_.endsLoading) CodeUtility::removeLoadingView();
    buildFrame();
    buildTitle();
    buildMessage(text ? text : "");
    buildButtons();
    // Stands after the last exit that can fail, so a box that was refused never leaves a web page
    // hidden.
    coverWebView();
    // Goes to finish and not to closeDialog: a box that is cleared from outside must not carry out
    // its onClose action, which could be to leave the table.
    observe(CloseGameDialog, [this] { finish(); });
    return true;
}

void addMessageBoxBackdrop(Node& panel, Point patternAt) {
    // The body and the light share one order, so the sequence of adding decides: the light has to
    // come second or the body would cover it.
    panel.addChild(NineSlice::create("bg_thick.png", kBackground), kCentre, kBackgroundZ);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightWide, kLightHigh);
    panel.addChild(light, kCentre, kBackgroundZ);
    panel.addChild(Sprite::create("common/bg_pattern.png"), patternAt);
    panel.addChild(Sprite::create("common/bg_thick_avatar.png"), kAvatarAt);
}

void LobbyDialogLayer::buildFrame() {
    addMessageBoxBackdrop(*getPanel(), kPatternAt);
    // The tap goes through closeDialog, so it carries out the onClose action of the kind, which
    // can be more than just closing.
    addButton(Buttons::tinted(
                  "btn_close_on.png", [this](MenuItem&) { closeDialog(); }, "btn_close_down.png"),
              kCloseAt);
}

void LobbyDialogLayer::buildTitle() {
    if (kind_.title.empty()) return;
    getPanel()->addChild(Label::create(kind_.title.text(), {.size = kTitleSize,
                                                            .font = CodeUtility::getDefaultFontname(true),
                                                            .color = kTitleColour,
                                                            .strokeWidth = kTitleStroke,
                                                            .strokeColor = kWhite}),
                         kTitleAt);
}

void LobbyDialogLayer::addMessage(const Ref<Node>& message, Point at, Point anchorPoint) {
    getPanel()->addChild(message, at, anchorPoint);
}

// The text is a view of the caller's string and is used only while the box is being built; keeping
// it in a member would outlive that string. The Fixed, PointsOffer and CouponOffer layouts ignore
// it.
void LobbyDialogLayer::buildMessage(std::string_view text) {
    switch (kind_.message) {
    case DialogMessage::None: return;
    case DialogMessage::Fixed: return addMessage(label(kind_.first.text()), kMessageAt, anchor::Center);
    case DialogMessage::TextAlone:
        if (text.empty()) return;
        return addMessage(Label::create(text, {.size = kTextSize, .color = kOrange, .box = {kTextWidth, 0}}),
                          kMessageAt, anchor::Center);
    case DialogMessage::TextFromTopLeft:
        // Anchored by its upper left corner, so the first line stays in place however many lines
        // follow. An empty text is not filtered out here, unlike in the case above.
        return addMessage(
            Label::create(text,
                          {.size = kTextSize, .color = kOrange, .box = {kTopLeftTextWidth, 0}, .align = HAlign::Left}),
            kTopLeftTextAt, anchor::TopLeft);
    case DialogMessage::Joined: return buildJoined(text);
    case DialogMessage::Maintenance: return buildMaintenance(text);
    case DialogMessage::PointsOffer: return buildPointsOffer();
    case DialogMessage::CouponOffer: return buildCouponOffer();
    }
}

void LobbyDialogLayer::buildJoined(std::string_view text) {
    // The pieces are measured and joined at their natural width and the line is not wrapped, so
    // the given text should be short, such as an amount.
    addMessage(column({line({label(kind_.first.text()), label(text, kOrange), label(kind_.second.text())}),
                       label(kind_.below.text())}),
               kMessageAt, anchor::Center);
}

void LobbyDialogLayer::buildMaintenance(std::string_view text) {
    addMessage(label(kind_.first.text()), kMessageAt, anchor::Center);
    const std::string_view reason = text.empty() ? localized("例行維護：每週一AM5:00~AM8:00", Table::Common) : text;
    addMessage(Label::create(reason, {.size = kTextSize, .color = kReasonColour, .box = {kTextWidth, 0}}), kReasonAt,
               anchor::Center);
}

void LobbyDialogLayer::buildPointsOffer() {
    const int points = ownProfile().getPoint();
    // The product is taken in Money, since 300,000 points already make 3,000,000,000 coins, more
    // than a 32-bit int holds.
    const Money coins = Money{points} * kCoinsPerPoint;
    addMessage(label(localized("您的德撲幣不足，請兌換德撲幣", Table::Lobby), kHintGrey, kHintSize), kPointsHintAt,
               anchor::Center);
    addMessage(label(localized("您目前有", Table::Lobby)), {kCaptionRight, kPointsLineY}, anchor::Right);
    addMessage(label(CodeUtility::getCurrencyString(points), kOrange), {kFigureRight, kPointsLineY}, anchor::Right);
    addMessage(label(localized("Tm點", Table::Lobby)), {kUnitLeft, kPointsLineY}, anchor::Left);
    addMessage(label(localized("可兌換成", Table::Lobby)), {kCaptionRight, kCoinsLineY}, anchor::Right);
    // The coin figure runs four digits longer than the points figure, so it alone gets a label
    // with a fixed box. It is anchored at the same right edge, which keeps the last digits of both
    // figures below each other.
    Ref<AutoSizeLabel> coinText =
        AutoSizeLabel::create(CodeUtility::getCurrencyString(coins), CodeUtility::getDefaultFontname(false), kTextSize,
                              kCoinsBox, HAlign::Right, VAlign::Center);
    coinText->setColor(kOrange);
    addMessage(coinText, {kFigureRight, kCoinsLineY}, anchor::Right);
    addMessage(label(localized("德撲幣", Table::Common)), {kUnitLeft, kCoinsLineY}, anchor::Left);
}

void LobbyDialogLayer::buildCouponOffer() {
    const ProfileParam& profile = ownProfile();
    // The time left when the box opens; it is not counted down while the box stays.
    const auto elapsed = static_cast<Money>(static_cast<double>(wallClockSeconds()) - profile.getCouponSystemTime());
    // The surplus was valid at the coupon's system time, so the time that has passed since then is
    // taken off. With a surplus of 3600, a system time of 1000 and a clock of 1600, 600 seconds
    // have passed and 3000 are left.
    const CouponTimeLeft left = couponTimeLeft(static_cast<Money>(profile.getCouponSurplus()) - elapsed);
    const auto unit = [](std::string_view key) { return label(localized(key, Table::Game)); };
    const auto figure = [](Money value) { return label(std::to_string(value), kCountdownRed); };

    std::vector<Ref<Label>> countdown{unit("期限倒數：")};
    if (left.days > 0) countdown.insert(countdown.end(), {figure(left.days), unit("天")});
    // Hours also appear as 0 when there are days, so that one day and five minutes reads as 1 day,
    // 0 hours, 5 minutes. Below one hour only the minutes remain.
    if (left.days > 0 || left.hours > 0) countdown.insert(countdown.end(), {figure(left.hours), unit("時")});
    countdown.insert(countdown.end(), {figure(left.minutes), unit("分")});

    addMessage(column({line({unit("您有優惠，享"), label(localized("籌碼買一送一", Table::Game), kOrange)}),
                       line(countdown), line({unit("錯過可惜，把握機會")})}),
               kMessageAt, anchor::Center);
}

void LobbyDialogLayer::buildButtons() {
    // The handler copies the member pointer and keeps no reference to the button description. Taps
    // thus take the same public methods that other code can call.
    const auto make = [this](const DialogButton& button, void (LobbyDialogLayer::*click)()) {
        const std::string_view title = button.label.text();
        const auto handler = [this, click](MenuItem&) { (this->*click)(); };
        if (button.plain) {
            return Buttons::labelled("btn_style_01_null.png", kButton, title,
                                     {.size = kButtonTextSize, .color = kBlack}, handler);
        }
        return Buttons::labelled("btn_style_02_on.png", kButton, title, {.size = kButtonTextSize}, handler,
                                 "btn_style_02_down.png");
    };
    // A left button means a pair, and the right one is then built without a check, so a kind that
    // fills left must fill right too. A kind with neither leaves only the close button.
    if (kind_.left.exists()) {
        addButton(make(kind_.left, &LobbyDialogLayer::menuButtonLeftClick), kLeftButtonAt);
        addButton(make(kind_.right, &LobbyDialogLayer::menuButtonRightClick), kRightButtonAt);
    } else if (kind_.right.exists()) {
        addButton(make(kind_.right, &LobbyDialogLayer::menuButtonRightClick), kOnlyButtonAt);
    }
}

void LobbyDialogLayer::menuButtonLeftClick() {
    // On a kind without a left button the action is None, and the call still closes the box.
    run(kind_.left.action);
}

void LobbyDialogLayer::menuButtonRightClick() {
    run(kind_.right.action);
}

void LobbyDialogLayer::closeDialog() {
    run(kind_.onClose);
}

void LobbyDialogLayer::run(DialogAction action) {
    // A second tap while the box scales out asks for nothing more.
    if (isClosing()) return;
    // Posts may replace the scene or close the box; it stays alive until the action is done.
    const Ref<LobbyDialogLayer> keep(this);
    // Closing comes before the action, so that a post which clears all dialogs no longer reaches
    // this box and a handler that opens another box finds this one on its way out.
    finish();
    switch (action) {
    case DialogAction::None:
    case DialogAction::Close: break;
    case DialogAction::QuickPlay: post(GoQuickPlay); break;
    case DialogAction::QuickPlayQuick: post(GoQuickPlay_quick); break;
    case DialogAction::SuggestedQuickPlay:
        // The blind travels as a Text payload, which the lobby appends to its command: 200 becomes
        // "quickJoin_casualP 200". Plain quick play posts no payload and so sends the bare
        // command.
        post(GoQuickPlay, Text::create(fmt::format("{}", ownProfile().getSuggested_Blind())));
        break;
    case DialogAction::SuggestedQuickPlayQuick:
        post(GoQuickPlay_quick, Text::create(fmt::format("{}", ownProfile().getSuggested_Blind())));
        break;
    case DialogAction::TopUp: pushPage(PushLayer::Purchase); break;
    case DialogAction::ExchangePoints:
        CodeUtility::addLoadingViewByString(std::string(localized("Tm點兌換德撲幣中 請稍候", Table::Purchase)).c_str(),
                                            true);
        // Exchanges the whole balance: 25 points send "gpoint2gmoney [25]". The balance is read
        // anew here, so it can differ from the figure shown if it changed while the box was open.
        DataProcess::sendString(fmt::format("gpoint2gmoney [{}]", ownProfile().getPoint()));
        break;
    case DialogAction::BackToLogin: post(BackToLogin); break;
    case DialogAction::LeaveTable: {
        constexpr int kSitAndGo = 4;
        // The game type alone is not enough, because gameData exists outside the game scene as
        // well; the running scene has to be the table too.
        const bool sitAndGo =
            runningSceneTag() == SceneTag::Game && GameGlobal::dataModal->gameData->getGameType() == kSitAndGo;
        post(sitAndGo ? SNGLeaveProcess : GameBackToLobby);
        break;
    }
    case DialogAction::LeaveBlackJack: post(BlackJackPopLayer); break;
    case DialogAction::BlackJackBigTable: post(BJChangeToBigTable); break;
    case DialogAction::BlackJackSmallTable: post(BJChangeToSmallTable); break;
    case DialogAction::BackToLobby: post(GameBackToLobby); break;
    case DialogAction::StandUp: post(GameStandUp); break;
    case DialogAction::ChangeRoom: post(GameChangeRoom); break;
    case DialogAction::TopUpInLobby:
        // Has to be set before the post, since the lobby reads it once on entering and the post
        // may already replace the scene.
        GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(static_cast<int>(LobbyOpenPage::Purchase));
        post(GameBackToLobby);
        break;
    }
}

void LobbyDialogLayer::finish() {
    // Both run and the CloseGameDialog observer end here, and the guard lets only the first of
    // them close the box.
    if (isClosing()) return;
    stopObserving(CloseGameDialog);
    close();
}

// A web view would stand over the box and keep the engine paused, so the box would never scale in and would take
// every touch unseen. Like the loading overlay, the box hides the view and lets the game run while it is open.
void LobbyDialogLayer::coverWebView() {
    if (!NativeInterface::getWebViewIsShowing()) return;
    // Remembers that this box did the hiding, so that a box opened without a web view does not
    // bring one up when it closes.
    coveredWebView_ = true;
    NativeInterface::webViewSetVisibility(false);
    CodeUtility::removePauseActionByNode(nullptr);
}

void LobbyDialogLayer::uncoverWebView() {
    // The exchange reads and clears the flag in one step, so the view is shown and the pause added
    // once for each time it was covered.
    if (!std::exchange(coveredWebView_, false)) return;
    NativeInterface::webViewSetVisibility(true);
    CodeUtility::addPauseActionByNode(director().getRunningScene());
}

void LobbyDialogLayer::onExit() {
    // Only a box that closed gives the web page back; a scene that leaves takes its web view along.
    if (isClosing()) uncoverWebView();
    ModalDialog::onExit();
}

}  // namespace morvo
