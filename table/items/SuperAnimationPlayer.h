#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

struct MotionParam;

/// One thrown item: its animation over the thrower, its flight, its hit over the target and its end, with its sound.
/// It counts its animation file for as long as it lives.
class SuperAnimationNode : public Creatable<SuperAnimationNode, Node> {
public:
    /// Where the item is in its course.
    enum State : int { kStart = 0, kFlight = 1, kHit = 2, kEnd = 3 };

    /// `create(serial, start, target, id)`: null when the item's description names no animation file or the file
    /// cannot be loaded.
    bool init(std::string_view serial, Point start, Point target, int id);
    ~SuperAnimationNode() override;
    void onExit() override;

    /// Starts the first section.
    void play();
    void setTargetPosition(Point target) { target_ = target; }
    /// Lengthens, or shortens, the flight.
    void setSendDurationAdjust(float seconds) { sendDurationAdjust_ = seconds; }
    /// Called with the node once its last section has ended.
    void setAnimationFinishCallback(Callback<SuperAnimationNode&> finished) { finished_ = std::move(finished); }
    bool getGetDone() const { return done_; }
    void setGetDone(bool done) { done_ = done; }

    /// The flight from the node's place to the target.
    Ref<Action> createSendAction(const MotionParam& motion);
    void onSendSectionFinished();
    void playSound();

    /// Mirrors the whole animation.
    void setFlipX(bool flipped);
    /// The animation's size, mirrored or not.
    Size getAnimationSize() const;

    State getState() const { return state_; }
    const std::string& getSerial() const { return serial_; }
    const std::string& getFilePath() const { return path_; }
    const MotionParam* getMotion() const { return motion_; }
    int getId() const { return id_; }

private:
    void playSection(const std::string& section);
    void onSectionEnded();
    void scheduleSound(float seconds);

    Ref<MotionParam> motion_;
    std::string serial_;
    std::string path_;
    Ref<AnimationPlayer> animation_;
    Point target_;
    float sendDurationAdjust_ = 0;
    State state_ = kStart;
    Callback<SuperAnimationNode&> finished_;
    bool done_ = false;
    int id_ = 0;
};

/// The items that the players throw across the table, as large as the visible area. An item whose files are still
/// downloading waits, and flies between the same points once they are unpacked.
class SuperAnimationPlayer : public Creatable<SuperAnimationPlayer, Layer> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    /// Null while none exists.
    static SuperAnimationPlayer* superAnimationPlayer();

    bool init();
    ~SuperAnimationPlayer() override;

    /// Throws an item from one display position to another; `AimNode::kTableTop` is the top centre of the table.
    void addSuperMotion(std::string_view serial, int from, int to);
    /// False when the item's files are missing: the throw then waits for their download.
    bool playAnimation(std::string_view serial, Point start, Point target);
    /// Plays, in order, the waiting throws of an item whose download has arrived.
    void refreshPlayAnimationParam(std::string_view serial);
    void onAnimationBeforeFinish(SuperAnimationNode& node);
    void onAnimationFinished(SuperAnimationNode& node);

    int getAnimationCount() const { return animationCount_; }

private:
    int animationCount_ = 0;
};

}  // namespace morvo
