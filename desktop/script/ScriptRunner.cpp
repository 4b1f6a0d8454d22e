/*
 * Carries out one parsed script line at a time on a running game. A table ties each command name
 * to its argument limits and its handler; run checks the line against it and calls the handler,
 * which gives back an empty text or the reason for its failure. The clock ticks in stepFrame
 * alone, so waiting, touching and polling are all built from whole frames, while several other
 * handlers act between frames and leave the frame to a later command. Cursors into the report's
 * sent lines and sounds carry over from command to command, so expectations have to be written in
 * the order in which things happen.
 */
#include "desktop/script/ScriptRunner.h"

#include <chrono>
#include <cmath>

#include "core/app/Seams.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/pagestack/LayerPushScene.h"
#include "desktop/script/Png.h"
#include "desktop/script/ScreenQuery.h"
#include "engine/base/Notification.h"
#include "engine/base/Numbers.h"
#include "engine/base/Values.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Director.h"

using namespace engine;
using engine::parseNumber;

namespace desktop::script {
namespace {

/// The longest that `see`, `gone` and `sent` wait.
constexpr double kPatienceSeconds = 60;
// The press, the moves and the lift all carry this id, which makes them one finger's touch; a
// script has no second finger.
constexpr int kScriptFinger = 0;
/// Centres are printed to a tenth of a point.
constexpr double kPointResolution = 10;

// Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is 0.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / VirtualClock::kFrame));
}

// Scales, rounds and scales back: 12.34 becomes 123.4, then 123, then 12.3.
double rounded(double value) {
    return std::round(value * kPointResolution) / kPointResolution;
}

/// Design points, from the visible area's lower left corner.
Point designPoint(Point world) {
    // The reverse of the shift in touchAt, so a point found on the screen can be touched as it is.
    // With the visible origin at (0, 60), world (100, 200) is design (100, 140).
    return world - director().getVisibleOrigin();
}

/// The centre of the topmost visible item that reads or shows the text, in design points.
std::optional<Point> centreOf(std::string_view text) {
    // Held in a local because findTopmost gives a pointer into this list; the centre is copied out
    // before the list goes.
    const std::vector<ScreenItem> items = visibleItems();
    const ScreenItem* item = findTopmost(items, text);
    if (!item) return std::nullopt;
    return designPoint(item->center);
}

std::string notVisible(std::string_view text) {
    return fmt::format("nothing visible reads or shows '{}'", text);
}

}  // namespace

const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
    // Built once and never changed, so the pointers that find gives stay valid. The two numbers
    // are the fewest and the most arguments. The second also steers how a line is split: "tap-at
    // 10 20 Play now" may have three, so two words are cut off and "Play now" stays whole.
    static const std::vector<Command> table{
        {"wait", 1, 1, &ScriptRunner::wait, "wait SECONDS"},
        {"recv", 1, 2, &ScriptRunner::receive, "recv KEY [VALUE]"},
        {"socket", 1, 1, &ScriptRunner::socket, "socket TEXT"},
        {"login", 1, 1, &ScriptRunner::login, "login TEXT"},
        {"post", 1, 2, &ScriptRunner::post, "post NAME [VALUE]"},
        {"tap", 1, 1, &ScriptRunner::tap, "tap TEXT"},
        {"tap-at", 2, 3, &ScriptRunner::tapAt, "tap-at X Y [TEXT] (from the centre of what reads or shows TEXT)"},
        {"drag", 5, 5, &ScriptRunner::drag, "drag X1 Y1 X2 Y2 SECONDS"},
        {"drag-from", 4, 4, &ScriptRunner::dragFrom, "drag-from DX DY SECONDS TEXT"},
        {"type", 1, 1, &ScriptRunner::type, "type TEXT"},
        {"key", 1, 1, &ScriptRunner::key, "key backspace|enter"},
        {"back", 0, 0, &ScriptRunner::back, "back"},
        {"background", 0, 0, &ScriptRunner::background, "background"},
        {"foreground", 0, 0, &ScriptRunner::foreground, "foreground"},
        {"disconnect", 0, 0, &ScriptRunner::disconnect, "disconnect (the line to the server drops)"},
        {"see", 1, 1, &ScriptRunner::see, "see TEXT"},
        {"gone", 1, 1, &ScriptRunner::gone, "gone TEXT"},
        {"sent", 1, 1, &ScriptRunner::sent, "sent TEXT"},
        {"unsent", 1, 1, &ScriptRunner::unsent, "unsent TEXT"},
        {"settled", 0, 0, &ScriptRunner::settled, "settled"},
        {"coins", 1, 1, &ScriptRunner::coins, "coins N (the offline player's coins)"},
        {"points", 1, 1, &ScriptRunner::points, "points N (the offline player's points)"},
        {"level", 1, 1, &ScriptRunner::level, "level N (the offline player's level)"},
        {"hear", 1, 1, &ScriptRunner::hear, "hear PATH (from the start, or the end after a slash)"},
        {"music", 1, 1, &ScriptRunner::music, "music on|off (whether the background music plays)"},
        {"restart", 0, 0, &ScriptRunner::restart, "restart"},
        {"dump", 0, 0, &ScriptRunner::dump, "dump"},
        {"shot", 1, 1, &ScriptRunner::shot, "shot FILE"},
        {"open", 1, 1, &ScriptRunner::open, "open lobby"},
        {"dialog", 1, 2, &ScriptRunner::dialog, "dialog TYPE [TEXT]"},
        {"page", 1, 1, &ScriptRunner::page, "page CODE (opens a page of the running page stack by its code)"},
    };
    return table;
}

