/*
 * Builds the login page and turns its buttons into login attempts. Two panels, one for guests and
 * one for members, are built first; chooseFirstPanel then picks the visible one from stored values
 * and the host's account and token. The panels hold labels and boxes, but their buttons live in
 * one shared menu, so a switch has to change both. The guest and account buttons go through
 * startAfterAFrame to loginNodeAnimationDone, which starts the login, while the Facebook, Twitter
 * and Yahoo handlers call the profile data. hintWanted_ ties the machine check to the player: a
 * login choice made before the answer cancels the hint.
 */
#include "login/LoginLayer.h"

#include "core/app/BuildValues.h"
#include "core/app/SceneTag.h"
#include "core/bridge/Entries.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/Buttons.h"
#include "login/LoginAccountHintLayer.h"
#include "login/LoginScene.h"

namespace morvo {
namespace {

// This path already opens a query, so forgotPasswordAddress goes on with "&"; kMachineCheckPath
// has none, so machineCheckAddress adds the "?" itself.
constexpr std::string_view kForgotPasswordPath = "/pokerapp/?op=forgot";
constexpr std::string_view kMachineCheckPath = "/big/util/machine.php";
constexpr int kForgotRandomBelow = 1000;
constexpr int kMachineCheckRandomBelow = 10000;

constexpr int kPanelsZ = 10;
constexpr int kMenuZ = 11;
constexpr int kForgotMenuZ = 9;
constexpr int kBoxZ = 20;
constexpr int kHintZ = 10;
constexpr int kAvatarZ = -1;

constexpr float kBarHeight = 14;
constexpr float kBarTextSize = 9;
constexpr float kRatingGap = 3;
constexpr int kRatingZ = 1;
constexpr Point kLogoFromTopLeft{9, -7};
constexpr Size kPanelFrameSize{220, 220};
constexpr Point kPanelFrameAt{190, 47};

// Places inside the panel container, which keeps the base frame to the right edge.
constexpr Point kBackToGuestAt{203, 255};
constexpr Point kBrandLogoAt{233, 254};
constexpr Point kBrandLabelAt{242, 254};
constexpr Point kRegisterAt{227, 166};
constexpr Point kLoginAt{347, 169};
constexpr Point kAccountBoxAt{300, 229};
constexpr Point kPasswordBoxAt{300, 200};
constexpr Point kMemberOtherWaysAt{300, 136};
constexpr Point kGuestButtonAt{300, 226};
constexpr Point kGuestOtherWaysAt{300, 172};
constexpr Point kMemberPanelButtonAt{300, 145};
constexpr Point kFacebookAt{300, 107};
constexpr Point kTwitterAt{300, 69};
constexpr Point kForgotAt{369, 33};

constexpr Size kBoxSize{182, 24};
constexpr Size kLoginButtonSize{90, 32};
constexpr Size kGuestButtonSize{178, 66};
constexpr Size kWideButtonSize{178, 30};
constexpr float kBrandSize = 14;
constexpr float kMembersSize = 13;
constexpr float kOtherWaysSize = 13;
constexpr float kLoginTextSize = 18;
constexpr float kWideButtonTextSize = 15;
constexpr float kGuestTextSize = 20;
constexpr float kGuestTextWithIdSize = 18;
constexpr float kGuestIdSize = 14;
constexpr Size kGuestIdBox{134, 22};
constexpr Point kGuestTextWithIdAt{0, 9};
constexpr Point kGuestIdAt{0, -13};
constexpr Color kBoxText{30, 30, 30};
constexpr Color kPlaceholder{120, 120, 120};

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kLightScale = 1.6f;
constexpr float kLightSweepSeconds = 1.6f;
constexpr float kLightPauseSeconds = 4;

constexpr Opacity kGuideOpacity = 200;
constexpr Size kGuideNewBracket{200, 80};
constexpr Size kGuideOldBracket{200, 124};
constexpr Point kGuideOldBracketAt{300, 88};
constexpr Point kGuideNewArrowAt{172, 226};
constexpr Point kGuideNewTextAt{150, 250};
constexpr Point kGuideOldArrowAt{172, 88};
constexpr Point kGuideOldTextAt{130, 112};
constexpr Size kCornerSize{30, 30};
constexpr float kCornerInset = 15;

constexpr std::string_view kBrandName = "Tollumar";
constexpr std::string_view kMembersLabel = " 會員";
constexpr std::string_view kMemberServiceName = "Tollumar 會員登入";
constexpr std::string_view kLegalLine = "遊戲內虛擬貨幣不得兌換現金或實物";

std::string_view loginText(std::string_view key) {
    return localized(key, Table::Login);
}

Ref<MenuItem> wideButton(std::string_view frame, std::string_view pressedFrame, std::string_view title,
                         MenuHandler handler) {
    return Buttons::labelled(frame, kWideButtonSize, title, {.size = kWideButtonTextSize}, std::move(handler),
                             pressedFrame);
}

/// Fades a node in from nothing and shows it.
void fadeInShown(Node& node) {
    // A fade still running from an earlier switch would go on changing the opacity, so it is
    // stopped before the new one starts from 0. Only the node's own actions stop; the guest
    // button's pulse runs on its label and goes on.
    node.stopAllActions();
    node.setVisible(true);
    node.setOpacity(0);
    node.runAction(act::fadeIn(LoginLayer::kPanelFadeSeconds));
}

void hideNow(Node& node) {
    node.stopAllActions();
    node.setOpacity(0);
    node.setVisible(false);
}

// Matches by prefix, so "zh", "zh-Hant" and "zh_TW" all count.
bool deviceSpeaksChinese() {
    return NativeInterface::text(NativeInterface::getCurrentLanguage).starts_with("zh");
}

}  // namespace

// The avatar moves by half of the margins both ways, while the panels move by the full width:
// margins of 20 by 10 put the avatar at (104, 113) and the panels at (20, 5).
Point LoginLayer::getAvatorPosition() {
    return {94 + screenMargins().width / 2, 108 + screenMargins().height / 2};
}

std::string LoginLayer::forgotPasswordAddress(std::string_view version, std::string_view bundle,
                                              std::string_view device) {
    return fmt::format("{}{}&client_ver={}&bundleid={}&device_id={}&rand={}", build::WebServer.get(),
                       kForgotPasswordPath, version, bundle, device, randomInt(0, kForgotRandomBelow - 1));
}

// The three arguments are all string views, in another order than forgotPasswordAddress takes
// them, so a mix-up would compile and show only in the address.
std::string LoginLayer::machineCheckAddress(std::string_view device, std::string_view bundle,
                                            std::string_view version) {
    return fmt::format("{}{}?machineid={}&bundleID={}&client_ver={}&rand={}", build::WebServer.get(), kMachineCheckPath,
                       device, bundle, version, randomInt(0, kMachineCheckRandomBelow - 1));
}

// The order matters. The guide overlay needs panels_ and otherWaysLabel_ from buildPanels, and
// chooseFirstPanel needs the filled item lists and the overlay. Run before buildGuideOverlay, it
// would find nothing to discard, and otherWaysLabel_ would then be hidden for a returning player
// too.
bool LoginLayer::init() {
    setTag(kTag);
    buildScenery();
    buildBottomBar();
    buildPanels();
    buildGuideOverlay();
    chooseFirstPanel();
    buildCornerButtons();
    observeNotifications();
    return true;
}

void LoginLayer::buildScenery() {
    addChild(Sprite::create("background/lobby_background.jpg"), fromScreen(anchor::Center), INT_MIN);
    addChild(Sprite::create("logo.png"), fromScreen(anchor::TopLeft, kLogoFromTopLeft), anchor::TopLeft);
    addChild(Sprite::create("common/common_avatar.png"), getAvatorPosition(), kAvatarZ);
}

void LoginLayer::buildBottomBar() {
    const Size bar{visibleSize().width, kBarHeight};
    addChild(ColorLayer::create(kBlack, kOpaque, bar), Point{});
    const TextStyle line{.size = kBarTextSize, .box = bar, .verticalAlign = VAlign::Center};
    TextStyle left = line;
    left.align = HAlign::Left;
    // Stays 0 without the rating sign. A sign 40 wide would put the maintenance line at x 43, its
    // width plus the gap of 3.
    float maintenanceX = 0;
    if (deviceSpeaksChinese()) {
        // The game's age rating, for the markets that read Chinese.
        Ref<Sprite> rating = Sprite::create("rating.png");
        maintenanceX = rating->getContentSize().width + kRatingGap;
        addChild(rating, Point{}, anchor::BottomLeft, kRatingZ);
    }
    addChild(Label::create(loginText("維護時間:每週一AM5:00~AM8:00"), left), Point{maintenanceX, 0},
             anchor::BottomLeft);
    // The notice keeps as far from the right edge as the maintenance line keeps from the rating sign.
    TextStyle right = line;
    right.align = HAlign::Right;
    right.box.width -= kRatingGap;
    addChild(Label::create(kLegalLine, right), Point{}, anchor::BottomLeft);
}

void LoginLayer::buildPanels() {
    panels_ = Node::create();
    panels_->setCascadeOpacity(true);
    addChild(panels_, Point{screenMargins().width, screenMargins().height / 2});
    panels_->addChild(NineSlice::create("black_00.png", kPanelFrameSize), kPanelFrameAt, anchor::BottomLeft);

    menu_ = Menu::create();
    menu_->setPosition({});
    panels_->addChild(menu_, kMenuZ);
    // The loop creates both panels through pointers to the members, before the builders below fill
    // them. Opacity cascades, so a fade of the panel reaches its labels and boxes; the buttons are
    // in menu_ and do not follow.
    for (Ref<Node>* panel : {&guestPanel_, &memberPanel_}) {
        *panel = Node::create();
        (*panel)->setCascadeOpacity(true);
        panels_->addChild(*panel, kPanelsZ);
    }
    buildMemberPanel();
    buildGuestPanel();
    buildSharedButtons();
}

void LoginLayer::buildMemberPanel() {
    backToGuest_ =
        menu_->addChild(Buttons::tinted("BT_back.png", [this] { menuBackToGuestSelector(); }), kBackToGuestAt);
    const Ref<MenuItem> registerButton =
        menu_->addChild(Buttons::tinted("BT_signin.png", [this] { menuRegisterButtonSelector(); }), kRegisterAt);
    const Ref<MenuItem> loginButton =
        menu_->addChild(Buttons::labelled(
                            "BT_login_01.png", kLoginButtonSize, loginText("登入"), {.size = kLoginTextSize},
                            [this] { menuLoginButtonSelector(); }, "BT_login_02.png"),
                        kLoginAt);
    // These buttons are shown and hidden with the member panel. As children of menu_ they do not
    // follow it by themselves, so a new member button left out of this list would stay on screen
    // beside the guest panel.
    memberItems_ = {backToGuest_, registerButton, loginButton};

    memberPanel_->addChild(Sprite::create("logo_tollumar_01.png"), kBrandLogoAt);
    const Ref<Label> brand = Label::create(kBrandName, {.size = kBrandSize});
    memberPanel_->addChild(brand, kBrandLabelAt, anchor::Left);
    memberPanel_->addChild(Label::create(kMembersLabel, {.size = kMembersSize}),
                           kBrandLabelAt + Point{brand->getContentSize().width, 0}, anchor::Left);

    const auto box = [this](std::string_view placeholder, Point at) {
        Ref<EditBox> field = EditBox::create(kBoxSize, NineSlice::create("select_01.png", kBoxSize));
        field->setFontColor(kBoxText);
        field->setPlaceholder(localized(placeholder, Table::Register));
        field->setPlaceholderFontColor(kPlaceholder);
        memberPanel_->addChild(field, at, kBoxZ);
        return field;
    };
    accountBox_ = box("帳號", kAccountBoxAt);
    passwordBox_ = box("密碼", kPasswordBoxAt);
    passwordBox_->setPassword(true);
    memberPanel_->addChild(Label::create(loginText("或以其他方式登入大廳"), {.size = kOtherWaysSize}),
                           kMemberOtherWaysAt);
}

void LoginLayer::buildGuestPanel() {
    const Ref<MenuItem> guestButton = menu_->addChild(buildGuestButton(), kGuestButtonAt);
    const Ref<MenuItem> memberPanelButton =
        menu_->addChild(wideButton("BT_tollumar_01.png", "BT_tollumar_02.png", kMemberServiceName,
                                   [this] { menuGoToTollumarLoginSelect(); }),
                        kMemberPanelButtonAt);
    guestItems_ = {guestButton, memberPanelButton};
    otherWaysLabel_ = Label::create(loginText("或以其他方式登入大廳"), {.size = kOtherWaysSize});
    guestPanel_->addChild(otherWaysLabel_, kGuestOtherWaysAt);
}

// The face depends on the stored trial account, read once here. Without one the title is larger,
// sits in the middle and pulses; with one it moves up from (89, 33) to (89, 42), stays still, and
// the ID goes below it at (89, 20).
Ref<MenuItem> LoginLayer::buildGuestButton() {
    const Ref<MenuButton> button = Buttons::tinted(
        "BT_guest_01.png", [this] { menuLoginGuestButtonSelector(); }, "BT_guest_02.png");
    const Point centre = kGuestButtonSize.center();
    const std::string trial = TrialLoginAccount.get();
    const std::string_view title = loginText(LoginToLobby.get() ? "進入大廳" : "按此馬上玩");
    const Ref<Label> text = Label::create(title, {.size = trial.empty() ? kGuestTextSize : kGuestTextWithIdSize,
                                                  .font = CodeUtility::getDefaultFontname(true)});
    if (trial.empty()) {
        button->addChild(text, centre, 1);
        text->runAction(
            act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})));
    } else {
        button->addChild(text, centre + kGuestTextWithIdAt, 1);
        button->addChild(AutoSizeLabel::create(fmt::format("ID:{}", trial), CodeUtility::getDefaultFontname(false),
                                               kGuestIdSize, kGuestIdBox, HAlign::Center, VAlign::Center),
                         centre + kGuestIdAt, 1);
    }

    // A light sweeps across the face now and then, inside the face's outline.
    const Ref<ClippingNode> window = ClippingNode::create(kGuestButtonSize);
    window->setAnchorPoint(anchor::BottomLeft);
    button->addChild(window, Point{}, 2);
    if (const Ref<Sprite> light = Sprite::create("BT_guest_light.png")) {
        light->setScale(kLightScale);
        // Half the width as drawn: a picture 50 wide gives 40, so the light's centre travels from
        // x -40 to 218 and the light is outside the 178 wide window at both ends. One round takes
        // 5.6 seconds, 1.6 of them moving.
        const float lightHalf = light->getContentSize().width * kLightScale / 2;
        const Point from{-lightHalf, centre.y};
        window->addChild(light, from);
        light->runAction(
            // It ends just past the right edge as it began just left of the left one, so that the pause shows none.
            act::forever(act::sequence({act::moveTo(kLightSweepSeconds, {kGuestButtonSize.width + lightHalf, centre.y}),
                                        act::delay(kLightPauseSeconds), act::place(from)})));
    }
    return button;
}

