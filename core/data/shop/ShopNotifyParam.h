/*
 * Carries one list kind as the payload of a notification; the kind is fixed at construction, as
 * there is no setter.
 */
#pragma once

#include "core/Prelude.h"
#include "core/data/shop/ShopType.h"

namespace morvo {

/// Which item list has changed.
class ShopNotifyParam : public Object {
public:
    explicit ShopNotifyParam(ShopType type) : type_(type) {}
    static Ref<ShopNotifyParam> create(ShopType type) { return make<ShopNotifyParam>(type); }

    ShopType getType() const { return type_; }

private:
    ShopType type_;
};

}  // namespace morvo
