#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// One entry of the lobby's activity list.
class LobbyActionListParam : public Object {
public:
    static Ref<LobbyActionListParam> create() { return make<LobbyActionListParam>(); }

    const std::string& getNameString() const { return nameString_; }
    void setNameString(std::string_view name) { nameString_ = name; }
    /// 1 for an activity, 0 for the closing "more to come" entry.
    int getPicNumber() const { return picNumber_; }
    void setPicNumber(int number) { picNumber_ = number; }
    int getStatus() const { return status_; }
    void setStatus(int status) { status_ = status; }

private:
    std::string nameString_;
    int picNumber_ = 0;
    int status_ = 0;
};

}  // namespace morvo
