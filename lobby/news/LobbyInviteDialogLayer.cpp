/*
 * Builds a dialog of two pages, each with its own menu, and switches between them by visibility.
 * init creates the tabs first, then the pages, fills them and opens the invite page. Sharing
 * passes the stored invitation text to the native side. Sending a friend's code puts up a loading
 * view, which stays until the InviteEnterDone event brings the verdict. An accepted code leads
 * back to the invite page and takes the entry tab away.
 */
#include "lobby/news/LobbyInviteDialogLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/InviteData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

using CodeUtility::getDefaultFontname;

// Places in the 432 x 288 frame, which the panel is.
constexpr Size kFrame{372, 270};
constexpr Size kInnerPanel{321, 194};
constexpr Point kInnerPanelAt{216, 139};
constexpr Point kFigureAt{112, 45};
constexpr int kFigureZ = 100;
constexpr Point kCloseAt{383, 260};
constexpr Point kFirstTabAt{128, 246.7f};
// The second tab is centred at x 279; tabs 145 wide at a step of 151 leave a gap of 6 between
// them.
constexpr float kTabStep = 151;
constexpr Size kTabSize{145, 22};
constexpr float kTabTextSize = 13;
constexpr float kTabPadding = 8;

constexpr Color kOrange{240, 150, 0};
constexpr float kStepSize = 16, kNoteSize = 11;
constexpr float kTextLeft = 176, kNoteLeft = 189;
constexpr Point kLineAt{236, 169}, kFacebookAt{331, 169};
constexpr Size kCodeBox{100, 26};
constexpr Point kCodeBoxAt{326, 92};
constexpr float kCodeSize = 18;
constexpr float kCoinGap = 15;
constexpr float kBottomLineRight = 381, kBottomLineY = 30;

constexpr Point kCaptionAt{186, 174};
constexpr float kCaptionSize = 15;
constexpr Size kEntryBox{188, 40};
constexpr Point kEntryBoxAt{281, 142};
constexpr float kEntryTextSize = 16;
constexpr Size kSendSize{82, 32};
constexpr Point kSendAt{281, 100};
constexpr float kSendTextSize = 14;

constexpr std::string_view kAppName = "Morvo";

Ref<Label> text(std::string_view words, float size, Color color = kWhite) {
    return Label::create(words, {.size = size, .font = getDefaultFontname(true), .color = color});
}

std::string_view common(std::string_view key) {
    return localized(key, Table::Common);
}

/// Adds a label whose left end is at the point, and returns it.
Label* addLeft(Node& page, const Ref<Label>& label, Point at) {
    return page.addChild(label, at, anchor::Left);
}

// Dereferences without a check and relies on init having refused to build the dialog without a
// dataModal.
InviteData& invitation() {
    return *GameGlobal::dataModal->inviteData;
}

void showAlert(std::string_view message) {
    platform().showMessageBox(message, "", common("確認"));
}

Ref<NineSlice> tabFace(std::string_view frame, std::string_view title, Color labelColor) {
    Ref<NineSlice> face = NineSlice::create(frame, kTabSize);
    face->setCascadeOpacity(true);
    // A long title shrinks to stay on its tab.
    Ref<Label> label = text(title, kTabTextSize, labelColor);
    const float room = kTabSize.width - kTabPadding;
    // The room is 145 - 8 = 137, so a title 150 wide is scaled to about 0.91; one that fits keeps
    // its size.
    if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
    face->addChild(label, kTabSize.center());
    return face;
}

}  // namespace

bool LobbyInviteDialogLayer::init() {
    if (!GameGlobal::dataModal || !ModalDialog::init(kBaseSize)) return false;
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_slim.png", kFrame), kBaseSize.center(), -1);
    panel.addChild(NineSlice::create("invite_bg_01.png", kInnerPanel), kInnerPanelAt, -1);
    // The high z keeps the figure in front of the pages, which join the same panel later.
    panel.addChild(Sprite::create("common/bg_thick_avatar.png"), kFigureAt, anchor::Bottom, kFigureZ);
    addButton(Buttons::tinted(
                  "btn_close_on.png", [this](MenuItem&) { closeDialog(); }, "btn_close_down.png"),
              kCloseAt);
    // Comes before menuTapClick below, which touches both the tabs and the pages.
    addTabs();

    for (int i = 0; i < kTabCount; ++i) {
        Ref<Node> page = Node::create();
        page->setCascadeOpacity(true);
        Ref<Menu> menu = Menu::create();
        // With the menu at the origin, its buttons use the same panel coordinates as the labels of
        // the page.
        menu->setPosition({});
        page->addChild(menu);
        pages_[static_cast<std::size_t>(i)] = panel.addChild(page);
        pageMenus_[static_cast<std::size_t>(i)] = menu.get();
        // These menus are made here and not through addButton, so each has to be handed over for
        // touches; the code box gets the same treatment once its page has created it.
        forwardTouchesTo(*menu);
    }
    buildInvitePage(*pages_[kInviteTab], *pageMenus_[kInviteTab]);
    buildEnterCodePage(*pages_[kEnterCodeTab], *pageMenus_[kEnterCodeTab]);
    forwardTouchesTo(*codeBox_);
    // Sets the starting state: until this call both pages are visible and both tabs enabled.
    menuTapClick(kInviteTab);
    observe(InviteEnterDone, [this](Number* accepted) { notifyInviteEnterDone(accepted); });
    return true;
}

