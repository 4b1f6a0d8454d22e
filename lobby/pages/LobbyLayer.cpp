/*
 * Builds the home page once, in init, and controls how it is left for other pages. Scenery, button
 * rows, ticker, banners and bubbles are added as children, and those kept in members are what the
 * notification handlers change later, so the handlers are registered last. Buttons reach the pages
 * of the stack through openPage, which shares homeActive_ with viewDidAppear and
 * viewWillDisappear: the flag lets one tap through and then stays down until the page appears
 * again. Dialogs go through addDialog, stand on the page itself and leave that flag alone.
 */
#include "lobby/pages/LobbyLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/LobbyScene.h"
#include "lobby/news/LobbyInviteDialogLayer.h"
#include "lobby/pages/LobbyBackDialogLayer.h"
#include "lobby/pages/LobbySmallBanners.h"
#include "lobby/pages/LobbyTableLayer.h"
#include "lobby/pages/MessageCouponNode.h"
#include "lobby/pages/MessageNode.h"
#include "lobby/pages/WinnerMarqueeLayer.h"
#include "lobby/rewards/LobbyActionListLayer.h"

namespace morvo {
namespace {

/// The page's menus are asked before the pages under it, after any dialog.
constexpr int kMenuPriority = -129;
constexpr int kBottomMenuZ = 6;
constexpr int kSparkleZ = 6;
constexpr int kBadgeZ = 5;
constexpr int kBannerZ = 1;
constexpr int kTablesZ = 4;
constexpr int kInvitationZ = 1;
constexpr Opacity kPressedOpacity = 150;
constexpr float kTopRowY = 18;
constexpr float kBottomRowY = 19;
constexpr Size kFunctionFrame{48, 38};
constexpr float kTickerY = 50;
/// The hint shows on the first few entries only.
constexpr int kLastHintEntry = 2;
constexpr float kHintSeconds = 3;
constexpr float kGreetingSeconds = 5;
constexpr float kBubbleY = 32;
constexpr int kBubbleZ = 3;
/// A coupon bubble is offered while less than two days are left.
constexpr double kCouponBubbleSeconds = 172'800;
constexpr int kLevelForBubbles = 3;

#ifdef __ANDROID__
constexpr std::string_view kMoreKey = "more";
#else
// Desktop builds have no message centre of the phone's own; the key names what the button shows there.
constexpr std::string_view kMoreKey = "更多";
#endif

/// A picture button whose pressed face is the same picture, faded.
Ref<MenuButton> faded(std::string_view frame, MenuHandler handler) {
    // The pressed face needs a sprite of its own: fading a shared one would fade the button at
    // rest as well.
    Ref<Sprite> pressed = Sprite::create(frame);
    pressed->setOpacity(kPressedOpacity);
    return MenuButton::create({.normal = Sprite::create(frame), .pressed = pressed}, std::move(handler));
}

/// A face of the bottom bar's square buttons: a divider on its left edge and the picture in its middle.
Ref<Node> functionFace(std::string_view frame, Opacity opacity) {
    Ref<Node> face = Node::create();
    face->setContentSize(kFunctionFrame);
    face->addChild(Sprite::create("btn_function_line.png"), Point{0, kFunctionFrame.height / 2});
    Ref<Sprite> picture = Sprite::create(frame);
    picture->setOpacity(opacity);
    face->addChild(picture, kFunctionFrame.center());
    return face;
}

// Each state gets its own face, since the two differ in opacity. The frame is 48 wide and the shop
// and achievement buttons are centred 60 and 108 from the right edge, so their frames meet at 84,
// exactly where the shop button's divider is drawn.
Ref<MenuButton> functionButton(std::string_view frame, MenuHandler handler) {
    return MenuButton::create({.normal = functionFace(frame, kOpaque), .pressed = functionFace(frame, kPressedOpacity)},
                              std::move(handler));
}

}  // namespace

bool LobbyLayer::init() {
    setTag(kTag);
    // An unfinished purchase is being sent again: the next profile refresh takes its overlay away.
    refreshPending_ = GameGlobal::dataModal->purchaseData->checkHaveFailPurchase();
    addScenery();
    addTopRow();
    addBottomRow();
    profileBadge_ = addChild(LobbyProfileNode::create(), Point{}, kBadgeZ);
    addChild(LobbyTableLayer::create(), Point{}, kTablesZ);
    addTicker();
    addBanners();
    addBubbles();
    // From here on the page is filled with what is already known. The achievement badges must have
    // been attached by addBottomRow before they get a number, and the handlers registered last use
    // the buttons, the banners and the ticker background without a null check, so all of these
    // have to exist first.
    checkTournamentTag();
    showAchievementBadges();
    observeNotifications();
    return true;
}

void LobbyLayer::addScenery() {
    const Size w = visibleSize();
    // INT_MIN keeps the background behind all other children. The petals and the avatar take
    // INT_MIN + 1, which is over the background and still under anything added with an ordinary
    // order.
    addChild(Sprite::create("background/lobby_background.jpg"), Point{w.width / 2, w.height / 2}, INT_MIN);
    // The petals are born along the top edge that the effect itself describes.
    if (Ref<ParticleEmitter> flowers = ParticleEmitter::create("lobby/lobby_flower.plist")) {
        addChild(flowers, Point{}, INT_MIN + 1);
    }
    addChild(Sprite::create("common/lobby_avatar.png"), Point{w.width / 2, w.height / 2 - 22}, INT_MIN + 1);
    Ref<Sprite> logo = Sprite::create("logo.png");
    logo->setAnchorPoint(anchor::TopLeft);
    addChild(logo, Point{9, w.height - 7}, 0);
    // This flag changes two places: here it adds the star and the advert, and in addBottomRow it
    // leaves out the button to the native centre.
    if (ownProfile().getIsBlackAccount()) {
        constexpr float kStarSmall = 0.6f;
        constexpr float kStarLarge = 1.1f;
        Ref<Sprite> star = Sprite::create("Dia_star.png");
        star->setScale(kStarSmall);
        // The star starts at 0.6, grows to 1.1 in one second and shrinks back in the next. A round
        // ends at the scale where the following one begins, so the loop shows no jump.
        star->runAction(act::forever(act::sequence({act::scaleTo(1, kStarLarge), act::scaleTo(1, kStarSmall)})));
        addChild(star, Point{5, w.height - 5}, 0);
        addAdvert();
    }
}

void LobbyLayer::addAdvert() {
    const Size w = visibleSize();
    constexpr int kAdvertZ = 4;
    Ref<Menu> menu = Menu::create(kMenuPriority);
    menu->setPosition({});
    addChild(menu, Point{}, kAdvertZ);
    Ref<MenuButton> advert = Buttons::tinted("apple_temp_ad.png", [] {
        NativeInterface::openWebBrowserWithURL(AppStorePage.get());
        analytics::logEvent("lobbyad");
    });
    const Size size = advert->getContentSize();
    // Width and height are scaled separately, so the picture fills the small banner's area
    // whatever its own proportions; one twice as wide as the banner gets a horizontal scale of
    // 0.5. A picture without a size is left unscaled, because the division would have no meaning.
    if (size.width > 0 && size.height > 0) {
        advert->setScale(LobbySmallBanners::kBannerSize.width / size.width,
                         LobbySmallBanners::kBannerSize.height / size.height);
    }
    // The item is centred on its position; the advert stands with its lower left corner at the point.
    menu->addChild(advert, Point{w.width - 55 + LobbySmallBanners::kBannerSize.width / 2,
                                 w.height - 60 + LobbySmallBanners::kBannerSize.height / 2});
}

void LobbyLayer::addTopRow() {
    const Size w = visibleSize();
    // The row's buttons hang on one holder that starts at the origin, so onBannerShown can move
    // them down together. That method and showEventMessage read the holder's y, where 0 means that
    // the row has not dropped yet. Neighbouring buttons are 34 apart, from 20 to 122 off the right
    // edge.
    topRow_ = Node::create();
    addChild(topRow_, Point{}, 1);
    Ref<Menu> menu = Menu::create(kMenuPriority);
    menu->setPosition({});
    topRow_->addChild(menu);

    menu->addChild(faded("btn_setting.png", [this] { openPage(PushLayer::Settings); }),
                   Point{w.width - 20, w.height - kTopRowY});
    Ref<MenuButton> events = faded("btn_events.png", [this] { openPage(PushLayer::Events, "lobbyevent"); });
    eventBadges_.attach(*events);
    eventsButton_ = menu->addChild(events, Point{w.width - 54, w.height - kTopRowY});
    // The event address is looked at while the row is built, so the profile should be loaded
    // before the page is created.
    eventsButton_->setVisible(!ownProfile().getEventUrl().empty());

    // Rewards: the activity list.
    Ref<MenuButton> activity = faded("BT_present.png", [this] {
        constexpr int kActivitiesZ = 100;
        addDialog(LobbyActionListLayer::create(), kActivitiesZ);
    });
    activityBadges_.attach(*activity, true);
    activityButton_ = menu->addChild(activity, Point{w.width - 88, w.height - kTopRowY});
    // Hidden until ActionListDone brings a list that is not empty; showActivities then decides
    // again at each such notification.
    activityButton_->setVisible(false);

    Ref<MenuButton> announcement = faded("btn_info.png", [this] {
        showAnnouncement();
        announcementBadges_.hide();
    });
    announcementBadges_.attach(*announcement, true);
    announcementButton_ = menu->addChild(announcement, Point{w.width - 122, w.height - kTopRowY});
    // Hidden until onAnnounce finds an announcement to open.
    announcementButton_->setVisible(false);

    // The invitation stands under the logo, on the page itself: the banners move only the top right row.
    Ref<Menu> invitation = Menu::create(kMenuPriority);
    invitation->setPosition({});
    addChild(invitation, Point{}, kInvitationZ);
    invitationButton_ = invitation->addChild(
        Buttons::tinted("BT_line.png",
                        [this] { addDialog(LobbyInviteDialogLayer::create(), LobbyInviteDialogLayer::kZOrder); }),
        Point{55, w.height - 65});
    invitationButton_->setVisible(false);
}

void LobbyLayer::addBottomRow() {
    const Size w = visibleSize();
    constexpr float kBarHeightScale = 1.08f;
    constexpr float kBarExtraWidth = 100;
    Ref<Sprite> bar = Sprite::create("btn_function_bg.png");
    bar->setAnchorPoint(anchor::BottomLeft);
    const Size barSize = bar->getContentSize();
    // The bar begins at x = -30 and is stretched to the screen's width plus 100, so it ends 70
    // beyond the right edge and covers the bottom at any width. The check avoids dividing by the
    // width of an empty picture.
    if (barSize.width > 0) bar->setScale((w.width + kBarExtraWidth) / barSize.width, kBarHeightScale);
    addChild(bar, Point{-30, -2}, -1);

    Ref<Menu> menu = Menu::create(kMenuPriority);
    menu->setPosition({});
    addChild(menu, Point{}, kBottomMenuZ);

    if (!ownProfile().getIsBlackAccount()) {
        constexpr float kMoreScale = 0.95f;
        constexpr float kMoreFontSize = 11;
        constexpr Color kMoreColor{230, 230, 230};
        Ref<MenuButton> more = Buttons::tinted("BT_moregame.png", [] { NativeInterface::openNativeCenter(); });
        more->setScale(kMoreScale);
        const Size face = more->getContentSize();
        more->addChild(Label::create(localized(kMoreKey, Table::Lobby), {.size = kMoreFontSize, .color = kMoreColor}),
                       Point{face.width / 2, face.height / 2});
        menu->addChild(more, Point{w.width - 18, kBottomRowY});
    }
    // The shop is not a page of the stack. It is asked for by a notification that this layer
    // observes itself and opens as a dialog over the home page, so homeActive_ stays set.
    menu->addChild(functionButton("btn_shop.png",
                                  [] {
                                      analytics::logEvent("lobbyshop");
                                      post(OpenProfileShop);
                                  }),
                   Point{w.width - 60, kBottomRowY});
    Ref<MenuButton> achievements = functionButton("btn_achiev's.png", [this] { openPage(PushLayer::Achievements); });
    achievementBadges_.attach(*achievements);
    menu->addChild(achievements, Point{w.width - 108, kBottomRowY});
    // One handler serves both the button and the strip beside it, so the two cannot drift apart in
    // the page they open or the event they log.
    const auto topUp = [this] { openPage(PushLayer::Purchase, "lobbycredit"); };
    topUpButton_ = menu->addChild(
        MenuButton::create(
            {.normal = Sprite::create("btn_getchip_on.png"), .pressed = Sprite::create("btn_getchip_down.png")}, topUp),
        Point{w.width - 156, kBottomRowY});

    // The strip left of the top-up button takes the same tap, so that the coins beside it lead there too.
    constexpr float kStripStart = 148;
    constexpr float kStripHeight = 38;
    // The strip fills the space between the profile's side and the left edge of the top-up button.
    // With a width of 480, no bonus width and a button 48 wide, it runs from 148 to 300 and is
    // centred at 224. On a screen too narrow to leave a gap there is no strip.
    const float from = kStripStart + CodeUtility::nScreen_Bonus_Width / 2;
    const float to = w.width - 156 - topUpButton_->getContentSize().width / 2;
    if (to > from) {
        const Size strip{to - from, kStripHeight};
        // The face at rest has opacity 0 and shows nothing, yet has the strip's full size; the
        // pressed one darkens the strip.
        menu->addChild(MenuButton::create({.normal = ColorLayer::create(kBlack, 0, strip),
                                           .pressed = ColorLayer::create(kBlack, kPressedOpacity, strip)},
                                          topUp),
                       Point{(from + to) / 2, kBottomRowY});
    }
    addSparkle(*topUpButton_);
}

void LobbyLayer::addSparkle(MenuItem& button) {
    const Size size = button.getContentSize();
    // The sparkle is a child of the page while the button is a child of the menu. The button's
    // position can be used directly because the menu stands at the page's origin; moving the menu
    // would shift the sparkle off the button.
    const Point corner = button.getPosition() + Point{-size.width / 2, size.height / 2};
    Ref<Sprite> sparkle = Sprite::create("shining.png");
    constexpr float kTurnSeconds = 0.5f;
    constexpr float kTravelSeconds = 4;
    constexpr float kFadeSeconds = 0.4f;
    constexpr float kRestSeconds = 2;
    constexpr float kSmallest = 0.5f;
    // Three endless actions run side by side: the pulse takes one second, the rotation makes a
    // full turn in the same time, and the path below has a longer rhythm of its own.
    sparkle->runAction(
        act::forever(act::sequence({act::scaleTo(kTurnSeconds, kSmallest), act::scaleTo(kTurnSeconds, 1)})));
    sparkle->runAction(act::forever(act::rotateBy(kTurnSeconds, 180)));
    // Round the button's edge, clockwise from its top-left corner.
    sparkle->runAction(act::forever(act::sequence(
        {act::splineBy(kTravelSeconds, {{0, 0}, {size.width, 0}, {size.width, -size.height}, {0, -size.height}, {0, 0}},
                       1),
         act::fadeOut(kFadeSeconds), act::delay(kRestSeconds), act::fadeIn(kFadeSeconds)})));
    addChild(sparkle, corner, kSparkleZ);
}

void LobbyLayer::addTicker() {
    constexpr float kTickerWidthScale = 3;
    constexpr float kTickerHeightScale = 1.6f;
    tickerBackground_ = Sprite::create("marquee_bg.png");
    tickerBackground_->setScale(kTickerWidthScale, kTickerHeightScale);
    // The strip starts invisible and is faded in and out by the handlers of LobbyMarqueeAniStart
    // and LobbyMarqueeAniDone, so it shows while the ticker has something to run.
    tickerBackground_->setOpacity(0);
    addChild(tickerBackground_, Point{visibleSize().width / 2, kTickerY}, 0);
    ticker_ = WinnerMarqueeLayer::createWithRect(10 + CodeUtility::nScreen_Bonus_Width / 2, 45, 412, 14, true);
    addChild(ticker_, Point{}, 0);
}

void LobbyLayer::addBanners() {
    const Size w = visibleSize();
    banners_ = LobbySmallBanners::create(Point{w.width - 51, w.height - 23}, kMenuPriority);
    banners_->setOnFirstShow([this] { onBannerShown(); });
    addChild(banners_, Point{}, kBannerZ);
}

void LobbyLayer::addBubbles() {
    const Size w = visibleSize();
    // The counter starts at 0, so the hint is due on entries 0, 1 and 2. The third one stores 3
    // and nothing is counted after that. The count goes up even if the bubble could not be made.
    const int entry = ToLobby.get();
    if (entry <= kLastHintEntry) {
        constexpr float kHintFontSize = 12;
        Ref<MessageParam> hint = MessageParam::create();
        hint->setMessageType(MessageType::BubbleRight);
        hint->setMessage(localized("更多遊戲、好友請按此", Table::Lobby));
        hint->setFontSize(kHintFontSize);
        if (Ref<MessageNode> bubble = MessageNode::createWithMessageParam(hint)) {
            addChild(bubble, Point{w.width - 4, kBubbleY}, 4);
            bubble->show(kHintSeconds, true);
        }
        ToLobby.set(entry + 1);
    }

    const ProfileParam& profile = ownProfile();
    // The remaining bubbles begin at level 4; the hint above does not depend on the level.
    if (profile.getLevel() <= kLevelForBubbles) return;
    const bool customMessage = profile.getShowCoustomMSG() && !profile.getCustomCouponMSG().empty();
    // The coupon's time must be above 0 and below 172,800 seconds: 172,799 qualifies, exactly two
    // days does not. A custom message brings the coupon bubble regardless of that time, and the
    // greeting is tried when neither applies.
    const bool couponEnding =
        profile.getCoupon() >= 0 && profile.getCouponSurplus() > 0 && profile.getCouponSurplus() < kCouponBubbleSeconds;
    if (customMessage || couponEnding) {
        if (Ref<MessageCouponNode> coupon = MessageCouponNode::create()) {
            addChild(coupon, Point{w.width - 156, kBubbleY}, kBubbleZ);
            coupon->show();
        }
    } else if (Ref<MessageNode> greeting = MessageNode::createWithMorvo()) {
        addChild(greeting, Point{w.width / 2, kBubbleY}, kBubbleZ);
        greeting->show(kGreetingSeconds, true);
    }
}

void LobbyLayer::viewDidAppear() {
    // Setting the flag again lets openPage accept a tap and lets the waiting news queues go on.
    homeActive_ = true;
    scheduleOnce(0, [] { textures().removeUnused(); });
    NativeInterface::setPurchaseWebViewVisibility(false);
    NativeInterface::webViewSetVisibility(false);
}

void LobbyLayer::viewWillDisappear() {
    // openPage has already lowered the flag for its own pages; this covers the page disappearing
    // in another way.
    homeActive_ = false;
}

void LobbyLayer::openPage(PushLayer page, std::string_view event) {
    // The guards come before any effect. An ignored second tap logs no event, and a missing scene
    // leaves the flag up, so the buttons are not locked by a push that never took place. The flag
    // falls before the push, without waiting for viewWillDisappear.
    if (!homeActive_) return;
    LayerPushScene* scene = LayerPushScene::running();
    if (!scene) return;
    homeActive_ = false;
    if (!event.empty()) analytics::logEvent(event);
    scene->pushToLayerByFlag(page, false, true);
}

void LobbyLayer::showBackAd() {
    addDialog(LobbyBackDialogLayer::create(), LobbyBackDialogLayer::kZOrder);
}

void LobbyLayer::addDialog(const Ref<Layer>& dialog, int zOrder) {
    if (!dialog) return;
    addAtVisibleOrigin(*this, dialog, zOrder);
}

void LobbyLayer::sendRefreshStatus() {
    // These calls just send the requests. Nothing here needs a page, which is why onPurchaseDone
    // can run them from a timer that captures nothing.
    DataProcess::sendString("session_status [1]");
    DataProcess::sendString("store_mood_backpack");
    DataProcess::sendString("act_moods_backpack");
}

}  // namespace morvo