const ScriptRunner::Command* ScriptRunner::find(std::string_view name) {
    for (const Command& command : commands()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

int ScriptRunner::maxArguments(std::string_view command) {
    const Command* found = find(command);
    // With 0 the splitter keeps everything after the name as one surplus argument. An unknown name
    // is refused by run before the count matters; a known command without arguments, as in "back
    // now", gets its usage.
    return found ? found->most : 0;
}

std::string ScriptRunner::summary() {
    std::string text =
        "A script has a command a line; '#' starts a comment, and the last argument runs to the end of "
        "the line:\n";
    for (const Command& command : commands()) text += fmt::format("  {}\n", command.usage);
    return text;
}

// The host is made from the member, as the parameter has been moved from by then; this relies on
// makeHost_ being declared before host_.
ScriptRunner::ScriptRunner(HostFactory makeHost, ScriptReport& report, VirtualClock& clock)
    : makeHost_(std::move(makeHost)), host_(makeHost_()), report_(report), clock_(clock) {
    // Lets the first scene enter before the first command, without time passing.
    host_->step(0);
}

ScriptRunner::Failure ScriptRunner::restart(const Arguments&) {
    // The old host is destroyed before the new one is made; a plain assignment would have both
    // alive for a while. The clock, the report and the cursors are kept, so time runs on and
    // `sent` still looks only past its last match.
    host_.reset();
    host_ = makeHost_();
    host_->step(0);
    return {};
}

ScriptRunner::Failure ScriptRunner::run(const ScriptLine& line) {
    const Command* command = find(line.command);
    if (!command) return fmt::format("unknown command '{}'", line.command);
    const int count = static_cast<int>(line.arguments.size());
    // Handlers index their arguments without looking at the count, relying on this check against
    // the table. Only optional arguments are tested there.
    if (count < command->least || count > command->most) return fmt::format("usage: {}", command->usage);
    return (this->*command->handler)(line.arguments);
}

// Ticks first, so whatever reads the clock during the step sees this frame's time, 1/60 s for the
// first. The watch hears the step together with the input handed in before it: 2 ms for a touch
// and 5 ms for the step are reported as 7 ms. The sum is then cleared, watched or not, so that it
// does not leak into the next frame.
void ScriptRunner::stepFrame() {
    clock_.tick();
    handIn([&] { host_->step(static_cast<float>(VirtualClock::kFrame)); });
    if (frameWatch_) frameWatch_(handedInSeconds_);
    handedInSeconds_ = 0;
}

// Measures real time, not the script's, and adds to the sum, since several inputs can come before
// one frame.
void ScriptRunner::handIn(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    handedInSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Asks before each frame, so a condition that already holds costs no time. At 60 s that makes 3600
// frames at most, and the last question comes after the final frame, so that its effect counts
// too.
bool ScriptRunner::runUntil(const std::function<bool()>& done) {
    for (int frame = framesIn(kPatienceSeconds); frame > 0; --frame) {
        if (done()) return true;
        stepFrame();
    }
    return done();
}

// Takes design points, as the script writes them, and goes through world points to the pixels that
// the runtime expects.
void ScriptRunner::touchAt(TouchPhase phase, Point design) {
    const Point pixel = director().worldToPixel(director().getVisibleOrigin() + design);
    handIn([&] { runtime::touch(phase, kScriptFinger, pixel); });
}

ScriptRunner::Failure ScriptRunner::awaitInput() {
    if (runUntil([] {
            // Asked anew for every frame, as the running scene can change during the wait. A scene
            // without a page stack gives null here and counts as ready.
            const morvo::LayerPushScene* scene = morvo::LayerPushScene::running();
            return !scene || !scene->isInputHeld();
        })) {
        return {};
    }
    return fmt::format("the running scene still held its input after {} s", kPatienceSeconds);
}

ScriptRunner::Failure ScriptRunner::wait(const Arguments& arguments) {
    const std::optional<double> seconds = parseNumber<double>(arguments[0]);
    if (!seconds || *seconds < 0) return fmt::format("'{}' is not a number of seconds", arguments[0]);
    // Stops early once the host is quitting, as there is no use in playing out the rest of the
    // wait. A time that rounds to no frame passes at once.
    for (int frame = framesIn(*seconds); frame > 0 && !host_->isQuitting(); --frame) stepFrame();
    return {};
}

ScriptRunner::Failure ScriptRunner::coins(const Arguments& arguments) {
    const std::optional<std::int64_t> coins = parseNumber<std::int64_t>(arguments[0]);
    if (!coins || *coins < 0) return fmt::format("'{}' is not a number of coins", arguments[0]);
    if (!host_->setPlayerCoins(*coins)) return "the offline server has nobody logged in";
    // The game hears of the change on the next frame, so one is run here and the next command
    // already meets it. The points and level commands do the same.
    stepFrame();
    return {};
}

ScriptRunner::Failure ScriptRunner::points(const Arguments& arguments) {
    const std::optional<std::int64_t> points = parseNumber<std::int64_t>(arguments[0]);
    if (!points || *points < 0) return fmt::format("'{}' is not a number of points", arguments[0]);
    if (!host_->setPlayerPoints(*points)) return "the offline server has nobody logged in";
    stepFrame();
    return {};
}

ScriptRunner::Failure ScriptRunner::level(const Arguments& arguments) {
    const std::optional<int> level = parseNumber<int>(arguments[0]);
    if (!level || *level < 1) return fmt::format("'{}' is not a level", arguments[0]);
    if (!host_->setPlayerLevel(*level)) return "the offline server has nobody logged in";
    stepFrame();
    return {};
}

ScriptRunner::Failure ScriptRunner::receive(const Arguments& arguments) {
    const std::optional<int> key = parseNumber<int>(arguments[0]);
    if (!key) return fmt::format("'{}' is not a message key", arguments[0]);
    if (!host_->core()) return "the game has no core to take server messages yet";
    // A missing VALUE goes in as an empty text. No frame is run, so a script that needs the
    // message taken follows up with `settled` or another command that waits.
    host_->core()->receiveMessage(static_cast<morvo::SocketKey>(*key), arguments.size() > 1 ? arguments[1] : "");
    return {};
}

ScriptRunner::Failure ScriptRunner::socket(const Arguments& arguments) {
    if (!host_->core()) return "the game has no core to take a connection result yet";
    host_->core()->receiveConnectionResult(arguments[0]);
    return {};
}

ScriptRunner::Failure ScriptRunner::login(const Arguments& arguments) {
    if (!host_->core()) return "the game has no core to take a login result yet";
    host_->core()->receiveLoginResult(arguments[0]);
    return {};
}

ScriptRunner::Failure ScriptRunner::post(const Arguments& arguments) {
    // Stays null for a post without a VALUE.
    Ref<Object> payload;
    if (arguments.size() > 1) {
        // A whole number goes as a number, anything else as text.
        const std::optional<std::int64_t> number = parseNumber<std::int64_t>(arguments[1]);
        payload = number ? Ref<Object>(Number::create(*number)) : Ref<Object>(Text::create(arguments[1]));
    }
    postNamed(arguments[0], payload);
    drainReleasePool();
    return {};
}

ScriptRunner::Failure ScriptRunner::tap(const Arguments& arguments) {
    // Waits before looking for the text: the wait can run frames in which the item moves, and a
    // centre taken earlier would be stale.
    if (Failure held = awaitInput(); !held.empty()) return held;
    const std::optional<Point> at = centreOf(arguments[0]);
    if (!at) return notVisible(arguments[0]);
    tapPoint(*at);
    return {};
}

ScriptRunner::Failure ScriptRunner::tapAt(const Arguments& arguments) {
    const std::optional<float> x = parseNumber<float>(arguments[0]);
    const std::optional<float> y = parseNumber<float>(arguments[1]);
    // Bad numbers are refused before the wait, so such a line fails without a frame being run.
    if (!x || !y) return "tap-at takes two numbers";
    if (Failure held = awaitInput(); !held.empty()) return held;
    Point from;
    if (arguments.size() > 2) {
        const std::optional<Point> centre = centreOf(arguments[2]);
        if (!centre) return notVisible(arguments[2]);
        from = *centre;
    }
    // The offset is added to the centre found, or to the visible area's corner when no TEXT is
    // given. With a centre at (100, 50), "tap-at 10 -5 Play" taps (110, 45).
    tapPoint(from + Point{*x, *y});
    return {};
}

// The frame between press and lift lets the game see the finger down; the one after the lift lets
// it react before the next command.
void ScriptRunner::tapPoint(Point at) {
    touchAt(TouchPhase::Began, at);
    stepFrame();
    touchAt(TouchPhase::Ended, at);
    stepFrame();
}

ScriptRunner::Failure ScriptRunner::drag(const Arguments& arguments) {
    // Two points and then the seconds, in the order of the usage text.
    std::array<float, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<float> number = parseNumber<float>(arguments[i]);
        if (!number) return fmt::format("'{}' is not a number", arguments[i]);
        numbers[i] = *number;
    }
    if (numbers[4] < 0) return "a drag cannot take negative time";
    if (Failure held = awaitInput(); !held.empty()) return held;
    dragAlong({numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[4]);
    return {};
}

ScriptRunner::Failure ScriptRunner::dragFrom(const Arguments& arguments) {
    std::array<float, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<float> number = parseNumber<float>(arguments[i]);
        if (!number) return fmt::format("'{}' is not a number", arguments[i]);
        numbers[i] = *number;
    }
    if (numbers[2] < 0) return "a drag cannot take negative time";
    if (Failure held = awaitInput(); !held.empty()) return held;
    // Looked up after the wait, as in tap, so that the drag starts where the item is now. The text
    // comes last on the line so that it may hold blanks.
    const std::optional<Point> from = centreOf(arguments[3]);
    if (!from) return notVisible(arguments[3]);
    dragAlong(*from, *from + Point{numbers[0], numbers[1]}, numbers[2]);
    return {};
}

void ScriptRunner::dragAlong(Point from, Point to, float seconds) {
    // At least one frame, so that a drag of 0 s still moves and the division below never has a
    // zero under it.
    const int frames = std::max(framesIn(seconds), 1);
    touchAt(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        stepFrame();
        // Evenly spaced along the way, each after a frame of its own. For 0.05 s, 3 frames, the
        // moves go to 1/3, 2/3 and the whole of the way, so the finger has reached the end before
        // it lifts. With the frame after the lift the drag takes 4 frames.
        touchAt(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touchAt(TouchPhase::Ended, to);
    stepFrame();
}

ScriptRunner::Failure ScriptRunner::type(const Arguments& arguments) {
    // Runs no frame; the time the game spends on the text is counted towards the next one.
    handIn([&] { runtime::typeText(arguments[0]); });
    return {};
}

ScriptRunner::Failure ScriptRunner::key(const Arguments& arguments) {
    if (arguments[0] == "backspace") {
        handIn([] { runtime::pressKey(Key::Backspace); });
    } else if (arguments[0] == "enter") {
        handIn([] { runtime::pressKey(Key::Enter); });
    } else {
        return fmt::format("no key named '{}': backspace or enter", arguments[0]);
    }
    return {};
}

ScriptRunner::Failure ScriptRunner::back(const Arguments&) {
    if (Failure held = awaitInput(); !held.empty()) return held;
    handIn([&] { host_->pressBack(); });
    drainReleasePool();
    return {};
}

ScriptRunner::Failure ScriptRunner::background(const Arguments&) {
    handIn([&] { host_->enterBackground(); });
    return {};
}

ScriptRunner::Failure ScriptRunner::foreground(const Arguments&) {
    handIn([&] { host_->enterForeground(); });
    return {};
}

ScriptRunner::Failure ScriptRunner::disconnect(const Arguments&) {
    host_->loseConnection();
    return {};
}

// Starts a journey at a scene of its own, without playing the way there.
ScriptRunner::Failure ScriptRunner::open(const Arguments& arguments) {
    if (arguments[0] != "lobby") return fmt::format("no scene is called '{}'", arguments[0]);
    // Declared outside the call so that the reference keeps the scene alive until the director has
    // it.
    Ref<Scene> scene;
    handIn([&] { scene = morvo::seams::createLobbyScene(); });
    if (!scene) return "the lobby cannot be set up yet";
    director().replaceScene(scene);
    stepFrame();
    return {};
}

// Asks the running scene for the game-wide message box, as the game's own code does.
ScriptRunner::Failure ScriptRunner::dialog(const Arguments& arguments) {
    // The upper bound for the cast below. It holds as long as this is the highest value of the
    // enum; a type added beyond it is refused until the bound moves along.
    constexpr int kLastType = static_cast<int>(morvo::LobbyDialogType::MaintenanceInGame);
    const std::optional<int> type = parseNumber<int>(arguments[0]);
    if (!type || *type < 0 || *type > kLastType) return fmt::format("'{}' is no message box type", arguments[0]);
    const std::string text = arguments.size() > 1 ? arguments[1] : "";
    handIn([&] {
        engine::post(morvo::ShowLobbyDialog,
                     morvo::LobbyDialogParam::create(static_cast<morvo::LobbyDialogType>(*type), text.c_str()));
    });
    drainReleasePool();
    return {};
}

// Asks the running scene's page stack for a page by its code, as the button that opens it does.
ScriptRunner::Failure ScriptRunner::page(const Arguments& arguments) {
    const std::optional<int> code = parseNumber<int>(arguments[0]);
    if (!code) return fmt::format("'{}' is no page code", arguments[0]);
    morvo::LayerPushScene* scene = morvo::LayerPushScene::running();
    if (!scene) return "the running scene has no page stack";
    handIn([&] { scene->pushToLayerByFlag(static_cast<morvo::PushLayer>(*code), false, true); });
    drainReleasePool();
    return {};
}

ScriptRunner::Failure ScriptRunner::see(const Arguments& arguments) {
    // Reads the screen afresh for every frame. A part of a label is enough here, while tap needs
    // the whole of it: with a label "Coins: 50", "see 50" passes and "tap 50" finds nothing.
    if (runUntil([&] { return isShown(visibleItems(), arguments[0]); })) return {};
    return fmt::format("'{}' was not seen within {} s", arguments[0], kPatienceSeconds);
}

ScriptRunner::Failure ScriptRunner::gone(const Arguments& arguments) {
    // Passes at once when the text is not on the screen, even if it never was; a script that
    // expects it to appear first has to `see` it before.
    if (runUntil([&] { return !isShown(visibleItems(), arguments[0]); })) return {};
    return fmt::format("'{}' was still seen after {} s", arguments[0], kPatienceSeconds);
}

bool ScriptRunner::awaitLine(const std::vector<std::string>& lines, std::size_t& cursor, std::string_view prefix,
                             bool orSuffix) {
    const auto matches = [&](std::string_view line) {
        // The suffix has to begin right after a slash, so "win.mp3" matches "sfx/win.mp3" but not
        // "sfx/bigwin.mp3". The size test makes sure that there is a character in front to look
        // at.
        if (line.starts_with(prefix)) return true;
        return orSuffix && line.size() > prefix.size() && line.ends_with(prefix) &&
               line[line.size() - prefix.size() - 1] == '/';
    };
    // The list grows while the frames run, so it is walked by index and its size read anew each
    // time; iterators would not survive its growth.
    return runUntil([&] {
        for (std::size_t i = cursor; i < lines.size(); ++i) {
            if (matches(lines[i])) {
                // Lines passed over on the way are used up as well. With "a", "b", "c" and the
                // cursor at 0, a match of "b" moves it to 2, and a later wait for "a" needs a new
                // one. Without a match the cursor stays.
                cursor = i + 1;
                return true;
            }
        }
        return false;
    });
}

ScriptRunner::Failure ScriptRunner::sent(const Arguments& arguments) {
    // Compares with the lines as printed, so a secret in the expected text has to be written as
    // "***".
    if (awaitLine(report_.sentLines(), sentCursor_, arguments[0])) return {};
    return fmt::format("no command line starting with '{}' went out within {} s", arguments[0], kPatienceSeconds);
}

ScriptRunner::Failure ScriptRunner::unsent(const Arguments& arguments) {
    const std::vector<std::string>& lines = report_.sentLines();
    // Leaves the cursor alone and runs no frame: it judges only what has gone out so far, and a
    // later `sent` can still match the same lines.
    for (std::size_t i = sentCursor_; i < lines.size(); ++i) {
        if (lines[i].starts_with(arguments[0])) return fmt::format("'{}' went out", lines[i]);
    }
    return {};
}

ScriptRunner::Failure ScriptRunner::settled(const Arguments&) {
    // A game without a core has nothing queued and counts as settled. The complaint below can use
    // the core unchecked, as the last question found one and no frame has run since.
    if (runUntil([&] { return !host_->core() || host_->core()->queuedMessages() == 0; })) return {};
    return fmt::format("the table still had {} messages queued after {} s", host_->core()->queuedMessages(),
                       kPatienceSeconds);
}

ScriptRunner::Failure ScriptRunner::hear(const Arguments& arguments) {
    // Sounds that came in a download play from the writable folder, whose path changes with every run.
    if (awaitLine(report_.sounds(), soundCursor_, arguments[0], true)) return {};
    return fmt::format("no sound '{}' started within {} s", arguments[0], kPatienceSeconds);
}

ScriptRunner::Failure ScriptRunner::music(const Arguments& arguments) {
    // The table checks only the number of arguments, so the word itself is checked here; anything
    // but "on" would otherwise pass as "off".
    if (arguments[0] != "on" && arguments[0] != "off") return "usage: music on|off";
    const bool playing = arguments[0] == "on";
    if (runUntil([&] { return audio().isMusicPlaying() == playing; })) return {};
    return fmt::format("the music was not {} within {} s", arguments[0], kPatienceSeconds);
}

ScriptRunner::Failure ScriptRunner::dump(const Arguments&) {
    const Scene* scene = director().getRunningScene();
    JsonWriter out = report_.line();
    out.key("dump").beginObject();
    out.key("scene").value(scene ? scene->getTag() : kNoTag);
    out.key("queued").value(host_->core() ? host_->core()->queuedMessages() : 0);
    out.key("objects").value(Object::getLiveCount());
    // Taken once for both lists, so that they show the same moment. Within each list the drawing
    // order is kept, with the topmost item last.
    const std::vector<ScreenItem> items = visibleItems();
    for (const ScreenItem::Kind kind : {ScreenItem::Kind::Label, ScreenItem::Kind::Sprite}) {
        const bool labels = kind == ScreenItem::Kind::Label;
        out.key(labels ? "labels" : "sprites").beginArray();
        for (const ScreenItem& item : items) {
            if (item.kind != kind) continue;
            const Point at = designPoint(item.center);
            // A label can show a secret that the game gave to its host, so the text is masked like
            // any other output.
            out.beginObject().key(labels ? "text" : "name").value(report_.redact(item.text));
            // In design points, so the printed numbers can be used in `tap-at` and `drag` as they
            // are.
            out.key("x").value(rounded(at.x)).key("y").value(rounded(at.y)).endObject();
        }
        out.endArray();
    }
    // Ends the "dump" object only; print ends the line around it.
    out.endObject();
    report_.print(out);
    return {};
}

ScriptRunner::Failure ScriptRunner::shot(const Arguments& arguments) {
    // Draws the present state right before the frame is read back, without a tick, so taking a
    // picture does not move the script's time.
    runtime::draw();
    if (!writePng(readFrame(), arguments[0])) return fmt::format("cannot write the picture {}", arguments[0]);
    return {};
}

}  // namespace desktop::script
