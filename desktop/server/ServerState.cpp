/*
 * Brings up the state that the services share, and gives them the refusal and the guarded answer
 * that they send through its outbox.
 */
#include "desktop/server/ServerState.h"

#include <chrono>

#include "desktop/server/WireJson.h"

namespace desktop::server {

// Members are built in the struct's order, so `settings` must stay declared ahead of what reads
// it, and `clock` ahead of `outbox`.
ServerState::ServerState(ServerSettings serverSettings)
    : settings(std::move(serverSettings)),
      random(settings.seed),
      asideRandom(~settings.seed),
      outbox(clock),
      store(settings.dataFolder) {}

void ServerState::refuse(std::string_view text) {
    Json::Value refusal(Json::objectValue);
    refusal["text"] = urlEncoded(text);
    outbox.send(SocketKey::ServerMessage, compactJson(refusal));
}

void ServerState::answerSignedIn(CommandTable& commands, std::string_view word, SocketKey key, Answer content) {
    // The player is looked up at each run of the command, not when it is added.
    commands.add(word, [this, key, content = std::move(content)](std::string_view) {
        const Player* signedIn = player();
        if (!signedIn) {
            refuse("請先登入");
            return;
        }
        outbox.send(key, compactJson(content(*signedIn)));
    });
}

double ServerState::wallTime() const {
    if (settings.wallClock) return settings.wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace desktop::server
