#include "core/app/Seams.h"

namespace morvo {

// PENDING(LoginScene): connect all of these
Ref<Scene> seams::createLoginScene() {
    return nullptr;
}

void seams::loginNodeComeBack() {}

void seams::forceSwitchToLobbyScene() {}

Point seams::getAvatorPosition() {
    return {};
}

std::string seams::getChangeURL(std::string_view url) {
    return std::string(url);
}

}  // namespace morvo
