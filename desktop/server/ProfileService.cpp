/*
 * Handles the profile commands of the signed-in player. A settings request is parsed, checked
 * field by field and collected in a local change, which reaches the store only when every check
 * has passed; the outcome goes back through the outbox. Wearing a title takes a shorter path: it
 * is stored when the serial is known and sends no answer from here.
 */
#include "desktop/server/ProfileService.h"

#include "desktop/server/AccountRules.h"
#include "desktop/server/SessionStatus.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr int kChanged = 1;
constexpr int kRefused = 0;

/// "set_user_data" holds eight places, each a text to change or null.
enum UserDataField : Json::ArrayIndex { kOldPassword = 0, kNewPassword = 1, kNickname = 2, kEmail = 7 };
constexpr Json::ArrayIndex kUserDataFields = 8;

// Success is the array [1]; a refusal is [0, text], with the text for the player in second place.
std::string answer(std::optional<std::string_view> refusal) {
    Json::Value value(Json::arrayValue);
    value.append(refusal ? kRefused : kChanged);
    if (refusal) value.append(std::string(*refusal));
    return compactJson(value);
}

/// The text of a place, or nothing for a null or any other value.
std::optional<std::string> textAt(const Json::Value& fields, UserDataField field) {
    const Json::Value& value = fields[field];
    if (!value.isString()) return std::nullopt;
    return value.asString();
}

}  // namespace

ProfileService::ProfileService(ServerState& state, CommandTable& commands) : state_(state) {
    commands.add("set_user_data", [this](std::string_view argument) { setUserData(argument); });
    // The tables use the same word for their emoticons; a title is named by its serial alone.
    commands.add("use_item_socket", [this](std::string_view argument) { wearTitle(argument); });
    // The offers are not sent from this server, so the choice only needs taking.
    commands.add("allow_notification", [](std::string_view) {});
}

// The first refusal ends the request, so a good nickname sent with a bad e-mail address is not
// stored either.
void ProfileService::setUserData(std::string_view argument) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const auto reply = [this](std::optional<std::string_view> refusal) {
        state_.outbox.send(SocketKey::SettingUserDataResult, answer(refusal));
    };
    const std::optional<Json::Value> fields = parseJson(argument);
    // The exact size is required before any place is read, which keeps the fixed indexes below
    // within the array.
    if (!fields || !fields->isArray() || fields->size() != kUserDataFields) return reply("修改錯誤，請稍候再試");

    ProfileChange change;
    if (auto nickname = textAt(*fields, kNickname)) {
        if (auto refusal = nicknameRefusal(*nickname)) return reply(refusal);
        change.nickname = std::move(nickname);
    }
    if (auto email = textAt(*fields, kEmail)) {
        if (auto refusal = emailRefusal(*email)) return reply(refusal);
        change.email = std::move(email);
    }
    const std::optional<std::string> oldPassword = textAt(*fields, kOldPassword);
    const std::optional<std::string> newPassword = textAt(*fields, kNewPassword);
    // Either password alone starts this check. A new one needs the matching old one, an old one by
    // itself is refused, and an account without a stored password cannot set one here.
    if (oldPassword || newPassword) {
        if (!player->password || !oldPassword || !player->password->matches(*oldPassword)) return reply("舊密碼錯誤");
        if (!newPassword) return reply("修改錯誤，請稍候再試");
        if (auto refusal = passwordRefusal(*newPassword)) return reply(refusal);
        change.password = PasswordHash::of(*newPassword);
    }
    // Eight nulls, or texts only in places that are not read, leave nothing to change and count as
    // an error.
    if (!change.nickname && !change.email && !change.password) return reply("修改錯誤，請稍候再試");
    state_.store.changeProfile(player->id, change);
    reply(std::nullopt);
}

void ProfileService::wearTitle(std::string_view argument) {
    const Player* player = state_.player();
    // An argument that is no title's serial is ignored without a reply, since it may belong to the
    // tables' use of this command.
    if (!player || !titleOfSerial(argument)) return;
    state_.store.changeProfile(player->id, {.title = std::string(argument)});
}

}  // namespace desktop::server
