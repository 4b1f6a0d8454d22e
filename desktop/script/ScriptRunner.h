#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/host/Host.h"
#include "desktop/script/ScriptLine.h"
#include "desktop/script/ScriptReport.h"

namespace desktop::script {

/// The script's time: whole frames of 1/60 s.
class VirtualClock {
public:
    static constexpr double kFrame = 1.0 / 60;

    double seconds() const { return static_cast<double>(frames_) * kFrame; }
    void tick() { ++frames_; }

private:
    std::int64_t frames_ = 0;
};

/// Carries out the commands of a script on a running host.
class ScriptRunner {
public:
    /// Why a command failed; empty when it did what it should.
    using Failure = std::string;

    using HostFactory = std::function<std::unique_ptr<host::Host>()>;

    /// Hears, after each frame, how many seconds the game held the frame thread for it: the frame itself and the
    /// touches, keys and trips to the background handed to the game since the frame before.
    using FrameWatch = std::function<void(double seconds)>;

    /// Starts a host from `makeHost`, and another on every `restart`, as when the player starts the game again.
    ScriptRunner(HostFactory makeHost, ScriptReport& report, VirtualClock& clock);

    host::Host& host() { return *host_; }

    void watchFrames(FrameWatch watch) { frameWatch_ = std::move(watch); }

    Failure run(const ScriptLine& line);

    /// How many words a command takes, the last running to the end of the line; 0 for an unknown one.
    static int maxArguments(std::string_view command);

    /// Every command's usage, a line each.
    static std::string summary();

    /// Runs one frame of virtual time.
    void stepFrame();
    /// Presses and lifts a finger at a design point, a frame each.
    void tapPoint(engine::Point at);
    /// Moves the finger from one design point to another in that many seconds, a frame at least.
    void dragAlong(engine::Point from, engine::Point to, float seconds);

private:
    using Arguments = std::vector<std::string>;
    using Handler = Failure (ScriptRunner::*)(const Arguments&);
    struct Command {
        std::string_view name;
        int least;
        int most;
        Handler handler;
        std::string_view usage;
    };
    static const Command* find(std::string_view name);
    static const std::vector<Command>& commands();

    /// Hands the game something on the frame thread, counting the time towards the next frame's.
    void handIn(const std::function<void()>& call);
    /// Runs frames, 60 s at most, until `done` holds; false when it never did.
    bool runUntil(const std::function<bool()>& done);
    void touchAt(engine::TouchPhase phase, engine::Point design);
    /// As a player does, waits until the running scene takes touches and the back key: not while a page slides.
    Failure awaitInput();

    Failure wait(const Arguments& arguments);
    Failure receive(const Arguments& arguments);
    Failure socket(const Arguments& arguments);
    Failure login(const Arguments& arguments);
    Failure post(const Arguments& arguments);
    Failure tap(const Arguments& arguments);
    /// Taps a design point, or a point beside the centre of the topmost item that reads or shows a text.
    Failure tapAt(const Arguments& arguments);
    Failure drag(const Arguments& arguments);
    /// Drags from the centre of the topmost item that reads or shows the text, by an offset.
    Failure dragFrom(const Arguments& arguments);
    Failure type(const Arguments& arguments);
    Failure key(const Arguments& arguments);
    Failure back(const Arguments& arguments);
    Failure background(const Arguments& arguments);
    Failure foreground(const Arguments& arguments);
    Failure disconnect(const Arguments& arguments);
    Failure open(const Arguments& arguments);
    Failure dialog(const Arguments& arguments);
    Failure page(const Arguments& arguments);
    Failure see(const Arguments& arguments);
    Failure gone(const Arguments& arguments);
    Failure sent(const Arguments& arguments);
    /// Fails at once when a line starting with the text has gone out since the last `sent` matched.
    Failure unsent(const Arguments& arguments);
    Failure hear(const Arguments& arguments);
    Failure music(const Arguments& arguments);
    /// Stops the game and starts it again on the same data folder, with the same server.
    Failure restart(const Arguments& arguments);
    /// Runs frames, 60 s at most, until a line after the cursor starts with `prefix` (or, with `orSuffix`, ends with it
    /// right after a slash), and moves the cursor past it.
    bool awaitLine(const std::vector<std::string>& lines, std::size_t& cursor, std::string_view prefix,
                   bool orSuffix = false);
    /// Waits until the table has taken every queued message.
    Failure settled(const Arguments& arguments);
    /// Gives the logged-in offline player this many coins; the game hears of it on the next frame.
    Failure coins(const Arguments& arguments);
    Failure points(const Arguments& arguments);
    /// Raises the logged-in offline player to this level; the game hears of it on the next frame.
    Failure level(const Arguments& arguments);
    Failure dump(const Arguments& arguments);
    Failure shot(const Arguments& arguments);

    HostFactory makeHost_;
    std::unique_ptr<host::Host> host_;
    ScriptReport& report_;
    VirtualClock& clock_;
    FrameWatch frameWatch_;
    /// What the game spent on the frame thread since the last frame, outside it.
    double handedInSeconds_ = 0;
    /// The first of the sent lines that `sent` has not looked at yet.
    std::size_t sentCursor_ = 0;
    /// Likewise for `hear` and the sounds.
    std::size_t soundCursor_ = 0;
};

}  // namespace desktop::script
