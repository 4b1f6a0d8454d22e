// The game that the host runs: the core's application delegate, reached through the core's plain entries.

#include <string>

#include "core/app/AppDelegate.h"
#include "core/bridge/Entries.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "desktop/host/GameCore.h"

namespace desktop::host {
namespace {

// One object plays both roles: the application delegate that the engine runs and the GameCore
// through which the host passes messages and results in.
class CoreGame : public morvo::AppDelegate, public GameCore {
public:
    // The key goes in twice, once to pick the entry and once as the number that the entry
    // receives.
    void receiveMessage(morvo::SocketKey key, std::string_view value) override {
        morvo::entries::processKeyValue(morvo::entries::entryForKey(key), static_cast<int>(key), value);
    }

    void receiveConnectionResult(std::string_view result) override {
        // The entry takes a C string, and a view need not end in a null, so the text is copied
        // first.
        const std::string text(result);
        morvo::entries::notifyTargetSocketResult(text.c_str());
    }

    void receiveLoginResult(std::string_view result) override {
        const std::string text(result);
        morvo::entries::notifyTargetLoginResult(text.c_str());
    }

    int queuedMessages() const override {
        // Before the data model exists, the queue counts as empty.
        const morvo::DataModal* model = morvo::GameGlobal::dataModal;
        return model ? static_cast<int>(model->gameData->getQueuedMessageCount()) : 0;
    }
};

}  // namespace

Game createGame(CoreListener&) {
    auto game = std::make_unique<CoreGame>();
    // Taken before the move, which leaves `game` null; `application` keeps ownership, so `core` is
    // valid only while it lives.
    GameCore* core = game.get();
    return {.application = std::move(game), .core = core};
}

}  // namespace desktop::host