// These buttons go into neither guestItems_ nor memberItems_, so they stay up whichever panel is
// shown. The forgotten-password button has a menu of its own, ordered below the panels, while
// menu_ is above them.
void LoginLayer::buildSharedButtons() {
    menu_->addChild(wideButton("BT_facebook_01.png", "BT_facebook_02.png", "Facebook",
                               [this] { menuLoginFacebookButtonSelector(); }),
                    kFacebookAt);
    menu_->addChild(
        wideButton("BT_twitter_01.png", "BT_twitter_02.png", "Twitter", [this] { menuLoginTwitterButtonSelector(); }),
        kTwitterAt);
    const Ref<Menu> forgot = Menu::create();
    forgot->setPosition({});
    forgot->addChild(Buttons::tinted("BT_forget.png", [this] { menuForgotButtonSelector(); }), kForgotAt);
    panels_->addChild(forgot, kForgotMenuZ);
}

void LoginLayer::buildGuideOverlay() {
    // Kept for a first-run guide; nothing shows it yet, and the first login action discards it.
    guideOverlay_ = ColorLayer::create(kBlack, kGuideOpacity, visibleSize());
    guideOverlay_->setVisible(false);
    // The overlay is a child of panels_, so the container's offset is taken back to cover the
    // screen: with panels_ at (20, 5) it goes to (-20, -5). The marks add the offset again and can
    // then use the buttons' own places. It shares the panels' order but is added later, so it
    // draws over them and under menu_.
    panels_->addChild(guideOverlay_, Point{} - panels_->getPosition(), kPanelsZ);
    // The guide's marks stand where the buttons that they point at stand.
    const Ref<Node> marks = Node::create();
    guideOverlay_->addChild(marks, panels_->getPosition());
    marks->addChild(NineSlice::create("choice_line.png", kGuideNewBracket), kGuestButtonAt);
    marks->addChild(NineSlice::create("choice_line.png", kGuideOldBracket), kGuideOldBracketAt);
    marks->addChild(Sprite::create("choice_arrow.png"), kGuideNewArrowAt);
    marks->addChild(Label::create(loginText("新玩家請按此"), {.size = kOtherWaysSize}), kGuideNewTextAt);
    marks->addChild(Sprite::create("choice_arrow.png"), kGuideOldArrowAt);
    marks->addChild(Label::create(loginText("老玩家請選擇登入方式"), {.size = kOtherWaysSize}), kGuideOldTextAt);
    // While the guide may still come, the guest panel does not offer the other ways yet.
    otherWaysLabel_->setVisible(false);
}

