/*
 * Handles a few modes itself and leaves the others to runBannerMode.
 */
#include "lobby/news/NewsAction.h"

#include "core/bridge/NativeInterface.h"
#include "core/pagestack/LayerPushScene.h"
#include "lobby/BannerAction.h"
#include "lobby/guides/RuleIntroLayer.h"
#include "lobby/pages/LobbyTableSelectParam.h"

namespace morvo {

void runNewsAction(BannerMode mode, std::string_view url) {
    switch (mode) {
    case BannerMode::QuickPlay: {
        // Hides the web view before listeners learn of the table choice.
        NativeInterface::webViewSetVisibility(false);
        Ref<LobbyTableSelectParam> choice = LobbyTableSelectParam::create();
        choice->setTableSelect(TableSelect::QuickPlay);
        return post(TableSelected, choice);
    }
    case BannerMode::Rules: return pushPage(RuleIntroLayer::create(RulePage::BasicRules));
    // Listed explicitly, or the default branch would pass both codes to runBannerMode.
    case BannerMode::VegasLobby:
    case BannerMode::BlackJack: return;
    default: return runBannerMode(mode, url, BannerSource::Item);
    }
}

}  // namespace morvo
