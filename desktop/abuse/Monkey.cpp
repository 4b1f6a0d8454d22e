/*
 * Plays the game by chance and watches whether it still lets the player move on. Each event draws
 * a weighted move, runs the frames after it, restarts the game if it quit, and then checks two
 * clocks: how long the loading overlay has been up and how long the place has stayed the same.
 * When the second runs out, the monkey tries the back key and the buttons itself before it reports
 * anything, so a check can move the game on. Moves, pauses and these tries share one generator,
 * and the order of draws is part of what a seed replays.
 */
#include "desktop/abuse/Monkey.h"

#include <array>
#include <set>

#include "core/toolbox/NativeViewPause.h"
#include "desktop/script/ScreenQuery.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop::abuse {
namespace {

/// How often each move comes, out of the sum. Most presses land on buttons, so that the run gets somewhere.
constexpr std::array kMoveWeights{
    50,  // Press
    8,   // TapItem
    6,   // TapAnywhere
    8,   // Drag
    5,   // Type
    3,   // Key
    8,   // Back
    2,   // Background
    1,   // LoseConnection
    9,   // Wait
    2,   // Fortune
};

/// Texts that players and their keyboards type, the awkward ones among them.
constexpr std::array<std::string_view, 12> kTypedTexts{
    "a", "guest", "12345", "-1", "0", "99999999999999999999", "玩家一號", "😀🃏", "a b\tc", "%s%n{}", "'; --", "\\n",
};
constexpr std::string_view kTypedLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@.";
constexpr int kLongestTyped = 40;

/// Balances around the thresholds that the game's doors ask for, and the extremes.
constexpr std::array<std::int64_t, 9> kCoins{0,       500,       9'999,         10'001,           30'000,
                                             250'000, 5'000'000, 2'000'000'000, 9'000'000'000'000};
constexpr std::array<std::int64_t, 4> kPoints{0, 100, 5'000, 1'000'000};
constexpr std::array<int, 5> kLevels{1, 5, 20, 60, 99};

// The array must not be empty: `count - 1` is the last index and would wrap round for 0.
template <class Value, std::size_t count>
Value pick(const std::array<Value, count>& values, std::mt19937_64& chance) {
    return values[std::uniform_int_distribution<std::size_t>(0, count - 1)(chance)];
}

/// How long the finger may wait before the next move, and how long a trip to the background lasts.
constexpr double kLongestPause = 2.5;
constexpr double kLongestWait = 8;
constexpr double kLongestAway = 40;
constexpr double kLongestDrag = 0.8;

/// While checking for a way out: the back key's tries, the buttons tried, and the wait after each.
constexpr int kBackTries = 3;
// With three seconds after each try, a check that finds no way out can take about 129 virtual
// seconds: 3 back keys and 40 buttons.
constexpr int kButtonTries = 40;
constexpr double kLeaveSeconds = 3;

// Rounds down, so a time shorter than a frame gives 0.
int framesIn(double seconds) {
    return static_cast<int>(seconds / script::VirtualClock::kFrame);
}

// Button and item centres come in world coordinates, while taps count from the corner of the
// visible area. Points from `randomPoint` already start there and must not be shifted again.
Point designPoint(Point world) {
    return world - director().getVisibleOrigin();
}

// Drops the fractions, as whole numbers make a steady key for a button: (120.2, 48.9) becomes
// (120, 48). A button that moves by a pixel or more counts as a new one.
std::pair<int, int> spotOf(Point at) {
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

}  // namespace

Monkey::Monkey(AbuseRun& run, std::uint64_t seed, MonkeyLimits limits)
    : run_(run), chance_(seed), limits_(limits), place_(placeName()), placeSince_(run.seconds()) {}

std::optional<MonkeyFinding> Monkey::playEvent() {
    ++events_;
    // Counted before the move, so the event belongs to the place where it began, even if it leads
    // elsewhere.
    ++places_[place_];
    play(chooseMove());
    // Comes before the check, so that `check` reads the place of a running game.
    restartIfQuit();
    return check();
}

Monkey::Move Monkey::chooseMove() {
    // The index drawn is cast straight to `Move`, so the weights must keep the order of the enum.
    // They add up to 102, which makes a press come 50 times in 102.
    std::discrete_distribution<int> moves(kMoveWeights.begin(), kMoveWeights.end());
    return static_cast<Move>(moves(chance_));
}

void Monkey::play(Move move) {
    switch (move) {
    case Move::Press: press(); break;
    case Move::TapItem: tapItem(); break;
    case Move::TapAnywhere: tapAnywhere(); break;
    case Move::Drag: drag(); break;
    case Move::Type: type(); break;
    case Move::Key: key(); break;
    case Move::Back: back(); break;
    case Move::Background: visitBackground(); break;
    case Move::LoseConnection: loseConnection(); break;
    // Returns at once, since the wait has run its own frames and needs no pause after it.
    case Move::Wait: wait(); return;
    case Move::Fortune: changeFortune(); break;
    }
    pause(0, kLongestPause);
}

void Monkey::press() {
    const std::vector<Point> buttons = script::pressableCentres();
    if (buttons.empty()) return tapAnywhere();
    // The least pressed buttons of the place weigh the most.
    std::vector<double> weights;
    weights.reserve(buttons.size());
    // A button never pressed weighs 1 and one pressed three times 0.25, so the first is four times
    // as likely. No weight reaches 0, so every button stays possible.
    for (const Point& button : buttons) weights.push_back(1.0 / (1 + presses_[{place_, spotOf(button)}]));
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    const Point button = buttons[pick(chance_)];
    // Noted before the tap, under the place where the button was seen.
    ++presses_[{place_, spotOf(button)}];
    lastMove_ = fmt::format("press {:.0f} {:.0f}", designPoint(button).x, designPoint(button).y);
    run_.runner().tapPoint(designPoint(button));
}

void Monkey::tapItem() {
    const std::vector<script::ScreenItem> items = script::visibleItems();
    if (items.empty()) return tapAnywhere();
    const script::ScreenItem& item = items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    lastMove_ = fmt::format("tap '{}'", item.text);
    run_.runner().tapPoint(designPoint(item.center));
}

void Monkey::tapAnywhere() {
    const Point at = randomPoint();
    lastMove_ = fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
    run_.runner().tapPoint(at);
}

void Monkey::drag() {
    const Point from = randomPoint();
    const Point to = randomPoint();
    const double seconds = between(0.0, kLongestDrag);
    lastMove_ = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds);
    run_.runner().dragAlong(from, to, static_cast<float>(seconds));
}

void Monkey::type() {
    std::string text;
    // Half the time a whole text from the list, otherwise 1 to 40 random characters.
    if (between(0, 1) == 0) {
        text = pick(kTypedTexts, chance_);
    } else {
        for (int length = between(1, kLongestTyped); length > 0; --length) {
            text += kTypedLetters[std::uniform_int_distribution<std::size_t>(0, kTypedLetters.size() - 1)(chance_)];
        }
    }
    lastMove_ = fmt::format("type {}", text);
    runtime::typeText(text);
    run_.stepFrames(1);
}

void Monkey::key() {
    // Enter one time in three, backspace otherwise.
    const Key pressed = between(0, 2) == 0 ? Key::Enter : Key::Backspace;
    lastMove_ = pressed == Key::Enter ? "key enter" : "key backspace";
    runtime::pressKey(pressed);
    run_.stepFrames(1);
}

void Monkey::back() {
    lastMove_ = "back";
    run_.command("back");
    run_.stepFrames(1);
}

void Monkey::visitBackground() {
    const double away = between(0.0, kLongestAway);
    lastMove_ = fmt::format("background for {:.1f} s", away);
    run_.command("background");
    run_.stepFrames(framesIn(away));
    run_.command("foreground");
    // The game rests in the background, and its overlay's time-out with it.
    if (loadingSince_) *loadingSince_ += away;
}

void Monkey::loseConnection() {
    lastMove_ = "lose the connection";
    run_.command("disconnect");
    run_.stepFrames(1);
}

void Monkey::wait() {
    const double seconds = between(0.2, kLongestWait);
    lastMove_ = fmt::format("wait {:.1f} s", seconds);
    run_.stepFrames(framesIn(seconds));
}

void Monkey::changeFortune() {
    // All three values are drawn before the host is asked, so the draws are the same whether or
    // not there is a player to change.
    const std::int64_t coins = pick(kCoins, chance_);
    const std::int64_t points = pick(kPoints, chance_);
    const int level = pick(kLevels, chance_);
    lastMove_ = fmt::format("fortune: {} coins, {} points, level {}", coins, points, level);
    // Before the first login nobody has a balance to change.
    run_.host().setPlayerCoins(coins);
    run_.host().setPlayerPoints(points);
    run_.host().setPlayerLevel(level);
    run_.stepFrames(1);
}

void Monkey::pause(double minSeconds, double maxSeconds) {
    // At least one frame, even when the time drawn rounds down to none.
    run_.stepFrames(std::max(1, framesIn(between(minSeconds, maxSeconds))));
}

void Monkey::restartIfQuit() {
    if (!run_.host().isQuitting()) return;
    ++restarts_;
    run_.command("restart");
}

// The overlay is judged first and the place after it. Both clocks hold a start time and run on the
// run's virtual seconds, not on real time.
std::optional<MonkeyFinding> Monkey::check() {
    const double now = run_.seconds();
    if (!isLoading()) {
        loadingSince_.reset();
    } else if (!loadingSince_) {
        // The first check that sees the overlay only starts its clock. With the default limit, one
        // first seen at 100 s is reported once a check comes after 190 s.
        loadingSince_ = now;
    } else if (now - *loadingSince_ > limits_.loadingSeconds) {
        return MonkeyFinding{events_, fmt::format("the loading overlay stayed up for {:.0f} s at {} after '{}'",
                                                  now - *loadingSince_, place_, lastMove_)};
    }
    const std::string place = placeName();
    // Any change of place starts the clock anew, so only an unbroken stay leads to the search for
    // a way out.
    if (place != place_) {
        place_ = place;
        placeSince_ = now;
        return std::nullopt;
    }
    if (now - placeSince_ < limits_.stuckSeconds) return std::nullopt;
    if (!canLeave(place)) {
        // Whether the engine stands still tells a frozen screen from one that only lacks a way out.
        const std::string engine = !director().isPaused()                     ? "running"
                                   : morvo::CodeUtility::havePauseByWebView() ? "paused under a native view"
                                                                              : "paused";
        return MonkeyFinding{events_, fmt::format("no way out of {}: neither the back key nor any of its buttons "
                                                  "leads anywhere after {:.0f} s there (the engine is {})",
                                                  place, now - placeSince_, engine)};
    }
    // The search has used up time and led elsewhere, so the place and the clock are read afresh
    // instead of taken from `place` and `now`.
    place_ = placeName();
    placeSince_ = run_.seconds();
    return std::nullopt;
}

bool Monkey::canLeave(const std::string& place) {
    for (int attempt = 0; attempt < kBackTries; ++attempt) {
        run_.command("back");
        if (leftWithin(place, kLeaveSeconds)) return true;
    }
    // The buttons at random, each once until all were tried, since a way out may take a few presses in a row.
    std::set<std::pair<int, int>> tried;
    for (int attempt = 0; attempt < kButtonTries; ++attempt) {
        std::vector<Point> untried = script::pressableCentres();
        std::erase_if(untried, [&](Point button) { return tried.contains(spotOf(button)); });
        // Either every button on show was tried or none is on show. If none was ever tried there
        // is nothing to press and the search ends; otherwise the list is cleared for another
        // round, which uses up an attempt. With two steady buttons every third attempt goes that
        // way.
        if (untried.empty()) {
            if (tried.empty()) return false;
            tried.clear();
            continue;
        }
        const Point button = untried[static_cast<std::size_t>(between(0, static_cast<int>(untried.size()) - 1))];
        tried.insert(spotOf(button));
        run_.runner().tapPoint(designPoint(button));
        if (leftWithin(place, kLeaveSeconds)) return true;
    }
    return false;
}

// Looks after each frame, so a place that shows only briefly still counts. A game that quits is
// restarted here too, and has left if it comes up in another place.
bool Monkey::leftWithin(const std::string& place, double seconds) {
    for (int frame = framesIn(seconds); frame > 0; --frame) {
        run_.stepFrames(1);
        restartIfQuit();
        if (placeName() != place) return true;
    }
    return false;
}

Point Monkey::randomPoint() {
    const Size visible = director().getVisibleSize();
    // The braces fix the order of the draws, x before y; as function arguments they could come in
    // either order and change the run.
    return {static_cast<float>(between(0.0, visible.width)), static_cast<float>(between(0.0, visible.height))};
}

// Both ends can come up, so callers pass the last index, not the size. Mixing an `int` and a
// `double` in a call is ambiguous between the two overloads.
int Monkey::between(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(chance_);
}

double Monkey::between(double least, double most) {
    return std::uniform_real_distribution<double>(least, most)(chance_);
}

}  // namespace desktop::abuse
