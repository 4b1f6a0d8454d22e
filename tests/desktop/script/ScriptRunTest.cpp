/*
 * Plays short scripts through runScript against a small game and checks the exit status and the
 * JSON lines written. The script's commands drive ProbeGame, which answers through its listener,
 * the platform and its labels; the runner turns these into lines with virtual times. Each test
 * calls play, which clears the recorded entries, writes the one picture the game needs and
 * collects the output. What the core was handed stays in ProbeGame::entries, where a test can look
 * after the game is gone.
 */
#include <cstdio>
#include <sstream>

#include <gmock/gmock.h>

#include "desktop/script/ScriptMode.h"
#include "desktop/script/ScriptRunner.h"
#include "engine/Engine.h"
#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace desktop;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kCoinsChanged = "NotifyTestCoins";

Ref<MenuButton> textButton(std::string_view text, MenuHandler handler) {
    return MenuButton::create({.normal = Label::create(text, {.size = 14})}, std::move(handler));
}

/// Shows that the back key reached the game.
class ProbeScene : public Scene {
public:
    void keyBackClicked() override {
        addChild(Label::create("Back pressed", {}), director().getVisibleRect().center());
    }
};

/// A small game with a core: it shows labels that are and are not visible, sends and calls the host when tapped, and
/// records what reaches its entry points.
class ProbeGame : public Application, public host::GameCore {
public:
    explicit ProbeGame(host::CoreListener& listener) : listener_(listener) {}

    void applicationDidFinishLaunching() override {
        director().setDesignSize({432, 288});
        Ref<Scene> scene = make<ProbeScene>();
        scene->setBackKeyEnabled(true);
        // The 16:9 frame and the 3:2 design size differ in shape, so the visible area need not
        // begin at zero. Adding its origin to every position makes a dump show the plain offsets,
        // such as 100 and 50 for "Lobby".
        const Point origin = director().getVisibleOrigin();
        scene->addChild(Label::create("Lobby", {}), origin + Point{100, 50});
        // From here to "Beside" stand labels that a dump must leave out, each for a different
        // reason: its own flag, its parent's flag, no opacity, no height, or a place outside the
        // visible area.
        scene->addChild(Label::create("Hidden", {}), origin + Point{100, 60})->setVisible(false);
        Node* shut = scene->addChild(Node::create());
        shut->setVisible(false);
        shut->addChild(Label::create("Under a hidden parent", {}), origin + Point{100, 70});
        scene->addChild(Label::create("Faded", {}), origin + Point{100, 80})->setOpacity(0);
        scene->addChild(Label::create("Flat", {}), origin + Point{100, 90})->setScaleY(0);
        scene->addChild(Label::create("Away", {}), origin + Point{-300, 90});
        // Its right edge on the screen's left edge, as the page beside a paged view's stands.
        scene->addChild(Label::create("Beside", {}), origin + Point{0, 110}, anchor::Right, 0);
        scene->addChild(Sprite::create("chip.png"), origin + Point{50, 100});
        coins_ = scene->addChild(Label::create("coins 0", {}), origin + Point{300, 50});

        Ref<Menu> menu = Menu::create();
        menu->addChild(textButton("Buy", [this] { buy(); }), origin + Point{200, 150});
        menu->addChild(textButton("Alert",
                                  [] {
                                      director().pause();
                                      platform().showMessageBox("The table is closed", "Notice", "OK");
                                  }),
                       origin + Point{200, 200});
        menu->addChild(textButton("Noise",
                                  [scene = scene.get()] {
                                      // One tap gives three reports in this order: a sound, an
                                      // event whose quotes need escaping, and a picture that does
                                      // not exist.
                                      audio().playEffect("Music/Effect/check.mp3");
                                      analytics::logEvent("lobby", {{"from", "login"}, {"quote", "\"yes\""}});
                                      scene->addChild(Sprite::create("nowhere.png"));
                                  }),
                       origin + Point{300, 200});
        scene->addChild(menu);
        // Takes a plain pointer, because a Ref held by the scene's own timer would keep the scene
        // alive through itself. The 2 seconds are what the test that waits for "Later" counts on.
        scene->scheduleOnce(2, [scene = scene.get(), origin] {
            scene->addChild(Label::create("Later", {}), origin + Point{50, 20});
        });
        // The pointer is null when the notification carries no number, and "coins ?" makes that
        // visible to a script.
        scene->observe(Notification<Number>{kCoinsChanged}, [this](Number* coins) {
            coins_->setString(coins ? fmt::format("coins {}", coins->value) : "coins ?");
        });
        director().replaceScene(scene);
    }

