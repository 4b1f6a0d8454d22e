/*
 * Maps an action code to a page pushed on the stack, a posted event or a call to the native side.
 * The source matters for the profile shop alone, and the link only for the modes that open an
 * address.
 */
#include "lobby/BannerAction.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/session/SettingData.h"
#include "core/pagestack/LayerPushScene.h"
#include "lobby/LobbyScene.h"
#include "lobby/guides/RuleIntroLayer.h"
#include "lobby/pages/LobbyWebViewLayer.h"
#include "lobby/pages/RoomLayer.h"
#include "lobby/shop/PurchaseLayer.h"

namespace morvo {

void runBannerMode(BannerMode mode, std::string_view url, BannerSource source) {
    // Each case returns its call directly, so a function used this way must return void.
    switch (mode) {
    case BannerMode::Purchase: return pushPage(PushLayer::Purchase);
    case BannerMode::Events: return pushPage(PushLayer::Events);
    case BannerMode::QuickPlay: return post(GoQuickPlay);
    case BannerMode::ProfileShop:
        if (source == BannerSource::Item) return pushPage(PushLayer::ProfileShop);
        popPage();
        return post(OpenProfileShop);
    case BannerMode::Settings: return pushPage(PushLayer::Settings);
    case BannerMode::Rules: return pushPage(RuleIntroLayer::create(RulePage::MemberRanks));
    case BannerMode::Browser:
        if (!url.empty()) NativeInterface::openWebBrowserWithURL(url);
        return;
    case BannerMode::Tournaments: return pushPage(PushLayer::Tournaments);
    case BannerMode::VegasLobby: return pushPage(PushLayer::VegasLobby);
    case BannerMode::BlackJack: return pushPage(PushLayer::BlackJack);
    case BannerMode::Rooms: return pushPage(RoomLayer::create(false));
    case BannerMode::QuickRooms: return pushPage(RoomLayer::create(true));
    // A string_view need not end in a null character, so a std::string is made for c_str(); it
    // lives until the whole statement is done.
    case BannerMode::WebPage: return pushPage(LobbyWebViewLayer::create("", std::string(url).c_str()));
    case BannerMode::PurchaseUrl: return pushPage(PurchaseLayer::createWithURL(url));
    // Numbers without a case, such as 14 to 16, do nothing.
    default: return;
    }
}

}  // namespace morvo
