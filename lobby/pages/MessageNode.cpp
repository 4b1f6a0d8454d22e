/*
 * Builds speech bubbles from a stretched body, a tail and one or two labels. The create functions
 * each pair a fresh node with one init variant and return null when that refuses. The general
 * variant picks pictures and anchor by message type, measures its labels, sizes the body around
 * them and can run a countdown that posts a named notification at its end. Apart from the simple
 * tutorial bubble, nodes start at scale 0 and need show() to appear; show, close and expiry share
 * one tagged pop action, so the latest replaces the one before.
 */
#include "lobby/pages/MessageNode.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

constexpr Color kRed{255, 0, 0};
// The countdown has a tag of its own, so that popping in or out does not stop it.
constexpr int kTickAction = 1;
constexpr int kPopAction = 2;
constexpr float kTickSeconds = 1;
constexpr float kCountdownGap = 6;
/// The body reaches this far beyond the text across and up, and starts this high over the node's origin.
constexpr Size kBodyPadding{15, 8};
constexpr float kBodyRise = 9;
constexpr Size kThickPadding{25, 23};
constexpr Opacity kThickLightOpacity = 128;
constexpr float kTextY = 13;

/// How each kind of bubble looks: its pictures, where its text and tail sit and how it is anchored.
struct Look {
    // The anchor is shared by body, message and countdown, so it decides whether the x values in
    // placesOf mean left edges, centres or right edges.
    std::string_view body;
    std::string_view tail;
    Point anchor;
    Color text;
};

Look lookOf(MessageType type) {
    switch (type) {
    case MessageType::BubbleLeft: return {"bg_information1.png", "bg_information3.png", anchor::BottomLeft, kBlack};
    case MessageType::BubbleCenter: return {"bg_information1.png", "bg_information2.png", anchor::Bottom, kBlack};
    case MessageType::BubbleRight: return {"bg_information1.png", "bg_information3.png", anchor::BottomRight, kBlack};
    case MessageType::BubbleSide: return {"bg_information4.png", "bg_information5.png", anchor::BottomLeft, kBlack};
    case MessageType::BubbleTag: return {"bg_information6.png", "bg_information7.png", anchor::Bottom, kRed};
    case MessageType::BubbleThick: return {"bg_thick.png", "bg_thick_arrow.png", anchor::BottomLeft, kWhite};
    }
    // Reached only by a value outside the enum, which then looks like a left bubble.
    return lookOf(MessageType::BubbleLeft);
}

Ref<Label> boldLabel(std::string_view text, float size, Color color) {
    return Label::create(text, {.size = size, .font = kBoldFont, .color = color});
}

/// The widths of the message, of the whole text and of the countdown.
struct Widths {
    float message, text, time;
};
struct Places {
    Point message, time, tail;
};

/// Where the message, the countdown and the tail stand on a body of that size.
Places placesOf(MessageType type, Widths widths, Size body) {
    // A is the message alone, W the message with gap and countdown, T the countdown alone; without
    // a countdown W equals A.
    const auto [A, W, T] = widths;
    Places at;
    switch (type) {
    case MessageType::BubbleLeft:
        // The body is 15 wider than the text, so a start at 8 leaves 7 on the far side.
        at.message = {8, kTextY};
        at.tail = {20, 6.4f};
        break;
    case MessageType::BubbleCenter:
    case MessageType::BubbleTag:
        // These labels are anchored at their middle, so x is a centre. With A 60 and T 34, W is
        // 100: the message stands at -20 and covers -50 to 10, the countdown at 33 and covers 16
        // to 50, which keeps the gap of 6.
        at.message = {(A - W) / 2, kTextY};
        at.tail = {0, 6.4f};
        break;
    case MessageType::BubbleRight:
        at.message = {-8, kTextY};
        at.tail = {-20, 6.4f};
        break;
    case MessageType::BubbleSide:
        at.message = {8, kTextY};
        // The body starts 9 above the origin, so its middle is at 9 plus half its height; the tail
        // sits 4 below that, at the left edge.
        at.tail = {-4, 5 + body.height / 2};
        break;
    case MessageType::BubbleThick:
        at.message = {13, 21};
        // This tail is on top: the body's upper edge is at its height plus 9, and the tail's place
        // 2.5 above that.
        at.tail = {body.width / 2, body.height + 11.5f};
        break;
    }
    // A second pass, because the default case builds on the message's place chosen above.
    switch (type) {
    // The row runs leftwards from the right edge: a message 60 wide covers -68 to -8, so the
    // countdown's right edge falls at -74.
    case MessageType::BubbleRight: at.time = {-8 - A - kCountdownGap, kTextY}; break;
    case MessageType::BubbleCenter:
    case MessageType::BubbleTag: at.time = {(W - T) / 2, kTextY}; break;
    default: at.time = {at.message.x + A + kCountdownGap, at.message.y}; break;
    }
    return at;
}

}  // namespace

