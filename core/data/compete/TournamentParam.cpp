/*
 * Builds one tournament record from its JSON entry. Small helpers read a member by name as a
 * number, an amount or a text, and two more turn the requirement flags into bits and join the
 * pieces of the playing time. The prizes are added last, in the server's order.
 */
#include "core/data/compete/TournamentParam.h"

#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/TextCoding.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// How many places the lobby shows a prize for.
constexpr Json::ArrayIndex kRewardedPlaces = 3;

int integer(const Json::Value& value, std::string_view key) {
    return getIntValueByJsonValue(jsonMember(value, key));
}

Money money(const Json::Value& value, std::string_view key) {
    return getLongIntValueByJsonValue(jsonMember(value, key));
}

// Returns the text undecoded; a caller that needs it URL-decoded does that itself.
std::string text(const Json::Value& value, std::string_view key) {
    return getStringValueByJsonValue(jsonMember(value, key));
}

/// The server flags each requirement that it checks; a flag of 0, or none, leaves that requirement out.
int requireCheckOf(const Json::Value& flags) {
    // The bits are the flags inverted. With "level" and "diamond" at 1, "tmoney" at 0 and no
    // "diamond_class", the result is 2 + 8 = 10; with no flags at all it is 15.
    int bits = 0;
    if (integer(flags, "level") == 0) bits |= TournamentParam::kNoLevelCheck;
    if (integer(flags, "tmoney") == 0) bits |= TournamentParam::kNoMoneyCheck;
    if (integer(flags, "diamond") == 0) bits |= TournamentParam::kNoDiamondCheck;
    if (integer(flags, "diamond_class") == 0) bits |= TournamentParam::kNoDiamondClassCheck;
    return bits;
}

std::string competeTimeOf(const Json::Value& parts) {
    std::string time;
    if (!parts.isArray()) return time;
    // The parts are joined with nothing between them, so any space has to come from the parts
    // themselves.
    for (const Json::Value& part : parts) time += getURLDecodedString(getStringValueByJsonValue(part));
    return time;
}

}  // namespace

Ref<TournamentParam> TournamentParam::fromJson(const Json::Value& tournament) {
    Ref<TournamentParam> param = create();
    param->setCanJoin(integer(tournament, "can_join"));
    // Only the low eight bits are kept: 257 would become 1.
    param->setGameType(static_cast<std::uint8_t>(integer(tournament, "gametype")));
    param->setRequireLevel(integer(tournament, "require_level"));
    param->setRequireDiamond(integer(tournament, "require_diamond"));
    param->setRequireDiamondClass(getURLDecodedString(text(tournament, "require_diamond_class_ios")));
    param->setRequireMoney(money(tournament, "require_tmoney"));
    param->setRequireCheck(requireCheckOf(jsonMember(tournament, "require_check")));
    param->setBringIn(money(tournament, "bring_in"));
    param->setSeatFee(money(tournament, "seat_fee"));
    param->setCompeteTime(competeTimeOf(jsonMember(tournament, "compete_time_info")));
    param->setJoinKey(text(tournament, "join_key"));

    const Json::Value& rewards = jsonMember(tournament, "reward_info");
    // The array test comes first because `size` also counts an object's members, which cannot be
    // indexed by number. Five rewards give three entries, two give two.
    for (Json::ArrayIndex place = 0; rewards.isArray() && place < std::min(rewards.size(), kRewardedPlaces); ++place) {
        const Json::Value& reward = rewards[place];
        // An entry is added even when both amounts read as 0, so an index in `rewardInfo` remains
        // the place.
        param->rewardInfo.push_back({integer(reward, "tmoney"), integer(reward, "diamond")});
    }
    return param;
}

}  // namespace morvo
