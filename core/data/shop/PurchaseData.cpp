#include "core/data/shop/PurchaseData.h"

#include <functional>

#include "core/app/SceneTag.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The code of a point exchange that the server refused; any other code means it worked.
constexpr int kExchangeFailed = 0;
/// The code with which the server hands over the text for the purchase web view.
constexpr int kEncGiven = 1;
/// What the host reports when the server has confirmed the purchase itself.
constexpr std::string_view kConfirmedByServer = "PurchaseSuccess";

/// Asks the server for the session status, which brings the new coins.
constexpr std::string_view kSessionStatusCommand = "session_status [1]";

// clang-format off
/// The key is the whole text, so it stays on one line.
constexpr std::string_view kNotConfirmedText = "目前您的網路不穩定。\n為保障您的儲值權益，請先確認您的網路狀況，再重新登入遊戲。\n（系統將在遊戲重啟並連線正常後，重新發送，謝謝。）";
// clang-format on

/// The purchase answers that the server sends as JSON are arrays; anything else, or an empty one, is no answer.
void readArray(std::string_view value, const std::function<void(const Json::Value&)>& read) {
    const std::optional<Json::Value> json = parseJson(value);
    if (json && json->isArray() && !json->empty()) read(*json);
}

void raiseOverlay(std::string_view text, bool timeOut) {
    addLoadingViewByString(std::string(text).c_str(), timeOut);
}

}  // namespace

PurchaseData::PurchaseData() {
    observer_.observe(HaveOldPurchase, [this](Text* line) { notifyGetPurchaseString(line); });
    observer_.observe(FinishPurchase, [this](Text* line) { notifyFinishPurchase(line); });
    observer_.observe(SessionStatusDone, [this] {
        if (!awaitingSessionStatus_) return;
        awaitingSessionStatus_ = false;
        removeLoadingView();
    });
}

void PurchaseData::processKeyValue(SocketKey key, std::string_view value) {
    switch (key) {
    case SocketKey::PurchasePointExchange: return readArray(value, readPointExchange);
    case SocketKey::PurchasePlans: return readArray(value, [this](const Json::Value& plans) { readPlans(plans); });
    case SocketKey::PurchaseDone: return confirmPurchase();
    case SocketKey::PurchaseEnc: return readArray(value, [this](const Json::Value& answer) { readEnc(answer); });
    case SocketKey::PurchaseStopTimeout:
        // The server has answered a re-sent purchase, so its overlay goes with the wait.
        if (isWaitingForConfirmation()) {
            stopWaiting();
            removeLoadingView();
        }
        return;
    default: return;
    }
}

void PurchaseData::readPointExchange(const Json::Value& answer) {
    if (getIntValueByJsonValue(answer[0]) != kExchangeFailed) {
        post(gpoint2gmoneyDone);
        return;
    }
    const std::string reason = getStringValueByJsonValue(jsonElement(answer, 1));
    post(gpoint2gmoneyDone, reason.empty() ? localized("兌換失敗，請稍候再試", Table::Common) : reason);
}

void PurchaseData::readPlans(const Json::Value& plans) {
    purchaseArray_.clear();
    for (const Json::Value& plan : plans) purchaseArray_.push_back(PurchaseParam::fromJson(plan));
    NativeInterface::iOSGoGetProductsRequest();
    post(iAppBillPlanDone);
}

void PurchaseData::readEnc(const Json::Value& answer) {
    if (answer.size() < 2) return;
    enc_ = getIntValueByJsonValue(answer[0]) == kEncGiven ? getStringValueByJsonValue(answer[1]) : std::string();
}

void PurchaseData::confirmPurchase() {
    stopWaiting();
    // Should the session status never come, the overlay's own time-out ends the wait as a lost connection.
    raiseOverlay(localized("更新資訊中 請稍候..", Table::Purchase), true);
    awaitingSessionStatus_ = true;
    DataProcess::sendString(kSessionStatusCommand);
    post(PurchaseSuccess);
    showMessage(PurchaseMessageType::Done);
}

bool PurchaseData::checkHaveFailPurchase() {
    if (oldPurchaseArray_.empty()) return false;
    // The wait below gives up on its own and tells the player why.
    raiseOverlay(localized("您上次儲值未正確完成。\n正與系統重新連線，請稍候。", Table::Purchase), false);
    startSendOldPurchaseSocket();
    stopWaiting();
    timers_.scheduleOnce(kConfirmationWait, kConfirmSeconds, [this](float) { sendPurchaseTimeout(); });
    return true;
}

void PurchaseData::startSendOldPurchaseSocket() {
    for (const std::string& line : oldPurchaseArray_) DataProcess::sendString(line);
    oldPurchaseArray_.clear();
}

void PurchaseData::sendPurchaseTimeout() {
    showMessage(PurchaseMessageType::NotConfirmed);
    removeLoadingView();
}

void PurchaseData::showMessage(PurchaseMessageType type) {
    const std::string_view button = localized("確認", Table::Common);
    switch (type) {
    case PurchaseMessageType::Done:
        platform().showMessageBox(localized("儲值成功", Table::Purchase), {}, button);
        return;
    case PurchaseMessageType::NotConfirmed:
        platform().showMessageBox(localized(kNotConfirmedText, Table::Purchase), localized("儲值失敗", Table::Purchase),
                                  button);
        return;
    }
}

void PurchaseData::stopWaiting() {
    timers_.unschedule(kConfirmationWait);
}

void PurchaseData::notifyGetPurchaseString(const Text* line) {
    oldPurchaseArray_.clear();
    if (!line) return;
    oldPurchaseArray_.push_back(line->value);
    if (runningSceneTag() == SceneTag::Lobby) checkHaveFailPurchase();
}

void PurchaseData::notifyFinishPurchase(const Text* line) {
    oldPurchaseArray_.clear();
    if (line && line->value != kConfirmedByServer) oldPurchaseArray_.push_back(line->value);
}

}  // namespace morvo