Ref<MessageNode> MessageNode::createWithMessageParam(MessageParam* param) {
    Ref<MessageNode> node = make<MessageNode>();
    // The null test comes first, so a missing parameter gives a null node and init can use param
    // unchecked.
    return param && node->initWithMessageParam(param) ? node : nullptr;
}

Ref<MessageNode> MessageNode::createWithMorvo() {
    Ref<MessageNode> node = make<MessageNode>();
    return node->initWithMorvo() ? node : nullptr;
}

Ref<MessageNode> MessageNode::createWithEventMessage(std::string_view path) {
    Ref<MessageNode> node = make<MessageNode>();
    return node->initWithEventMessage(path) ? node : nullptr;
}

Ref<MessageNode> MessageNode::createWithRunningTag() {
    constexpr float kTagFontSize = 14;
    Ref<MessageParam> param = MessageParam::create();
    param->setMessageType(MessageType::BubbleTag);
    param->setMessage(localized("激戰中", Table::Lobby));
    param->setFontSize(kTagFontSize);
    return createWithMessageParam(param);
}

Ref<MessageNode> MessageNode::createWithSimpleTutotial(std::string_view text) {
    Ref<MessageNode> node = make<MessageNode>();
    return node->initWithSimpleTutotial(text) ? node : nullptr;
}

bool MessageNode::initWithMessageParam(MessageParam* param) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    param_ = param;
    const MessageType type = param->getMessageType();
    const Look look = lookOf(type);
    const float fontSize = param->getFontSize();

    messageLabel_ = boldLabel(param->getMessage(), fontSize, look.text);
    timeLabel_ = Label::create("", {.size = fontSize, .color = kRed});
    const float A = messageLabel_->getContentSize().width;
    const float H = messageLabel_->getContentSize().height;
    float W = A;
    // A time of zero means no countdown: the time label stays empty and no tick is started.
    if (param->getTime() != 0) {
        // The label must hold its text before its width is taken. The body is sized on this first
        // text and does not follow later changes, such as a simple time going from 01:00:00 to
        // 59:59.
        scheduleUpdateTimeLabel();
        W = A + kCountdownGap + timeLabel_->getContentSize().width;
        runAction(
            act::forever(act::sequence({act::delay(kTickSeconds), act::call([this] { scheduleUpdateTimeLabel(); })})),
            kTickAction);
    }
    const float T = timeLabel_->getContentSize().width;

    Ref<NineSlice> body;
    if (type == MessageType::BubbleThick) {
        // The light patch has the size of the text itself and is centred on the body, whose
        // padding of 25 by 23 stays visible around it.
        Ref<NineSlice> light = NineSlice::create("bg_light.png", {W, H});
        light->setOpacity(kThickLightOpacity);
        addChild(light, Point{(W + kThickPadding.width) / 2, kBodyRise + (H + kThickPadding.height) / 2}, 1);
        body = NineSlice::create(look.body, {W + kThickPadding.width, H + kThickPadding.height});
    } else {
        body = NineSlice::create(look.body, {W + kBodyPadding.width, H + kBodyPadding.height});
    }
    const Size bodySize = body->getContentSize();

    const Places at = placesOf(type, {A, W, T}, bodySize);

    Ref<Sprite> tail = Sprite::create(look.tail);
    // Left and right bubbles share one tail picture, so the left one is mirrored; the thick
    // bubble's tail is turned over because it sits on the upper edge.
    tail->setFlipX(type == MessageType::BubbleLeft);
    tail->setFlipY(type == MessageType::BubbleThick);
    for (Node* part : std::initializer_list<Node*>{body, messageLabel_, timeLabel_}) part->setAnchorPoint(look.anchor);
    addChild(body, Point{0, kBodyRise}, 0);
    addChild(messageLabel_, at.message, 1);
    addChild(timeLabel_, at.time, 1);
    addChild(tail, at.tail, 2);
    setContentSize(bodySize);
    setScale(0);
    return true;
}

