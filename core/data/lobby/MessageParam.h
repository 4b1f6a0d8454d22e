#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/lobby/MessageType.h"

namespace morvo {

/// What one speech bubble says and how: its text, an optional countdown and the bubble's look.
class MessageParam : public Object {
public:
    static Ref<MessageParam> create() { return make<MessageParam>(); }

    const std::string& getMessage() const { return message_; }
    void setMessage(std::string_view message) { message_ = message; }

    /// Seconds left at `getSystemTime`; 0 shows no countdown.
    double getTime() const { return time_; }
    void setTime(double seconds) { time_ = seconds; }

    /// The moment the countdown refers to, in seconds since 1970.
    double getSystemTime() const { return systemTime_; }
    void setSystemTime(double seconds) { systemTime_ = seconds; }

    /// Minutes and seconds only, while less than an hour is left.
    bool getIsSimpleTime() const { return isSimpleTime_; }
    void setIsSimpleTime(bool simple) { isSimpleTime_ = simple; }

    /// The notification posted when the countdown runs out; none when empty.
    const std::string& getPostKey() const { return postKey_; }
    void setPostKey(std::string_view name) { postKey_ = name; }

    MessageType getMessageType() const { return messageType_; }
    void setMessageType(MessageType type) { messageType_ = type; }

    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }

private:
    static constexpr float kDefaultFontSize = 15;

    std::string message_;
    double time_ = 0;
    double systemTime_ = 0;
    bool isSimpleTime_ = false;
    std::string postKey_;
    MessageType messageType_ = MessageType::BubbleLeft;
    float fontSize_ = kDefaultFontSize;
};

}  // namespace morvo
