#pragma once

#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/compete/RacePrizeParam.h"
#include "core/data/compete/SNGTournamentParam.h"
#include "core/data/compete/TournamentParam.h"

namespace morvo {

/// A new tournament list has arrived.
inline constexpr Notification<> GetCompeteDone{"NotifyGetCompeteDone"};
/// A new list of sit-and-go levels has arrived.
inline constexpr Notification<> GetSNGCompeteDone{"NotifyGetSNGCompeteDone"};
/// A sit-and-go table starts a new game: the table forgets the seats.
inline constexpr Notification<> SNGRestartProcess{"NotifySNGRestartProcess"};
/// The player's prize at the end of a sit-and-go.
inline constexpr Notification<RacePrizeParam> ShowSNGTournamentDialog{"NotifyShowSNGTournamentDialog"};
/// The end of a sit-and-go for a player who finished outside the first three: seven texts, the own place, the names of
/// the first three places and their prizes.
inline constexpr Notification<Array> ShowSNGendRankDialog{"NotifyShowSNGendRankDialog"};

/// The tournaments and sit-and-go levels that the lobby offers, the level the player joined and where the player
/// finished.
class CompeteData {
public:
    /// The page that the lobby reopens on after a sit-and-go table.
    static constexpr int kSitAndGoLobbyPage = 5;

    CompeteData() = default;
    CompeteData(const CompeteData&) = delete;
    CompeteData& operator=(const CompeteData&) = delete;

    void processKeyValue(SocketKey key, std::string_view value);

    /// Joins the sit-and-go level at that place of the list; an index outside it joins nothing.
    void joinSNGbyIndex(int index);

    const std::vector<Ref<TournamentParam>>& getTournamentArray() const { return tournamentArray_; }
    const std::vector<Ref<SNGTournamentParam>>& getSNGTournamentArray() const { return sngTournamentArray_; }

    int getSNGJoinIndex() const { return sngJoinIndex_; }
    void setSNGJoinIndex(int index) { sngJoinIndex_ = index; }

    /// Where the player finished the last sit-and-go; 0 from each new level list until the result arrives.
    int getSNGRank() const { return sngRank_; }
    void setSNGRank(int rank) { sngRank_ = rank; }

private:
    void readTournaments(const Json::Value& list);
    void readSitAndGoLevels(const Json::Value& reply);
    void readSitAndGoPrize(const Json::Value& prize);
    void readSitAndGoEndRank(const Json::Value& result) const;

    std::vector<Ref<TournamentParam>> tournamentArray_;
    std::vector<Ref<SNGTournamentParam>> sngTournamentArray_;
    int sngJoinIndex_ = 0;
    int sngRank_ = 0;
};

}  // namespace morvo
