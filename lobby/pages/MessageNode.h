#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/lobby/MessageParam.h"

namespace morvo {

/// A speech balloon that points at something and tells a short text, optionally with a live countdown. Every kind but
/// the small hint starts at scale 0 and is seen only after `show`; a countdown that runs out posts the record's
/// notification and the bubble goes.
class MessageNode : public Node {
public:
    static Ref<MessageNode> createWithMessageParam(MessageParam* param);
    /// The greeting over the profile badge: the next rank's hint and the member title.
    static Ref<MessageNode> createWithMorvo();
    /// Tells that an event's reward can be claimed, with the event's picture; null when the picture cannot be opened.
    static Ref<MessageNode> createWithEventMessage(std::string_view path);
    /// The tag over a tournament button that says one is running, its tail pointing down at the node's origin.
    static Ref<MessageNode> createWithRunningTag();
    /// A small hint at full scale, its tail pointing down at the node's origin.
    static Ref<MessageNode> createWithSimpleTutotial(std::string_view text);

    /// Pops the bubble in; a duration other than 0 pops it out again that much later, and removes it when asked.
    void show(float duration, bool removeWhenDone);
    void close();

    Label* getMessageLabel() const { return messageLabel_; }
    Label* getTimeLabel() const { return timeLabel_; }
    Label* getTitleLabel() const { return titleLabel_; }
    MessageParam* getMessageParam() const { return param_; }
    /// The countdown has run out, perhaps already while the bubble was built.
    bool hasExpired() const { return expired_; }

    /// Seconds left cut to whole ones towards zero; a time that is no number counts as run out, and a huge one is kept
    /// within what a countdown can show.
    static std::int64_t wholeSeconds(double left);

    /// The countdown's text for whole seconds left.
    static std::string timeText(std::int64_t seconds, bool simple);

    bool initWithMessageParam(MessageParam* param);
    bool initWithMorvo();
    bool initWithEventMessage(std::string_view path);
    bool initWithSimpleTutotial(std::string_view text);

private:
    void scheduleUpdateTimeLabel();
    void popOut(bool remove);

    static constexpr float kPopSeconds = 0.3f;

    Ref<MessageParam> param_;
    Ref<Label> messageLabel_;
    Ref<Label> timeLabel_;
    Ref<Label> titleLabel_;
    bool expired_ = false;
};

}  // namespace morvo
