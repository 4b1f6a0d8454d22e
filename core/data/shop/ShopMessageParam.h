#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The server's answer to a purchase, a gift or an extension: its code and the text to show.
class ShopMessageParam : public Object {
public:
    static Ref<ShopMessageParam> create() { return make<ShopMessageParam>(); }

    int getCode() const { return code_; }
    void setCode(int code) { code_ = code; }

    const std::string& getMessage() const { return message_; }
    void setMessage(std::string_view message) { message_ = message; }

private:
    int code_ = 0;
    std::string message_;
};

}  // namespace morvo