void LoginLayer::buildCornerButtons() {
    // An empty node of 30 by 30 draws nothing, so these buttons are invisible but take taps. The
    // inset of 15 is half their side, which puts them flush in the top left and bottom left
    // corners.
    const auto corner = [this] {
        const Ref<Node> face = Node::create();
        face->setContentSize(kCornerSize);
        return MenuButton::create({.normal = face}, [this](MenuItem& tapped) { menuTestUrlClicked(tapped); });
    };
    const Ref<Menu> corners = Menu::create();
    corners->setPosition({});
    cornerA_ = corners->addChild(corner(), Point{kCornerInset, visibleSize().height - kCornerInset});
    cornerB_ = corners->addChild(corner(), Point{kCornerInset, kCornerInset});
    addChild(corners);
}

void LoginLayer::observeNotifications() {
    observe(LoginAutoAccount, [this](Text* account) { notifyLoginAutoAccount(account); });
    observe(GetHostGetCountry, [](Text* country) {
        analytics::logEvent("country", {{"country", country ? country->value : std::string()}});
    });
    observe(AddPauseActionOnTwitterLogin, [this] { CodeUtility::addPauseActionByNode(this); });
    observe(RemovePauseActionOnTwitterLogin, [this] { CodeUtility::removePauseActionByNode(this); });
}

