/*
 * Builds the dialog that confirms one shop purchase and turns a button tap into a request line for
 * the server. The item, the opening mode and the recipient arrive in one parameter object that
 * init keeps; the titles and the tap handler read it again from there. For ordinary items a tap
 * compares the coins with the total and either sends the request or reports a shortage, then the
 * dialog posts ShopBuyClose and closes. While it is open, coin and seat notifications refresh the
 * label and the titles.
 */
#include "lobby/shop/ShopDialogLayer.h"

#include <cctype>

#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopNode.h"

namespace morvo {
namespace {

// Places in the 432 x 288 frame; the panel is the dialog's background, centred in it.
constexpr Size kPanel{266, 180};
constexpr Point kFrameCentre{kBaseSize.width / 2, kBaseSize.height / 2};
// With the 266 x 180 panel this is (83, 54), so the card's design point (216, 156) lands at (133,
// 102) on the panel.
constexpr Point kPanelOrigin = Point{kBaseSize.width - kPanel.width, kBaseSize.height - kPanel.height} * 0.5f;
constexpr float kLightScale = 6;
constexpr Size kCardFrame{220, 100};
constexpr Point kCardAt{216, 156};
constexpr Point kChipAt{116, 216};
constexpr float kChipScale = 0.8f;
constexpr Point kCoinsAt{126, 216};
constexpr float kCoinsSize = 12;
constexpr Point kCloseAt{334, 218};
// The left and right places lie 60 to either side of the single one, so two buttons 100 wide leave
// a gap of 20.
constexpr Point kLeftButtonAt{156, 82}, kRightButtonAt{276, 82}, kOnlyButtonAt{216, 82};
constexpr Size kButton{100, 30};
constexpr Size kTitleBox{90, 30};
constexpr float kTitleSize = 12, kSmallestTitle = 5;

constexpr int kBackgroundZ = -1;

constexpr Point onPanel(Point design) {
    return design - kPanelOrigin;
}

std::string_view boldFont() {
    return CodeUtility::getDefaultFontname(true);
}

/// The button's face: the frame with its title over it.
Ref<Node> buttonFace(std::string_view frame, const Ref<Label>& title, bool pressed) {
    // The title is a child of the frame, so colour and opacity set on the face must cascade to
    // reach it.
    Ref<NineSlice> face = NineSlice::create(frame, kButton);
    face->setCascadeColor(true);
    face->setCascadeOpacity(true);
    if (pressed) title->setColor(Buttons::kPressedTint);
    face->addChild(title, Point{kButton.width / 2, kButton.height / 2});
    return face;
}

// Starts at size 12 and may shrink to 5 to stay in a box ten narrower than the button, because a
// title with an amount grows with the price and the number seated.
Ref<Label> fittedTitle(std::string_view text) {
    Ref<AutoSizeLabel> title =
        AutoSizeLabel::create(text, boldFont(), kTitleSize, kTitleBox, HAlign::Center, VAlign::Center);
    title->autoSizeToFit(kSmallestTitle);
    return title;
}

Ref<Label> plainTitle(std::string_view text) {
    return Label::create(text, {.size = kTitleSize, .font = boldFont()});
}

// Takes a maker instead of a label because the two faces need separate titles: a shared one would
// carry the pressed tint to the normal face. The maker runs before this returns, so callers may
// capture local strings by reference.
void setTitle(MenuButton& button, const std::function<Ref<Label>()>& title) {
    button.setNormalFace(buttonFace("btn_style_01_on.png", title(), false));
    button.setPressedFace(buttonFace("btn_style_01_down.png", title(), true));
}

// Zero without a poker table, which makes the whole-table title show a total of 0.
int seatedCount() {
    const seams::PokerTable* table = seams::PokerTable::current();
    return table ? table->getAllPlayersCount() : 0;
}

// The empty check is needed because all_of is true for an empty range. The cast keeps isdigit
// defined where a plain char is negative. A sign or a decimal point makes the text no number.
bool isNumber(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string buyAndMailCommand(std::string_view wid, std::string_view recipients) {
    // The server's ids are numbers and go out bare; anything else, and every account, is written as a JSON string,
    // so that no text can change the request's shape.
    const std::string id = isNumber(wid) ? std::string(wid) : CodeUtility::jsonText(Json::Value(std::string(wid)));
    // Doubled braces are fmt's escape for literal ones. For wid 12 and recipients a,b the id goes
    // out as 12, and touserid holds the single string "a,b", not two entries.
    return fmt::format(R"(buy_and_or_mail {{"wid":[{}],"touserid":[{}],"title":"","content":""}})", id,
                       CodeUtility::jsonText(Json::Value(std::string(recipients))));
}

bool ShopDialogLayer::init(Ref<ShopDialogParam> param) {
    // The item is checked before anything is built, since the card, the titles and the purchase
    // read it later without asking again.
    if (!param || !param->getShopParam() || !GameGlobal::dataModal || !ModalDialog::init(kPanel, CloseOn::TapOutside)) {
        return false;
    }
    param_ = std::move(param);
    Node& panel = *getPanel();
    const Point centre = onPanel(kFrameCentre);
    panel.addChild(NineSlice::create("bg_slim.png", kPanel), centre, kBackgroundZ);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightScale);
    panel.addChild(light, centre, kBackgroundZ);
    panel.addChild(NineSlice::create("shop_bg_white_02.png", kCardFrame), onPanel(kCardAt), kBackgroundZ);

    Ref<Sprite> chip = Sprite::create("chip_pic.png");
    chip->setScale(kChipScale);
    panel.addChild(chip, onPanel(kChipAt));
    moneyLabel_ = BvNumberLabel::create({}, boldFont(), kCoinsSize);
    // Set before the first number, so that the opening amount is already written as currency.
    moneyLabel_->useCurrencyString = true;
    moneyLabel_->setToNumber(ownProfile().getTMoney(), false);
    panel.addChild(moneyLabel_, onPanel(kCoinsAt), anchor::Left);
    panel.addChild(ShopBigNode::create(Ref<ShopParam>(param_->getShopParam())), onPanel(kCardAt));

    addButton(MenuButton::create(
                  {.normal = Sprite::create("btn_close_on.png"), .pressed = Sprite::create("btn_close_down.png")},
                  [this](MenuItem&) { closeDialog(); }),
              onPanel(kCloseAt));
    const auto send = [this](MenuItem& button) { sendButtonClick(button); };
    const bool table = inTableMode();
    // Both buttons start with an empty node as their face; refreshButtonTitle supplies the real
    // ones and so must run after both exist. Outside the table modes they share one place, and the
    // right one is hidden.
    leftButton_ = getMenu()->addChild(MenuButton::create({.normal = Node::create()}, send),
                                      onPanel(table ? kLeftButtonAt : kOnlyButtonAt));
    rightButton_ = getMenu()->addChild(MenuButton::create({.normal = Node::create()}, send),
                                       onPanel(table ? kRightButtonAt : kOnlyButtonAt));
    refreshButtonTitle();

    // Registered last, because the handlers use the label and the buttons made above.
    observe(SetTMoney, [this] { notifyRefreshStatus(); });
    observe(UpdateShopPeople, [this] { notifyUpdateShopPeople(); });
    return true;
}

// Bonus falls outside, and ShopLayer passes it for extensions, so these get the single button even
// at a table.
bool ShopDialogLayer::inTableMode() const {
    const ShopOpenType type = param_->getShopOpenType();
    return type == ShopOpenType::TableSelf || type == ShopOpenType::TablePlayer;
}

void ShopDialogLayer::refreshButtonTitle() {
    const std::string_view buy = localized("立刻買", Table::Common);
    if (!inTableMode()) {
        setTitle(*leftButton_, [buy] { return plainTitle(buy); });
        rightButton_->setVisible(false);
        return;
    }
    // With five seated and a price of 200, the left title shows the amount for 1000 and the right
    // one for 200.
    const Money price = param_->getShopParam()->getTMoney();
    const std::string whole =
        fmt::format("{} {}", localized("送全桌", Table::Common), CodeUtility::getCurrencyString(seatedCount() * price));
    const std::string single = fmt::format("{} {}", buy, CodeUtility::getCurrencyString(price));
    setTitle(*leftButton_, [&whole] { return fittedTitle(whole); });
    setTitle(*rightButton_, [&single] { return fittedTitle(single); });
}

void ShopDialogLayer::sendButtonClick(MenuItem& button) {
    const ShopParam& item = *param_->getShopParam();
    const Money price = item.getTMoney();
    // Tested first, so an extension takes this path whatever the mode or the button.
    if (item.getType() == ShopType::Extend) {
        // The server knows what an extension costs and refuses it when the coins fall short.
        DataProcess::sendString(fmt::format("buy_extend_livetime {}", item.getWid()));
    } else if (!inTableMode()) {
        if (!buyFor(ownProfile().getAccount(), price)) reportShortage(price);
    } else if (&button == leftButton_.get()) {
        const seams::PokerTable* table = seams::PokerTable::current();
        // Without a poker table there is nobody seated to give to.
        if (!table) return;
        // The count is read again at the tap, not taken from the title. With five seated, a price
        // of 200 and 900 coins, the total of 1000 is not covered and nothing is sent.
        if (!buyFor(table->getAllPlayersID(), table->getAllPlayersCount() * price)) reportShortage(price);
    } else if (!buyFor(param_->getSendID(), price)) {
        reportShortage(price);
    }
    // Reached after a shortage too. The tap that finds no poker table has returned earlier and
    // leaves the dialog open.
    post(ShopBuyClose);
    close();
}

bool ShopDialogLayer::buyFor(std::string_view recipients, Money total) {
    // Coins equal to the total are enough. Nothing is deducted here; the label follows when
    // SetTMoney arrives.
    if (ownProfile().getTMoney() < total) return false;
    DataProcess::sendString(buyAndMailCommand(param_->getShopParam()->getWid(), recipients));
    return true;
}

void ShopDialogLayer::reportShortage(Money price) {
    if (runningSceneTag() == SceneTag::Game) {
        Ref<ShopMessageParam> message = ShopMessageParam::create();
        message->setMessage(localized("金額不足", Table::Game));
        return post(BuyShopDone, message);
    }
    const bool hasPoints = ownProfile().getPoint() != 0;
    // A player with points left gets the exchange dialog without text; otherwise the dialog
    // carries the price as currency text.
    post(ShowLobbyDialog,
         LobbyDialogParam::create(hasPoints ? LobbyDialogType::ExchangePoints : LobbyDialogType::NotEnoughChipsToBuy,
                                  hasPoints ? "" : CodeUtility::getCurrencyString(price).c_str()));
}

void ShopDialogLayer::notifyRefreshStatus() {
    moneyLabel_->setToNumber(ownProfile().getTMoney(), true);
}

// The left title at a table depends on the number seated, so it is rebuilt when that changes. The
// lobby title holds no amount and needs no update.
void ShopDialogLayer::notifyUpdateShopPeople() {
    if (param_->getShopOpenType() != ShopOpenType::Lobby) refreshButtonTitle();
}

}  // namespace morvo
