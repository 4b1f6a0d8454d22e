/*
 * Builds one sit-and-go level from its JSON entry, field by field, with the prizes taken from the
 * first three elements of its "awards".
 */
#include "core/data/compete/SNGTournamentParam.h"

#include "core/toolbox/text/JsonValues.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The prizes come as 32-bit figures; a missing award, or one that is no object, is no prize.
Money prizeOf(const Json::Value& awards, Json::ArrayIndex place) {
    const Json::Value& award = jsonElement(awards, place);
    return award.isObject() ? getIntValueByJsonValue(jsonMember(award, "tmoney")) : 0;
}

}  // namespace

Ref<SNGTournamentParam> SNGTournamentParam::fromJson(const Json::Value& level) {
    Ref<SNGTournamentParam> param = create();
    // Stored as it was sent; no URL decoding happens here.
    param->setMsg(getStringValueByJsonValue(jsonMember(level, "msg")));
    param->setCharge(getLongIntValueByJsonValue(jsonMember(level, "charge")));
    // Inside a level "fee" is the entry amount, while in the reply around it `CompeteData` reads
    // "fee" as the list of levels.
    param->setSeatFee(getLongIntValueByJsonValue(jsonMember(level, "fee")));
    param->setRequireCheck(getIntValueByJsonValue(jsonMember(level, "available")));
    param->setRequireLevel(getIntValueByJsonValue(jsonMember(level, "level")));
    const Json::Value& awards = jsonMember(level, "awards");
    param->setPrize1(prizeOf(awards, 0));
    param->setPrize2(prizeOf(awards, 1));
    param->setPrize3(prizeOf(awards, 2));
    return param;
}

}  // namespace morvo