void LoginLayer::chooseFirstPanel() {
    const bool playedBefore = LoginToLobby.get();
    const std::string account = NativeInterface::text(NativeInterface::getAccount);
    const std::string token = NativeInterface::text(NativeInterface::getFBToken);
    const std::string trial = TrialLoginAccount.get();

    // A stored trial account outweighs the signs of a member: with an account and a trial ID both
    // present this is false, and the guest panel stays unless TrialConverted is nonzero. Without a
    // trial ID, playedBefore alone is enough for the member panel.
    const bool member = ((!account.empty() || !token.empty() || playedBefore) && trial.empty());
    if (member || TrialConverted.get() != 0) {
        discardGuideOverlay();
        hideNow(*guestPanel_);
        for (const Ref<MenuItem>& item : guestItems_) item->setVisible(false);
        withdrawGuestPanel();
    } else {
        // Discarding the overlay also brings back otherWaysLabel_, which buildGuideOverlay hid.
        // For a new player the label stays hidden until a choice discards the overlay.
        if (playedBefore) discardGuideOverlay();
        hideNow(*memberPanel_);
        for (const Ref<MenuItem>& item : memberItems_) item->setVisible(false);
    }
    hintWanted_ = false;
    // While ComeToLogin stays set, a page built later stops here with hintWanted_ false, and the
    // machine check is not repeated.
    if (ComeToLogin.get()) return;
    ComeToLogin.set(true);
    if (account.empty() && token.empty() && trial.empty()) {
        // Raised before the request, because accountDataRespone ignores an answer that finds it
        // false.
        hintWanted_ = true;
        checkOtherAppAccount();
    }
}

