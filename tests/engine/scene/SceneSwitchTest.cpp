/*
 * Checks when scenes are created, entered, left and destroyed as the director replaces them, and
 * how entering spreads through a node tree. Scenes write each step into a log owned by the
 * fixture, together with the name of the scene running at that moment, so one ordered list proves
 * both sequence and timing. A replacement is only requested by the call; stepping a frame carries
 * it out.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Notes what happens to it, and what the running scene is at each moment.
class LoggedScene : public Creatable<LoggedScene, Scene> {
public:
    // Writes through the log pointer, so the vector has to outlive every scene that was given it.
    ~LoggedScene() override { log_->push_back("destroy " + name_); }

    bool init(std::string name, std::vector<std::string>* log) {
        name_ = std::move(name);
        log_ = log;
        log_->push_back("init " + name_ + " while " + runningName());
        return true;
    }

    void onEnter() override {
        // The entry is noted after the base class has entered, and the exit before the base class
        // leaves, so both lines fall while the scene counts as entered.
        Scene::onEnter();
        log_->push_back("enter " + name_ + " while " + runningName());
    }

    void onExit() override {
        log_->push_back("exit " + name_);
        Scene::onExit();
    }

    static std::string runningName() {
        // The cast gives null when no scene is running as well as when the running one is of
        // another type; both read as "another".
        const auto* running = dynamic_cast<LoggedScene*>(director().getRunningScene());
        return running ? running->name_ : "another";
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

class SceneSwitchTest : public support::EngineTest {
protected:
    // The scene is created right here, so its "init" line appears at the request, while the old
    // scene is still running.
    void replaceWith(const std::string& name) { director().replaceScene(LoggedScene::create(name, &log)); }

    std::vector<std::string> log;
};

TEST_F(SceneSwitchTest, TheOldSceneLeavesWhollyBeforeTheNewOneEnters) {
    replaceWith("lobby");
    runtime::step(support::kFrame);
    log.clear();

    replaceWith("table");
    EXPECT_EQ(LoggedScene::runningName(), "lobby") << "the replacement waits for the end of the frame";
    runtime::step(support::kFrame);
    EXPECT_THAT(
        log, testing::ElementsAre("init table while lobby", "exit lobby", "destroy lobby", "enter table while table"));
}

TEST_F(SceneSwitchTest, TheLastRequestOfAFrameWins) {
    replaceWith("login");
    replaceWith("lobby");
    runtime::step(support::kFrame);
    // "login" never entered, so it has no exit line. It is dropped once the second request takes
    // its place, which comes after "lobby" has been created as the argument of that request.
    EXPECT_THAT(log, testing::ElementsAre("init login while another", "init lobby while another", "destroy login",
                                          "enter lobby while lobby"));
}

TEST_F(SceneSwitchTest, ASceneMayAskForItsSuccessorFromItsOwnTimerAndExit) {
    replaceWith("loading");
    runtime::step(support::kFrame);
    // The timer belongs to "loading" itself. That scene stays the running one until the frame
    // ends, so the successor's init still sees it.
    scene().scheduleOnce(0.5f, [this] { replaceWith("lobby"); });
    scene().runAction(act::sequence({act::delay(10), act::call([this] { log.emplace_back("too late"); })}));
    log.clear();

    wait(1);
    EXPECT_THAT(log, testing::ElementsAre("init lobby while loading", "exit loading", "destroy loading",
                                          "enter lobby while lobby"));
}

TEST_F(SceneSwitchTest, APausedDirectorStillReplacesScenes) {
    director().pause();
    replaceWith("lobby");
    runtime::step(support::kFrame);
    EXPECT_EQ(LoggedScene::runningName(), "lobby");
    director().resume();
}

TEST_F(SceneSwitchTest, AChildAddedToAnEnteredParentEntersAtOnce) {
    // These references keep the nodes alive after the removal below, so they can still be asked
    // whether they have entered.
    const Ref<Node> parent = Node::create();
    const Ref<Node> child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->hasEntered());
    scene().addChild(parent);
    EXPECT_TRUE(child->hasEntered());
    const Ref<Node> late = Node::create();
    child->addChild(late);
    EXPECT_TRUE(late->hasEntered());
    // Leaving spreads down the whole branch: "late" is two levels below the removed parent.
    parent->removeFromParent();
    EXPECT_FALSE(late->hasEntered());
}

}  // namespace
