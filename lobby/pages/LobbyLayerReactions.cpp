/*
 * Connects the home page to the notifications of the data objects and turns each into a change of
 * a button, badge, tag or bubble, or into a pop-up. observeNotifications registers the handlers,
 * which mostly read the current state from the global data model. Announcements and notices do not
 * open directly: two timers ask mayShowPopUp and keepsNewsWaiting until the page is free. The
 * countdown tags report their end by a notification too, and this can come back into the page
 * while the tag is still being built.
 */
#include <charconv>

#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/InviteData.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/data/lobby/LobbyActionListParam.h"
#include "core/data/lobby/LobbyAnnounceParam.h"
#include "core/data/lobby/LobbyBannerParam.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyEventParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/lobby/LobbyNotifyParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyScene.h"
#include "lobby/news/LobbyAnnounceLayer.h"
#include "lobby/news/LobbyBigBannerLayer.h"
#include "lobby/news/LobbyCouponLayer.h"
#include "lobby/news/LobbyDailyLayer.h"
#include "lobby/news/LobbyNotifyLayer.h"
#include "lobby/pages/CasinoGate.h"
#include "lobby/pages/LobbyBackDialogLayer.h"
#include "lobby/pages/LobbyClipLayer.h"
#include "lobby/pages/LobbyLayer.h"
#include "lobby/pages/LobbySmallBanners.h"
#include "lobby/pages/MessageNode.h"
#include "lobby/pages/WinnerMarqueeLayer.h"
#include "lobby/rewards/StepUpLayers.h"
#include "lobby/shop/PointToMoneyLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopMessageLayer.h"

// How the home page answers the data objects: tags, bubbles, buttons that appear, and the refresh after an exchange.