    void receiveMessage(morvo::SocketKey key, std::string_view value) override {
        entries.push_back(fmt::format("{} {}", static_cast<int>(key), value));
    }
    void receiveConnectionResult(std::string_view result) override {
        entries.push_back(fmt::format("socket {}", result));
    }
    void receiveLoginResult(std::string_view result) override { entries.push_back(fmt::format("login {}", result)); }
    // Nothing is ever removed from entries, so the count only grows until play clears it. Dumps
    // show it as "queued", and "settled" waits for it to reach zero.
    int queuedMessages() const override { return static_cast<int>(entries.size()); }

    // Static, so that it outlives the game, which runScript's caller never gets to see. It is
    // shared by all runs and must be cleared before each.
    static inline std::vector<std::string> entries;

private:
    // Produces every kind of outgoing line. The random number ties the output to the seed. The
    // host call marks its second argument as secret with true, and its last is empty, which prints
    // as null. The relogin command then repeats the secret unmarked, and must still come out as
    // "***".
    void buy() {
        listener_.commandSent(fmt::format("buy {}", randomInt(1, 1000000)));
        const host::HostArgument arguments[] = {{std::string("demo")}, {std::string("hunter22"), true}, {7}, {}};
        listener_.hostCalled("login", arguments);
        listener_.commandSent("relogin demo hunter22");
    }

    host::CoreListener& listener_;
    // A plain pointer to a label that the scene holds, so it is good only while that scene lives.
    Label* coins_ = nullptr;
};

struct Outcome {
    int status = 0;
    std::vector<std::string> lines;
};

class ScriptRun : public testing::Test {
protected:
    Outcome play(std::string_view script, std::uint64_t seed = 1) {
        ProbeGame::entries.clear();
        // A real picture of 8 by 8 pixels, so that the game's "chip.png" loads; "nowhere.png" is
        // left unwritten on purpose.
        folder.write("package/chip.png", support::encodePng(support::filledBitmap(8, 8, {200, 40, 40, 255})));
        std::istringstream input{std::string(script)};
        std::FILE* out = std::tmpfile();
        Outcome run;
        run.status = script::runScript(setup(seed), input, "probe", out, [](host::CoreListener& listener) {
            auto game = std::make_unique<ProbeGame>(listener);
            // Taken before std::move empties game. Both members of Game then refer to one object,
            // which the application pointer owns.
            host::GameCore* core = game.get();
            return host::Game{std::move(game), core};
        });
        // The stream was just written, and C requires a repositioning before it may be read.
        std::rewind(out);
        // fgets takes at most 4095 characters at a time, so a longer output line would arrive as
        // two entries and upset the tests that count lines.
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, out)) run.lines.emplace_back(buffer, std::strcspn(buffer, "\n"));
        std::fclose(out);
        return run;
    }

    host::HostSetup setup(std::uint64_t seed) const {
        return {.frameSize = {864, 486},
                .packageFolder = folder.path() / "package",
                .dataFolder = folder.path() / "data",
                .seed = seed,
                .server = host::ServerChoice::None};
    }

    support::TemporaryFolder folder;
};

