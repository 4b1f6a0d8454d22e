/*
 * Turns each way of signing in into a player record and a route, and passes both to `login`, which
 * opens the session and queues the answer. Guests and social logins reuse or create a device
 * record, while accounts and registrations are checked first and may end in `refuseLogin`. Both
 * endings queue the loading steps before their result. The session and the connected flag live in
 * the shared state: logout drops the session, whereas a disconnect keeps it so that `reconnect`
 * can succeed.
 */
#include "desktop/server/SessionService.h"

#include <array>

#include <fmt/format.h>

#include "desktop/server/AccountRules.h"
#include "desktop/server/NewsService.h"
#include "desktop/server/ServerLog.h"
#include "desktop/server/SessionStatus.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// Every new player starts with these coins, the server's welcome gift.
constexpr std::int64_t kWelcomeCoins = 20000;
/// The demo member has played long enough for the casino, which opens at level 3.
constexpr int kDemoLevel = 5;
// The loading steps are spaced out so that the game's progress bar is seen to move.
constexpr double kLoadingStepSeconds = 0.2;
constexpr std::array kLoadingSteps{SocketKey::LoadingSettings, SocketKey::LoadingServerConnect,
                                   SocketKey::LoadingLobbyStep1, SocketKey::LoadingLobbyStep2};
// One step more than the loading takes: the four steps go out at 0.2, 0.4, 0.6 and 0.8 seconds,
// the answer at 1.0.
constexpr double kLoginAnswerSeconds = kLoadingStepSeconds * (kLoadingSteps.size() + 1);
constexpr int kSessionKeyDigits = 32;

// The least length of a form; it covers the highest index read below, which is 8.
constexpr int kRegistrationFields = 10;

// Positions in the form's JSON array; 3 is left out because nothing here reads it.
enum RegistrationField {
    kAccount = 0,
    kPassword = 1,
    kNickname = 2,
    kGender = 4,
    kYear = 5,
    kMonth = 6,
    kDay = 7,
    kEmail = 8
};

constexpr int kSucceeded = 1;
constexpr int kFailed = 0;

struct DeviceKind {
    PlayerKind kind;
    std::string_view accountPrefix;
    std::string_view nicknamePrefix;
};

DeviceKind deviceKind(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Facebook: return {kind, "fb", "臉書玩家"};
    case PlayerKind::Yahoo: return {kind, "yh", "雅虎玩家"};
    case PlayerKind::Twitter: return {kind, "tw", "推特玩家"};
    default: return {PlayerKind::Guest, "guest", "訪客"};
    }
}

PlayerKind playerKindOf(SocialNetwork network) {
    switch (network) {
    case SocialNetwork::Facebook: return PlayerKind::Facebook;
    case SocialNetwork::Yahoo: return PlayerKind::Yahoo;
    case SocialNetwork::Twitter: return PlayerKind::Twitter;
    }
    // Reached only by a value outside the enumerators, since the switch covers each of them.
    return PlayerKind::Facebook;
}

// Never yields Registration: a record's kind does not tell that it was just registered.
LoginRoute routeOf(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Guest: return LoginRoute::Guest;
    case PlayerKind::Member: return LoginRoute::Account;
    case PlayerKind::Facebook: return LoginRoute::Facebook;
    case PlayerKind::Yahoo: return LoginRoute::Yahoo;
    case PlayerKind::Twitter: return LoginRoute::Twitter;
    }
    return LoginRoute::Guest;
}

SocketKey answerKeyOf(LoginRoute route) {
    switch (route) {
    case LoginRoute::Guest: return SocketKey::LoginTrialResult;
    case LoginRoute::Registration: return SocketKey::RegisterResult;
    case LoginRoute::Facebook: return SocketKey::LoginFacebookResult;
    case LoginRoute::Twitter: return SocketKey::LoginTwitterResult;
    // Yahoo shares the account login's key, so its answer also gets the two extra texts in
    // `login`.
    case LoginRoute::Account:
    case LoginRoute::Yahoo: return SocketKey::LoginResult;
    }
    return SocketKey::LoginResult;
}