namespace morvo {
namespace {

constexpr int kTagZ = 5;
constexpr float kTagFontSize = 14;
constexpr float kTickerFadeSeconds = 0.5f;
constexpr float kEventSeconds = 5;
constexpr int kEventZ = 5;
constexpr int kRewardZ = 100;
// The row and an event bubble already on screen are moved by this same distance, so they keep
// their places relative to each other.
constexpr float kTopRowDrop = LobbySmallBanners::kBannerSize.height;
constexpr float kTopRowDropSeconds = 0.3f;
/// The pop-up queues look again this often while the home page is covered.
constexpr float kQueueSeconds = 0.5f;
constexpr std::string_view kAnnouncementQueue = "announcementQueue";
constexpr std::string_view kNoticeQueue = "noticeQueue";
/// The profile is asked for again this long after a purchase, once the shop's message is up.
constexpr float kRefreshAfterPurchaseSeconds = 0.5f;
/// A shop message of this code tells nothing.
constexpr int kSilentShopMessage = -1;
/// An activity of this state has a reward waiting.
constexpr int kActivityReady = 1;

/// Where a tag stands over a table button (0 the first): the four buttons share the width evenly.
Point tagPosition(int button) {
    constexpr float kButtonWidth = 106;
    constexpr float kButtonsWidth = 424;
    constexpr float kTagY = 187;
    // The width left over by four buttons of 106 is split into five equal gaps: one at each side
    // and three between. At a width of 480 a gap is 11.2, so button 0 is centred at 64.2 and
    // button 3 at 64.2 + 3 * 117.2 = 415.8.
    const float e = (visibleSize().width - kButtonsWidth) / 5;
    return {e + kButtonWidth / 2 + static_cast<float>(button) * (e + kButtonWidth),
            kTagY + CodeUtility::nScreen_Bonus_Height / 2};
}

/// The two numbers of a text "start now": false unless both are there.
bool readTimes(std::string_view text, double& start, double& now) {
    // The text "1000 940" gives start 1000 and now 940. Each part must be a number to its last
    // character, so a second blank or a trailing letter makes the whole text fail. The first value
    // may already be written when the second fails, so callers may use the two only after true.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return false;
    const auto read = [](std::string_view part, double& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size();
    };
    return read(text.substr(0, blank), start) && read(text.substr(blank + 1), now);
}

}  // namespace

void LobbyLayer::observeNotifications() {
    observe(BannerImageDone, [this] { banners_->startRefresh(); });
    observe(TableSelected, [this](LobbyTableSelectParam* selected) {
        if (selected) onTableSelected(*selected);
    });
    observe(SuccessAlert, [this] { showAchievementBadges(); });
    observe(SessionStatusDone, [this] {
        // The flag is read and cleared in one step, so a pending refresh removes the loading view
        // once. Later profile refreshes leave alone an overlay that something else has put up. The
        // flag is raised by init and by onExchangeDone.
        if (std::exchange(refreshPending_, false)) CodeUtility::removeLoadingView();
        checkTournamentTag();
    });
    observe(TournamentCownDownOver, [this] { showTournamentTag(true); });
    // A notification without times just takes the tag away. The countdown built in showFreeSlotTag
    // carries this same name as its post key.
    observe(SlotFreeEvent, [this](Array* times) { showFreeSlotTag(times); });
    observe(gpoint2gmoneyDone, [this](Text* refusal) { onExchangeDone(refusal); });
    observe(InviteMeDone, [this] {
        // The handler can show the button but does not hide it again when no invitation is needed.
        if (GameGlobal::dataModal->inviteData->getNeedShowInvit()) invitationButton_->setVisible(true);
    });
    observe(ActionListDone, [this] { showActivities(); });
    observe(UpdateEventTip, [this](LobbyEventParam* event) {
        if (event) onEventTip(*event);
    });
    // This is the second way to the event bubble: onEventTip shows it at once if the picture is
    // already there, and this handler does so when the download ends later.
    observe(DownloadEventImageDone, [this](LobbyEventParam* event) {
        if (event && event->getShow() != 0) showEventMessage(*event);
    });
    observe(LobbyMarqueeAniStart, [this] {
        // A fade from the opposite notification may still be running; without stopping it, two
        // actions would set the opacity against each other.
        tickerBackground_->stopAllActions();
        tickerBackground_->runAction(act::fadeTo(kTickerFadeSeconds, kOpaque));
    });
    observe(LobbyMarqueeAniDone, [this] {
        tickerBackground_->stopAllActions();
        tickerBackground_->runAction(act::fadeTo(kTickerFadeSeconds, 0));
    });
    observePopUps();
}

void LobbyLayer::observePopUps() {
    // News: the big banner, the coupon, the daily award, the notices and the announcement pop up over the home page.
    observe(BigBannerDone, [this] {
        if (GameGlobal::dataModal->lobbyInfo->getBigBannerArray().empty()) return;
        addDialog(LobbyBigBannerLayer::create(), LobbyBigBannerLayer::kZOrder);
    });
    observe(NeedShowCoupon, [this] {
        const ProfileParam& profile = ownProfile();
        const std::optional<LobbyCouponType> type =
            LobbyCouponLayer::typeForProfile(profile.getCoupon(), profile.getLastVIP3() != 0);
        if (!type) return;
        addDialog(LobbyCouponLayer::create(*type), LobbyCouponLayer::kZOrder);
    });
    observe(CheckLobbyDialog, [this] {
        const ProfileParam& profile = ownProfile();
        // The award dialog is left out during the first trial and when there is no award to hand
        // out.
        if (profile.getIsFirstTrial() || profile.getDaily_Award() <= 0) return;
        addDialog(LobbyDailyLayer::create(), LobbyDailyLayer::kZOrder);
    });
    observe(LobbyNotifyDone, [this] { startNoticeQueue(); });
    observe(GetAnnounceDone, [this](Text* text) { onAnnounce(text); });
    observe(BuyShopDone, [this](ShopMessageParam* message) {
        if (message) onPurchaseDone(*message);
    });
    // Rewards: the streak's ladder, and over it the splash of today's reward the first time.
    observe(ShowStepUp, [this] {
        // Ladder and splash share one order, so the splash has to be added second to stand over
        // the ladder.
        if (Ref<StepUpMainLayer> ladder = StepUpMainLayer::create()) addChild(ladder, kRewardZ);
        constexpr int kSplashDue = 1;
        if (GameGlobal::dataModal->lobbyAction->getStepUpParam()->getShowActive() != kSplashDue) return;
        if (Ref<StepUpRewardLayer> splash = StepUpRewardLayer::create()) addChild(splash, kRewardZ);
    });
    observe(ShowRewardLayerDelay, [this](RewardLayerParam* reward) {
        // Rewards with a delay of zero or less are not handled by this observer.
        if (!reward || !(reward->delay > 0)) return;
        // The pop-up is made after the notification has returned, so the action holds a reference
        // that keeps the reward alive through the delay.
        runAction(act::sequence({act::delay(reward->delay), act::call([this, keep = Ref<RewardLayerParam>(reward)] {
                                     if (Ref<Layer> popUp = seams::createRewardLayer(keep)) addChild(popUp, kRewardZ);
                                 })}));
    });
    observe(OpenProfileShop, [this] {
        addAtVisibleOrigin(*this,
                           ShopLayer::create(ShopOpenType::Lobby, ownProfile().getAccount(), ShopItemFilter::None),
                           ShopLayer::kZOrder);
    });
    observe(OpenAction, [](Number* action) {
        constexpr std::int64_t kStepUp = 1;
        // The request is passed on as ShowStepUp, so the ladder has a single place where it is
        // opened. Other numbers and a null one do nothing.
        if (action && action->value == kStepUp) post(ShowStepUp);
    });
}

void LobbyLayer::checkTournamentTag() {
    // The old tag is dropped before the profile is looked at, so calling this at each profile
    // refresh neither stacks tags nor leaves one behind when the profile no longer wants it.
    if (tournamentTag_) tournamentTag_->removeFromParent();
    tournamentTag_ = nullptr;
    const ProfileParam& profile = ownProfile();
    if (!profile.getIsShowTournamentTag()) return;
    // The holder must exist before the countdown is built: a start already passed is announced
    // during the building, and showTournamentTag puts the running tag into this holder.
    tournamentTag_ = Node::create();
    addChild(tournamentTag_, Point{}, kTagZ);
    double start = 0;
    double now = 0;
    // A profile that wants the tag but has no readable pair of times gets the running tag straight
    // away.
    if (profile.getTournamentTag().empty() || !readTimes(profile.getTournamentTag(), start, now)) {
        showTournamentTag(true);
        return;
    }
    Ref<MessageParam> param = MessageParam::create();
    param->setMessageType(MessageType::BubbleCenter);
    param->setMessage(localized("即將開賽", Table::Lobby));
    // The bubble gets the time left, not the moment of the start: from "1000 940" it counts down
    // 60.
    param->setTime(start - now);
    param->setSystemTime(now);
    param->setFontSize(kTagFontSize);
    param->setIsSimpleTime(true);
    param->setPostKey(TournamentCownDownOver.name);
    Ref<MessageNode> countdown = MessageNode::createWithMessageParam(param);
    // A start that has passed already told the page while the bubble was built, and the running tag stands there.
    if (!countdown || countdown->hasExpired() || !tournamentTag_) return;
    tournamentTag_->removeAllChildren();
    tournamentTag_->addChild(countdown, tagPosition(3));
    countdown->show(0, false);
}

void LobbyLayer::showTournamentTag(bool running) {
    // Without a holder nothing is shown, so a countdown that ends after the tag was withdrawn does
    // not bring it back.
    if (!tournamentTag_ || !running) return;
    tournamentTag_->removeAllChildren();
    if (Ref<MessageNode> tag = MessageNode::createWithRunningTag()) {
        tournamentTag_->addChild(tag, tagPosition(3));
        tag->show(0, false);
    }
}

void LobbyLayer::showFreeSlotTag(const Array* times) {
    if (freeSlotTag_) freeSlotTag_->removeFromParent();
    freeSlotTag_ = nullptr;
    if (!times) return;
    constexpr std::size_t kServerTime = 0;
    constexpr std::size_t kEndTime = 2;
    // Unlike readTimes this accepts text after the number, and a text that starts with no number
    // counts as 0.
    const auto number = [times](std::size_t index) {
        const std::string text = times->textAt(index);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    const double now = number(kServerTime);
    Ref<MessageParam> param = MessageParam::create();
    param->setMessageType(MessageType::BubbleCenter);
    param->setMessage(localized("免費倒數", Table::Lobby));
    // Entries 0 and 2 of the list are the ones used. With "500" and "800" there the countdown runs
    // for 300.
    param->setTime(number(kEndTime) - now);
    param->setSystemTime(now);
    param->setFontSize(kTagFontSize);
    param->setPostKey(SlotFreeEvent.name);
    // The bubble is built before its holder: an event that has ended already says so while the bubble is made.
    Ref<MessageNode> countdown = MessageNode::createWithMessageParam(param);
    // Returning here leaves freeSlotTag_ null, so an event that is already over leaves no empty
    // holder on the page.
    if (!countdown || countdown->hasExpired()) return;
    freeSlotTag_ = Node::create();
    addChild(freeSlotTag_, Point{}, kTagZ);
    freeSlotTag_->addChild(countdown, tagPosition(2));
    countdown->show(0, false);
}

void LobbyLayer::showEventMessage(const LobbyEventParam& event) {
    // One event bubble at a time: the weak reference gives null if the old one has already removed
    // itself, and otherwise it is taken down first.
    if (MessageNode* old = eventMessage_.get()) old->removeFromParent();
    // A picture that cannot be opened gives no bubble at all.
    Ref<MessageNode> bubble = MessageNode::createWithEventMessage(event.getImageAbsolutePath());
    if (!bubble) return;
    const Size w = visibleSize();
    // Once the top row has moved below its starting point, a new bubble takes the lower of the two
    // places. A bubble that was there before the drop is moved by onBannerShown instead.
    const float y = topRow_->getPosition().y < 0 ? w.height - 109 : w.height - 63;
    addChild(bubble, Point{w.width - 88, y}, kEventZ);
    bubble->show(kEventSeconds, true);
    eventMessage_ = bubble.get();
}

void LobbyLayer::onBannerShown() {
    // The row leaves y = 0 with the first drop, so a later call finds it elsewhere and does not
    // push it down again. The bubble jumps to its new place at once while the row glides there in
    // 0.3 seconds.
    if (topRow_->getPosition().y != 0) return;
    topRow_->runAction(act::moveBy(kTopRowDropSeconds, {0, -kTopRowDrop}));
    if (MessageNode* bubble = eventMessage_.get()) bubble->setPositionY(bubble->getPosition().y - kTopRowDrop);
}

void LobbyLayer::onAnnounce(const Text* text) {
    const LobbyAnnounceParam* announcement = GameGlobal::dataModal->lobbyInfo->getAnnounceParam();
    announcementButton_->setVisible(announcement != nullptr);
    // There are three outcomes. Without an announcement both button and badge are hidden; one that
    // shows itself is queued and needs no badge; any other waits behind the button, with the badge
    // "1" if the notification carried a text.
    if (!announcement || announcement->getAutoShow()) {
        announcementBadges_.hide();
        if (announcement) startAnnouncementQueue();
        return;
    }
    announcementBadges_.setString(text ? "1" : "");
}

bool LobbyLayer::mayShowPopUp() const {
    // homeActive_ already falls when openPage accepts a tap, so no news slips in between the tap
    // and the new page. The visibility test also covers a hidden parent.
    return homeActive_ && isVisibleInTree() && !NativeInterface::getWebViewIsShowing();
}

void LobbyLayer::startAnnouncementQueue() {
    const auto tick = [this] {
        if (!mayShowPopUp() || keepsNewsWaiting()) return;
        unschedule(kAnnouncementQueue);
        showAnnouncement();
    };
    // The timer must be set before the first direct try. That try may succeed and cancel it; in
    // the reverse order the timer would start after the announcement had opened and bring it up a
    // second time. Trying at once also saves the first half second when the page is free.
    schedule(kAnnouncementQueue, kQueueSeconds, tick);
    tick();
}

void LobbyLayer::showAnnouncement() {
    addDialog(LobbyAnnounceLayer::create(), LobbyAnnounceLayer::kZOrder);
}

bool LobbyLayer::keepsNewsWaiting() const {
    // One announcement or notice at a time, and none over the daily award's boxes, which would hide them. Nor under
    // the question whether to leave: that dialog takes every touch first, so the news could not be closed, and its web
    // view would stop the engine under the page that the question's advert opens.
    return std::ranges::any_of(getChildren(), [](const Ref<Node>& child) {
        // The casts look for one of the three kinds of dialog among the page's direct children. A
        // dialog that is closing no longer counts, so the next news need not wait until it has
        // been removed.
        const ModalDialog* dialog = dynamic_cast<const WebNewsDialog*>(child.get());
        if (!dialog) dialog = dynamic_cast<const LobbyDailyLayer*>(child.get());
        if (!dialog) dialog = dynamic_cast<const LobbyBackDialogLayer*>(child.get());
        return dialog && !dialog->isClosing();
    });
}

void LobbyLayer::startNoticeQueue() {
    schedule(kNoticeQueue, kQueueSeconds, [this] { showNextNotice(); });
}

void LobbyLayer::showNextNotice() {
    std::vector<Ref<LobbyNotifyParam>>& notices = GameGlobal::dataModal->lobbyInfo->getLobbyNotifyArray();
    // This test comes before the one for a covered page, so the timer also stops when the list was
    // emptied while the page could not show anything.
    if (notices.empty()) {
        unschedule(kNoticeQueue);
        return;
    }
    if (!mayShowPopUp() || keepsNewsWaiting()) return;
    // The reference is copied, not bound to the list's first element, because erasing that element
    // would leave a bound one dangling. The notice leaves the list before its dialog is added, so
    // it is not offered twice. A second notice finds the first one's dialog open and waits in the
    // list for a later tick.
    const Ref<LobbyNotifyParam> notice = notices.front();
    notices.erase(notices.begin());
    addDialog(LobbyNotifyLayer::create(notice), LobbyNotifyLayer::kZOrder);
    if (notices.empty()) unschedule(kNoticeQueue);
}

void LobbyLayer::onPurchaseDone(const ShopMessageParam& message) {
    // The silent code ends the handling here, so it brings neither a message nor the refresh.
    if (message.getCode() == kSilentShopMessage) return;
    ShopMessageLayer::showOn(*this, message.getMessage());
    scheduleOnce(kRefreshAfterPurchaseSeconds, [] { sendRefreshStatus(); });
}

void LobbyLayer::onEventTip(const LobbyEventParam& event) {
    // The number of accomplished events goes before the mark for a new one: 2 accomplished and 1
    // new show "2", 0 and 1 show "!", and 0 and 0 clear the badge.
    if (event.getAccomplish() > 0) {
        eventBadges_.setNumber(event.getAccomplish());
    } else {
        eventBadges_.setString(event.getNewEvent() > 0 ? "!" : "");
    }
    if (event.getShow() != 0 && event.getHaveImage()) showEventMessage(event);
}

void LobbyLayer::showAchievementBadges() {
    // Called from init for the number known at the start and again at each SuccessAlert.
    achievementBadges_.setNumber(GameGlobal::dataModal->achieveData->getAchieveNum());
}

void LobbyLayer::showActivities() {
    const std::vector<Ref<LobbyActionListParam>>& activities = GameGlobal::dataModal->lobbyAction->getListArray();
    activityButton_->setVisible(!activities.empty());
    // Null entries are skipped. States 1, 0 and 1 give the badge a 2, while the button stays
    // visible for the whole list, even if nothing in it is ready.
    const auto ready = std::ranges::count_if(activities, [](const Ref<LobbyActionListParam>& activity) {
        return activity && activity->getStatus() == kActivityReady;
    });
    activityBadges_.setNumber(activities.empty() ? 0 : static_cast<int>(ready));
}

void LobbyLayer::onTableSelected(const LobbyTableSelectParam& selected) {
    constexpr int kChooserZ = 10;
    switch (selected.getTableSelect()) {
    case TableSelect::Rooms:
    case TableSelect::Tournaments:
        // Both choices use the same chooser, which gets this page as its base layer and finds in
        // the selection which of them was tapped.
        if (Ref<LobbyClipLayer> chooser = LobbyClipLayer::createWithBaseLayer(*this, selected)) {
            addChild(chooser, Point{}, kChooserZ);
        }
        return;
    case TableSelect::QuickPlay: return post(GoQuickPlay);
    case TableSelect::Casino: return openCasino();
    }
}

void LobbyLayer::openCasino() {
    constexpr int kCasinoLevel = 3;
    // The level is checked before the coins, so a player at level 2 gets the level dialog and the
    // gate is not asked. Level 3 is enough to go on to the gate, and the casino page is pushed if
    // that returns true.
    if (ownProfile().getLevel() < kCasinoLevel) {
        post(ShowLobbyDialog,
             LobbyDialogParam::create(LobbyDialogType::LevelTooLow, std::to_string(kCasinoLevel).c_str()));
    } else if (passCasinoGate(kCasinoMinimumCoins, "1萬", Table::Slots)) {
        pushPage(seams::createVegasLobbyLayer());
    }
}

void LobbyLayer::onExchangeDone(const Text* refusal) {
    // Raising the flag makes the next SessionStatusDone take the loading view away, just as for
    // the unfinished purchase found in init.
    if (takePointExchangeAnswer(refusal)) refreshPending_ = true;
}

}  // namespace morvo
