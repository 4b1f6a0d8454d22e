/*
 * Plays the shop's and the points exchange's answers into a seated bonus table by posting the
 * notifications directly. The tests then look at what the player would see, the loading overlay,
 * the shop and the toast, and at the lines sent to the server.
 */
#include "casino/bonus/BonusScene.h"
#include "core/app/SceneTag.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/data/shop/ShopData.h"
#include "core/toolbox/LoadingView.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopMessageLayer.h"
#include "tests/casino/bonus/BonusTableFixture.h"

using namespace morvo;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace bonus_test {
namespace {

class BonusShopTest : public BonusTableTest {
protected:
    /// Whether the loading overlay is up on the running scene and not going.
    static bool overlayShown() {
        // An overlay that is fading out still hangs on the scene, so its presence alone would not
        // tell whether the wait has ended.
        for (const Ref<Node>& child : scene().getChildren()) {
            const auto* overlay = dynamic_cast<const TmAdLoadingLayer*>(child.get());
            if (overlay && !overlay->isDismissing()) return true;
        }
        return false;
    }

    template <class T>
    static T* findIn(const Node& parent) {
        // Looks at direct children only and returns the first match, or null.
        for (const Ref<Node>& child : parent.getChildren()) {
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        }
        return nullptr;
    }
};

TEST_F(BonusShopTest, APointExchangeAtTheBonusTableEndsItsWaitInsteadOfTimingOut) {
    seatAt(50'000);
    // The points offer of a shortage: its exchange went through, and the new coins come with the session status.
    CodeUtility::addLoadingViewByString("Tm點兌換德撲幣中 請稍候", true);
    // Discards what opening the table sent, so the next check sees the exchange's own request.
    takeSent();
    post(gpoint2gmoneyDone);
    EXPECT_THAT(takeSent(), ElementsAre("session_status [1]"));
    EXPECT_TRUE(overlayShown());
    post(SessionStatusDone);
    wait(1);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(runningSceneTag(), SceneTag::Bonus);

    // A refused exchange is told and its overlay goes at once.
    CodeUtility::addLoadingViewByString("Tm點兌換德撲幣中 請稍候", true);
    // The text makes this a refusal: unlike the success above, it asks for no session status.
    post(gpoint2gmoneyDone, Text::create("Tm點不足"));
    wait(1);
    EXPECT_FALSE(overlayShown());
    EXPECT_THAT(platform.alerts, Contains("Tm點不足"));
    EXPECT_THAT(takeSent(), testing::IsEmpty());
}

TEST_F(BonusShopTest, TheBonusTableOpensTheShopAndShowsThePurchaseToast) {
    seatAt(50'000);
    bonus().openShopLayer();
    const ShopLayer* shop = findIn<ShopLayer>(bonus());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getShopOpenType(), ShopOpenType::Bonus);

    post(ShowShopByFilter, Text::create("U"));
    // This shop hangs on the scene, the earlier one on the bonus layer, so the two searches cannot
    // mix them up.
    const ShopLayer* byCategory = findIn<ShopLayer>(scene());
    ASSERT_NE(byCategory, nullptr);
    EXPECT_EQ(byCategory->getShopOpenType(), ShopOpenType::TableSelf);

    Ref<ShopMessageParam> answer = ShopMessageParam::create();
    answer->setMessage("購買成功");
    post(BuyShopDone, answer);
    ASSERT_NE(bonus().getChildByTag<ShopMessageLayer>(ShopMessageLayer::kTag), nullptr);
    // The message stays in place and only the code changes, so the code alone silences the answer.
    // The wait lets the first toast leave.
    answer->setCode(-1);
    post(BuyShopDone, answer);
    wait(2);
    EXPECT_EQ(bonus().getChildByTag<ShopMessageLayer>(ShopMessageLayer::kTag), nullptr) << "a silent answer shows none";
}

}  // namespace
}  // namespace bonus_test
