/*
 * Builds the tip button's notification payload with its state already set.
 */
#include "table/chips/GameTipsParam.h"

namespace morvo {

Ref<GameTipsParam> GameTipsParam::create(GameTipsType type) {
    Ref<GameTipsParam> param = make<GameTipsParam>();
    param->setTipsType(type);
    return param;
}

}  // namespace morvo