// Reads the visible flag, which the switches set before the fade begins, so it is already true
// while the member panel is still fading in.
bool LoginLayer::isMemberPanelShown() const {
    return memberPanel_->isVisible();
}

// Brings in the member panel; hideTollumarNode is the mirror and brings in the guest one. What
// leaves vanishes at once and only what arrives fades, so the two sets of buttons do not overlap
// on screen.
void LoginLayer::hideGuestMenuNode() {
    fadeInShown(*memberPanel_);
    hideNow(*guestPanel_);
    for (const Ref<MenuItem>& item : memberItems_) fadeInShown(*item);
    for (const Ref<MenuItem>& item : guestItems_) item->setVisible(false);
}

void LoginLayer::hideTollumarNode() {
    fadeInShown(*guestPanel_);
    hideNow(*memberPanel_);
    for (const Ref<MenuItem>& item : guestItems_) fadeInShown(*item);
    for (const Ref<MenuItem>& item : memberItems_) item->setVisible(false);
}

// Removes only the back button; hiding the guest panel is left to the callers. The null check
// makes a second call do nothing, which matters because an automatic account can arrive after
// chooseFirstPanel has already been here.
void LoginLayer::withdrawGuestPanel() {
    if (!backToGuest_) return;
    // Has to come before the pointer is cleared, since erase finds the entry by comparing with it.
    // Left in the list, the removed button would still be faded in by hideGuestMenuNode.
    std::erase(memberItems_, backToGuest_);
    backToGuest_->removeFromParent();
    backToGuest_ = nullptr;
}

