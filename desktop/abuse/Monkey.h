#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "desktop/abuse/AbuseRun.h"

namespace desktop::abuse {

struct MonkeyLimits {
    /// Virtual seconds in one place after which the monkey checks that the player can still leave it.
    double stuckSeconds = 180;
    /// Virtual seconds that the loading overlay may stay up without a break.
    double loadingSeconds = 90;
};

/// A fault that the monkey ran into: the event during which it showed, counted from 1, and what it was.
struct MonkeyFinding {
    long event = 0;
    std::string what;
};

/// Plays the game as a restless player: presses what it sees, taps anywhere, drags, types, presses the back key,
/// sends the game to the background, drops the line to the server and has the server change the player's coins,
/// points and level, all by one seeded source of chance, so that
/// the same seed and build play the same run. It favours the buttons of a place that it has pressed least, to get
/// everywhere, and counts the events that it spent in each place.
class Monkey {
public:
    Monkey(AbuseRun& run, std::uint64_t seed, MonkeyLimits limits = {});

    /// Plays one event and the frames after it; a finding when the player could no longer leave where it is.
    std::optional<MonkeyFinding> playEvent();

    long events() const { return events_; }
    /// Each place that the run reached, with the events that began there.
    const std::map<std::string, long>& places() const { return places_; }
    /// What the last event did, for a trace.
    const std::string& lastMove() const { return lastMove_; }
    /// How many times the game quit and was started again on the same data folder.
    int restarts() const { return restarts_; }

private:
    enum class Move { Press, TapItem, TapAnywhere, Drag, Type, Key, Back, Background, LoseConnection, Wait, Fortune };

    Move chooseMove();
    void play(Move move);
    void press();
    void tapItem();
    void tapAnywhere();
    void drag();
    void type();
    void key();
    void back();
    void visitBackground();
    void loseConnection();
    void wait();
    /// The server gives the player another balance or level, as a purchase, a prize or a loss elsewhere would.
    void changeFortune();
    void pause(double minSeconds, double maxSeconds);
    /// Starts the game again when it quit, as the player would.
    void restartIfQuit();

    /// Called after each event: a finding when the player is stuck.
    std::optional<MonkeyFinding> check();
    /// Whether the back key or one of the place's buttons leads elsewhere; tries them in turn.
    bool canLeave(const std::string& place);
    bool leftWithin(const std::string& place, double seconds);

    engine::Point randomPoint();
    int between(int least, int most);
    double between(double least, double most);

    AbuseRun& run_;
    std::mt19937_64 chance_;
    MonkeyLimits limits_;
    long events_ = 0;
    int restarts_ = 0;
    std::string lastMove_;
    std::map<std::string, long> places_;
    /// How often each button of each place was pressed, by the place and the button's centre.
    std::map<std::pair<std::string, std::pair<int, int>>, int> presses_;
    std::string place_;
    double placeSince_ = 0;
    std::optional<double> loadingSince_;
};

}  // namespace desktop::abuse
