#include "core/app/Seams.h"
#include "login/LoginChangeURLLayer.h"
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
    return LoginChangeURLLayer::getChangeURL(url);
}

}  // namespace morvo