void LoginLayer::discardGuideOverlay() {
    if (!guideOverlay_) return;
    guideOverlay_->removeFromParent();
    guideOverlay_ = nullptr;
    otherWaysLabel_->setVisible(true);
}

void LoginLayer::menuGoToTollumarLoginSelect() {
    discardGuideOverlay();
    hintWanted_ = false;
    hideGuestMenuNode();
}

void LoginLayer::menuBackToGuestSelector() {
    hintWanted_ = false;
    hideTollumarNode();
}

void LoginLayer::menuLoginGuestButtonSelector() {
    discardGuideOverlay();
    hintWanted_ = false;
    startAfterAFrame(LoginLeaveAction::Guest);
}

void LoginLayer::menuLoginFacebookButtonSelector() {
    discardGuideOverlay();
    hintWanted_ = false;
    // Set before the profile data takes over. Unlike the guest button, this one neither raises the
    // loading view nor calls startLoginAction; without a data modal the tap goes no further.
    leaveAction_ = LoginLeaveAction::Facebook;
    if (GameGlobal::dataModal) GameGlobal::dataModal->profileData->loginFacebook();
}

void LoginLayer::menuLoginTwitterButtonSelector() {
    discardGuideOverlay();
    hintWanted_ = false;
    leaveAction_ = LoginLeaveAction::Twitter;
    if (GameGlobal::dataModal) GameGlobal::dataModal->profileData->loginTwitter();
}

void LoginLayer::menuLoginYahooButtonSelector() {
    discardGuideOverlay();
    hintWanted_ = false;
    leaveAction_ = LoginLeaveAction::Yahoo;
    if (GameGlobal::dataModal) GameGlobal::dataModal->profileData->loginYahoo();
}

void LoginLayer::menuRegisterButtonSelector() {
    discardGuideOverlay();
    hintWanted_ = false;
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Register, false, true);
}

void LoginLayer::menuLoginButtonSelector() {
    discardGuideOverlay();
    hintWanted_ = false;
    std::string account = getAccount();
    const std::string password = getPassword();
    const std::string_view button = localized("確認", Table::Common);
    if (account.empty()) return platform().showMessageBox(loginText("使用者帳號未輸入"), "", button);
    if (password.empty()) return platform().showMessageBox(loginText("使用者密碼未輸入"), "", button);
    const std::string code = build::ServerSwitchCode.get();
    // An empty code is ruled out first, because a search for an empty string succeeds at 0 and
    // every account would match. With the code "xyz", the account "xyzbob" leaves "bob" in the
    // box, posts ShowChangeURL and starts no login. Both boxes have to be filled to get this far.
    if (!code.empty() && account.find(code) != std::string::npos) {
        CodeUtility::replaceString(account, code, "");
        setAccount(account);
        return post(ShowChangeURL);
    }
    startAfterAFrame(LoginLeaveAction::Account);
}

void LoginLayer::startAfterAFrame(LoginLeaveAction action) {
    leaveAction_ = action;
    // The button's own press ends before the overlay covers it.
    runAction(act::after(0, [this] { loginNodeAnimationDone(); }));
}

void LoginLayer::loginNodeGoOutWithLoginAction(LoginLeaveAction action) {
    startAfterAFrame(action);
}

