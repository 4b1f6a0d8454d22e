/*
 * Drives the purchase data with server messages, posts from the host and passing time, and checks
 * the lines sent, the overlay and the alerts. A reported purchase is held until
 * checkHaveFailPurchase() sends it, or goes out at once in the lobby. Sending it starts a wait of
 * kConfirmSeconds, which ends with a server answer or with an alert. A confirmed purchase then
 * asks for the session status and shows its own overlay until that has arrived.
 */
#include "core/app/SceneTag.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/toolbox/LoadingView.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "tests/core/data/shop/ShopDataFixture.h"

using namespace morvo;
using namespace shopdata_test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr std::string_view kPurchaseLine = R"(iap_verify {"receipt":"r1"})";

class PurchaseDataTest : public DataModalTest {
protected:
    static PurchaseData& purchases() { return *model().purchaseData; }
    // The value may be left out for keys that are tested by their arrival alone.
    static void receive(SocketKey key, std::string_view value = {}) { purchases().processKeyValue(key, value); }

    /// The text of the loading overlay on the running scene; nothing while none is up or it is going.
    static std::optional<std::string> overlay() {
        for (const Ref<Node>& child : scene().getChildren()) {
            const auto* layer = dynamic_cast<const TmAdLoadingLayer*>(child.get());
            // A layer that is being dismissed can still be a child of the scene, so it must not
            // count as showing.
            if (!layer || layer->isDismissing()) continue;
            // An overlay without a label gives empty text, which keeps it apart from having no
            // overlay at all.
            return layer->getLoadingLabel() ? layer->getLoadingLabel()->getString() : std::string();
        }
        return std::nullopt;
    }
};

TEST_F(PurchaseDataTest, APointExchangeIsAnsweredWithTheServersTextOrOurs) {
    listenToText(gpoint2gmoneyDone);
    // Six answers give four lines. "[0]" and an empty text fall back to the built-in message,
    // while "[]" and "{}" carry no result and stay silent.
    for (const std::string_view answer : {"[1]", R"([0,"點數不足"])", "[0]", R"([0,""])", "[]", "{}"}) {
        receive(SocketKey::PurchasePointExchange, answer);
    }
    EXPECT_THAT(heard, ElementsAre("Notifygpoint2gmoneyDone", "Notifygpoint2gmoneyDone 點數不足",
                                   "Notifygpoint2gmoneyDone 兌換失敗，請稍候再試",
                                   "Notifygpoint2gmoneyDone 兌換失敗，請稍候再試"));
}

TEST_F(PurchaseDataTest, PlansAreReadByPlace) {
    listen(iAppBillPlanDone);
    // The first plan has six elements, so its two extra prices stay empty; the second has nine,
    // and the last is ignored. The image number keeps only its low eight bits: "258" becomes 258 -
    // 256 = 2.
    receive(SocketKey::PurchasePlans, R"([["coins_1","100 coins","best",".99",2,1],
                                          ["coins_2","i","d","p","258","0","$1","$2","extra"]])");
    const auto& plans = purchases().getPurchaseArray();
    ASSERT_THAT(plans, SizeIs(2));
    EXPECT_EQ(plans[0]->getProductID(), "coins_1");
    EXPECT_EQ(plans[0]->getInfoString(), "100 coins");
    EXPECT_EQ(plans[0]->getDescript(), "best");
    EXPECT_EQ(plans[0]->getPriceString(), ".99");
    EXPECT_EQ(plans[0]->getImageNumber(), 2);
    EXPECT_TRUE(plans[0]->getIsHot());
    EXPECT_EQ(plans[0]->getPrice1(), "");
    EXPECT_EQ(plans[0]->getPrice2(), "");
    EXPECT_EQ(plans[1]->getImageNumber(), 2);
    EXPECT_FALSE(plans[1]->getIsHot());
    EXPECT_EQ(plans[1]->getPrice2(), "$2");

    // An empty list neither clears the plans nor notifies again.
    receive(SocketKey::PurchasePlans, "[]");
    EXPECT_THAT(purchases().getPurchaseArray(), SizeIs(2));
    EXPECT_THAT(heard, ElementsAre("NotifyiAppBillPlanDone"));
}

TEST_F(PurchaseDataTest, TheEncTextIsKeptOnlyWhenGiven) {
    receive(SocketKey::PurchaseEnc, R"([1,"abc"])");
    EXPECT_EQ(purchases().getEnc(), "abc");
    // A success without text keeps the old one. A result of 0 clears it, even with a text beside
    // it.
    receive(SocketKey::PurchaseEnc, R"([1])");
    EXPECT_EQ(purchases().getEnc(), "abc");
    receive(SocketKey::PurchaseEnc, R"([0,"abc"])");
    EXPECT_EQ(purchases().getEnc(), "");
}

TEST_F(PurchaseDataTest, OnlyTheLastUnconfirmedPurchaseIsKeptAndItIsSentOnce) {
    post(HaveOldPurchase, "first");
    post(HaveOldPurchase, std::string(kPurchaseLine));
    // Outside the lobby a report is only stored; nothing goes out until someone asks.
    EXPECT_THAT(host.sentLines(), IsEmpty());

    // The first call sends the line and uses it up, so the second finds nothing and the purchase
    // cannot go out twice. The later report has replaced "first", which is never sent.
    EXPECT_TRUE(purchases().checkHaveFailPurchase());
    EXPECT_FALSE(purchases().checkHaveFailPurchase());
    EXPECT_THAT(host.sentLines(), ElementsAre(kPurchaseLine));
    EXPECT_TRUE(purchases().isWaitingForConfirmation());
    EXPECT_EQ(overlay(), "您上次儲值未正確完成。\n正與系統重新連線，請稍候。");
}

