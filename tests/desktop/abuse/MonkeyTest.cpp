/*
 * Tests the monkey, which plays seeded events on a game and reports a place that it cannot leave.
 * One test plays the real game twice from the same seed and compares the trails of moves and
 * places. The other plays a toy game of two scenes, where a flag decides whether the back key
 * leads anywhere.
 */
#include <gmock/gmock.h>

#include "desktop/abuse/Monkey.h"
#include "engine/Engine.h"

using namespace desktop;
using namespace engine;
using testing::HasSubstr;

namespace {

constexpr std::uint64_t kSeed = 3;

/// Another place, whose back key leads back to a room with a door.
class Hall : public Scene {
public:
    Hall() { setBackKeyEnabled(true); }
    // Defined below Room, because it makes a Room while Room's own handler makes a Hall.
    void keyBackClicked() override;
};

/// A scene of one button; the back key leads to a fresh one when `backLeads` is set, and to nothing otherwise.
class Room : public Scene {
public:
    explicit Room(bool backLeads) : backLeads_(backLeads) {
        setBackKeyEnabled(true);
        Ref<Menu> menu = Menu::create();
        // The button gets no action, so the back key is the only possible way out.
        menu->addChild(MenuButton::create({.normal = Label::create("Nowhere", {.size = 14})}),
                       director().getVisibleRect().center());
        addChild(menu);
    }

    void keyBackClicked() override {
        if (backLeads_) director().replaceScene(make<Hall>());
    }

private:
    bool backLeads_;
};

void Hall::keyBackClicked() {
    // Passes true, so that the next room has its door as well and the way round never ends.
    director().replaceScene(make<Room>(true));
}

class RoomGame : public Application {
public:
    explicit RoomGame(bool backLeads) : backLeads_(backLeads) {}
    void applicationDidFinishLaunching() override { director().replaceScene(make<Room>(backLeads_)); }

private:
    bool backLeads_;
};

std::unique_ptr<abuse::AbuseRun> openRun(host::GameFactory makeGame = host::createGame) {
    std::string error;
    std::unique_ptr<abuse::AbuseRun> run =
        abuse::AbuseRun::open({.seed = kSeed, .makeGame = std::move(makeGame)}, error);
    // An ASSERT cannot stand in a function that returns a value, hence EXPECT.
    EXPECT_TRUE(run) << error;
    return run;
}

/// Every move and the place after it.
std::vector<std::string> trail(long events) {
    // Each trail has a run of its own, closed on return, so two trails have only the seed in
    // common.
    const std::unique_ptr<abuse::AbuseRun> run = openRun();
    abuse::Monkey monkey(*run, kSeed);
    std::vector<std::string> moves;
    while (monkey.events() < events) {
        EXPECT_FALSE(monkey.playEvent());
        moves.push_back(monkey.lastMove() + " -> " + abuse::placeName());
    }
    return moves;
}

TEST(Monkey, TheSameSeedPlaysTheSameRunOfTheRealGame) {
    const std::vector<std::string> first = trail(150);
    EXPECT_EQ(trail(150), first);
    // Two trails that never left the launch would be equal as well, so equality alone is not
    // enough.
    EXPECT_THAT(first.back(), testing::Not(HasSubstr("LaunchScene"))) << "it got past the launch";
}

TEST(Monkey, NamesAPlaceThatNeitherTheBackKeyNorAnyButtonLeaves) {
    struct Case {
        const char* name;
        bool backLeads;
        bool stuck;
    };
    for (const Case& test : {Case{"a dead end", false, true}, Case{"a door", true, false}}) {
        SCOPED_TRACE(test.name);
        const std::unique_ptr<abuse::AbuseRun> run = openRun([&](host::CoreListener&) {
            return host::Game{std::make_unique<RoomGame>(test.backLeads), nullptr};
        });
        // The limit is 20 seconds and the loop below gives up at 120 on the run's own clock. A
        // dead end has ample time to be named, and a room with a door has to last six times the
        // limit without a finding.
        abuse::Monkey monkey(*run, kSeed, {.stuckSeconds = 20});
        std::optional<abuse::MonkeyFinding> finding;
        while (!finding && run->seconds() < 120) finding = monkey.playEvent();
        EXPECT_EQ(finding.has_value(), test.stuck);
        if (finding) {
            EXPECT_THAT(finding->what, HasSubstr("no way out of Room"));
            // The loop ends at the first finding, so its event number equals the count so far.
            EXPECT_EQ(finding->event, monkey.events());
        }
    }
}

}  // namespace