TEST_F(ScriptRun, DumpsOnlyWhatIsVisibleFromTheVisibleAreasLowerLeft) {
    const Outcome run = play("dump\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_THAT(run.lines[0], HasSubstr(R"({"t":0,"dump":{"scene":-1,"queued":0,"objects":)"));
    EXPECT_THAT(
        run.lines[0],
        HasSubstr(
            R"("labels":[{"text":"Lobby","x":100,"y":50},{"text":"coins 0","x":300,"y":50},)"
            R"({"text":"Buy","x":200,"y":150},{"text":"Alert","x":200,"y":200},{"text":"Noise","x":300,"y":200}],)"
            R"("sprites":[{"name":"chip.png","x":50,"y":100}]}})"));
}

TEST_F(ScriptRun, HandsEntriesToTheCoreWithoutRunningAFrame) {
    // The time stays 0 after four entries, so handing them over costs no frame. "recv 14" has no
    // second argument and reaches the core with an empty value, hence the trailing space in "14 ".
    const Outcome run = play("recv 50 {\"dealer\": 3}\nrecv 14\nsocket connected\nlogin 1 ok\ndump\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_THAT(ProbeGame::entries, ElementsAre("50 {\"dealer\": 3}", "14 ", "socket connected", "login 1 ok"));
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_THAT(run.lines[0], HasSubstr(R"({"t":0,"dump":{"scene":-1,"queued":4,)"));
}

TEST_F(ScriptRun, ReportsWhatWentOutAndHidesSecrets) {
    const Outcome run = play("tap Buy\nsent buy\nsent relogin demo\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    // The clock stands one frame after the start: 1/60 s, rounded to three places, is 0.017. The
    // number after "buy" is random, so only its shape is checked.
    EXPECT_THAT(run.lines[0], testing::MatchesRegex(R"(\{"t":0.017,"sent":"buy [0-9]+"\})"));
    EXPECT_EQ(run.lines[1], R"({"t":0.017,"host":"login","args":["demo","***",7,null]})");
    EXPECT_EQ(run.lines[2], R"({"t":0.017,"sent":"relogin demo ***"})");
}

TEST_F(ScriptRun, SentMatchesEachLineOnce) {
    // The tap sends one relogin line. The first "sent" uses it up, so the second finds none and
    // the script fails.
    const Outcome run = play("tap Buy\nsent relogin\nsent relogin\n");
    EXPECT_EQ(run.status, 1);
    // The second look waits out its 60 s: 2 frames of the tap, then 3600.
    EXPECT_EQ(run.lines.size(), 3u);
}

TEST_F(ScriptRun, UnsentLooksOnlyAtLinesAfterTheLastSentMatch) {
    // Matching relogin moves past the buy line before it as well, so both "unsent" commands hold.
    // Without a "sent" in between, as in the next script, the relogin line is still ahead and the
    // command fails.
    EXPECT_EQ(play("tap Buy\nsent relogin\nunsent buy\nunsent relogin\n").status, 0);
    EXPECT_EQ(play("tap Buy\nunsent relogin\n").status, 1);
}

TEST_F(ScriptRun, SettledWaitsForTheQueueToEmpty) {
    EXPECT_EQ(play("settled\n").status, 0);
    // The probe never takes what it is handed, so its queue stays full.
    EXPECT_EQ(play("recv 80 []\nsettled\n").status, 1);
}

TEST_F(ScriptRun, SeeAndGoneWaitOnTheVirtualClock) {
    // "Later" appears at 2 s, so the first dump has t 2 and the tap after it reports at 2 + 1/60,
    // or 2.017.
    const Outcome run = play("see Later\ndump\ntap Alert\nsee The table is closed\ntap OK\ngone Notice\ndump\n");
    ASSERT_EQ(run.status, 0) << testing::PrintToString(run.lines);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_THAT(run.lines[0], HasSubstr(R"({"t":2,"dump")"));
    EXPECT_THAT(run.lines[0], HasSubstr(R"({"text":"Later","x":50,"y":20})"));
    // The alert's panel answers its button although the game is paused.
    EXPECT_THAT(run.lines[1], testing::StartsWith(R"({"t":2.017,"alert":"The table is closed","title":"Notice"})"));
    EXPECT_THAT(run.lines[2], testing::Not(HasSubstr("Notice")));
    EXPECT_THAT(run.lines[2], testing::Not(HasSubstr("\"OK\"")));
}

TEST_F(ScriptRun, TheBackKeyClosesTheNewestPanelBeforeItReachesTheGame) {
    // "gone Back pressed" right after the first back proves that the panel swallowed that key;
    // only the second one gets to the scene, which then adds the label.
    const Outcome run = play("tap Alert\nsee Notice\nback\ngone Notice\ngone Back pressed\nback\nsee Back pressed\n");
    EXPECT_EQ(run.status, 0) << testing::PrintToString(run.lines);
}

TEST_F(ScriptRun, ReportsSoundsEventsAndMissingNames) {
    // An empty file will do, as the report gives the sound's name and nothing of its contents.
    folder.write("package/Music/Effect/check.mp3", "");
    const Outcome run = play("tap Noise\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_THAT(run.lines, ElementsAre(R"({"t":0.017,"sound":"Music/Effect/check.mp3"})",
                                       R"({"t":0.017,"event":"lobby","params":{"from":"login","quote":"\"yes\""}})",
                                       R"({"t":0.017,"missing":"nowhere.png"})"));
}

