#pragma once

#include <string>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/PageStackScene.h"
#include "tests/support/PackageTest.h"

namespace lobby_test {

/// Pages on the built package, in a page stack of their own over a home page as the lobby's, with the
/// lobby's sheet; the message boxes asked for are kept as "type text".
class StackTest : public support::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        lobbySheet = engine::SpriteSheet("lobby/lobby.plist");
        stack = engine::make<morvo::PageStackScene>();
        engine::director().replaceScene(stack);
        // The lobby's home page, which is never popped.
        stack->pushToLayerByLayer(engine::Layer::create(), true, false);
        wait(support::kFrame);
        listener.observe(morvo::ShowLobbyDialog, [this](morvo::LobbyDialogParam* box) {
            if (box)
                dialogs.push_back(fmt::format("{} {}", static_cast<int>(box->getDialogType()), box->getDialogString()));
        });
    }

    void TearDown() override {
        stack = nullptr;
        PackageTest::TearDown();
        lobbySheet = {};
    }

    /// Pushes a page and lets it slide in.
    void pushAndSettle(engine::Ref<engine::Layer> page) {
        stack->pushToLayerByLayer(std::move(page), false, true);
        wait(morvo::PageStackScene::kSlideSeconds + 2 * support::kFrame);
    }

    static morvo::ProfileParam& profile() { return *morvo::GameGlobal::dataModal->profileData->profileParam; }

    /// The world place of a node's centre.
    static engine::Point centreOf(const engine::Node& node) {
        return node.convertToWorldSpace(node.getContentSize().center());
    }

    engine::SpriteSheet lobbySheet;
    engine::Ref<morvo::PageStackScene> stack;
    std::vector<std::string> dialogs;
};

}  // namespace lobby_test