void MessageNode::scheduleUpdateTimeLabel() {
    // A countdown that is already over expires in the call from initWithMessageParam, before the
    // tick action starts; this guard keeps the later ticks from posting the key and popping out
    // again.
    if (expired_) return;
    // Counts from the parameter's time stamp, not from the node's creation: 90 seconds stamped 30
    // seconds ago leave 60, shown as 00:01:00, or 01:00 in the simple form.
    const double left = param_->getTime() - (wallClock() - param_->getSystemTime());
    const std::int64_t remaining = wholeSeconds(left);
    if (remaining < 0) {
        expired_ = true;
        stopActionByTag(kTickAction);
        // The key goes out before the pop-out starts, so observers run while the bubble is still
        // in place; an empty key posts nothing.
        if (!param_->getPostKey().empty()) postNamed(param_->getPostKey());
        popOut(true);
        return;
    }
    timeLabel_->setString(timeText(remaining, param_->getIsSimpleTime()));
}

// Truncates towards zero, so -0.5 gives 0 and a countdown shows zero until a whole second has
// passed beyond its end. The callers take a negative result as expired.
std::int64_t MessageNode::wholeSeconds(double left) {
    // About three thousand years: far beyond any countdown, and far within the range of the integer.
    constexpr double kLongest = 1e11;
    // NaN would slip through the clamp, since its comparisons are false, and converting it or an
    // out-of-range double to an integer is undefined; it counts as expired instead.
    if (std::isnan(left)) return -1;
    return static_cast<std::int64_t>(std::trunc(std::clamp(left, -kLongest, kLongest)));
}

std::string MessageNode::timeText(std::int64_t seconds, bool simple) {
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 3600;
    // The simple form covers less than an hour: 3599 gives 59:59, while 3600 gives 01:00:00 even
    // here. Hours do not wrap into days, so 90000 gives 25:00:00.
    if (simple && seconds < kHour) return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

bool MessageNode::initWithMorvo() {
    setCascadeOpacity(true);
    setCascadeColor(true);
    constexpr float kFontSize = 12;
    constexpr float kBodyHeight = 40;
    constexpr float kHintY = 22;
    constexpr float kTitleY = 38;
    const ProfileParam& profile = ownProfile();

    messageLabel_ = boldLabel(profile.getNextRankHintMessage(), kFontSize, kBlack);

    // A black account is treated as level 1 whatever its own flag says; the trial test below uses
    // the second flag and overrides the title and colour of either.
    const int level = profile.getIsBlackAccount() ? 1 : profile.getVerifyFlag();
    // Trial accounts have a verification level of their own from 6 on.
    constexpr int kFirstTrialLevel = 6;
    const bool trial = profile.getVerifyFlag2() >= kFirstTrialLevel;
    const std::string_view title =
        trial ? localized("訪客", Table::Lobby) : ProfileData::getVerifyName(static_cast<std::uint8_t>(level));
    // A level beyond the known ones keeps the label's own white.
    titleLabel_ = boldLabel(title, kFontSize, kWhite);
    constexpr Color kMemberBlue{72, 212, 255};
    constexpr Color kGoldMember{255, 200, 100};
    if (trial || level <= 1) {
        titleLabel_->setColor(kMemberBlue);
    } else if (level == 2) {
        titleLabel_->setColor(kGoldMember);
    } else if (level == 3) {
        titleLabel_->setColor(kRed);
    } else if (level == 4) {
        titleLabel_->setColor(kBlack);
    }

    // The body holds the wider of the two lines: a short or missing hint still leaves the title inside it.
    const float A = std::max(messageLabel_->getContentSize().width, titleLabel_->getContentSize().width);
    Ref<NineSlice> body = NineSlice::create("bg_information1.png", {A + kBodyPadding.width, kBodyHeight});
    body->setAnchorPoint(anchor::Bottom);
    addChild(body, Point{0, kBodyRise}, 0);
    addChild(Sprite::create("bg_information2.png"), Point{0, 6.4f}, 2);
    messageLabel_->setAnchorPoint(anchor::Left);
    titleLabel_->setAnchorPoint(anchor::Left);
    // Both lines start at -A/2 while the body's edge is at -(A + 15)/2, which leaves a margin of
    // 7.5 on each side of the wider line.
    addChild(messageLabel_, Point{-A / 2, kHintY}, 1);
    addChild(titleLabel_, Point{-A / 2, kTitleY}, 1);
    setContentSize(body->getContentSize());
    setScale(0);
    // The hint follows the profile; the body keeps the size of the first one.
    observe(SessionStatusDone, [this] { messageLabel_->setString(ownProfile().getNextRankHintMessage()); });
    return true;
}

bool MessageNode::initWithEventMessage(std::string_view path) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    Ref<Sprite> picture = path.empty() ? nullptr : Sprite::createFromFile(path);
    // An empty path, a failed load and a picture without area end alike: init refuses and
    // createWithEventMessage returns null, so its callers must expect that.
    if (!picture || picture->getContentSize().width <= 0 || picture->getContentSize().height <= 0) {
        logWarning("The event picture {} cannot be opened; no event bubble", path);
        return false;
    }
    constexpr float kPictureSide = 47;
    constexpr float kFontSize = 12;
    constexpr float kBodyExtra = 62;
    constexpr float kBodyHeight = 52;
    picture->scaleToSize({kPictureSide, kPictureSide});

    Ref<Label> first = boldLabel("恭喜達成兌換條件", kFontSize, kRed);
    messageLabel_ = boldLabel("請儘速至活動中兌換", kFontSize, kBlack);
    // Only the second line is measured; the first has one character fewer in the same font and
    // size, so it fits as well.
    const float B = messageLabel_->getContentSize().width;
    const float C = messageLabel_->getContentSize().height;
    // The body is centred on the origin, so this is its left edge. With B at 120 the body is 182
    // wide and left is -91: the picture covers -88.5 to -41.5, the text runs from -39 to 81, and
    // 10 remain on the right.
    const float left = -(B + kBodyExtra) / 2;

    addChild(NineSlice::create("bg_information1.png", {B + kBodyExtra, kBodyHeight}), Point{}, 0);
    addChild(picture, Point{left + 26, 0}, 1);
    first->setAnchorPoint(anchor::Left);
    messageLabel_->setAnchorPoint(anchor::Left);
    addChild(first, Point{left + 52, C / 2}, 1);
    addChild(messageLabel_, Point{left + 52, -C / 2}, 1);
    Ref<Sprite> tail = Sprite::create("bg_information2.png");
    // The tail points up from the upper edge: that edge is at 26 and the tail begins at 22.7, so
    // the overlap hides the seam.
    tail->setFlipY(true);
    tail->setAnchorPoint(anchor::Bottom);
    addChild(tail, Point{34, 22.7f}, 1);
    setContentSize({B + kBodyExtra, kBodyHeight});
    setScale(0);
    return true;
}

