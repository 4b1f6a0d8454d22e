#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// One title that the player owns and may wear beside the name.
class LvNameParam : public Object {
public:
    static Ref<LvNameParam> create() { return make<LvNameParam>(); }

    const std::string& getTitleStr() const { return titleStr_; }
    void setTitleStr(std::string_view titleStr) { titleStr_ = titleStr; }
    /// What "use_item_socket" names the title by.
    const std::string& getSerial() const { return serial_; }
    void setSerial(std::string_view serial) { serial_ = serial; }

private:
    std::string titleStr_;
    std::string serial_;
};

}  // namespace morvo
