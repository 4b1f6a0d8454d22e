/*
 * Holds the values of one emoticon set behind plain getters and setters, without checking or
 * deriving anything. Each text setter copies the characters into the record's own string, so the
 * caller's buffer need not outlive the call.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// One emoticon set of the own profile's store or camp list.
class EmoticonParam : public Object {
public:
    static Ref<EmoticonParam> create() { return make<EmoticonParam>(); }

    // The reference points into the record: it is good only while the record lives, and its text
    // changes with the next `setWid`.
    const std::string& getWid() const { return wid_; }
    void setWid(std::string_view wid) { wid_ = wid; }
    const std::string& getSerial() const { return serial_; }
    void setSerial(std::string_view serial) { serial_ = serial; }
    bool getCanUse() const { return canUse_; }
    void setCanUse(bool canUse) { canUse_ = canUse; }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string_view description) { description_ = description; }
    const std::string& getHowToGet() const { return howToGet_; }
    void setHowToGet(std::string_view howToGet) { howToGet_ = howToGet; }
    /// As the server gives it.
    int getExpireTime() const { return expireTime_; }
    void setExpireTime(int expireTime) { expireTime_ = expireTime; }

private:
    std::string wid_;
    std::string serial_;
    // A set counts as not usable until `setCanUse` says otherwise.
    bool canUse_ = false;
    std::string description_;
    std::string howToGet_;
    int expireTime_ = 0;
};

}  // namespace morvo
