/*
 * Throws animated items from one seat to another. The layer admits a throw, creates a node for it
 * and starts it; from there the node drives itself through start section, flight, hit section and
 * end section, moved on by the end of a section or of the flight. Its finish callback makes the
 * layer fade it out and remove it. A throw whose files are missing waits in the motion data's list
 * until a download notice names its serial.
 */
#include "table/items/SuperAnimationPlayer.h"

#include <algorithm>

#include "core/app/SceneTag.h"
#include "core/data/DataModal.h"
#include "core/data/table/MotionData.h"
#include "core/data/table/MotionParam.h"
#include "core/data/table/MotionZipDownloadParam.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/SuperAnimManage.h"
#include "core/toolbox/text/SafeName.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

/// The longest relative path of an animation file that an item may name.
constexpr std::size_t kMaxFileName = 63;
/// Mirrored drawing needs pictures of this content scale or less.
constexpr float kMirrorScaleLimit = 4;

// The data model must exist before an item is thrown or a download notice arrives.
MotionData& motionData() {
    return *GameGlobal::dataModal->motionData;
}

}  // namespace

// One item

bool SuperAnimationNode::init(std::string_view serial, Point start, Point target, int id) {
    setCascadeOpacity(true);
    motion_ = motionData().setMotionParam(serial, start, target);
    if (motion_->animationFile.empty()) return false;
    const std::string file = fmt::format("{}/{}", serial, motion_->animationFile);
    // The length counts serial, slash and file name together: 63 characters pass, 64 do not.
    if (file.size() > kMaxFileName) return false;
    path_ = files().resolve(file);
    animation_ = AnimationPlayer::create(path_);
    if (!animation_) return false;
    animation_->setEndHandler([this] { onSectionEnded(); });
    setContentSize(animation_->getContentSize());
    addChild(animation_, Point{getContentSize().width / 2, getContentSize().height / 2});
    setAnchorPoint(anchor::Center);
    // Nothing after this point fails, so a non-null animation_ tells the destructor that the file
    // was counted and has to be given back.
    SuperAnimManage::getInstance().addPlayFileName(path_.c_str());
    serial_ = serial;
    id_ = id;
    return true;
}

SuperAnimationNode::~SuperAnimationNode() {
    if (animation_) SuperAnimManage::getInstance().removePlayFileName(path_.c_str());
}

void SuperAnimationNode::onExit() {
    Node::onExit();
    // The callback refers to the layer, so it is dropped as soon as the node leaves the scene; a
    // section ending later then finds nothing to call.
    finished_ = {};
}

void SuperAnimationNode::setFlipX(bool flipped) {
    animation_->setFlipX(flipped);
}

Size SuperAnimationNode::getAnimationSize() const {
    return animation_->getContentSize();
}

void SuperAnimationNode::play() {
    state_ = kStart;
    // A negative value counts back from the flight's length, starting at play: a flight of 1.5 and
    // a sound of -0.5 play it after 1 second. Zero and more are handled at the landing.
    if (motion_->soundSeconds < 0) scheduleSound(motion_->flightSeconds + motion_->soundSeconds);
    playSection(motion_->startSection);
}

void SuperAnimationNode::playSection(const std::string& section) {
    // A section that the item leaves out, or that its file lacks, ends at once.
    if (section.empty() || !animation_->play(section)) onSectionEnded();
}

void SuperAnimationNode::onSectionEnded() {
    switch (state_) {
    case kStart:
        state_ = kFlight;
        runAction(createSendAction(*motion_));
        // Played directly instead of through playSection: a missing flight section must not move
        // the state on, because the flight's own end does that.
        if (!motion_->flightSection.empty()) animation_->play(motion_->flightSection);
        break;
    case kFlight:
        // The flight section repeats while the item flies.
        if (!motion_->flightSection.empty()) animation_->play(motion_->flightSection);
        break;
    case kHit:
        // Set before the section is played. A missing end section comes straight back into this
        // method, and with the state still at kHit it would never get out.
        state_ = kEnd;
        playSection(motion_->endSection);
        break;
    case kEnd:
        if (finished_) finished_(*this);
        break;
    }
}

Ref<Action> SuperAnimationNode::createSendAction(const MotionParam& motion) {
    // Never below zero: a flight of 1 second adjusted by -1.5 takes 0 seconds.
    const float seconds = std::max(motion.flightSeconds + sendDurationAdjust_, 0.0f);
    Ref<Action> flight;
    if (motion.flightKind == MotionParam::kStraightFlight) {
        flight = act::moveTo(seconds, target_);
    } else if (motion.flightKind == MotionParam::kCurvedFlight) {
        // The control points use the target's own coordinates, not its distance from the start: a
        // target of (300, 200) gives (100, 200) and (300, 200).
        flight = act::bezierTo(seconds,
                               {.firstControl = {target_.x / 3, target_.y}, .secondControl = target_, .end = target_});
    }
    Ref<Action> landed = act::call([this] { onSendSectionFinished(); });
    // Any other kind of flight has no movement, and the hit follows at once where the item stands.
    return flight ? act::sequence({flight, landed}) : landed;
}

