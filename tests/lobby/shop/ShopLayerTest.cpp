/*
 * Drives the shop's layer, its store and backpack grids and its buying dialog inside a running
 * scene, and checks what they draw, send and report. Server replies are fed in through
 * `shop().processKeyValue`, the commands that go out are read back with `takeSent`, and
 * notifications are posted or observed to follow a purchase. Since `takeSent` also empties the
 * record, each check sees what was sent after the last call, and several tests call it just to
 * drop the traffic of their setup. A few tests skip the scene and check plain functions: category
 * choice, expiry text and the purchase command.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include "core/app/Seams.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/toolbox/text/JsonValues.h"
#include "lobby/shop/ShopDialogLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopNode.h"
#include "tests/lobby/shop/ShopFixture.h"

using namespace morvo;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace shop_test {
namespace {

/// A poker table with the seated accounts that the test gives.
struct SeatedTable final : seams::PokerTable {
    virtual ~SeatedTable() = default;
    // The player's own seat is fixed at 0 and positions pass through unchanged, so no seat
    // arithmetic affects the results.
    int getMyPos() const override { return 0; }
    int sngTransform(int position) const override { return position; }
    void setIsReplaceRoomFlag(bool) override {}
    // The count and the joined list both come from `accounts` and so cannot disagree: {"me",
    // "amy"} gives 2 and "me,amy".
    int getAllPlayersCount() const override { return static_cast<int>(accounts.size()); }
    std::string getAllPlayersID() const override {
        std::string joined;
        for (const std::string& account : accounts) joined += (joined.empty() ? "" : ",") + account;
        return joined;
    }
    // Tests change this while a dialog is open, to let a player sit down between two price checks.
    std::vector<std::string> accounts;
};

class ShopLayerTest : public ShopTest {
protected:
    // The references are dropped before the base fixture tears down, because members of the
    // fixture object would otherwise keep both nodes alive until after that.
    void TearDown() override {
        shopLayer = nullptr;
        dialog = nullptr;
        ShopTest::TearDown();
    }

    // The default filter "NON" names no category, so the choice falls to the server's default or
    // to index 0. The wait runs one frame past the opening time, so callers get a shop that has
    // finished opening. The returned reference is backed by `shopLayer`, which the next call
    // replaces.
    ShopLayer& openShop(ShopOpenType type, std::string_view account = "me", std::string_view filter = "NON") {
        shopLayer = ShopLayer::create(type, account, filter);
        scene().addChild(shopLayer);
        wait(ModalDialog::kOpenSeconds + support::kFrame);
        return *shopLayer;
    }

    // Needs `openShop` first, since it dereferences `shopLayer`.
    ShopScrollLayer& store() { return *shopLayer->getScrollLayer(ShopType::Store); }

    // The wid "77" is the one that the expected purchase commands carry, and the serial "hat" is a
    // plain name that the picture check accepts.
    static Ref<ShopParam> item(ShopType type, Money price, std::string_view wid = "77") {
        Ref<ShopParam> made = ShopParam::create();
        made->setType(type);
        made->setName("hat");
        made->setWid(wid);
        made->setSerial("hat");
        made->setTMoney(price);
        return made;
    }

    // The recipient defaults to "amy" even for dialogs that buy for the player, which shows that
    // the open type and not the send ID decides who gets the item there.
    ShopDialogLayer& openDialog(ShopOpenType type, const Ref<ShopParam>& bought, std::string_view sendTo = "amy") {
        Ref<ShopDialogParam> param = ShopDialogParam::create();
        param->setShopParam(bought);
        param->setShopOpenType(type);
        param->setSendID(sendTo);
        dialog = ShopDialogLayer::create(param);
        scene().addChild(dialog);
        wait(ModalDialog::kOpenSeconds + support::kFrame);
        return *dialog;
    }

    Ref<ShopLayer> shopLayer;
    Ref<ShopDialogLayer> dialog;
};

TEST_F(ShopLayerTest, TheShopOpensOnTheAskedCategoryElseTheServersElseRich) {
    struct Row {
        std::string_view filter, serverDefault;
        int index;
    };
    // A known filter wins over the server's default: "B" with default "C" gives 4. "NON" or an
    // unknown letter falls through to the default, and an unknown default such as "?" ends at 0.
    // The indexes are button positions, not alphabetical order, as C is 3 and B is 4.
    for (const Row& row : {Row{"NON", "", 0}, Row{"U", "", 5}, Row{"NON", "C", 3}, Row{"B", "C", 4}, Row{"X", "", 0},
                           Row{"NON", "?", 0}}) {
        EXPECT_EQ(ShopLayer::categoryIndexFor(row.filter, row.serverDefault), row.index)
            << row.filter << " " << row.serverDefault;
    }
    // The chosen button shows the selected look and carries the badge.
    ShopLayer& opened = openShop(ShopOpenType::Lobby, "me", "U");
    // The chosen button is disabled, so a second tap on the current category has no effect.
    EXPECT_FALSE(opened.getCategoryButton(5)->isEnabled());
    EXPECT_TRUE(opened.getCategoryButton(0)->isEnabled());
    // The badge sits at a fixed offset from the chosen button, so it has to move whenever the
    // choice does.
    const Point badgeAt = opened.getCategoryButton(5)->getPosition() + Point{18, 6};
    EXPECT_EQ(opened.getBadge()->getPosition(), badgeAt);
    EXPECT_EQ(store().getFilter(), "U");
}

TEST_F(ShopLayerTest, TheStoreIsAskedForOnceAndTheBackpackOnEveryVisit) {
    openShop(ShopOpenType::Lobby);
    // One request names all seven categories, so changing category later needs no further request.
    EXPECT_THAT(takeSent(), ElementsAre(R"(store ["A","B","C","M","N","U","W"])"));
    shop().processKeyValue(SocketKey::ShopStoreItems, storeList(3));
    EXPECT_EQ(store().shownItems().size(), 3u);
    // Two visits to the backpack with one to the store between them give two backpack requests and
    // no store request.
    shopLayer->tapMenuClick(ShopType::Items);
    shopLayer->tapMenuClick(ShopType::Store);
    shopLayer->tapMenuClick(ShopType::Items);
    EXPECT_THAT(takeSent(), ElementsAre("backpack a,b,g", "backpack a,b,g"));
    EXPECT_FALSE(shopLayer->getCategoryLayer()->isVisible());

    // The first shop gets a second to close before another opens. The three items must then come
    // from data that outlives the layer.
    shopLayer->closeDialog();
    wait(1);
    openShop(ShopOpenType::Lobby);
    EXPECT_THAT(takeSent(), IsEmpty()) << "the kept store is drawn again";
    EXPECT_EQ(store().shownItems().size(), 3u);
}

TEST_F(ShopLayerTest, ForAnotherPlayerTheShopOnlySells) {
    ShopLayer& opened = openShop(ShopOpenType::TablePlayer, "amy");
    EXPECT_TRUE(opened.getTab(ShopType::Store)->isVisible());
    for (ShopType tab : {ShopType::Extend, ShopType::Items, ShopType::Medals, ShopType::Others}) {
        EXPECT_FALSE(opened.getTab(tab)->isVisible());
    }
    // The reply arrives while the shop is already open, so the grid has to fill itself from the
    // message.
    shop().processKeyValue(SocketKey::ShopStoreItems, storeList(1));
    post(ShopBuy, store().shownItems()[0]);
    wait(ModalDialog::kOpenSeconds + support::kFrame);
    // The dialog is the child added last, hence `back()`. The cast gives null if something else is
    // there, and the assertion stops the test before the pointer is used.
    const auto* buy = dynamic_cast<ShopDialogLayer*>(opened.getChildren().back().get());
    ASSERT_NE(buy, nullptr);
    // The account given to `openShop` must travel through the layer into the dialog's parameter,
    // or the gift would go to the wrong player.
    EXPECT_EQ(buy->getParam()->getSendID(), "amy");
    EXPECT_EQ(buy->getParam()->getShopOpenType(), ShopOpenType::TablePlayer);
}

TEST_F(ShopLayerTest, APurchaseClosesTheShopOnlyAtThePokerTable) {
    openShop(ShopOpenType::Lobby);
    post(ShopBuyClose);
    EXPECT_FALSE(shopLayer->isClosing());
    // Scene and open type change together here, from the lobby to the player's own seat at a
    // table. The same notification that left the first shop open now closes this one.
    runScene(SceneTag::Game);
    openShop(ShopOpenType::TableSelf);
    post(ShopBuyClose);
    EXPECT_TRUE(shopLayer->isClosing());
}

TEST_F(ShopLayerTest, PagesUpToTheNextAreFilledAlsoAfterAQuickSwipe) {
    // The list is stored before the shop opens. At 8 cards a page, 25 items need 4 pages, the last
    // with a single card.
    shop().processKeyValue(SocketKey::ShopStoreItems, storeList(25));
    openShop(ShopOpenType::Lobby);
    ShopScrollLayer& grid = store();
    const auto cards = [&grid](int page) { return grid.getScrollView()->getPage(page)->getChildren().size(); };
    ASSERT_EQ(grid.getScrollView()->getPageCount(), 4);
    // Opening fills the current page and the one after it, and page 2 stays empty until it is
    // needed.
    EXPECT_EQ(cards(0), 8u);
    EXPECT_EQ(cards(1), 8u);
    EXPECT_EQ(cards(2), 0u);
    // A swipe that passed page 1 without stopping there ends on page 2.
    grid.scrollViewScrollEnd(grid.getScrollView()->getPage(2), 2);
    // Page 2 was skipped by the look-ahead, so the scroll end has to fill it as well as page 3.
    // Filling just the next page would leave the player on an empty one.
    EXPECT_EQ(cards(2), 8u);
    EXPECT_EQ(cards(3), 1u);
    EXPECT_FALSE(grid.getScrollView()->getPage(0)->isVisible());
    EXPECT_TRUE(grid.getScrollView()->getPage(3)->isVisible());
    EXPECT_EQ(grid.getPageControl()->getCurrentPage(), 2);
}

TEST_F(ShopLayerTest, ATapWearsABackpackItemAndASecondTakesItOff) {
    shop().processKeyValue(SocketKey::ShopBackpack,
                           R"([{"name":"a","wid":"1","serial":"ring","expire":-1,"backpack":"a"},
                               {"name":"b","wid":"2","serial":"hat","expire":-1}])");
    // The worn item is matched by its serial, so "hat" points at the second record, index 1. It is
    // set before the shop opens so that the first drawing of the backpack can frame it.
    profile().setItemAccessory("hat");
    openShop(ShopOpenType::Lobby);
    shopLayer->tapMenuClick(ShopType::Items);
    ShopScrollLayer& items = *shopLayer->getScrollLayer(ShopType::Items);
    EXPECT_EQ(items.getSelectedIndex(), 1) << "the worn hat is framed";
    // Drops the requests sent by opening the shop and the backpack.
    takeSent();

    PagedScrollView& view = *items.getScrollView();
    // Turns a slot number into a tap: four columns 77 apart starting at x 38, the upper row at y
    // 150 and the lower at 50. Slot 5 is column 1 of the lower row, so (115, 50). The click
    // handler takes world coordinates, hence the conversion.
    const auto tapSlot = [&](int slot) {
        const Point inView{38 + 77.0f * static_cast<float>(slot % 4), slot < 4 ? 150.0f : 50.0f};
        items.scrollViewClick({}, view.convertToWorldSpace(inView), view.getPage(0), 0);
    };
    tapSlot(1);
    // The profile and the frame change with the tap itself, as no server reply is fed in before
    // they are checked.
    EXPECT_THAT(takeSent(), ElementsAre("reset_item_socket accessory"));
    EXPECT_EQ(profile().getItemAccessory(), "");
    EXPECT_FALSE(items.getSelectionFrame()->isVisible());
    tapSlot(0);
    // The command carries the wid "1", while the profile keeps the serial "ring".
    EXPECT_THAT(takeSent(), ElementsAre("use_item_socket 1"));
    EXPECT_EQ(profile().getItemAccessory(), "ring");
    EXPECT_TRUE(items.getSelectionFrame()->isVisible());
    tapSlot(5);
    EXPECT_THAT(takeSent(), IsEmpty()) << "an empty slot";
}

TEST_F(ShopLayerTest, ABackpackCardTellsTheTimeLeftRedInItsLastDay) {
    struct Row {
        int seconds;
        std::string_view text;
        bool red;
    };
    // 86,399 seconds is 23 hours, 59 minutes and 59 seconds, and the odd seconds are dropped. Red
    // ends at exactly one day, 86,400. The value -1 means no expiry and must not count as less
    // than a day.
    for (const Row& row : {Row{86'399, "0天23時59分", true}, Row{86'400, "1天0時0分", false}, Row{-1, "永久", false}}) {
        const ShopExpiry expiry = shopExpiryText(row.seconds);
        EXPECT_EQ(expiry.text, row.text);
        EXPECT_EQ(expiry.lastDay, row.red) << row.seconds;
    }
}

TEST_F(ShopLayerTest, OnlySerialsThatStayInThePictureFolderAreDownloaded) {
    // A slash, a parent folder or an empty serial yields no picture in either card size, and no
    // download is queued.
    for (std::string_view serial : {"../../secret", "a/b", "..", ""}) {
        Ref<ShopParam> bad = item(ShopType::Store, 1);
        bad->setSerial(serial);
        EXPECT_EQ(ShopNode::create(bad)->getPicture(), nullptr);
        EXPECT_EQ(ShopBigNode::create(bad)->getPicture(), nullptr);
    }
    EXPECT_THAT(ShopPicDownloadManage::getInstance()->getParams(), IsEmpty());
    // This follows the empty check, so the single queued entry can come from the good serial
    // alone.
    ShopNode::create(item(ShopType::Store, 1));
    EXPECT_EQ(ShopPicDownloadManage::getInstance()->getParams().size(), 1u) << "a missing picture is fetched";
}

TEST_F(ShopLayerTest, TheBuyDialogBuysWhatTheCoinsCoverAndReportsTheRest) {
    SeatedTable table;
    table.accounts = {"me", "amy", "bob", "cy"};
    std::vector<std::string> told;
    listener.observe(ShowLobbyDialog, [&told](LobbyDialogParam* box) {
        told.push_back(fmt::format("box {} {}", static_cast<int>(box->getDialogType()), box->getDialogString()));
    });
    listener.observe(BuyShopDone,
                     [&told](ShopMessageParam* message) { told.push_back("toast " + message->getMessage()); });
    struct Row {
        SceneTag scene;
        ShopOpenType type;
        ShopType kind;
        Money coins;
        int points;
        // Tells which button is pressed, as its meaning depends on the open type: at the player's
        // own seat, left buys for the whole table.
        bool left;
        std::string_view sent;
        std::string_view reported;
    };
    // The expected text is built with the command function itself, whose exact output another test
    // pins down.
    const std::string mine = buyAndMailCommand("77", "me"), hers = buyAndMailCommand("77", "amy"),
                      everyone = buyAndMailCommand("77", "me,amy,bob,cy");
    // Exactly 50 coins buy an item of 50. One coin less reports box 9 with the price when the
    // player has no points, and box 10 when there are some. Extending needs no coins here. A gift
    // to the whole table costs 4 × 50 = 200, so 199 is refused, with a toast instead of a box.
    for (const Row& row : {
             Row{SceneTag::Lobby, ShopOpenType::Lobby, ShopType::Store, 50, 0, true, mine, ""},
             Row{SceneTag::Lobby, ShopOpenType::Lobby, ShopType::Store, 49, 0, true, "", "box 9 50"},
             Row{SceneTag::Lobby, ShopOpenType::Lobby, ShopType::Store, 49, 3, true, "", "box 10 "},
             Row{SceneTag::Bonus, ShopOpenType::Bonus, ShopType::Extend, 0, 0, true, "buy_extend_livetime 77", ""},
             Row{SceneTag::Game, ShopOpenType::TablePlayer, ShopType::Store, 50, 0, false, hers, ""},
             Row{SceneTag::Game, ShopOpenType::TableSelf, ShopType::Store, 200, 0, true, everyone, ""},
             Row{SceneTag::Game, ShopOpenType::TableSelf, ShopType::Store, 199, 0, true, "", "toast 金額不足"},
         }) {
        runScene(row.scene);
        sessionStatus(row.coins, row.points);
        // Changing scene and status may send or report something too, so both records are emptied
        // just before the dialog opens.
        takeSent();
        told.clear();
        ShopDialogLayer& buy = openDialog(row.type, item(row.kind, 50));
        buy.sendButtonClick(row.left ? *buy.getLeftButton() : *buy.getRightButton());
        const std::vector<std::string> sent = takeSent();
        if (row.sent.empty()) {
            EXPECT_THAT(sent, IsEmpty()) << row.coins;
        } else {
            EXPECT_THAT(sent, ElementsAre(std::string(row.sent))) << row.coins;
        }
        if (row.reported.empty()) {
            EXPECT_THAT(told, IsEmpty()) << row.coins;
        } else {
            EXPECT_THAT(told, ElementsAre(std::string(row.reported))) << row.coins;
        }
        // The dialog closes in each row, also when the purchase was refused.
        EXPECT_TRUE(buy.isClosing());
    }
}

TEST_F(ShopLayerTest, TheWholeTablePriceFollowsTheSeats) {
    SeatedTable table;
    table.accounts = {"me", "amy", "bob", "cy"};
    runScene(SceneTag::Game);
    ShopDialogLayer& buy = openDialog(ShopOpenType::TableSelf, item(ShopType::Store, 50));
    // Four seated accounts at 50 each make 200, the player included.
    EXPECT_THAT(shownTexts(*buy.getLeftButton()), Contains("送全桌 200"));
    EXPECT_THAT(shownTexts(*buy.getRightButton()), Contains("立刻買 50"));
    // The fifth account has to be in place before the notification, which makes the open dialog
    // count the seats again: 5 × 50 = 250.
    table.accounts.emplace_back("dee");
    post(UpdateShopPeople);
    EXPECT_THAT(shownTexts(*buy.getLeftButton()), Contains("送全桌 250"));
}

TEST_F(ShopLayerTest, RecipientsAndOddIdsCannotChangeThePurchasesShape) {
    // Quotes, backslashes and line breaks must arrive escaped inside one string. Even "amy,bob"
    // stays a single array element, commas included.
    for (std::string_view recipients : {R"(a"],"title":"x)", "back\\slash", "line\nbreak", "amy,bob"}) {
        const std::string line = buyAndMailCommand("77", recipients);
        ASSERT_TRUE(line.starts_with("buy_and_or_mail "));
        // The command word and its blank take 16 characters, and the rest has to parse as JSON.
        const std::optional<Json::Value> request = CodeUtility::parseJson(line.substr(16));
        ASSERT_TRUE(request && request->isObject()) << line;
        EXPECT_EQ((*request)["wid"][0].asInt(), 77);
        EXPECT_EQ((*request)["touserid"].size(), 1u);
        EXPECT_EQ((*request)["touserid"][0].asString(), recipients);
        EXPECT_EQ((*request)["title"].asString(), "");
        // The members are wid, touserid, title and content. A fifth would mean that a recipient
        // had broken out of its string.
        EXPECT_EQ(request->getMemberNames().size(), 4u);
        // A raw line break would split the command in two, so it may appear only in its escaped
        // form.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    EXPECT_EQ(buyAndMailCommand("77", "me"),
              R"(buy_and_or_mail {"wid":[77],"touserid":["me"],"title":"","content":""})");
    // A wid that is not a number is sent as a JSON string, whereas "77" goes out as the number 77.
    const std::optional<Json::Value> odd = CodeUtility::parseJson(buyAndMailCommand("1],\"x\":[2", "me").substr(16));
    ASSERT_TRUE(odd);
    EXPECT_EQ((*odd)["wid"][0].asString(), "1],\"x\":[2");
}

}  // namespace
}  // namespace shop_test
