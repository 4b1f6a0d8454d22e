#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/shop/PurchaseParam.h"

namespace morvo {

/// The answer to a points-for-coins exchange: no text when it worked, else the reason to show.
inline constexpr Notification<Text> gpoint2gmoneyDone{"Notifygpoint2gmoneyDone"};
/// The purchase plans have arrived.
inline constexpr Notification<> iAppBillPlanDone{"NotifyiAppBillPlanDone"};
/// The server has confirmed a purchase.
inline constexpr Notification<> PurchaseSuccess{"NotifyPurchaseSuccess"};
/// From the host: the command line of a purchase that the store completed and the server has not confirmed.
inline constexpr Notification<Text> HaveOldPurchase{"NotifyHaveOldPurchase"};
/// From the host at the end of a purchase: "PurchaseSuccess", or the command line still to be confirmed.
inline constexpr Notification<Text> FinishPurchase{"NotifyFinishPurchase"};

/// The kinds of message box that the purchases show.
enum class PurchaseMessageType : int {
    Done = 0,
    NotConfirmed = 2,
};

/// Buying coins: the plans on offer, the purchase answers, and a purchase that the store completed but the server has
/// not confirmed, which is sent again once the player is in the lobby.
class PurchaseData {
public:
    /// How long a re-sent purchase waits for the server's answer.
    static constexpr float kConfirmSeconds = 120;

    PurchaseData();
    PurchaseData(const PurchaseData&) = delete;
    PurchaseData& operator=(const PurchaseData&) = delete;

    void processKeyValue(SocketKey key, std::string_view value);

    /// Sends a kept purchase again and waits for the answer; false when none is kept. The lobby calls it when it
    /// opens.
    bool checkHaveFailPurchase();

    /// Sends every kept command line and forgets them.
    void startSendOldPurchaseSocket();

    /// The server has not answered a re-sent purchase in time.
    void sendPurchaseTimeout();

    static void showMessage(PurchaseMessageType type);

    const std::vector<Ref<PurchaseParam>>& getPurchaseArray() const { return purchaseArray_; }

    /// The text that the server sent for the purchase web view.
    const std::string& getEnc() const { return enc_; }

    /// Whether a re-sent purchase waits for the server's answer.
    bool isWaitingForConfirmation() const { return timers_.isScheduled(kConfirmationWait); }

private:
    static constexpr std::string_view kConfirmationWait = "purchaseConfirmation";

    static void readPointExchange(const Json::Value& answer);
    void readPlans(const Json::Value& plans);
    void readEnc(const Json::Value& answer);
    void confirmPurchase();
    void stopWaiting();

    void notifyGetPurchaseString(const Text* line);
    void notifyFinishPurchase(const Text* line);

    std::vector<Ref<PurchaseParam>> purchaseArray_;
    std::string enc_;
    /// Never more than one line.
    std::vector<std::string> oldPurchaseArray_;
    /// The overlay of a confirmed purchase stays until the session status brings the new coins.
    bool awaitingSessionStatus_ = false;
    Timers timers_;
    Observer observer_;
};

}  // namespace morvo
