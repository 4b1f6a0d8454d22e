/*
 * Carries the data of one interactive item between the code that fills it and the code that shows
 * it. The setters store what they get without checks, and no field affects another. A fresh record
 * has none remaining, cannot be used and has empty texts.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// One interactive item that the player owns.
class SuperMotionParam : public Object {
public:
    static Ref<SuperMotionParam> create() { return make<SuperMotionParam>(); }

    int getRemainCount() const { return remainCount_; }
    void setRemainCount(int remainCount) { remainCount_ = remainCount; }
    /// The item's name, which also names its downloaded files.
    const std::string& getSerial() const { return serial_; }
    // Copies the characters, so the caller's view need not outlive the call.
    void setSerial(std::string_view serial) { serial_ = serial; }
    bool getCanUse() const { return canUse_; }
    void setCanUse(bool canUse) { canUse_ = canUse; }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string_view description) { description_ = description; }
    const std::string& getHowToGet() const { return howToGet_; }
    void setHowToGet(std::string_view howToGet) { howToGet_ = howToGet; }

private:
    int remainCount_ = 0;
    std::string serial_;
    bool canUse_ = false;
    std::string description_;
    std::string howToGet_;
};

}  // namespace morvo
