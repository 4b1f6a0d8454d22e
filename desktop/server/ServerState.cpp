#include "desktop/server/ServerState.h"

#include <chrono>

#include "desktop/server/WireJson.h"

namespace desktop::server {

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

double ServerState::wallTime() const {
    if (settings.wallClock) return settings.wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace desktop::server
