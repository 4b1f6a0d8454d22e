/*
 * Joins actions into larger ones and bends their timing. Sequence and Spawn turn a clock step or a
 * progress into a time on their own line and hand it to seek, which shows running parts partway
 * and finishes them with update(1). Nested combinations are sought by time, other parts by
 * progress. Ease has no time line: it passes a curved progress to one action. Finishing a part may
 * run a callback that re-enters the combination, so its bookkeeping is done before that call.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Plays its parts along a time line. It can be driven by the clock, which an endless part needs, or by an ease.
class Combination : public Action {
public:
    Combination(float duration, const Actions& parts) : Action(duration), parts_(parts) {
        nested_.reserve(parts_.size());
        // An eased combination is an Ease and not a Combination, so it gives null here and is
        // driven by progress.
        for (const Ref<Action>& part : parts_) nested_.push_back(dynamic_cast<Combination*>(part.get()));
    }

    void stop() override {
        Action::stop();
        for (const Ref<Action>& part : parts_) part->stop();
    }

    void update(float progress) override { seek(progress * static_cast<double>(getDuration()), progress == 1); }

    // Replaces the progress of the base class, because elapsed time divided by an endless duration
    // would stay 0.
    bool step(float seconds) override {
        elapsed_ += seconds;
        const bool over = elapsed_ + kTimeTolerance >= getDuration();
        seek(elapsed_, over);
        return over;
    }

protected:
    virtual void seek(double time, bool over) = 0;

    static bool hasEnded(const Action& part, double time) { return time + kTimeTolerance >= part.getDuration(); }

    // For a part that has started and not ended. A part without duration has nothing to show
    // partway, and skipping it avoids a division by zero.
    void seekPart(std::size_t index, double time) {
        if (Combination* nested = nested_[index]) return nested->seek(time, false);
        Action& part = *parts_[index];
        if (part.getDuration() > 0) part.update(static_cast<float>(time / part.getDuration()));
    }

    Actions parts_;

private:
    /// Each part as a combination, or null: a nested combination is sought by time, which its endless parts need.
    std::vector<Combination*> nested_;
};

/// Its parts in turn, the whole row a number of times.
class Sequence : public Combination {
public:
    Sequence(const Actions& steps, float rounds) : Combination(totalDuration(steps, rounds), steps), rounds_(rounds) {}

private:
    static float totalDuration(const Actions& steps, float rounds) {
        // Handled first, as a row of instant steps lasts 0 and 0 times infinity is not a number.
        if (rounds == kEndless) return kEndless;
        double round = 0;
        for (const Ref<Action>& step : steps) round += step->getDuration();
        return static_cast<float>(round * rounds);
    }

    void onStart() override {
        round_ = 0;
        stepIndex_ = 0;
        stepBegan_ = 0;
        stepStarted_ = false;
    }

    void seek(double time, bool over) override {
        // One call may pass through several steps, so a long frame leaves none out.
        while (!parts_.empty() && static_cast<float>(round_) < rounds_) {
            const std::size_t index = stepIndex_;
            Action& step = *parts_[index];
            // After a stop, instant steps go on until a timed step or the start of a round is
            // reached.
            if (isStopped() && (index == 0 || step.getDuration() > 0)) return;
            if (!std::exchange(stepStarted_, true)) step.start(target());
            if (!over && !hasEnded(step, time - stepBegan_)) return seekPart(index, time - stepBegan_);

            // The step may fast-forward the game and so come back here: it is marked done before it runs. It may also
            // start this sequence again, which then waits for the next frame.
            if (++stepIndex_ == parts_.size()) {
                stepIndex_ = 0;
                ++round_;
            }
            // Advances by the step's length and not to `time`, so what is left over counts for the
            // next step: after a step of 0.5 s, time 0.6 shows the following one at 0.1.
            stepBegan_ += step.getDuration();
            stepStarted_ = false;
            const std::uint64_t starts = getStarts();
            step.update(1);
            if (getStarts() != starts) return;
            // An endless sequence comes from forever and has a single step, so that step's
            // duration is the whole round. If it takes no time, returning here runs it once per
            // frame and keeps the loop from spinning for good.
            if (rounds_ == kEndless && !skipMissedRounds(step.getDuration(), time)) return;
        }
    }

    /// An endless repeat drops the rounds that a long frame has passed over; false when a round takes no time.
    bool skipMissedRounds(double round, double time) {
        if (round <= kTimeTolerance) return false;
        // With rounds of 0.5 s, the first one finished and time at 2.2, floor(1.7 / 0.5) drops 3
        // rounds and the next is shown at 0.2. The tolerance may end a round slightly early, which
        // makes the difference negative; the lower bound of 0 keeps that from stepping back a
        // round.
        stepBegan_ += std::max(std::floor((time - stepBegan_) / round), 0.0) * round;
        return true;
    }

    float rounds_;
    std::size_t round_ = 0;
    std::size_t stepIndex_ = 0;
    double stepBegan_ = 0;
    bool stepStarted_ = false;
};

class Spawn : public Combination {
public:
    explicit Spawn(const Actions& parts) : Combination(longestDuration(parts), parts) {}

private:
    static float longestDuration(const Actions& parts) {
        float longest = 0;
        for (const Ref<Action>& part : parts) longest = std::max(longest, part->getDuration());
        return longest;
    }

    void onStart() override {
        done_.assign(parts_.size(), false);
        for (const Ref<Action>& part : parts_) part->start(target());
    }

    void seek(double time, bool over) override {
        // Checked before each part, so when one part stops the spawn, those behind it are left as
        // they are.
        for (std::size_t i = 0; i < parts_.size() && !isStopped(); ++i) {
            if (done_[i]) continue;
            // The longest parts follow an ease past their end and back.
            Action& part = *parts_[i];
            // Marked before the part runs, so a callback that leads back here does not finish it
            // twice. Shorter parts stay finished even if an ease moves the time back.
            done_[i] = over || (part.getDuration() < getDuration() && hasEnded(part, time));
            done_[i] ? part.update(1) : seekPart(i, time);
        }
    }

    std::vector<bool> done_;
};

class Ease : public Action {
public:
    Ease(const Ref<Action>& action, std::function<float(float)> curve)
        : Action(action->getDuration()), action_(action), curve_(std::move(curve)) {}

    void stop() override { action_->stop(); }

    void update(float progress) override {
        // Only the end may be exactly 1, which tells a combination to finish.
        const float eased = curve_(std::clamp(progress, 0.0f, 1.0f));
        action_->update(progress == 1 ? 1 : eased == 1 ? std::nextafter(1.0f, 0.0f) : eased);
    }

private:
    void onStart() override { action_->start(target()); }

    Ref<Action> action_;
    std::function<float(float)> curve_;
};

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// Dips below 0 before it rises: at 0.5 it gives about -0.088, so the action first moves a little
// the wrong way.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

Ref<Action> sequence(const Actions& steps) {
    return make<Sequence>(steps, 1.0f);
}

Ref<Action> spawn(const Actions& parts) {
    return make<Spawn>(parts);
}

// With `times` at 0 or below, the action is never started and the whole lasts no time.
Ref<Action> repeat(int times, Ref<Action> action) {
    return make<Sequence>(Actions{std::move(action)}, static_cast<float>(times));
}

Ref<Action> forever(Ref<Action> action) {
    return make<Sequence>(Actions{std::move(action)}, kEndless);
}

Ref<Action> after(float seconds, Ref<Action> action) {
    return sequence({delay(seconds), std::move(action)});
}

Ref<Action> after(float seconds, std::function<void()> function) {
    return after(seconds, call(std::move(function)));
}

Ref<Action> easeIn(const Ref<Action>& action, float rate) {
    return make<Ease>(action, [rate](float t) { return std::pow(t, rate); });
}

// The reciprocal power rises fast at first: rate 2 takes 0.25 to 0.5.
Ref<Action> easeOut(const Ref<Action>& action, float rate) {
    return easeIn(action, 1 / rate);
}

// Two mirrored halves that meet at 0.5: rate 2 takes 0.25 to 0.125 and 0.75 to 0.875.
Ref<Action> easeInOut(const Ref<Action>& action, float rate) {
    return make<Ease>(
        action, [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Ref<Action> easeBackIn(const Ref<Action>& action) {
    return make<Ease>(action, backIn);
}

// The same curve turned about its middle, so it overshoots the end: 0.5 gives about 1.088.
Ref<Action> easeBackOut(const Ref<Action>& action) {
    return make<Ease>(action, [](float t) { return 1 - backIn(1 - t); });
}

Ref<Action> easeSineIn(const Ref<Action>& action) {
    return make<Ease>(action, [](float t) { return 1 - std::cos(t * kQuarterTurn); });
}

Ref<Action> easeSineOut(const Ref<Action>& action) {
    return make<Ease>(action, [](float t) { return std::sin(t * kQuarterTurn); });
}

// The curve itself ends at about 0.999; Ease supplies the exact 1 when the progress is 1.
Ref<Action> easeExponentialOut(const Ref<Action>& action) {
    return make<Ease>(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine::act
