/*
 * Turns the server's compete messages into the tournament list, the sit-and-go levels and the
 * result dialogs, and sends the command that joins a level. A message is parsed once, read by the
 * method for its key and, when usable, announced by a notification. The methods share the player's
 * rank: a new level list sets it to 0, the prize message fills it in and the end-rank message
 * reads it, so the prize has to arrive before the end rank.
 */
#include "core/data/compete/CompeteData.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/TextCoding.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The places whose names and prizes the end of a sit-and-go shows.
constexpr Json::ArrayIndex kPodium = 3;

/// The worst place that has a prize.
constexpr int kLastPrizedPlace = 3;

/// The first three places see their own dialog; the end-rank dialog is for the others.
constexpr int kLastPodiumRank = 2;

std::string decodedText(const Json::Value& value) {
    return getURLDecodedString(getStringValueByJsonValue(value));
}

}  // namespace

void CompeteData::processKeyValue(SocketKey key, std::string_view value) {
    // Tested before the parse, so values of other keys are never parsed here. The test relies on
    // the order of the enum: a compete key added outside this range would not reach the switch.
    if (key < SocketKey::CompeteTournamentList || key > SocketKey::CompeteSitAndGoEndRank) return;
    const std::optional<Json::Value> json = parseJson(value);
    if (!json) return;
    switch (key) {
    case SocketKey::CompeteTournamentList: readTournaments(*json); break;
    case SocketKey::CompeteSitAndGoList: readSitAndGoLevels(*json); break;
    case SocketKey::CompeteSitAndGoPrize: readSitAndGoPrize(*json); break;
    case SocketKey::CompeteSitAndGoEndRank: readSitAndGoEndRank(*json); break;
    default: break;
    }
}

void CompeteData::readTournaments(const Json::Value& list) {
    // An empty list leaves the old tournaments in place and posts nothing, unlike an empty list of
    // sit-and-go levels, which clears and is announced.
    if (!list.isArray() || list.empty()) return;
    tournamentArray_.clear();
    for (const Json::Value& tournament : list) tournamentArray_.push_back(TournamentParam::fromJson(tournament));
    post(GetCompeteDone);
}

void CompeteData::readSitAndGoLevels(const Json::Value& reply) {
    if (!reply.isObject()) return;
    const Json::Value& error = jsonMember(reply, "error_msg");
    if (!error.isNull()) {
        // The server refuses the list; the old one stays.
        const std::string text = decodedText(error);
        if (!text.empty()) post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::Notice, text.c_str()));
        return;
    }
    const Json::Value& levels = jsonMember(reply, "fee");
    if (!levels.isArray()) return;
    sngTournamentArray_.clear();
    for (const Json::Value& level : levels) {
        // Entries that are no objects are dropped, so the index given to `joinSNGbyIndex` counts
        // the kept levels, not the server's entries.
        if (level.isObject()) sngTournamentArray_.push_back(SNGTournamentParam::fromJson(level));
    }
    // Without this, an end-rank message that comes before the next prize would show the place of
    // the previous game.
    sngRank_ = 0;
    post(GetSNGCompeteDone);
}

void CompeteData::readSitAndGoPrize(const Json::Value& prize) {
    if (!prize.isObject()) return;
    sngRank_ = getIntValueByJsonValue(jsonMember(prize, "sng_rank"));
    const Json::Value& first = jsonElement(jsonMember(prize, "awards"), 0);
    Ref<RacePrizeParam> param = RacePrizeParam::create();
    // At rank 4 the prize stays 0 even if the message carries an award; the dialog is posted all
    // the same.
    if (sngRank_ <= kLastPrizedPlace && first.isObject()) {
        param->setPrizeTmoney(getLongIntValueByJsonValue(jsonMember(first, "tmoney")));
    }
    param->setSngRank(sngRank_);
    post(ShowSNGTournamentDialog, param);
}

void CompeteData::readSitAndGoEndRank(const Json::Value& result) const {
    if (!result.isObject() || sngRank_ <= kLastPodiumRank) return;
    // The dialog reads its texts by place, so a missing name or prize stays as an empty text.
    Ref<Array> texts = Array::create();
    // The own place is text 0, the names are 1 to 3 and the prizes 4 to 6, so second place has its
    // name at 2 and its prize at 5.
    texts->items.emplace_back(Text::create(fmt::format("{}", sngRank_)));
    const Json::Value& ranking = jsonMember(result, "ranking");
    for (Json::ArrayIndex place = 0; place < kPodium; ++place) {
        texts->items.emplace_back(Text::create(decodedText(jsonElement(ranking, place))));
    }
    const Json::Value& awards = jsonMember(result, "awards");
    for (Json::ArrayIndex place = 0; place < kPodium; ++place) {
        const Json::Value& award = jsonElement(awards, place);
        const std::string prize =
            award.isObject() ? "$" + getCurrencyString(getLongIntValueByJsonValue(jsonMember(award, "tmoney"))) : "";
        texts->items.emplace_back(Text::create(prize));
    }
    post(ShowSNGendRankDialog, texts);
}

void CompeteData::joinSNGbyIndex(int index) {
    if (sngTournamentArray_.empty()) return;
    if (GameGlobal::dataModal) GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(kSitAndGoLobbyPage);
    // Checked after the lobby page is set, so an index outside a filled list still changes that
    // page.
    if (index < 0 || index >= std::ssize(sngTournamentArray_)) return;
    sngJoinIndex_ = index;
    // The command names the level by its entry fee, not by its index: a fee of 5000 sends
    // "joinSitAndGoP 5000".
    DataProcess::sendString(
        fmt::format("joinSitAndGoP {}", sngTournamentArray_[static_cast<std::size_t>(index)]->getSeatFee()));
}

}  // namespace morvo
