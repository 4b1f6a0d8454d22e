/*
 * Reads a plan from a JSON array by position: each enumerator of `PlanColumn` is the index of its
 * element, so the order of the enumerators is the order on the wire and must change only with it.
 */
#include "core/data/shop/PurchaseParam.h"

#include "core/toolbox/text/JsonValues.h"

namespace morvo {
namespace {

/// The places of a plan entry.
enum PlanColumn : Json::ArrayIndex { kProductId, kInfo, kDescription, kPrice, kImage, kHot, kPrice1, kPrice2 };

}  // namespace

Ref<PurchaseParam> PurchaseParam::fromJson(const Json::Value& plan) {
    using namespace CodeUtility;
    const auto text = [&plan](PlanColumn column) { return getStringValueByJsonValue(jsonElement(plan, column)); };
    Ref<PurchaseParam> param = create();
    param->setProductID(text(kProductId));
    param->setInfoString(text(kInfo));
    param->setDescript(text(kDescription));
    param->setPriceString(text(kPrice));
    // The cast keeps the low eight bits of the number, so 257 would be stored as 1.
    param->setImageNumber(static_cast<std::uint8_t>(getIntValueByJsonValue(jsonElement(plan, kImage))));
    param->setIsHot(getIntValueByJsonValue(jsonElement(plan, kHot)) != 0);
    param->setPrice1(text(kPrice1));
    param->setPrice2(text(kPrice2));
    return param;
}

}  // namespace morvo
