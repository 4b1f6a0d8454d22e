/*
 * Answers the commands that turn a guest into a member and tie a phone number to that member, and
 * suggests free account names. The steps run in order: the guest converts, then asks for a code,
 * then sends it back. requestCode leaves the number and code in pending_, which checkCode compares
 * and clears, and queues a text message that takeTextMessages hands out. A missing login goes
 * through state_.refuse; other refusals go out under the command's own result key.
 */
#include "desktop/server/AccountService.h"

#include <fmt/format.h>

#include "desktop/server/AccountRules.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr int kSucceeded = 1;
constexpr int kFailed = 0;
constexpr int kCodeLetters = 5;
constexpr std::size_t kShortestPhone = 4;
constexpr std::string_view kSuggestionSuffix = "@ap";
constexpr int kSuggestions = 2;

// Positions in the form's array; kConversionFields must stay one above the last of them, or
// textArray lets a short form through.
enum ConversionField { kAccount = 0, kPassword = 1, kGender = 2, kEmail = 3, kYear = 4, kMonth = 5, kDay = 6 };
constexpr Json::ArrayIndex kConversionFields = 7;

/// "[1]", or "[0, text]" with the refusal that the game shows as it stands.
std::string answer(std::optional<std::string_view> refusal) {
    Json::Value value(Json::arrayValue);
    value.append(refusal ? kFailed : kSucceeded);
    if (refusal) value.append(std::string(*refusal));
    return compactJson(value);
}

/// The elements of an argument that must be an array of texts; nothing for any other shape.
std::optional<Json::Value> textArray(std::string_view argument, Json::ArrayIndex size) {
    std::optional<Json::Value> value = parseJson(argument);
    if (!value || !value->isArray() || value->size() < size) return std::nullopt;
    // With each needed element known to be a string, callers can index and read without a check of
    // their own. Longer arrays pass, their extra elements ignored.
    for (Json::ArrayIndex i = 0; i < size; ++i) {
        if (!(*value)[i].isString()) return std::nullopt;
    }
    return value;
}

bool isPhoneNumber(std::string_view phone) {
    return phone.size() >= kShortestPhone &&
           std::all_of(phone.begin(), phone.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The handlers capture this, so the service must stay at its address while the table can call
// them.
AccountService::AccountService(ServerState& state, CommandTable& commands) : state_(state) {
    commands.add("trial_to_regular", [this](std::string_view argument) { becomeMember(argument); });
    commands.add("verify", [this](std::string_view argument) { requestCode(argument); });
    commands.add("verify2", [this](std::string_view argument) { checkCode(argument); });
}

std::string AccountService::freeAccountName() {
    for (;;) {
        // The lookup reserves nothing, so a suggested name can be gone by the time the form
        // arrives; becomeMember checks it again.
        std::string name = fmt::format("morvo{}", state_.asideRandom.between(1000, 99999));
        if (!state_.store.findAccount(name)) return name;
    }
}

std::string AccountService::suggestAccountNames() {
    std::string names;
    for (int i = 0; i < kSuggestions; ++i) {
        if (!names.empty()) names += ',';
        names += freeAccountName() + std::string(kSuggestionSuffix);
    }
    return names;
}

std::vector<TextMessage> AccountService::takeTextMessages() {
    // Leaves an empty queue behind, so a message is handed out once.
    return std::exchange(textMessages_, {});
}

void AccountService::becomeMember(std::string_view argument) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const auto refuse = [this](std::string_view text) {
        state_.outbox.send(SocketKey::TrialToRegularResult, answer(text));
    };
    if (player->kind != PlayerKind::Guest) return refuse("此帳號已是正式會員");
    const std::optional<Json::Value> form = textArray(argument, kConversionFields);
    if (!form) return refuse("會員資料不完整，請重新填寫");
    const std::string account(withoutSuffix((*form)[kAccount].asString()));
    const std::string password = (*form)[kPassword].asString();
    if (auto refusal = accountRefusal(account, state_.store)) return refuse(*refusal);
    if (auto refusal = passwordRefusal(password)) return refuse(*refusal);
    // A gender other than "f" is stored as "m", and a birthday that makes no date as an empty
    // text; neither stops the conversion.
    const Membership membership{.account = account,
                                .password = PasswordHash::of(password),
                                .gender = (*form)[kGender].asString() == "f" ? "f" : "m",
                                .email = (*form)[kEmail].asString(),
                                .birthday = birthdayOf((*form)[kYear], (*form)[kMonth], (*form)[kDay])};
    // The store has the last word: a failure here gets the same text as a taken name.
    if (!state_.store.becomeMember(player->id, membership)) return refuse("此帳號已有人使用");
    state_.outbox.send(SocketKey::TrialToRegularResult, answer(std::nullopt));
}

void AccountService::requestCode(std::string_view argument) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const auto refuse = [this](std::string_view text) { state_.outbox.send(SocketKey::Verify1Result, answer(text)); };
    if (player->kind != PlayerKind::Member) return refuse("請先成為正式會員");
    const std::optional<Json::Value> request = textArray(argument, 2);
    if (!request) return refuse("手機號碼欄位輸入錯誤");
    const std::string phone = (*request)[0].asString();
    if (!isPhoneNumber(phone)) return refuse("手機號碼欄位輸入錯誤");
    std::string code;
    for (int i = 0; i < kCodeLetters; ++i) code += static_cast<char>('A' + state_.asideRandom.between(0, 25));
    // A new request replaces the old one, so an earlier code stops working. The player's id keeps
    // the code from serving another login.
    pending_ = PendingCode{player->id, phone, code};
    textMessages_.push_back({phone, fmt::format("您的認證碼為 {}", code), code});
    state_.outbox.send(SocketKey::Verify1Result, answer(std::nullopt));
}

void AccountService::checkCode(std::string_view argument) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const auto reply = [this](std::optional<std::string_view> refusal) {
        state_.outbox.send(SocketKey::Verify2Result, answer(refusal));
    };
    const std::optional<Json::Value> request = textArray(argument, 1);
    // pending_ is tested before it is read. A wrong or malformed code leaves it in place for
    // another try.
    if (!pending_ || pending_->playerId != player->id) return reply("請先取得認證碼");
    if (!request || (*request)[0].asString() != pending_->code) return reply("認證碼錯誤，請重新輸入");
    // The phone is read out of pending_, so the reset has to follow.
    state_.store.setPhone(player->id, pending_->phone);
    pending_.reset();
    reply(std::nullopt);
}

}  // namespace desktop::server
