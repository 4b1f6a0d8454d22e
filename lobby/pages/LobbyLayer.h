#pragma once

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "core/pagestack/PushLayer.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/pages/LobbyProfileNode.h"
#include "lobby/pages/LobbySmallBanners.h"
#include "lobby/pages/LobbyTableSelectParam.h"
#include "lobby/pages/MessageNode.h"
#include "lobby/pages/WinnerMarqueeLayer.h"

namespace morvo {

class LobbyEventParam;
class ShopMessageParam;

/// The tournament tag's countdown has reached the start: the tag turns into the running one.
inline constexpr Notification<> TournamentCownDownOver{"NotifyTournamentCownDownOver"};
/// An activity asks for its own pop-up; 1 is the streak ladder.
inline constexpr Notification<Number> OpenAction{"NotifyOpenAction"};
/// The product's page in the phone's app store, which the restricted account's advert opens.
inline const Setting<std::string> AppStorePage{"BuildAppStorePage", "https://www.morvo.example/app"};
/// How many times the lobby has been entered, up to the last one that shows the new player's hint.
inline const Setting<int> ToLobby{"ToLobby", 0};

/// The lobby's home page, the first page of its stack, which is never popped: the player's badge, the buttons to the
/// other pages, the small banners, the winners' ticker, the bubbles and the tags over the table buttons. The scene
/// adds the message box and the result dialogs to it, so they stand over the home page and slide away with it.
class LobbyLayer : public Creatable<LobbyLayer, Layer>, public LayerPushProtocol {
public:
    /// The scene finds the home page among a container's children by it.
    static constexpr int kTag = 8898;

    bool init();

    void viewDidAppear() override;
    void viewWillDisappear() override;

    /// Asks for the own profile and the two backpacks again, after a purchase.
    static void sendRefreshStatus();

    /// The back key at the home page: asks whether to return to the login screen.
    void showBackAd();

    bool isHomeActive() const { return homeActive_; }
    bool isRefreshPending() const { return refreshPending_; }
    Node* getTopRow() const { return topRow_; }
    Node* getTournamentTag() const { return tournamentTag_; }
    Node* getFreeSlotTag() const { return freeSlotTag_; }
    MessageNode* getEventMessage() const { return eventMessage_; }
    LobbySmallBanners* getBanners() const { return banners_; }
    LobbyProfileNode* getProfileBadge() const { return profileBadge_; }
    MenuItem* getTopUpButton() const { return topUpButton_; }
    MenuItem* getEventsButton() const { return eventsButton_; }
    MenuItem* getAnnouncementButton() const { return announcementButton_; }
    MenuItem* getActivityButton() const { return activityButton_; }
    MenuItem* getInvitationButton() const { return invitationButton_; }
    const ButtonBadges& getEventBadges() const { return eventBadges_; }
    const ButtonBadges& getAnnouncementBadges() const { return announcementBadges_; }
    const ButtonBadges& getActivityBadges() const { return activityBadges_; }
    const ButtonBadges& getAchievementBadges() const { return achievementBadges_; }

    void checkTournamentTag();

private:
    void addScenery();
    void addAdvert();
    void addTopRow();
    void addBottomRow();
    void addSparkle(MenuItem& button);
    void addTicker();
    void addBanners();
    void addBubbles();
    /// The notifications that change the page's buttons, badges, tags and figures; then those of its pop-ups.
    void observeNotifications();
    /// The notifications that open the page's pop-ups: news, rewards, the shop and the purchase messages.
    void observePopUps();

    /// Opens a page of the stack from a button of this page; a second tap before the page returns does nothing.
    void openPage(PushLayer page, std::string_view event = {});
    /// Pop-ups wait while another page or a web view covers the home page.
    bool mayShowPopUp() const;
    /// Adds a dialog built for a layer at the visible origin; nothing for a null one.
    void addDialog(const Ref<Layer>& dialog, int zOrder);
    /// Opens the announcement, when there is one.
    void showAnnouncement();
    /// An announcement, a notice, the daily award or the question whether to leave is open: the queued news waits
    /// until it has gone.
    bool keepsNewsWaiting() const;
    void startAnnouncementQueue();
    void startNoticeQueue();
    void showNextNotice();

    void showTournamentTag(bool running);
    void showFreeSlotTag(const Array* times);
    void showEventMessage(const LobbyEventParam& event);
    void onBannerShown();
    void onAnnounce(const Text* text);
    void onExchangeDone(const Text* refusal);
    void onTableSelected(const LobbyTableSelectParam& selected);
    void openCasino();
    void onPurchaseDone(const ShopMessageParam& message);
    void onEventTip(const LobbyEventParam& event);
    void showAchievementBadges();
    void showActivities();

    Ref<Node> topRow_;
    Ref<MenuItem> eventsButton_;
    Ref<MenuItem> announcementButton_;
    Ref<MenuItem> activityButton_;
    Ref<MenuItem> invitationButton_;
    Ref<MenuItem> topUpButton_;
    ButtonBadges eventBadges_;
    ButtonBadges announcementBadges_;
    ButtonBadges activityBadges_;
    ButtonBadges achievementBadges_;
    Ref<Node> tournamentTag_;
    Ref<Node> freeSlotTag_;
    /// The bubble removes itself when its time is up; the page must not reach it afterwards.
    Weak<MessageNode> eventMessage_;
    Ref<Sprite> tickerBackground_;
    Ref<WinnerMarqueeLayer> ticker_;
    Ref<LobbySmallBanners> banners_;
    Ref<LobbyProfileNode> profileBadge_;
    bool homeActive_ = true;
    bool refreshPending_ = false;
};

}  // namespace morvo
