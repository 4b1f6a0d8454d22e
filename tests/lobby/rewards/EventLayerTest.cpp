/*
 * Checks the event page, which shows a native web view over the engine. The recording host keeps
 * the messages posted to that view, and the two helpers filter out the loaded addresses and the
 * visibility changes. Showing the page loads the address and soon pauses the director; leaving it
 * hides the view, resumes the director and reports to the server.
 */
#include "core/bridge/HostMessage.h"
#include "core/toolbox/NativeViewPause.h"
#include "lobby/rewards/EventLayer.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

// The visibility message carries 0 for showing and 1 for hiding, the reverse of a usual flag.
constexpr int kShow = 0, kHide = 1;

class EventLayerTest : public lobby_test::StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        host.answer("getWebUrlParam_", "uid=7&lang=tw");
        GameGlobal::dataModal->profileData->sessionKey = "k3y";
    }

    void TearDown() override {
        // The pause starts some time after the page appears, so it is dealt with here before the
        // base fixture takes the scene down.
        CodeUtility::removePauseActionByNode(nullptr);
        StackTest::TearDown();
    }

    std::vector<std::string> loads() const {
        std::vector<std::string> addresses;
        for (const support::PostedMessage& posted : host.messages()) {
            if (posted.message == HostMessage::WebViewLoad) addresses.push_back(std::get<std::string>(posted.object));
        }
        return addresses;
    }

    std::vector<int> visibility() const {
        std::vector<int> shown;
        for (const support::PostedMessage& posted : host.messages()) {
            if (posted.message == HostMessage::WebViewSetVisibility) shown.push_back(posted.first);
        }
        return shown;
    }
};

TEST_F(EventLayerTest, TheViewShowsThePageWhileItIsUpAndLeavingTellsTheServer) {
    pushAndSettle(EventLayer::create("http://e.example/camp.php?id=3"));
    // The address comes first, the host's parameters follow directly, and PSKEY with the session
    // key ends the line.
    EXPECT_THAT(loads(), ElementsAre("http://e.example/camp.php?id=3uid=7&lang=tw&PSKEY=k3y"));
    EXPECT_THAT(visibility(), ElementsAre(kShow));
    wait(0.5f);
    EXPECT_TRUE(director().isPaused()) << "the engine rests under the native view";

    host.clear();
    tap({21, visibleSize().height - 13.5f});
    EXPECT_THAT(visibility(), ElementsAre(kHide));
    // The engine has to run again at once, or the slide waited for below would never move.
    EXPECT_FALSE(director().isPaused());
    EXPECT_THAT(host.sentLines(), ElementsAre("update_event_status", "get_event_status"));
    wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
    EXPECT_EQ(stack->getPageCount(), 1u);
}

TEST_F(EventLayerTest, AnEmptyAddressStillCarriesTheParametersAndTheKey) {
    Ref<EventLayer> page = EventLayer::create("");
    // This page is never pushed, so the test makes the appearing and disappearing calls itself, in
    // pairs.
    page->viewDidAppear();
    EXPECT_THAT(loads(), ElementsAre("uid=7&lang=tw&PSKEY=k3y"));
    page->viewWillDisappear();
}

}  // namespace
