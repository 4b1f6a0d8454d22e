#include "desktop/abuse/Soak.h"

#include <fstream>

#include <unistd.h>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/PlayerData.h"
#include "desktop/script/ScreenQuery.h"
#include "engine/graphics/Texture.h"
#include "table/scene/GameLayer.h"

namespace desktop::abuse {
namespace {

constexpr double kFrame = script::VirtualClock::kFrame;
/// The table is looked at every few frames, as a player glances at it.
constexpr int kFramesBetweenLooks = 6;
/// A table that deals no hand for this long has stopped.
constexpr double kLongestHandSeconds = 600;
/// The longest way out of a game to the lobby.
constexpr double kLongestWayOutSeconds = 60;
/// The player's coins are topped up to this between hands when they run below a tenth of it.
constexpr std::int64_t kSoakCoins = 1'000'000;
/// Blackjack opens at this level.
constexpr int kSoakLevel = 3;
// How far the lobby's levels may wander without a leak: its timers and banners come and go, and the allocator keeps
// pages.
constexpr int kObjectSlack = 16;
constexpr int kTextureSlack = 2;
constexpr std::int64_t kResidentSlackKib = std::int64_t{16} * 1024;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed memory back in its quarantine for a while, so the resident set of a sanitizer build
// swings by hundreds of MiB between trips; there it is printed, and only the objects and textures are judged.
constexpr bool kJudgeResident = false;
#else
constexpr bool kJudgeResident = true;
#endif

// What each part of the lobby and the table shows.
/// The lobby's home page, with no dialog over it.
constexpr std::string_view kLobbyPlace = "LobbyScene/LobbyLayer";
constexpr std::string_view kLobbyScene = "LobbyScene/";
/// The poker table's option menu, which offers the way back to the lobby, and the casino games' back button.
constexpr std::string_view kTableMenuButton = "game_btn_back_on.png";
constexpr std::string_view kBackButton = "btn_back_on.png";
constexpr std::string_view kBringIn = "攜 入";
constexpr std::string_view kFold = "pic_fold.png";
constexpr std::string_view kCheck = "pic_check.png";
constexpr std::string_view kCall = "pic_call.png";
constexpr std::string_view kRaise = "pic_raise.png";
/// The taps that lead out of a game, the surest first.
constexpr std::array<std::string_view, 5> kWaysOut{"離開", "返回大廳", "btn_close_on.png", kTableMenuButton,
                                                   kBackButton};

std::string seatText(const std::string& user, std::int64_t chips) {
    return user.empty() ? std::string("empty") : fmt::format("{} with {}", user, chips);
}

std::string compareSeat(int seat, const server::Ledger& books) {
    const morvo::PlayerData* record = morvo::GameGlobal::dataModal->gameData->getPlayerDataByPos(seat);
    const std::string& clientUser = record->getAccount();
    const std::int64_t clientChips = clientUser.empty() ? 0 : record->getTableChips();
    std::string serverUser;
    std::int64_t serverChips = 0;
    for (const server::SeatStack& stack : books.stacks) {
        if (stack.seat != seat) continue;
        serverUser = stack.userId;
        serverChips = stack.chips;
    }
    if (clientUser == serverUser && clientChips == serverChips) return {};
    return fmt::format("seat {} is {} in the game but {} on the server; ", seat, seatText(clientUser, clientChips),
                       seatText(serverUser, serverChips));
}

/// The table has taken every message and no show of the last one is still running.
bool tableSettled() {
    const morvo::DataModal* model = morvo::GameGlobal::dataModal;
    if (model && model->gameData->getQueuedMessageCount() > 0) return false;
    const morvo::GameLayer* table = morvo::GameLayer::gameLayer();
    return !table || !table->getIsBusy();
}

/// Where the player is and what he reads there, for a finding.
std::string screenText() {
    std::string text = placeName() + ", showing";
    for (const script::ScreenItem& item : script::visibleItems()) {
        if (item.kind == script::ScreenItem::Kind::Label && !item.text.empty()) text += " '" + item.text + "'";
    }
    return text;
}

std::string levelText(const LiveLevels& levels, const LiveLevels& base) {
    return fmt::format("objects {} ({:+}) textures {} ({:+}) resident {:.1f} MiB ({:+.1f})", levels.objects,
                       levels.objects - base.objects, levels.textures, levels.textures - base.textures,
                       static_cast<double>(levels.residentKib) / 1024,
                       static_cast<double>(levels.residentKib - base.residentKib) / 1024);
}

LiveLevels lowest(std::span<const LiveLevels> levels) {
    LiveLevels low = levels.front();
    for (const LiveLevels& level : levels) {
        low = {std::min(low.objects, level.objects), std::min(low.textures, level.textures),
               std::min(low.residentKib, level.residentKib)};
    }
    return low;
}

}  // namespace

LiveLevels readLiveLevels() {
    LiveLevels levels{.objects = engine::Object::getLiveCount(), .textures = engine::Texture::getLiveCount()};
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (statm >> size >> resident) levels.residentKib = resident * (sysconf(_SC_PAGESIZE) / 1024);
    return levels;
}

std::string compareLedgers(const server::Ledger& books) {
    const morvo::DataModal* model = morvo::GameGlobal::dataModal;
    if (!model) return "the game has no data model";
    std::string faults;
    const morvo::Money coins = model->profileData->profileParam->getTMoney();
    if (coins != books.coins) faults += fmt::format("the game has {} coins but the server {}; ", coins, books.coins);
    // Away from a table the game's seats are what the last table left, which nothing reads.
    if (!books.stacks.empty()) {
        for (int seat = 0; seat < morvo::GameData::kSeatCount; ++seat) faults += compareSeat(seat, books);
    }
    return faults;
}

Soak::Soak(AbuseRun& run, std::uint64_t seed, std::FILE* out) : run_(run), random_(seed), out_(out) {
    games_ = {
        {"poker table",
         {"tap btn_table_01.png", "see btn_table_room_word_01.png", "wait 0.5", "tap btn_table_room_word_01.png",
          "see 新手場", "wait 0.5", "tap 新手場"},
         kBringIn},
        {"bonus table",
         {"tap btn_table_03.png", "see vegasLobby_bonus_icon.png", "wait 1", "tap vegasLobby_bonus_icon.png"},
         "請選擇下注底注金額"},
        {"fortune slots",
         {"tap btn_table_03.png", "see vegasLobby_slot_icon0.png", "wait 1", "tap vegasLobby_slot_icon0.png"},
         "押1注 10,000"},
        {"horse slots",
         {"tap btn_table_03.png", "see vegasLobby_slot_icon1.png", "wait 1", "tap vegasLobby_slot_icon1.png"},
         "押1注 10,000"},
        {"blackjack",
         {"tap btn_table_03.png", "see vegasLobby_blackJack_Icon.png", "wait 1", "tap vegasLobby_blackJack_Icon.png"},
         "發牌"},
        {"sit-and-go",
         {"tap btn_table_04.png", "see btn_table_tournament_word_02.png", "wait 0.5",
          "tap btn_table_tournament_word_02.png", "see 參加比賽", "wait 0.5", "tap common/buy_btn_-.png",
          "tap 參加比賽"},
         "比賽開始後"},
    };
}

int Soak::play(const SoakCounts& counts) {
    if (!start()) return findings_;
    playHands(counts.hands);
    if (counts.trips > 0) {
        if (!backToLobby()) return findings_;
        run_.host().setPlayerLevel(kSoakLevel);
        if (!run("see congratulation_msg.png") || !run("gone congratulation_msg.png")) return findings_;
        for (int trip = 1; trip <= counts.trips; ++trip) {
            for (Game& game : games_) {
                if (!tripInto(game, trip)) return findings_;
            }
        }
        judgeLevels();
    }
    std::fprintf(out_, "soak: %lld hands checked, %d trips into each of %zu games, %d findings\n",
                 static_cast<long long>(handsChecked_), counts.trips, games_.size(), findings_);
    return findings_;
}

bool Soak::start() {
    if (!run("see 按此馬上玩") || !run("gone logo_bg_bottom.png") || !run("tap 按此馬上玩") ||
        !run("see 成功進入大廳")) {
        return false;
    }
    keepCoins();
    return run(fmt::format("see {}", kBringIn));
}

void Soak::playHands(int hands) {
    const std::optional<server::Ledger> books = run_.host().serverLedger();
    if (!books) return finding("nobody is logged in on the server");
    const std::int64_t target = books->hands + hands;
    std::int64_t lastHands = books->hands;
    double sinceLastHand = 0;
    for (int frame = 0;; ++frame) {
        run_.stepFrames(1);
        if (frame % kFramesBetweenLooks == 0) actAtTable();
        checkHand();
        const std::int64_t played = run_.host().serverLedger().value_or(server::Ledger{}).hands;
        if (played >= target) return judgeHand();
        sinceLastHand = played == lastHands ? sinceLastHand + kFrame : 0;
        if (played != lastHands && played % 100 == 0) {
            std::fprintf(out_, "hand %lld: %lld checked\n", static_cast<long long>(played),
                         static_cast<long long>(handsChecked_));
        }
        lastHands = played;
        if (sinceLastHand > kLongestHandSeconds) {
            return finding(
                fmt::format("no hand ended in {} s after hand {}, at {}", kLongestHandSeconds, played, screenText()));
        }
    }
}

void Soak::actAtTable() {
    const std::vector<script::ScreenItem> items = script::visibleItems();
    if (script::isShown(items, kBringIn)) {
        keepCoins();
        tapIfShown(kBringIn);
        return;
    }
    if (!script::findTopmost(items, kFold)) return;
    const int choice = std::uniform_int_distribution<int>(0, 99)(random_);
    if (choice < 10) {
        tapIfShown(kFold);
    } else if (choice < 14 && tapIfShown(kRaise)) {
        // All in, through the raise panel, so that side pots come up.
        if (run("see All in") && run("tap All in")) tapIfShown("OK");
    } else if (!tapIfShown(kCheck)) {
        tapIfShown(kCall);
    }
}

void Soak::checkHand() {
    const std::optional<server::Ledger> books = run_.host().serverLedger();
    if (!books) return;
    if (books->handRunning) return judgeHand();
    // The shows of the payout run on after the last message: what counts is what stands when the next hand starts.
    if (!books->allSent || !tableSettled()) return;
    // Topped-up coins reach the game a frame later.
    if (keepCoins()) return standing_.reset();
    standing_ = Standing{books->hands, compareLedgers(*books)};
}

void Soak::judgeHand() {
    if (!standing_) return;
    ++handsChecked_;
    if (!standing_->faults.empty()) finding(fmt::format("after hand {}: {}", standing_->hand, standing_->faults));
    standing_.reset();
}

bool Soak::tripInto(Game& game, int trip) {
    // A message box of the lobby's own, such as the store's rating, may have come up in the meantime.
    if (!backToLobby()) return false;
    keepCoins();
    run("wait 1");
    for (const std::string_view line : game.enter) {
        if (!run(line)) return false;
    }
    if (!run(fmt::format("see {}", game.shown)) || !run("wait 1") || !backToLobby()) {
        finding(fmt::format("trip {} into the {} did not come back", trip, game.name));
        return false;
    }
    run("wait 2");
    noteLevels(game, trip);
    return true;
}

bool Soak::backToLobby() {
    for (double waited = 0; waited < kLongestWayOutSeconds; waited += kFrame) {
        // The host's own panels, such as the store's rating, close with the back key.
        while (run_.host().platform().closeNewestPanel()) {
        }
        if (placeName() == kLobbyPlace) return true;
        bool tapped = false;
        for (const std::string_view way : kWaysOut) {
            if (tapIfShown(way)) {
                tapped = true;
                break;
            }
        }
        // A page of the lobby, such as the room list that a table returns to, closes with the back key.
        if (!tapped && placeName().starts_with(kLobbyScene)) tapped = run("back");
        if (tapped) {
            run("wait 0.5");
            waited += 0.5;
        } else {
            run_.stepFrames(1);
        }
    }
    finding(fmt::format("the lobby was not reached within {} s, at {}", kLongestWayOutSeconds, screenText()));
    return false;
}

void Soak::noteLevels(Game& game, int trip) {
    game.levels.push_back(readLiveLevels());
    std::fprintf(out_, "trip %d %s: %s\n", trip, std::string(game.name).c_str(),
                 levelText(game.levels.back(), game.levels.front()).c_str());
}

void Soak::judgeLevels() {
    for (const Game& game : games_) {
        if (game.levels.size() < 2) continue;
        const auto middle = game.levels.begin() + static_cast<std::ptrdiff_t>(game.levels.size() / 2);
        const LiveLevels earlier = lowest({game.levels.begin(), middle});
        const LiveLevels later = lowest({middle, game.levels.end()});
        if (later.objects > earlier.objects + kObjectSlack || later.textures > earlier.textures + kTextureSlack ||
            (kJudgeResident && later.residentKib > earlier.residentKib + kResidentSlackKib)) {
            finding(fmt::format("the lobby's levels grew with trips into the {} and stayed: {}", game.name,
                                levelText(later, earlier)));
        }
    }
}

bool Soak::run(std::string_view text) {
    const script::ScriptRunner::Failure failure = run_.command(text);
    if (failure.empty()) return true;
    finding(fmt::format("'{}' failed: {}, at {}", text, failure, screenText()));
    return false;
}

bool Soak::tapIfShown(std::string_view text) {
    if (!script::findTopmost(script::visibleItems(), text)) return false;
    return run(fmt::format("tap {}", text));
}

bool Soak::keepCoins() {
    const std::optional<server::Ledger> books = run_.host().serverLedger();
    if (!books || books->handRunning || books->coins >= kSoakCoins / 10) return false;
    return run_.host().setPlayerCoins(kSoakCoins);
}

void Soak::finding(const std::string& text) {
    ++findings_;
    std::fprintf(out_, "finding: %s\n", text.c_str());
    std::fflush(out_);
}

}  // namespace desktop::abuse
