#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

class ShopData {
public:
    void processKeyValue(SocketKey key, std::string_view value);

    /// The item category that the shop opens on; the session status names it.
    const std::string& getShopOpenTag() const { return shopOpenTag_; }
    void setShopOpenTag(std::string_view tag) { shopOpenTag_ = tag; }

private:
    std::string shopOpenTag_;
};

}  // namespace morvo