LobbyInviteDialogLayer::~LobbyInviteDialogLayer() = default;

void LobbyInviteDialogLayer::addTabs() {
    constexpr std::array<std::string_view, kTabCount> kTitles{"邀請好友拿德撲幣", "輸入好友邀請碼拿德撲幣"};
    for (int i = 0; i < kTabCount; ++i) {
        const std::string_view title = common(kTitles[static_cast<std::size_t>(i)]);
        // An open tab is a disabled one, so the disabled face carries the "on" picture in plain
        // white and marks the current page.
        Ref<MenuButton> tab = MenuButton::create({.normal = tabFace("invite_tab_off.png", title, kWhite),
                                                  .pressed = tabFace("invite_tab_on.png", title, Buttons::kPressedTint),
                                                  .disabled = tabFace("invite_tab_on.png", title, kWhite)},
                                                 [this, i](MenuItem&) { menuTapClick(i); });
        tabs_[static_cast<std::size_t>(i)] = addButton(tab, kFirstTabAt + Point{kTabStep * static_cast<float>(i), 0});
    }
    // Only the tab is hidden; the page behind it is built in any case, so codeBox_ is set either
    // way.
    tabs_[kEnterCodeTab]->setVisible(invitation().getNeedShowEnterTap());
}

void LobbyInviteDialogLayer::buildInvitePage(Node& page, Menu& menu) {
    const InviteData& invite = invitation();
    addLeft(page, text(common("1.使用Line或FB邀請好友"), kStepSize, kOrange), {kTextLeft, 219});
    addLeft(page, text(fmt::format("{}{}", common("下載"), kAppName), kStepSize, kOrange), {190, 201});
    addLeft(page, text(common("2.好友輸入您的邀請碼"), kStepSize, kOrange), {kTextLeft, 138});
    addLeft(page, text(common("(使用FB需自行分享邀請碼)"), kNoteSize), {kNoteLeft, 121});
    addLeft(page, text(common("您的專屬邀請碼："), kNoteSize), {kNoteLeft, 99});
    addLeft(page, text(common("(英文不分大小寫)"), kNoteSize), {kNoteLeft, 85});
    const Label* reward =
        addLeft(page, text(fmt::format("{}{}", common("3.二人都獲得"), invite.getGetMoney()), kStepSize, kOrange),
                {kTextLeft, 62});
    // The coin follows the measured width of the translated text: a label 120 wide ends at x 296,
    // and the coin is centred at 311.
    const float rewardRight = kTextLeft + reward->getContentSize().width;
    Ref<Sprite> coin = Sprite::create("chip_pic.png");
    page.addChild(coin, Point{rewardRight + kCoinGap, 62});

    menu.addChild(Buttons::tinted("btn_line.png", [this](MenuItem&) { menuLineShare(); }), kLineAt);
    menu.addChild(Buttons::tinted("btn_fb.png", [this](MenuItem&) { menuFBShare(); }), kFacebookAt);
    page.addChild(NineSlice::create("dialog_bg_white.png", kCodeBox), kCodeBoxAt);
    page.addChild(text(invite.getInviteCode(), kCodeSize, kBlack), kCodeBoxAt);

    // "您已成功邀請" N "/M位好友", laid from its right end leftwards.
    float right = kBottomLineRight;
    // Each call moves the right end by the width of its piece, so the words that read last must be
    // added first. If the "/M" piece is 60 wide, the number ends at 321 instead of 381.
    const auto addFromRight = [&](const Ref<Label>& piece) {
        page.addChild(piece, Point{right, kBottomLineY}, anchor::Right);
        right -= piece->getContentSize().width;
    };
    addFromRight(text(fmt::format("/{}{}", invite.getCanInvitedCount(), common("位好友")), kNoteSize));
    addFromRight(text(std::to_string(invite.getInvitedPeople()), kNoteSize, kOrange));
    addFromRight(text(common("您已成功邀請"), kNoteSize));
}