TEST_F(PurchaseDataTest, TheHostsEndOfAPurchaseKeepsOnlyALineStillToConfirm) {
    post(HaveOldPurchase, "line");
    // The success text from the host drops the stored line.
    post(FinishPurchase, "PurchaseSuccess");
    EXPECT_FALSE(purchases().checkHaveFailPurchase());
    post(FinishPurchase, "line2");
    // A report without text leaves nothing to send, even after "line2".
    post(HaveOldPurchase);
    EXPECT_FALSE(purchases().checkHaveFailPurchase());
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(PurchaseDataTest, InTheLobbyAReportedPurchaseIsSentAtOnce) {
    // The tag has to be set before the report, because the scene decides on its arrival whether it
    // is sent or held.
    setSceneTag(scene(), SceneTag::Lobby);
    post(HaveOldPurchase, std::string(kPurchaseLine));
    EXPECT_THAT(host.sentLines(), ElementsAre(kPurchaseLine));
    EXPECT_TRUE(purchases().isWaitingForConfirmation());
}

TEST_F(PurchaseDataTest, AResentPurchaseThatIsNotAnsweredInTimeTellsThePlayer) {
    post(HaveOldPurchase, std::string(kPurchaseLine));
    purchases().checkHaveFailPurchase();
    // One second short of the limit nothing has happened; the next wait goes one second past it.
    wait(PurchaseData::kConfirmSeconds - 1);
    EXPECT_THAT(platform.alerts, IsEmpty());
    wait(2);
    EXPECT_THAT(platform.alerts, ElementsAre(testing::StartsWith("目前您的網路不穩定。")));
    EXPECT_FALSE(purchases().isWaitingForConfirmation());
    EXPECT_EQ(overlay(), std::nullopt);
}

TEST_F(PurchaseDataTest, TheServersAnswerToAResentPurchaseEndsTheWaitAndItsOverlay) {
    // Without a re-sent purchase the answer leaves another overlay alone.
    CodeUtility::addLoadingView(false);
    // No purchase is being waited for, so the overlay on screen belongs to someone else and must
    // stay.
    receive(SocketKey::PurchaseStopTimeout);
    EXPECT_NE(overlay(), std::nullopt);
    // Cleared by hand so that the check further down looks at the purchase's own overlay.
    CodeUtility::removeLoadingView();

    post(HaveOldPurchase, std::string(kPurchaseLine));
    purchases().checkHaveFailPurchase();
    receive(SocketKey::PurchaseStopTimeout, "ignored");
    EXPECT_FALSE(purchases().isWaitingForConfirmation());
    EXPECT_EQ(overlay(), std::nullopt);
    // Running past the limit shows that the timer was stopped and not just the flag cleared.
    wait(PurchaseData::kConfirmSeconds + 1);
    EXPECT_THAT(platform.alerts, IsEmpty());
}

TEST_F(PurchaseDataTest, AConfirmedPurchaseAsksForTheNewCoinsAndKeepsItsOverlayUntilTheyArrive) {
    listen(PurchaseSuccess);
    post(HaveOldPurchase, std::string(kPurchaseLine));
    purchases().checkHaveFailPurchase();
    wait(PurchaseData::kConfirmSeconds + 1);
    // Drops the re-sent line and the time-out alert, so the exact comparisons below see only what
    // the confirmation causes.
    host.clear();
    platform.alerts.clear();

    // Late, after the wait ran out.
    receive(SocketKey::PurchaseDone, "anything");
    EXPECT_THAT(host.sentLines(), ElementsAre("session_status [1]"));
    EXPECT_THAT(heard, ElementsAre("NotifyPurchaseSuccess"));
    EXPECT_THAT(platform.alerts, ElementsAre("儲值成功"));
    EXPECT_EQ(overlay(), "更新資訊中 請稍候..");
    // The overlay must still be there after some time, as only the session status may take it
    // down.
    wait(1);
    EXPECT_EQ(overlay(), "更新資訊中 請稍候..");

    post(SessionStatusDone);
    EXPECT_EQ(overlay(), std::nullopt);
    // A later session status leaves the overlays of other screens alone.
    CodeUtility::addLoadingView(false);
    // The first session status ended the purchase's interest in this event. If it still reacted,
    // it would remove an overlay that another screen has put up.
    post(SessionStatusDone);
    EXPECT_NE(overlay(), std::nullopt);
}

TEST_F(PurchaseDataTest, AConfirmedPurchaseEndsARunningWait) {
    post(HaveOldPurchase, std::string(kPurchaseLine));
    purchases().checkHaveFailPurchase();
    receive(SocketKey::PurchaseDone);
    // The wait ends with the confirmation, so its own time-out alert is missing from the list
    // below.
    EXPECT_FALSE(purchases().isWaitingForConfirmation());
    wait(PurchaseData::kConfirmSeconds + 1);
    // No session status came meanwhile, so the overlay's own time-out has ended the wait as a lost connection.
    EXPECT_THAT(platform.alerts, ElementsAre("儲值成功", "因網路不穩，連線逾時\n請重新登入。"));
}

}  // namespace
