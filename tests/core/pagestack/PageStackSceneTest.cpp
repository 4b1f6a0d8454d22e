/*
 * Drives a scene that keeps its pages in a stack, each in a container of its own, and checks how
 * pushes and pops slide, hide and notify them. The pages write their callbacks into one log shared
 * with the fixture, so a test can compare the exact order of events. A request starts the move at
 * once, but its end comes only as wait() runs frames, so most checks come in pairs: right after
 * the call and after the slide. The later tests cover who owns touches and the back key.
 */
#include "core/pagestack/LayerPushProtocol.h"
#include "core/pagestack/PageStackScene.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

/// A page that writes what it hears into a shared log.
class Page : public Layer, public LayerPushProtocol {
public:
    // The log is held by reference and must outlive the page.
    Page(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void viewWillAppear() override { log_.push_back(name_ + " will appear"); }
    void viewDidAppear() override { log_.push_back(name_ + " did appear"); }
    void viewWillDisappear() override { log_.push_back(name_ + " will disappear"); }
    void viewDidDisappear() override { log_.push_back(name_ + " did disappear"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

/// A page that takes every touch and the back key, and writes what it hears into the log.
class BusyPage : public Page {
public:
    // The base is initialized first and takes a copy of the name, so moving from it afterwards is
    // fine. The second copy is needed because the one in Page is private.
    BusyPage(std::string name, std::vector<std::string>& log) : Page(name, log), name_(std::move(name)), log_(log) {}
    // Input is claimed when the page enters, not when it is built, so a page that was only made
    // takes nothing.
    void onEnter() override {
        Page::onEnter();
        enableTouches(0);
        backKey_.claim();
    }
    bool onTouchBegan(const Touch&) override { return note("touched"); }
    void onTouchEnded(const Touch&) override { note("released"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void keyBackClicked() override { note("back"); }

private:
    // Always returns true, which lets onTouchBegan log the touch and accept it in one step.
    bool note(std::string_view what) {
        log_.push_back(fmt::format("{} {}", name_, what));
        return true;
    }

    std::string name_;
    std::vector<std::string>& log_;
    // Bound to this page and destroyed with it, which gives the back key up again.
    BackKeyClaim backKey_{*this};
};

/// Opens "settings" by code and nothing else.
class StackScene : public PageStackScene {
public:
    explicit StackScene(std::vector<std::string>& log) : log_(log) {}
    void start(Ref<Layer> home) { setFirstPage(std::move(home)); }

protected:
    // A null result stands for a code without a page; the scene must then stay as it is.
    Ref<Layer> buildPage(PushLayer code) override {
        return code == PushLayer::Settings ? make<Page>("settings", log_) : nullptr;
    }

private:
    std::vector<std::string>& log_;
};

class PageStackSceneTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stack = make<StackScene>(log);
        home = page("home");
        // The first page hears no appear calls: the first test finds "home will disappear" at the
        // very start of the log.
        stack->start(home);
        director().replaceScene(stack);
        // One frame lets the new scene take over before a test sends requests.
        wait(support::kFrame);
    }

    void TearDown() override {
        stack = nullptr;
        home = nullptr;
        EngineTest::TearDown();
    }

    Ref<Layer> page(std::string name) { return make<Page>(std::move(name), log); }

    /// Where a page's container stands.
    static Point placeOf(const Layer& page) { return page.getParent()->getPosition(); }

    // Declared before the stack and the page, so it is destroyed after them; the pages write into
    // it.
    std::vector<std::string> log;
    Ref<StackScene> stack;
    Ref<Layer> home;
};

TEST_F(PageStackSceneTest, APushSlidesTheNewPageInAndHidesTheOneBelow) {
    Ref<Layer> rooms = page("rooms");
    // The first flag forces the request through a running slide, the second asks for animation.
    stack->pushToLayerByLayer(rooms, false, true);
    EXPECT_FALSE(stack->isSlideIdle());
    // Both "will" calls come inside the push itself; the "did" calls wait for the end of the
    // slide.
    EXPECT_THAT(log, ElementsAre("home will disappear", "rooms will appear"));
    // The new page starts one screen width to the right and moves to zero, while the old one moves
    // from zero to one width on the left.
    EXPECT_EQ(placeOf(*rooms), (Point{visibleSize().width, 0}));

    // Two frames more than the slide lasts leave room for its final step.
    wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
    EXPECT_TRUE(stack->isSlideIdle());
    EXPECT_EQ(placeOf(*rooms), Point{});
    EXPECT_EQ(placeOf(*home), (Point{-visibleSize().width, 0}));
    EXPECT_THAT(log, ElementsAre("home will disappear", "rooms will appear", "home did disappear", "rooms did appear"));
    EXPECT_FALSE(stack->getChildren().front()->isVisible()) << "the covered page is hidden";
    EXPECT_EQ(stack->getPageCount(), 2u);
}

TEST_F(PageStackSceneTest, WhileASlideRunsOnlyForcedRequestsAreTaken) {
    stack->pushToLayerByLayer(page("rooms"), false, true);
    stack->pushToLayerByLayer(page("events"), false, true);
    stack->pushToLayerByFlag(PushLayer::Pop, false, true);
    EXPECT_EQ(stack->getPageCount(), 2u) << "a second push and a pop during the slide are ignored";
    stack->pushToLayerByLayer(nullptr, true, true);
    EXPECT_FALSE(stack->isSlideIdle()) << "a forced push of no page leaves the running slide busy";

    wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
    log.clear();
    stack->pushToLayerByLayer(page("events"), false, true);
    EXPECT_EQ(stack->getPageCount(), 3u) << "after the slide the next push is accepted";
    // Events is still sliding in as the third page. The forced pop takes it off again without
    // animation, so the count goes from 3 back to 2.
    stack->pushToLayerByFlag(PushLayer::Pop, true, false);
    wait(2 * support::kFrame);
    EXPECT_EQ(stack->getPageCount(), 2u) << "a forced pop interrupts the slide";
    EXPECT_TRUE(stack->isSlideIdle());
}

TEST_F(PageStackSceneTest, AForcedPushDuringASlideLeavesOnlyTheNewestPageShown) {
    Ref<Layer> rooms = page("rooms");
    Ref<Layer> events = page("events");
    stack->pushToLayerByLayer(rooms, false, true);
    wait(0.1f);
    stack->pushToLayerByLayer(events, true, true);
    wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
    EXPECT_TRUE(stack->isSlideIdle());
    EXPECT_EQ(placeOf(*events), Point{});
    // Rooms never finished its own slide, yet it must end up hidden like home, or two pages would
    // show at once.
    EXPECT_FALSE(home->getParent()->isVisible());
    EXPECT_FALSE(rooms->getParent()->isVisible());
    EXPECT_EQ(log.back(), "events did appear");
}

TEST_F(PageStackSceneTest, WithoutAnimationAPushEndsOnTheNextFrame) {
    stack->pushToLayerByFlag(PushLayer::Settings, false, false);
    EXPECT_EQ(stack->getPageCount(), 2u);
    // Even without animation the push is not finished when the call returns; the scene needs a
    // frame to settle.
    wait(2 * support::kFrame);
    EXPECT_TRUE(stack->isSlideIdle());
    EXPECT_FALSE(stack->getChildren().front()->isVisible());
    EXPECT_EQ(placeOf(*stack->getTopPage()), Point{});
}

TEST_F(PageStackSceneTest, RequestsThatMoveNothingLeaveTheSceneIdle) {
    // Only the first page is there, so neither pop has anything to uncover, and buildPage returns
    // null for the other two codes. If one of them left the scene busy, later unforced requests
    // would be ignored.
    for (PushLayer code : {PushLayer::Pop, PushLayer::PopTwo, PushLayer::Achievements, PushLayer::ProfileShop}) {
        stack->pushToLayerByFlag(code, false, true);
        EXPECT_TRUE(stack->isSlideIdle()) << "code " << static_cast<int>(code);
    }
    stack->pushToLayerByLayer(nullptr, false, true);
    EXPECT_TRUE(stack->isSlideIdle());
    EXPECT_EQ(stack->getPageCount(), 1u);

    stack->pushToLayerByLayer(page("rooms"), false, false);
    wait(2 * support::kFrame);
    // Home and rooms make two pages; a double pop would need a third.
    stack->pushToLayerByFlag(PushLayer::PopTwo, false, true);
    EXPECT_TRUE(stack->isSlideIdle()) << "a double pop needs two pages over the first";
    EXPECT_EQ(stack->getPageCount(), 2u);
    // These four entries come from the one push that was accepted, so the refused requests
    // notified nobody.
    EXPECT_THAT(log, ElementsAre("home will disappear", "rooms will appear", "home did disappear", "rooms did appear"));
}

TEST_F(PageStackSceneTest, ADoublePopReturnsTwoPagesAndSkipsTheMiddleOne) {
    // Builds home, settings, verify, code. The double pop removes code and verify, which leaves
    // two pages with settings on top.
    for (const char* name : {"settings", "verify", "code"}) {
        stack->pushToLayerByLayer(page(name), false, false);
        wait(2 * support::kFrame);
    }
    log.clear();
    stack->pushToLayerByFlag(PushLayer::PopTwo, false, true);
    // Index 1 is the container of settings, hidden until now. It has to be visible from the start
    // of the slide, not just at its end.
    EXPECT_TRUE(stack->getChildren()[1]->isVisible()) << "the revealed page is shown for the slide";
    wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
    EXPECT_THAT(log, ElementsAre("code will disappear", "code did disappear", "settings did appear"))
        << "the revealed page is told once it is back, the skipped one never";
    EXPECT_EQ(stack->getPageCount(), 2u);
    EXPECT_EQ(stack->getChildren().size(), 2u) << "the popped containers have left the scene";
    EXPECT_EQ(placeOf(*stack->getTopPage()), Point{});
}

TEST_F(PageStackSceneTest, TheBackKeyGoesToTheNewestListedLayer) {
    Ref<Layer> first = Layer::create();
    Ref<Layer> second = Layer::create();
    Ref<Layer> stranger = Layer::create();
    // True adds a layer to the list and false takes it off. The last one added holds the key, and
    // the scene itself holds it only while the list is empty.
    stack->addBackKeyEnableLayer(*first, true);
    stack->addBackKeyEnableLayer(*second, true);
    EXPECT_FALSE(stack->isBackKeyEnabled());
    EXPECT_FALSE(first->isBackKeyEnabled());
    EXPECT_TRUE(second->isBackKeyEnabled());

    stack->addBackKeyEnableLayer(*stranger, false);
    EXPECT_TRUE(second->isBackKeyEnabled()) << "removing a stranger changes nothing";
    EXPECT_FALSE(stack->isBackKeyEnabled());

    // With second gone the key falls back to first, and once first is gone too, to the scene.
    stack->addBackKeyEnableLayer(*second, false);
    EXPECT_TRUE(first->isBackKeyEnabled());
    stack->addBackKeyEnableLayer(*first, false);
    EXPECT_TRUE(stack->isBackKeyEnabled());
    EXPECT_FALSE(first->isBackKeyEnabled());
}

TEST_F(PageStackSceneTest, WhileAPageSlidesNoPageTakesATouchOrTheBackKey) {
    const Ref<Layer> shop = make<BusyPage>("shop", log);
    const Ref<Layer> games = make<BusyPage>("games", log);
    stack->pushToLayerByLayer(games, true, false);
    wait(2 * support::kFrame);
    const Point middle = visibleOrigin() + Point{visibleSize().width / 2, visibleSize().height / 2};
    // The press begins before the log is cleared, so the log shows only what becomes of it: the
    // push cancels it, and the release that follows reaches nobody.
    touch(TouchPhase::Began, middle);
    log.clear();

    stack->pushToLayerByLayer(shop, false, true);
    touch(TouchPhase::Ended, middle);
    // Three rounds, at about a quarter, a half and three quarters of the slide, each with a tap
    // and a back key press.
    for (float part = 0.25f; part < 1; part += 0.25f) {
        wait(PageStackScene::kSlideSeconds / 4);
        tap(middle);
        runtime::pressKey(Key::Back);
    }
    EXPECT_THAT(log, ElementsAre("games cancelled", "games will disappear", "shop will appear"))
        << "a press under way ends without going off, and neither the covered page nor the one coming in is reached";

    wait(PageStackScene::kSlideSeconds);
    log.clear();
    tap(middle);
    runtime::pressKey(Key::Back);
    EXPECT_THAT(log, ElementsAre("shop touched", "shop released", "shop back")) << "the page that arrived takes them";

    log.clear();
    stack->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(PageStackScene::kSlideSeconds / 2);
    // Halfway through the pop neither page may react; after the next wait the uncovered page takes
    // the tap.
    tap(middle);
    runtime::pressKey(Key::Back);
    wait(PageStackScene::kSlideSeconds);
    tap(middle);
    EXPECT_THAT(log, ElementsAre("shop will disappear", "shop did disappear", "games did appear", "games touched",
                                 "games released"))
        << "likewise while a pop slides back";
}

TEST_F(PageStackSceneTest, AClaimFollowsTheLayersLife) {
    // The dialog is never added to the scene, yet its claim takes the key from the running scene.
    // Leaving the block destroys the claim, which hands the key back.
    Ref<Layer> dialog = Layer::create();
    {
        BackKeyClaim claim(*dialog);
        claim.claim();
        EXPECT_TRUE(dialog->isBackKeyEnabled());
        EXPECT_FALSE(stack->isBackKeyEnabled());
    }
    EXPECT_TRUE(stack->isBackKeyEnabled());
}

}  // namespace