Json::Value reply(int result, std::string_view text) {
    Json::Value value(Json::arrayValue);
    value.append(result);
    value.append(std::string(text));
    return value;
}

/// What is wrong with a registration, or nothing.
std::optional<std::string_view> registrationFault(const Json::Value& form, const PlayerStore& store) {
    // Must come first, as the checks below index into the array. The first fault found is the one
    // reported.
    if (!form.isArray() || form.size() < kRegistrationFields) return "註冊資料不完整，請重新填寫";
    // The suffix is cut off here just as when the account is stored and looked up, so that all
    // three compare the same name.
    if (auto refusal = accountRefusal(withoutSuffix(form[kAccount].asString()), store)) return refusal;
    if (auto refusal = passwordRefusal(form[kPassword].asString())) return refusal;
    return nicknameRefusal(form[kNickname].asString());
}

}  // namespace

SessionService::SessionService(ServerState& state, CommandTable& commands) : state_(state) {
    addDemoAccount();
    commands.add("session_status", [this](std::string_view) { sendSessionStatus(); });
    // The player leaves for the login screen; what was still on its way to him is dropped.
    commands.add("logout", [this](std::string_view) {
        state_.session.reset();
        state_.outbox.clear();
    });
}

void SessionService::addDemoAccount() {
    const ServerSettings& settings = state_.settings;
    if (settings.demoAccount.empty() || settings.demoPassword.empty()) return;
    // An account that already exists is left as it is, so a later start neither resets its
    // password nor credits the coins again.
    if (state_.store.findAccount(settings.demoAccount)) return;
    const Player& demo = state_.store.add({.kind = PlayerKind::Member,
                                           .account = settings.demoAccount,
                                           .password = PasswordHash::of(settings.demoPassword),
                                           .nickname = settings.demoAccount,
                                           .level = kDemoLevel});
    state_.store.credit(demo.id, kWelcomeCoins);
}

void SessionService::loginAsGuest() {
    login(deviceRecord(PlayerKind::Guest), LoginRoute::Guest);
}

void SessionService::loginWithSocial(SocialNetwork network) {
    const PlayerKind kind = playerKindOf(network);
    login(deviceRecord(kind), routeOf(kind));
}

void SessionService::loginWithAccount(std::string_view account, std::string_view password) {
    const Player* player = state_.store.findAccount(withoutSuffix(account));
    // An unknown account, a record without a password and a wrong password all get the same
    // refusal. Device records are created without a password, so they cannot be entered this way.
    // The order matters: each test guards the next one's dereference.
    if (!player || !player->password || !player->password->matches(password)) {
        // Ends up with four entries, result, two texts and an empty one, the same length as a
        // successful account answer.
        Json::Value refusal = reply(kFailed, "帳號或密碼錯誤");
        refusal.append("請確認後再試一次");
        refusal.append("");
        refuseLogin(SocketKey::LoginResult, refusal);
        return;
    }
    login(*player, LoginRoute::Account);
}

void SessionService::registerAccount(std::string_view request) {
    // Text that does not parse becomes a null value, which then fails the length check like any
    // incomplete form.
    const Json::Value form = parseJson(request).value_or(Json::Value());
    if (const std::optional<std::string_view> fault = registrationFault(form, state_.store)) {
        refuseLogin(SocketKey::RegisterResult, reply(kFailed, *fault));
        return;
    }
    // Only "f" is stored as female; anything else in the gender field, even an empty text, becomes
    // "m".
    const Player& player = state_.store.add({.kind = PlayerKind::Member,
                                             .account = std::string(withoutSuffix(form[kAccount].asString())),
                                             .password = PasswordHash::of(form[kPassword].asString()),
                                             .nickname = form[kNickname].asString(),
                                             .email = form[kEmail].asString(),
                                             .gender = form[kGender].asString() == "f" ? "f" : "m",
                                             .birthday = birthdayOf(form[kYear], form[kMonth], form[kDay])});
    state_.store.credit(player.id, kWelcomeCoins);
    login(player, LoginRoute::Registration);
}