void SuperAnimationNode::onSendSectionFinished() {
    // As with the end section, the state changes first because a missing hit section ends inside
    // playSection.
    state_ = kHit;
    if (motion_->soundSeconds >= 0) scheduleSound(motion_->soundSeconds);
    playSection(motion_->hitSection);
}

void SuperAnimationNode::scheduleSound(float seconds) {
    // A sound due before the start plays as soon as possible: a flight of 0.3 with -0.5 gives
    // -0.2, which becomes 0.
    scheduleOnce(std::max(seconds, 0.0f), [this](float) { playSound(); });
}

void SuperAnimationNode::playSound() {
    // The sound lies in the item's folder under the same name: serial "7" gives "7/7.mp3".
    MusicUtility::playMusicEmotions(fmt::format("{0}/{0}.mp3", serial_).c_str());
}

// The player

SuperAnimationPlayer* SuperAnimationPlayer::superAnimationPlayer() {
    return liveInstance<SuperAnimationPlayer>();
}

bool SuperAnimationPlayer::init() {
    setCascadeOpacity(true);
    setContentSize(visibleSize());
    liveInstance<SuperAnimationPlayer>() = this;
    observe(MotionZipDowoloadDone, [this](Text* serial) {
        if (serial) refreshPlayAnimationParam(serial->value);
    });
    return true;
}

SuperAnimationPlayer::~SuperAnimationPlayer() {
    if (liveInstance<SuperAnimationPlayer>() == this) liveInstance<SuperAnimationPlayer>() = nullptr;
}

void SuperAnimationPlayer::addSuperMotion(std::string_view serial, int from, int to) {
    // The serial comes from another player's command and names a folder.
    if (runningSceneTag() != SceneTag::Game || serial.empty() || !isSafePathName(serial)) return;
    playAnimation(serial, PlayersLayer::getPlayerPosByNum(from), PlayersLayer::getPlayerPosByNum(to));
}

bool SuperAnimationPlayer::playAnimation(std::string_view serial, Point start, Point target) {
    if (!motionData().checkPlayingMotionParam(serial, start, target)) return false;
    Ref<SuperAnimationNode> node = SuperAnimationNode::create(serial, start, target, animationCount_++);
    // The result only tells whether the files were there, so an item that cannot be created still
    // returns true. Its number is used up all the same.
    if (!node) return true;
    if (node->getMotion()->mirror && target.x > start.x && director().getContentScale() < kMirrorScaleLimit) {
        // Mirrored about its own centre, the item stays over the seats.
        node->setFlipX(true);
    }
    // Target and callback must be set before play, which can start the flight at once when there
    // is no start section.
    node->setTargetPosition(target);
    node->setAnimationFinishCallback([this](SuperAnimationNode& done) { onAnimationBeforeFinish(done); });
    node->setOpacity(0);
    addChild(node, start);
    node->runAction(act::fadeTo(kFadeSeconds, kOpaque));
    node->play();
    return true;
}

void SuperAnimationPlayer::refreshPlayAnimationParam(std::string_view serial) {
    // Playing may queue throws again, so the arrived ones are taken out of the list before any plays.
    std::vector<Ref<MotionParam>>& pending = motionData().getMotionDownloadArray();
    std::vector<Ref<MotionParam>> arrived;
    // Works in list order, so the throws are replayed in the order in which they were queued.
    // `arrived` holds references that keep them alive after the removal.
    std::erase_if(pending, [&](const Ref<MotionParam>& waiting) {
        if (waiting->serial != serial) return false;
        arrived.push_back(waiting);
        return true;
    });
    for (const Ref<MotionParam>& waiting : arrived) {
        playAnimation(waiting->serial, waiting->startPoint, waiting->targetPoint);
    }
}

void SuperAnimationPlayer::onAnimationBeforeFinish(SuperAnimationNode& node) {
    // A second finish would start another fade and removal on the same node.
    if (node.getGetDone()) return;
    node.setGetDone(true);
    // The action is the node's own, so it never outlives the node.
    SuperAnimationNode* fading = &node;
    node.runAction(
        act::sequence({act::fadeTo(kFadeSeconds, 0), act::call([this, fading] { onAnimationFinished(*fading); })}));
}

void SuperAnimationPlayer::onAnimationFinished(SuperAnimationNode& node) {
    node.removeFromParent();
}

}  // namespace morvo
