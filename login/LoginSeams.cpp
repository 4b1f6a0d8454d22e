#include "core/app/Seams.h"
#include "login/LoginLayer.h"
#include "login/LoginScene.h"

namespace morvo {

Ref<Scene> seams::createLoginScene() {
    return LoginScene::scene();
}

void seams::loginNodeComeBack() {
    if (LoginScene* scene = LoginScene::live(); scene && scene->getLoginLayer())
        scene->getLoginLayer()->loginNodeComeBack();
}

void seams::forceSwitchToLobbyScene() {
    if (LoginScene* scene = LoginScene::live()) scene->forceSwitchToLobbyScene();
}

Point seams::getAvatorPosition() {
    return LoginLayer::getAvatorPosition();
}

std::string seams::getChangeURL(std::string_view url) {
    // No test server can be chosen yet, so every address stays as it is.
    return std::string(url);
}

}  // namespace morvo