bool SessionService::reLogin() {
    const Player* player = state_.player();
    // After a logout there is no session, but the store still knows who signed in last.
    if (!player) player = state_.store.lastPlayer();
    if (!player) return false;
    // Without a session the route follows from the record's kind, so a Facebook record gets the
    // Facebook answer again.
    LoginRoute route = state_.session ? state_.session->route : routeOf(player->kind);
    // A new account signs in like any other the second time.
    if (route == LoginRoute::Registration) route = LoginRoute::Account;
    login(*player, route);
    return true;
}

bool SessionService::reconnect() {
    // Only the flag changes: the session keeps its key and nothing is sent. Without a session the
    // caller has to log in instead.
    if (!state_.session) return false;
    state_.connected = true;
    return true;
}

void SessionService::disconnect() {
    state_.connected = false;
    // What was queued is lost for good; `reconnect` does not send it again.
    state_.outbox.clear();
}

const Player& SessionService::deviceRecord(PlayerKind kind) {
    // One record for each kind is reused, so the welcome coins are credited only when it is first
    // made.
    if (const Player* known = state_.store.deviceRecord(kind)) return *known;
    const DeviceKind names = deviceKind(kind);
    // Must have at least four characters, because the nickname takes the last four. A number
    // 100023 would give a guest the account "guest100023" and the nickname "訪客0023".
    const std::string number = state_.store.nextMemberNumber();
    const Player& player =
        state_.store.add({.kind = kind,
                          .account = fmt::format("{}{}", names.accountPrefix, number),
                          .nickname = fmt::format("{}{}", names.nicknamePrefix, number.substr(number.size() - 4))});
    state_.store.credit(player.id, kWelcomeCoins);
    return player;
}

void SessionService::sendLoadingSteps() {
    double delay = 0;
    // The delay grows before it is passed on, so the first step waits 0.2 seconds rather than
    // none.
    for (const SocketKey step : kLoadingSteps) state_.outbox.send(step, "", delay += kLoadingStepSeconds);
}

void SessionService::refuseLogin(SocketKey key, const Json::Value& refusal) {
    // A refusal needs the line up as much as a success does. The session is not touched, so one
    // that was open before stays open.
    state_.connected = true;
    sendLoadingSteps();
    state_.outbox.send(key, compactJson(refusal), kLoginAnswerSeconds);
}

// `player` refers to a record in the store and is read again after the store has been changed, so
// those changes must leave the reference valid.
void SessionService::login(const Player& player, LoginRoute route) {
    std::string key;
    // Takes 32 hexadecimal digits from the seeded `random`, so one login more or less shifts
    // everything drawn from it afterwards.
    for (int i = 0; i < kSessionKeyDigits; ++i) key += "0123456789abcdef"[state_.random.between(0, 15)];
    state_.session = Session{.playerId = player.id, .key = key, .route = route};
    state_.connected = true;
    state_.store.setLastPlayer(player.id);
    state_.store.changeNews(player.id, [](PlayerNews& news) { ++news.sessions; });

    // The length depends on the key: a guest gets [1, key, account], an account or Yahoo login [1,
    // key, "", ""], and the others just [1, key].
    Json::Value answer = reply(kSucceeded, key);
    const SocketKey answerKey = answerKeyOf(route);
    if (answerKey == SocketKey::LoginTrialResult) answer.append(player.account);
    // The account login's reply has room for the two texts of a refusal.
    if (answerKey == SocketKey::LoginResult) {
        answer.append("");
        answer.append("");
    }
    sendLoadingSteps();
    state_.outbox.send(answerKey, compactJson(answer), kLoginAnswerSeconds);
}

void SessionService::sendSessionStatus() {
    const Player* player = state_.player();
    if (!player) {
        state_.refuse("請先登入");
        return;
    }
    Json::Value status = sessionStatusOf(*player);
    // Adds to the object that `sessionStatusOf` built, so it has to run after that and before the
    // sending.
    addNewsState(status, *player, state_.wallTime());
    state_.outbox.send(SocketKey::SessionStatus, compactJson(status));
}

}  // namespace desktop::server