void LoginLayer::loginNodeAnimationDone() {
    CodeUtility::addBigLoadingView(true, true);
    if (GameGlobal::dataModal) GameGlobal::dataModal->profileData->processKeyValue(SocketKey::LoadingStartConnect, "");
    // Another scene may have come up since the tap, so the tag is asked for now, just before the
    // login starts.
    if (runningSceneTag() == SceneTag::Login) LoginScene::startLoginAction(leaveAction_);
}

void LoginLayer::loginNodeComeBack() {
    if (TrialConverted.get() != 1) return;
    hideGuestMenuNode();
    withdrawGuestPanel();
}

// An automatic account fills the box and leaves the player on the member panel without a back
// button. A null one only discards the guide. The switch also clears hintWanted_, so a machine
// check still under way cannot put its hint over the filled box.
void LoginLayer::notifyLoginAutoAccount(const Text* account) {
    discardGuideOverlay();
    if (!account) return;
    setAccount(account->value);
    menuGoToTollumarLoginSelect();
    withdrawGuestPanel();
}

void LoginLayer::menuTestUrlClicked(MenuItem& corner) {
    tapHistory_.push_back(&corner);
    // Each tap restarts the clock, so the window limits the pause between taps, not the length of
    // the whole sequence.
    stopActionByTag(kTapClearTag);
    runAction(act::after(kTapWindowSeconds, [this] { tapHistory_.clear(); }), kTapClearTag);
    const MenuItem* const sequence[] = {cornerA_, cornerA_, cornerB_, cornerB_};
    // Only the first four taps count: A, A, B, B matches, but B, A, A, B, B does not, and a wrong
    // start has to wait until the history clears. The size test comes first because equal reads
    // four entries of the history.
    if (tapHistory_.size() >= std::size(sequence) &&
        std::equal(std::begin(sequence), std::end(sequence), tapHistory_.begin())) {
        post(ShowChangeURL);
    }
}

void LoginLayer::menuForgotButtonSelector() {
    analytics::logEvent("login", {{"login_status", "Question"}});
    hintWanted_ = false;
    const std::string version = NativeInterface::text(NativeInterface::getGameVersion);
    const std::string bundle = NativeInterface::text(NativeInterface::getBundleID);
    const std::string device = NativeInterface::text(NativeInterface::getUUID);
    NativeInterface::openWebBrowserWithURL(forgotPasswordAddress(version, bundle, device));
}

void LoginLayer::checkOtherAppAccount() {
    const std::string bundle = NativeInterface::text(NativeInterface::getBundleID);
    const std::string version = NativeInterface::text(NativeInterface::getGameVersion);
    const std::string device = NativeInterface::text(NativeInterface::getUUID);
    // The client drops the answer if this page goes first.
    machineCheck_.get(machineCheckAddress(device, bundle, version), [this](const HttpResponse& response) {
        accountDataRespone(response.succeeded(), response.body);
    });
}

void LoginLayer::accountDataRespone(bool succeeded, std::string_view body) {
    // The player may have moved on while the request ran; a handler that cleared hintWanted_ has
    // thereby dropped the answer. Clearing it below keeps one check to one hint.
    if (!succeeded || !hintWanted_) return;
    hintWanted_ = false;
    const std::optional<Json::Value> reply = CodeUtility::parseJson(body);
    if (!reply) return logWarning("the machine check answered with something other than JSON");
    const Json::Value& first = CodeUtility::jsonElement(*reply, 0);
    // The reply is a list whose first element is itself a list of account and detail: [["bob",
    // "text"]] shows a hint for bob. A first element of another shape ends quietly, while a pair
    // that is not two strings is logged. Further elements are ignored.
    if (!first.isArray() || first.size() < 2) return;
    const Json::Value& account = CodeUtility::jsonElement(first, 0);
    const Json::Value& detail = CodeUtility::jsonElement(first, 1);
    if (!account.isString() || !detail.isString()) return logWarning("the machine check named no account");
    addChild(LoginAccountHintLayer::create(account.asString(), detail.asString()), kHintZ);
}

void LoginLayer::setAccount(std::string_view account) {
    accountBox_->setText(account);
}

void LoginLayer::setPassword(std::string_view password) {
    passwordBox_->setText(password);
}

// Reads the box at the moment of the call, so an account put there by setAccount and then edited
// by the player comes back as edited.
std::string LoginLayer::getAccount() const {
    return accountBox_->getText();
}

std::string LoginLayer::getPassword() const {
    return passwordBox_->getText();
}

}  // namespace morvo