bool MessageNode::initWithSimpleTutotial(std::string_view text) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    constexpr Size kBody{100, 35};
    constexpr float kFontSize = 10;
    constexpr float kTailOverlap = 3.2f;
    // The body has a fixed size and is not fitted to the text, so the caller has to keep the text
    // short enough for 100 by 35.
    addChild(NineSlice::create("bg_information1.png", kBody), Point{}, 0);
    messageLabel_ = boldLabel(text, kFontSize, kBlack);
    addChild(messageLabel_, Point{}, 1);
    Ref<Sprite> tail = Sprite::create("bg_information2.png");
    tail->setAnchorPoint(anchor::Top);
    addChild(tail, Point{0, -kBody.height / 2 + kTailOverlap}, 1);
    // No scale of 0 follows here, unlike in the other variants, so this bubble is visible as soon
    // as it is added.
    setContentSize(kBody);
    return true;
}

void MessageNode::show(float duration, bool removeWhenDone) {
    setVisible(true);
    setScale(0);
    Ref<Action> popIn = act::easeBackOut(act::scaleTo(kPopSeconds, 1));
    stopActionByTag(kPopAction);
    // A duration of zero leaves the bubble up until close() or its countdown's end.
    if (duration == 0) return runAction(popIn, kPopAction);
    // A duration of 3 takes 3.6 seconds in total, with 0.3 for each pop. Without removeWhenDone
    // the node stays with its parent at scale 0 and can be shown again.
    act::Actions steps{popIn, act::delay(duration), act::easeBackIn(act::scaleTo(kPopSeconds, 0))};
    if (removeWhenDone) steps.push_back(act::removeSelf());
    runAction(act::sequence(steps), kPopAction);
}

void MessageNode::close() {
    popOut(true);
}

void MessageNode::popOut(bool remove) {
    act::Actions steps{act::easeBackIn(act::scaleTo(kPopSeconds, 0))};
    if (remove) steps.push_back(act::removeSelf());
    // Stops a running show sequence first, whose own scaling and delayed pop-out would otherwise
    // compete with this one.
    stopActionByTag(kPopAction);
    runAction(act::sequence(steps), kPopAction);
}

}  // namespace morvo
