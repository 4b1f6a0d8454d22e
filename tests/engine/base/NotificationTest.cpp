/*
 * Fixes the rules for posting while the list of observers changes or another post is under way.
 * Handlers write to a shared `log`, whose order shows who was called and when. Observers may be
 * removed, added or destroyed from inside a handler, including the one that is running.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

inline constexpr Notification<> Changed{"TestChanged"};
inline constexpr Notification<Text> Named{"TestNamed"};

class NotificationTest : public support::EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(NotificationTest, ObserversRemovedDuringAPostAreSkippedAndThoseAddedWait) {
    Observer first, second, third;
    auto late = std::make_unique<Observer>();
    first.observe(Changed, [&] {
        log.emplace_back("first");
        second.stopObserving(Changed);
        // The first post must pass over this newcomer. The second post runs this line again, which
        // changes nothing as it observes already, and "late" is heard once.
        late->observe(Changed, [&] { log.emplace_back("late"); });
    });
    second.observe(Changed, [&] { log.emplace_back("second"); });
    third.observe(Changed, [&] {
        log.emplace_back("third");
        third.stopObserving(Changed);
    });

    post(Changed);
    EXPECT_THAT(log, testing::ElementsAre("first", "third"));
    log.clear();
    post(Changed);
    EXPECT_THAT(log, testing::ElementsAre("first", "late"));
}

TEST_F(NotificationTest, APostInsideAPostIsHeardAtOnceInOrder) {
    Observer outer, inner;
    outer.observe(Changed, [&] {
        log.emplace_back("changed");
        post(Named, "nested");
        log.emplace_back("changed, after");
    });
    // A post without a payload reaches the handler as null, so it has to be checked before use.
    inner.observe(Named, [&](Text* text) { log.push_back(text ? text->value : "no payload"); });
    post(Changed);
    post(Named);
    EXPECT_THAT(log, testing::ElementsAre("changed", "nested", "changed, after", "no payload"));
}

TEST_F(NotificationTest, AnObserverDestroyedDuringAPostIsNotCalled) {
    auto first = std::make_unique<Observer>();
    auto second = std::make_unique<Observer>();
    first->observe(Changed, [&] {
        log.emplace_back("first");
        // Destroys the observer whose handler is running. The next line still reads the closure's
        // captures, so the closure must outlive its observer until it returns.
        first.reset();
        second.reset();
    });
    second->observe(Changed, [&] { log.emplace_back("second"); });
    post(Changed);
    post(Changed);
    EXPECT_THAT(log, testing::ElementsAre("first"));
}

TEST_F(NotificationTest, ObservingTwiceChangesNothing) {
    Observer observer;
    observer.observe(Changed, [&] { log.emplace_back("first handler"); });
    // The first handler stays; a second call for the same notification neither replaces it nor
    // adds to it.
    observer.observe(Changed, [&] { log.emplace_back("second handler"); });
    post(Changed);
    EXPECT_THAT(log, testing::ElementsAre("first handler"));
}

}  // namespace