TEST_F(ScriptRun, SeeFailsAfterSixtySeconds) {
    // The dump prints nothing because a failed command ends the script.
    const Outcome run = play("see Nowhere\ndump\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.lines, IsEmpty());
}

TEST_F(ScriptRun, PostsNamedNotificationsWithANumberOrText) {
    // "12" arrives as a Number, while "twelve" gives the observer null and the label "coins ?".
    // The last post has no value at all and must still be accepted.
    const Outcome run =
        play(fmt::format("post {0} 12\nsee coins 12\npost {0} twelve\nsee coins ?\npost {0}\n", kCoinsChanged));
    EXPECT_EQ(run.status, 0);
}

TEST_F(ScriptRun, TapsAndDragsFromWhereAnItemStands) {
    // A drag that begins on the button and ends within it presses it; one from beside it does not.
    EXPECT_EQ(play("drag-from 2 1 0.1 Buy\nsent buy\n").status, 0);
    EXPECT_EQ(play("drag-from 2 1 0.1 Lobby\nunsent buy\n").status, 0);
    // A tap beside an item: 50 points over the Alert button is empty, 50 points under it stands Buy.
    EXPECT_EQ(play("tap-at 0 50 Alert\nunsent buy\ntap-at 0 -50 Alert\nsent buy\n").status, 0);
}

TEST_F(ScriptRun, RefusesBadCommands) {
    // The last three name labels that do exist but are hidden or off the screen, and tapping them
    // fails just like tapping an unknown name.
    for (const std::string_view script :
         {"frobnicate\n", "wait soon\n", "wait -1\n", "recv five\n", "tap Nothing like it\n", "tap-at 1 y\n",
          "tap-at 1 2 Nothing like it\n", "drag 1 2 3 4\n", "drag-from 10 0 0.2 Nothing like it\n",
          "drag-from 10 0 soon Lobby\n", "back now\n", "key escape\n", "tap Hidden\n", "tap Under a hidden parent\n",
          "tap Away\n"}) {
        EXPECT_EQ(play(script).status, 1) << script;
    }
}

TEST_F(ScriptRun, RepeatsUnderTheSameSeed) {
    const std::string_view script = "tap Buy\ntap Buy\nwait 1\ndump\n";
    const Outcome first = play(script, 7);
    EXPECT_EQ(play(script, 7).lines, first.lines);
    // The two buy lines carry numbers drawn from 1 to 1000000, so another seed shows in the
    // output.
    EXPECT_NE(play(script, 8).lines, first.lines);
}

}  // namespace
