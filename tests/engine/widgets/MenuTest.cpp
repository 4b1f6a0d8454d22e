/*
 * Tests a menu and its items: when a finger fires an item, which face shows, what a handler may
 * change while it runs, how items are aligned, and how a toggle steps through its states. The
 * fixture puts one button with three faces on the scene and counts how often it fires. The toggle
 * fixture builds on it and adds a second item away from the first, whose handler records the
 * selected index. Touches go through the engine rather than straight to the menu, so priority and
 * swallowing take part in the result.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using engine::TouchPhase;

namespace {

constexpr Point kItemAt{100, 100};
constexpr Size kItemSize{40, 20};
constexpr Point kOutside{300, 250};

Ref<Node> face(Size size = kItemSize) {
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    return node;
}

class MenuTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        menu = scene().addChild(Menu::create());
        normal = face();
        pressed = face();
        disabled = face();
        item = menu->addChild(MenuButton::create({normal, pressed, disabled}, [this] { ++fired; }), kItemAt);
    }

    void TearDown() override {
        // The fixture's own references are dropped before the engine is torn down, so they keep no
        // face alive beyond it.
        normal = pressed = disabled = nullptr;
        EngineTest::TearDown();
    }

    Menu* menu = nullptr;
    MenuButton* item = nullptr;
    Ref<Node> normal, pressed, disabled;
    int fired = 0;
};

struct TouchStep {
    TouchPhase phase;
    Point at;
};

// One row of the table: the touches to send, how often the item should fire, and an optional step
// that changes the menu or the item first.
struct MenuCase {
    const char* name;
    std::vector<TouchStep> steps;
    int fires;
    std::function<void(Menu&, MenuButton&)> prepare = {};
};

// The item covers x 80 to 120 and y 90 to 110. The point 15 right and 5 up from its centre, (115,
// 105), is therefore still on it, while kOutside is far off.
const MenuCase kMenuCases[] = {
    {"a tap fires once", {{TouchPhase::Began, kItemAt}, {TouchPhase::Ended, kItemAt}}, 1},
    {"a release off the item fires nothing",
     {{TouchPhase::Began, kItemAt}, {TouchPhase::Moved, kOutside}, {TouchPhase::Ended, kOutside}},
     0},
    {"moving off and back fires on release",
     {{TouchPhase::Began, kItemAt},
      {TouchPhase::Moved, kOutside},
      {TouchPhase::Moved, kItemAt + Point{15, 5}},
      {TouchPhase::Ended, kItemAt + Point{15, 5}}},
     1},
    {"a touch that starts beside the item is not the menu's",
     {{TouchPhase::Began, kOutside}, {TouchPhase::Moved, kItemAt}, {TouchPhase::Ended, kItemAt}},
     0},
    {"a cancelled touch fires nothing", {{TouchPhase::Began, kItemAt}, {TouchPhase::Cancelled, kItemAt}}, 0},
    {"a disabled item fires nothing",
     {{TouchPhase::Began, kItemAt}, {TouchPhase::Ended, kItemAt}},
     0,
     [](Menu&, MenuButton& item) { item.setEnabled(false); }},
    {"a disabled menu fires nothing",
     {{TouchPhase::Began, kItemAt}, {TouchPhase::Ended, kItemAt}},
     0,
     [](Menu& menu, MenuButton&) { menu.setEnabled(false); }},
    {"a hidden item fires nothing",
     {{TouchPhase::Began, kItemAt}, {TouchPhase::Ended, kItemAt}},
     0,
     [](Menu&, MenuButton& item) { item.setVisible(false); }},
    {"a menu under a hidden ancestor refuses the touch",
     {{TouchPhase::Began, kItemAt}, {TouchPhase::Ended, kItemAt}},
     0,
     [](Menu& menu, MenuButton&) {
         // The loop does not undo this move, so the case has to stay the last of the table: later
         // ones would find the menu hidden.
         Node* parent = menu.getParent()->addChild(Node::create());
         parent->addChild(Ref<Menu>(&menu));
         parent->setVisible(false);
     }},
};

TEST_F(MenuTest, FollowsOneFingerOverItsItems) {
    for (const MenuCase& test : kMenuCases) {
        SCOPED_TRACE(test.name);
        // Menu and item are shared by the cases, so the count and the flags that a prepare step
        // may have changed are put back first.
        fired = 0;
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        if (test.prepare) test.prepare(*menu, *item);
        for (const TouchStep& step : test.steps) touch(step.phase, step.at);
        EXPECT_EQ(fired, test.fires);
        // However the touch finished, by release, cancelling or refusal, the item must not stay
        // pressed.
        EXPECT_FALSE(item->isPressed());
    }
}

TEST_F(MenuTest, ShowsTheFaceOfItsState) {
    // Gives the visibility of the normal, pressed and disabled face in this order. Comparing the
    // three together proves that exactly one shows.
    const auto shown = [&] {
        return std::vector<bool>{normal->isVisible(), pressed->isVisible(), disabled->isVisible()};
    };
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    touch(TouchPhase::Began, kItemAt);
    EXPECT_TRUE(item->isPressed());
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    // The normal face comes back as soon as the finger leaves the item, before it is lifted.
    touch(TouchPhase::Moved, kOutside);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    touch(TouchPhase::Ended, kOutside);

    item->setEnabled(false);
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, true));
    EXPECT_EQ(item->getContentSize(), kItemSize);
    // The item takes its faces as children and sets them at its origin. A face keeps its parent
    // while another one shows.
    EXPECT_EQ(normal->getParent(), item);
    EXPECT_EQ(normal->getPosition(), Point(0, 0));
}

TEST_F(MenuTest, FacesMayBeReplacedInsideTheirOwnHandler) {
    // The old face reaches 20 points to each side of the centre and this one 30, so a touch 28
    // points to the right tells them apart.
    const Ref<Node> bigger = face({60, 30});
    item->setHandler([&](MenuItem&) {
        ++fired;
        // This runs while the release that fired the item is still being handled, so the item must
        // cope with losing the face it was pressed with.
        item->setNormalFace(bigger);
        item->setPressedFace(nullptr);
    });
    tap(kItemAt);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(pressed->getParent(), nullptr);
    EXPECT_EQ(bigger->getParent(), item);
    EXPECT_EQ(item->getContentSize(), Size(60, 30));

    // The larger face is tappable where the old one did not reach; without a pressed face the normal one shows.
    touch(TouchPhase::Began, kItemAt + Point{28, 0});
    EXPECT_TRUE(bigger->isVisible());
    touch(TouchPhase::Ended, kItemAt + Point{28, 0});
    EXPECT_EQ(fired, 2);
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuInsideItsHandler) {
    item->setHandler([&] {
        ++fired;
        // The menu leaves the tree while it is still handling the touch. After the first tap the
        // test uses neither menu nor item, only the count, and the second tap must find nothing
        // there.
        menu->removeFromParent();
    });
    tap(kItemAt);
    EXPECT_EQ(fired, 1);
    tap(kItemAt);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, TheTopmostItemTakesTheTouch) {
    int topFired = 0;
    // Both items lie on the same spot. The one added later is on top and has to be asked first.
    menu->addChild(MenuButton::create({face()}, [&] { ++topFired; }), kItemAt);
    tap(kItemAt);
    EXPECT_EQ(topFired, 1);
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, SwallowsTouchesAheadOfOrdinaryLayers) {
    // Accepts any touch it hears and counts it, so a count of zero means that the menu kept the
    // touch to itself.
    struct Listener : Layer {
        bool onTouchBegan(const Touch&) override {
            ++heard;
            return true;
        }
        int heard = 0;
    };
    const Ref<Listener> below = make<Listener>();
    // Smaller priorities hear a touch first, so the menu at -128 comes before this layer at 0. It
    // swallows what it accepts and passes on a touch beside its items.
    below->enableTouches(0);
    scene().addChild(below);
    tap(kItemAt);
    EXPECT_EQ(menu->getTouchPriority(), -128);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(below->heard, 0);
    tap(kOutside);
    EXPECT_EQ(below->heard, 1);
}

TEST_F(MenuTest, AlignsItemsInRowsAndColumnsWithPadding) {
    menu->addChild(MenuButton::create({face({20, 10})}));
    const Ref<MenuButton> scaled = MenuButton::create({face({30, 30})});
    // The alignment must use the size as scaled: 30 doubled counts as 60.
    scaled->setScale(2);
    menu->addChild(scaled);
    // This plain node is no menu item, so aligning must leave it where it is and count neither its
    // size nor a gap for it.
    menu->addChild(Node::create(), Point{7, 7});

    // Widths 40, 20 and 60, with 5 between: 130 in all.
    menu->alignItemsHorizontally(5);
    // The row is centred on the menu and starts at -65. The first centre is -65 + 20 = -45, the
    // second item begins at -20 and the third at 5, which puts their centres at -10 and 35.
    EXPECT_EQ(item->getPosition(), Point(-45, 0));
    EXPECT_EQ(menu->getChildren()[1]->getPosition(), Point(-10, 0));
    EXPECT_EQ(scaled->getPosition(), Point(35, 0));
    EXPECT_EQ(menu->getChildren()[3]->getPosition(), Point(7, 7));

    // Heights 20, 10 and 60, with 5 between: 100 in all.
    menu->alignItemsVertically(5);
    // The column runs downwards from 50: the first centre is 50 - 10 = 40, the next tops are 25
    // and 10, and their centres 20 and -20.
    EXPECT_EQ(item->getPosition(), Point(0, 40));
    EXPECT_EQ(menu->getChildren()[1]->getPosition(), Point(0, 20));
    EXPECT_EQ(scaled->getPosition(), Point(0, -20));
}

// Adds a toggle with three states at kOutside, clear of the plain item that the base fixture
// places.
class MenuToggleTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (int i = 0; i < 3; ++i) states.emplace_back(MenuButton::create({face()}));
        toggle = menu->addChild(
            MenuToggle::create(
                states,
                [this](MenuItem& tapped) { seen.push_back(static_cast<MenuToggle&>(tapped).getSelectedIndex()); }),
            kOutside);
    }

    void TearDown() override {
        // The states are released first, for the base class goes on to take the engine down.
        states.clear();
        MenuTest::TearDown();
    }

    std::vector<Ref<MenuItem>> states;
    MenuToggle* toggle = nullptr;
    std::vector<int> seen;
};

TEST_F(MenuToggleTest, StepsToTheNextStateBeforeItsHandlerRuns) {
    for (int i = 0; i < 4; ++i) tap(kOutside);
    // Four taps on three states start from 0 and wrap round after 2. Only the shown state has the
    // toggle as its parent.
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 0, 1));
    EXPECT_EQ(states[1]->getParent(), toggle);
    EXPECT_EQ(states[0]->getParent(), nullptr);
}

TEST_F(MenuToggleTest, SettingTheIndexRunsNoHandler) {
    toggle->setSelectedIndex(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(toggle->getSelectedIndex(), 2);
    EXPECT_EQ(states[2]->getParent(), toggle);

    // Valid indexes are 0 to 2. One past the end and one before the start are both ignored, and
    // each leaves one line in the log.
    toggle->setSelectedIndex(3);
    toggle->setSelectedIndex(-1);
    EXPECT_EQ(toggle->getSelectedIndex(), 2);
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_EQ(toggle->getState(3), nullptr);
}

TEST_F(MenuToggleTest, PassesPressAndEnablingToTheShownState) {
    touch(TouchPhase::Began, kOutside);
    EXPECT_TRUE(states[0]->isPressed());
    touch(TouchPhase::Ended, kOutside);
    EXPECT_FALSE(states[0]->isPressed());
    // The release has stepped on to state 1, which must not inherit the press.
    EXPECT_FALSE(states[1]->isPressed());

    toggle->setEnabled(false);
    tap(kOutside);
    EXPECT_EQ(seen.size(), 1u);
    // State 1 is the one showing, so this checks that disabling also reaches a state that is not
    // shown.
    EXPECT_FALSE(states[2]->isEnabled());
}

}  // namespace