void LobbyInviteDialogLayer::buildEnterCodePage(Node& page, Menu& menu) {
    addLeft(page, text(common("請輸入好友邀請碼："), kCaptionSize), kCaptionAt);
    // The pressed face is the same picture with a tint, so it needs a sprite of its own.
    Ref<NineSlice> pressed = NineSlice::create("dialog_bg_white.png", kEntryBox);
    pressed->setColor(Buttons::kPressedTint);
    Ref<EditBox> box = EditBox::create(kEntryBox, NineSlice::create("dialog_bg_white.png", kEntryBox), pressed);
    box->setFontColor(kBlack);
    box->setFont(getDefaultFontname(true), kEntryTextSize);
    box->setZoomOnTouchDown(false);
    // A plain pointer into the page's children, which menuSendInviteCode reads later.
    codeBox_ = page.addChild(box, kEntryBoxAt);

    Ref<MenuButton> send = Buttons::labelled(
        "btn_style_02_on.png", kSendSize, common("送出"), {.size = kSendTextSize, .font = getDefaultFontname(true)},
        [this](MenuItem&) { menuSendInviteCode(); }, "btn_style_02_down.png");
    menu.addChild(send, kSendAt);
    page.addChild(text(common("※一個裝置只能輸入一組邀請碼"), kNoteSize), Point{kBottomLineRight, kBottomLineY},
                  anchor::Right);
}

// Also called by init and after an accepted code, not just by a tap. Opening tab 1 disables tab 1
// and shows its page, while tab 0 becomes tappable and its page is hidden.
void LobbyInviteDialogLayer::menuTapClick(int tab) {
    for (int i = 0; i < kTabCount; ++i) {
        const bool open = i == tab;
        tabs_[static_cast<std::size_t>(i)]->setEnabled(!open);
        pages_[static_cast<std::size_t>(i)]->setVisible(open);
    }
}

void LobbyInviteDialogLayer::menuLineShare() {
    // The message is read at the tap and not kept from init, so the text held at that moment is
    // the one shared.
    NativeInterface::shareMessageByLine(invitation().getInviteMessage());
}

void LobbyInviteDialogLayer::menuFBShare() {
    NativeInterface::shareMessageByFB(invitation().getInviteMessage());
}

void LobbyInviteDialogLayer::menuSendInviteCode() {
    const std::string& code = codeBox_->getText();
    // Emptiness is the only thing checked here; whether the code is valid is left to the server's
    // answer.
    if (code.empty()) return showAlert(common("請輸入正確的好友邀請碼"));
    Json::Value codes(Json::arrayValue);
    // The command takes its arguments as a JSON array, here with the code as its single element.
    codes.append(code);
    DataProcess::sendString(CodeUtility::commandLine("invite_enter", codes));
    // Remains up until notifyInviteEnterDone removes it.
    CodeUtility::addLoadingViewByString(std::string(common("請稍候...")).c_str(), true);
}

void LobbyInviteDialogLayer::notifyInviteEnterDone(const Number* accepted) {
    // Comes before the null check, so that even an answer without a value lifts the loading view.
    CodeUtility::removeLoadingView();
    if (!accepted) return;
    // Zero means refused: the entry page stays open with its text, and the player can try again.
    // Any other value counts as accepted.
    if (accepted->value == 0) return showAlert(common("兌換失敗，請輸入正確的好友邀請碼"));
    showAlert(fmt::format("{}{}{}", common("恭喜獲得"), invitation().getGetMoney(),
                          common("德撲幣，分享邀請碼拿更多德撲幣！")));
    // Hiding a tab does not hide its page, so the invite page has to be opened as well, or the
    // entry page would stay on view without a tab.
    menuTapClick(kInviteTab);
    tabs_[kEnterCodeTab]->setVisible(false);
    DataProcess::sendString("session_status [1]");
    DataProcess::sendString("invite_me");
}

void LobbyInviteDialogLayer::closeDialog() {
    // A repeated call while the dialog is already closing does nothing.
    if (isClosing()) return;
    // The page menus belong to this class, so it switches them off itself to keep their buttons
    // from being tapped during the close.
    for (Menu* menu : pageMenus_) menu->setEnabled(false);
    close();
}

}  // namespace morvo
