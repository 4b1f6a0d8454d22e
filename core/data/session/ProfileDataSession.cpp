#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopData.h"
#include "core/toolbox/text/JsonValues.h"

// The session status: the whole profile, which also completes the login that asked for it.

namespace morvo {

using CodeUtility::getIntValueByJsonValue;
using CodeUtility::getStringValueByJsonValue;
using CodeUtility::jsonMember;
using CodeUtility::parseJson;

void ProfileData::onSessionStatus(std::string_view value) {
    const std::optional<Json::Value> status = parseJson(value);
    if (!status) return;
    if (!status->isObject()) {
        logWarning("The session status is not an object; it is ignored");
        return;
    }
    // A status that the server could not fetch changes nothing, so the login under way completes with the next one.
    if (getIntValueByJsonValue(jsonMember(*status, "fetch_ok")) == 0) return notifyTarget("fixed");

    profileParam->readSessionProfile(*status);
    raiseLoadingStep(SocketKey::LoadingEnteredLobby);
    profileParam->readSessionRest(*status);
    if (ShopData* shop = GameGlobal::dataModal ? GameGlobal::dataModal->shopData.get() : nullptr) {
        shop->setShopOpenTag(getStringValueByJsonValue(jsonMember(*status, "store_default_category")));
    }
    profileParam->setMUID(getStringValueByJsonValue(jsonMember(*status, "muid")));
    post(SessionStatusDone);
    completeLogin();
}

void ProfileData::completeLogin() {
    switch (loginKind) {
    case LoginKind::Login:
    case LoginKind::Guest: notifyTarget("Socket_Done"); break;
    case LoginKind::Register: notifyTarget("Register_Done"); break;
    case LoginKind::Verify: post(Verify2Done); break;
    case LoginKind::TrialToRegular:
        profileParam->setLoginFlag(LoginFlag::Account);
        TrialConverted.set(1);
        post(TrialToRegularDone);
        break;
    case LoginKind::None: break;
    }
    loginKind = LoginKind::None;
}

}  // namespace morvo
