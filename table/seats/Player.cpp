/*
 * Builds one seat's avatar from layered child nodes and drives it from a player record that the
 * seats layer hands over. refreshAllInfo is the main entry: it stores the record, redraws name,
 * photo, gift and decoration when the account differs from the one held, and then applies the
 * record's visibility flag. account_ decides whose seat this is, shown_ gates folding and the
 * status texts, and sngOut_ freezes the seat in its grey look until sngOutProcess(false). The ends
 * of folds and rotation steps are reported through SeatLinks or PlayersLayer, and finished picture
 * downloads arrive as notifications that redraw the photo or the gift.
 */
#include "table/seats/Player.h"

#include <array>

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/data/table/GameData.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/BvNumberLabel.h"
#include "table/cards/PokerCard.h"
#include "table/cards/PokersLayer.h"
#include "table/seats/DealerVoice.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatLinks.h"
#include "table/seats/SeatNotifications.h"
#include "table/seats/SeatRing.h"

namespace morvo {
namespace {

// Children, from the avatar's centre.
constexpr float kFontSize = 11;
constexpr float kMinFontSize = 5;
constexpr Point kChipsPlace{0, -32};
constexpr float kGiftX = 24;
constexpr float kGiftY = -14.5f;
constexpr float kGiftSide = 28;
constexpr Color kPressedTint{150, 150, 150};
constexpr Opacity kPressedOpacity = 150;
/// The identity code of a player without decoration.
constexpr std::string_view kNoIdentity = "0";

// The timer and the identity animation share a level because startProgressLength hides the one
// while the other runs. These orders count among siblings only, so kMenuZ on the winner animation
// inside effects_ does not lift it to the widget's own menu.
enum Z : int {
    kFrameZ = 1,
    kPhotoZ = 3,
    kNameZ = 4,
    kChipsZ = 6,
    kTimerZ = 10,
    kIdentityZ = 10,
    kEffectsZ = 11,
    kMenuZ = 12
};
constexpr int kOuterPriority = -128;
constexpr int kInnerPriority = -131;

// Looks.
constexpr float kFadeSeconds = 0.75f;
constexpr float kFoldSeconds = 0.5f;
constexpr Opacity kFoldedOpacity = 120;
// Taken off each rotation move, so that it ends a little before the step's nominal time. A step
// must therefore last longer than 0.01 seconds.
constexpr float kStepLead = 0.01f;
constexpr float kEaseRate = 2;

// The marker that greets the own player on sitting down.
constexpr const char* kSitMarker = "game/point.png";
constexpr int kSitMarkerZ = 20;
constexpr float kSitMarkerSmall = 0.05f;
constexpr float kSitMarkerTurn = 3.5f;
constexpr float kSitMarkerDelay = 0.5f;
constexpr float kSitMarkerGrow = 0.3f;
constexpr float kSitMarkerStay = 3;

// The sit-and-go badge of a player who is out.
constexpr Point kSngBadgePlace{0, -10};
constexpr float kSngBadgeScale = 3;
constexpr float kSngBadgeGrow = 0.3f;

// The winner effect.
constexpr float kWinFade = 0.35f;
constexpr float kWinStay = 5;
constexpr float kWinOff = 0.2f;
constexpr float kWordLift = 2;
constexpr int kStars = 3;
constexpr float kStarStep = 0.15f;
constexpr const char* kWinnerAnimation = "SuperAnim/winner_animation.sam";
constexpr const char* kFirework = "firework";
constexpr float kFireworkFade = 0.5f;

constexpr const char* kDefaultPhoto = "game_Tollumar.png";
constexpr const char* kGiftFrame = "game_users_gift.png";
constexpr const char* kGreyProgram = "kBWShaderGrayProgram";
constexpr const char* kGreyShader = "Shaders/GrayColor.fsh";

// The text is not shown as it stands: setSTA passes it to localized as the key.
struct StatusLook {
    int code;
    std::string_view text;
    Color color;
};
constexpr Color kHandColor{255, 204, 0};
// The codes match PlayerStatus. Nickname is absent because setSTA handles it before the lookup,
// and 15 and 16 belong to no status, so statusLook returns null for them.
constexpr std::array<StatusLook, 18> kStatusLooks{{
    {1, "棄牌", {153, 153, 153}},
    {2, "過牌", {153, 255, 0}},
    {3, "跟注", {51, 255, 255}},
    {4, "加注", {255, 153, 204}},
    {5, "同花大順", kHandColor},
    {6, "同花順", kHandColor},
    {7, "四條", kHandColor},
    {8, "葫蘆", kHandColor},
    {9, "同花", kHandColor},
    {10, "順子", kHandColor},
    {11, "一對", kHandColor},
    {12, "三條", kHandColor},
    {13, "兩對", kHandColor},
    {14, "高牌", kHandColor},
    {17, "All in", kHandColor},
    {18, "大盲注", kHandColor},
    {19, "小盲注", kHandColor},
    {20, "選位下注", kHandColor},
}};

const StatusLook* statusLook(int code) {
    for (const StatusLook& look : kStatusLooks)
        if (look.code == code) return &look;
    return nullptr;
}

/// A random point on the avatar's outline: on the top or bottom edge, or on the left or right one, a little off it.
Point starPoint() {
    // The jitter is a quarter to one and a quarter points either way and never zero. A draw of 2
    // with the negative sign gives -0.5, so a star on the top edge lands at y = 39.5.
    const float jitter = static_cast<float>(randomInt(1, 5)) * 0.25f * (randomInt(0, 1) == 0 ? -1.0f : 1.0f);
    const float sign = randomInt(0, 1) == 0 ? -1.0f : 1.0f;
    if (randomInt(0, 1) == 0) return {static_cast<float>(randomInt(-24, 24)), sign * 40 + jitter};
    return {sign * 27 + jitter, static_cast<float>(randomInt(-33, 33))};
}

// An empty node with only a size: it gives the button an area to tap over the photo without
// drawing anything on it.
Ref<Node> touchFace() {
    Ref<Node> face = Node::create();
    face->setContentSize({Player::kPhotoSide, Player::kPhotoSide});
    return face;
}

// Passes a null picture through, so callers can still test whether loading worked.
Ref<Sprite> sized(Ref<Sprite> picture, float side) {
    if (picture) picture->scaleToSize({side, side});
    return picture;
}

}  // namespace

Ref<Player> Player::createWithPosition(int index) {
    Ref<Player> player = make<Player>();
    return player->init(index) ? player : nullptr;
}

Player::~Player() = default;

bool Player::init(int index) {
    // Both numbers start equal, but only display_ follows the rotation. homeIndex_ stays fixed and
    // names the photo's texture key.
    display_ = homeIndex_ = index;
    setContentSize({});
    // Lets the fades that run on the widget itself reach the photo, labels and other children.
    setCascadeOpacity(true);
    buildFrame();
    buildLabels();
    buildMenu();
    observe(GetPlayerImageDone, [this] { getPlayerImageDone(); });
    observe(ShopPicDownloadDone, [this] { notifyShopPicDownloadDone(); });
    return true;
}

void Player::buildFrame() {
    frame_ = addChild(Sprite::create("users_bg.png"), Point{}, kFrameZ);
    photo_ = addChild(sized(Sprite::create(kDefaultPhoto), kPhotoSide), Point{}, kPhotoZ);
    // The timer comes from the seat links, so they must exist before the seat is built. Otherwise
    // timer_ stays null, which the timer methods check for.
    if (SeatLinks* links = SeatLinks::current()) {
        timer_ = addChild(links->createTurnTimer(), Point{}, kTimerZ);
    }
    identity_ = addChild(IdentityAnimation::create(), Point{}, kIdentityZ);
    effects_ = addChild(Layer::create(), Point{}, kEffectsZ);
    effects_->setContentSize({});
    effects_->setCascadeOpacity(true);
    // The winner's line, word and stars go into this sheet, which lets winBgOff clear them by
    // walking its children. The firework animation is not one of its sprites and hangs on effects_
    // directly.
    effectSheet_ = effects_->addChild(SpriteBatchNode::create("game/gameLayer.png"));
}

void Player::buildLabels() {
    const std::string_view font = CodeUtility::getDefaultFontname(false);
    Ref<AutoSizeLabel> name = AutoSizeLabel::create("", font, kFontSize, kLabelBox, HAlign::Center, VAlign::Center);
    name->setAnchorPoint(anchor::Center);
    name->autoSizeToFit(kMinFontSize);
    name_ = addChild(name, kNamePlace, kNameZ);
    Ref<BvNumberLabel> chips = BvNumberLabel::create("", font, kFontSize, kLabelBox, HAlign::Center, VAlign::Center);
    chips->useCurrencyString = true;
    chips->setAnchorPoint(anchor::Center);
    chips->autoSizeToFit(kMinFontSize);
    chips_ = addChild(chips, kChipsPlace, kChipsZ);
}

void Player::buildMenu() {
    menu_ = addChild(Menu::create(), Point{}, kMenuZ);
    Ref<MenuButton> touch =
        MenuButton::create({.normal = touchFace(), .pressed = touchFace()}, [this] { playerTouchMenuItemDown(); });
    touch->setTag(kTouchItemTag);
    menu_->addChild(touch, Point{});
    Ref<Sprite> pressed = Sprite::create(kGiftFrame);
    pressed->setColor(kPressedTint);
    gift_ = menu_->addChild(
        MenuButton::create({.normal = Sprite::create(kGiftFrame), .pressed = pressed}, [this] { playerItemDown(); }));
    // Has to come last, as it positions gift_ and sets the priority of menu_.
    refreshSide();
}

bool Player::holdsOwnAccount() const {
    const ProfileParam* own = ownProfileIfAny();
    // The empty check keeps a vacant seat from matching a profile without an account. The test
    // reads account_ and not record_, so a seat that has been reset or has faded out no longer
    // counts as the own one.
    return own && !account_.empty() && account_ == own->getAccount();
}

// Showing a record

void Player::refreshAllInfo(PlayerData* record) {
    // A player who is out of a sit-and-go keeps the last look; new records are ignored until
    // sngOutProcess(false) lifts the state.
    if (sngOut_ || !SeatLinks::current()) return;
    record_ = record;
    if (!record) {
        // A null record only marks the seat as free. Labels, photo and visibility stay as they
        // are, and the next player's account then counts as new.
        account_.clear();
        return;
    }
    chips_->setToNumber(record->getTableChips(), false);
    // Name, photo, gift and decoration are redrawn only for a new account, while the chips above
    // are set on each call. record_ has to be set by now, because the refresh methods read it.
    if (record->getAccount() != account_) {
        account_ = record->getAccount();
        showNickname();
        SeatLinks* links = SeatLinks::current();
        // The dealer tip is offered only while no other tip is up, and the status is recorded at
        // once so that a later refresh does not offer it again.
        if (record->getIsMe() && record->getTableChips() > 0 && links->getTipStatus() == GameTipsType::Hide) {
            links->showGameTips(GameTipsType::TipDealer);
            links->setTipStatus(GameTipsType::TipDealer);
        }
        refreshImage();
        refreshAccessoryImage();
        refreshIdentity();
    }
    // Flag 1 fades the seat in and 3 shows it at once; 2, which hides it, is handled by
    // PlayersLayer before this method is reached. This runs after account_ is set because
    // setNoAnimaVisible asks holdsOwnAccount whether to play the sit marker.
    switch (record->getWillVisibleFlag()) {
    case 1: setPlayerVisible(true); break;
    case 3: setNoAnimaVisible(true); break;
    default: break;
    }
}

void Player::showNickname() {
    name_->setString(record_ ? record_->getNickname() : "");
    name_->setColor(kWhite);
}

void Player::setSTA(int code) {
    // The code is kept even when nothing can be drawn: Fold on a hidden seat leaves the label
    // alone, yet getStatusCode returns 1 afterwards.
    status_ = code;
    if (!record_) return;
    // The nickname comes back even on a hidden seat, whereas the status texts below need shown_.
    if (code == static_cast<int>(PlayerStatus::Nickname)) {
        showNickname();
        return;
    }
    const StatusLook* look = statusLook(code);
    if (!look || !shown_) return;
    name_->setString(localized(look->text, Table::Game));
    name_->setColor(look->color);
}

void Player::setStaFold() {
    setSTA(static_cast<int>(PlayerStatus::Fold));
}

void Player::setFold(bool folded) {
    if (!shown_) return;
    // Set before the fade starts, so isFolded answers for the new state at once, while the label
    // changes only when the fade is over.
    folded_ = folded;
    if (folded) {
        // The next message is asked for only after the half-second fade, so the fold is seen
        // before the table moves on. Unfolding does not touch the pump.
        runAction(act::sequence({act::fadeTo(kFoldSeconds, kFoldedOpacity), act::call([this] {
                                     setStaFold();
                                     if (SeatLinks* links = SeatLinks::current()) links->nextCmd();
                                 })}));
    } else {
        runAction(act::fadeTo(kFoldSeconds, kOpaque));
    }
    // The own player's fold state is passed on in both directions, so unfolding also resets it
    // there.
    if (holdsOwnAccount()) {
        if (SeatLinks* links = SeatLinks::current()) links->setCaLayerFold(folded);
    }
}

void Player::countMyChip() {
    if (!record_) return;
    const Money chips = record_->getTableChips();
    // Here the label counts up or down to the amount, unlike in refreshAllInfo, which sets it
    // directly.
    chips_->setToNumber(chips, true);
    if (!holdsOwnAccount()) return;
    // Only the own seat announces its balance, sent as plain digits, for example "1500".
    post(MoneyChange, fmt::format("{}", chips));
    SeatLinks* links = SeatLinks::current();
    if (links && chips > 0 && links->getTipStatus() == GameTipsType::Hide) {
        links->showGameTips(GameTipsType::TipDealer);
        links->setTipStatus(GameTipsType::TipDealer);
    }
}

void Player::setTableChips(Money chips) {
    if (!record_) return;
    // Writes into the record itself, so whoever else holds that record sees the new amount too.
    record_->setTableChips(chips);
    countMyChip();
}

void Player::resetPlayer() {
    // Clearing shown_ lets the next setPlayerVisible(true) fade in again, and clearing account_
    // makes even the same player count as new. The record and the node's visibility are left
    // alone.
    shown_ = false;
    chips_->setString("");
    account_.clear();
}

// The winner effect

void Player::setWin() {
    // The winner word takes the place of the name, which winBgOff brings back.
    name_->setVisible(false);
    Ref<Sprite> line = Sprite::create("line_winner.png");
    line->setOpacity(0);
    line->runAction(act::sequence({act::fadeIn(kWinFade), act::delay(kWinStay), act::fadeOut(kWinFade)}));
    effectSheet_->addChild(line, frame_->getPosition());
    Ref<Sprite> word = Sprite::create("line_winner_word.png");
    word->setOpacity(0);
    // Only the word's sequence carries the clean-up call, so it runs once per win: 0.35 + 5 + 0.35
    // = 5.7 seconds after the start.
    word->runAction(act::sequence(
        {act::fadeIn(kWinFade), act::delay(kWinStay), act::fadeOut(kWinFade), act::call([this] { winBgOff(); })}));
    effectSheet_->addChild(word, kNamePlace + Point{0, kWordLift});
    for (int i = 0; i < kStars; ++i) addStar(*effectSheet_);
    // Drops the firework of an earlier win, so that two never play on top of each other.
    effects_->removeChildByTag(kWinnerAnimationTag);
    if (Ref<AnimationPlayer> firework = AnimationPlayer::create(kWinnerAnimation)) {
        firework->setTag(kWinnerAnimationTag);
        firework->setOpacity(0);
        firework->runAction(act::fadeTo(kFireworkFade, kOpaque));
        // Starting again at each end loops the animation until winBgOff removes it. The capture is
        // a raw pointer because the handler belongs to the player itself; a Ref would make it keep
        // itself alive.
        firework->setEndHandler([player = firework.get()](std::string_view) { player->play(kFirework); });
        firework->play(kFirework);
        effects_->addChild(firework, Point{}, kMenuZ);
    }
}

void Player::addStar(SpriteBatchNode& sheet) {
    Ref<Sprite> star = Sprite::create("line_winner_star.png");
    star->setOpacity(0);
    Sprite* shown = sheet.addChild(star, starPoint());
    // Gives each star its own rhythm, so they do not blink together: a draw of 2 waits 3 * 0.15 =
    // 0.45 seconds before each fade-in.
    const float wait = static_cast<float>(randomInt(0, 4) + 1) * kStarStep;
    // The star jumps to its next place after the fade-out, while it cannot be seen. The raw
    // pointer is enough, since the action runs on the star itself.
    shown->runAction(act::forever(act::sequence({act::delay(wait), act::fadeIn(kWinFade), act::fadeOut(kWinFade),
                                                 act::call([shown] { shown->setPosition(starPoint()); })})));
}

void Player::winBgOff() {
    // Also called when no winner effect is running, to clear a status text; status_ keeps its code
    // even so.
    showNickname();
    name_->setVisible(true);
    // Works on a copy of the list, which holds references to the pictures, so the sheet's own
    // children may change during the loop.
    for (const Ref<Node>& picture : std::vector<Ref<Node>>(effectSheet_->getChildren())) {
        // Ends the endless star loops and the word's pending clean-up call, which would otherwise
        // come back here or work against the fade.
        picture->stopAllActions();
        picture->runAction(act::sequence({act::fadeTo(kWinOff, 0), act::removeSelf()}));
    }
    effects_->removeChildByTag(kWinnerAnimationTag);
}

// The turn timer

void Player::setOwnTimer(bool own) {
    // Read only when the timer starts, so it has to be set before startProgressLength.
    ownTimer_ = own;
}

void Player::startProgressLength(float total, float left) {
    // The decoration makes room for the timer and returns in stopProgress; initCount does not
    // bring it back.
    identity_->setVisible(false);
    if (SeatLinks* links = SeatLinks::current(); links && timer_)
        links->startTurnTimer(*timer_, total, left, ownTimer_);
}

void Player::stopProgress() {
    if (SeatLinks* links = SeatLinks::current(); links && timer_) links->stopTurnTimer(*timer_);
    identity_->setVisible(true);
}

void Player::initCount() {
    if (SeatLinks* links = SeatLinks::current(); links && timer_) links->initTurnTimer(*timer_);
}

// Rotation

void Player::turnRight(float seconds) {
    turn(seconds, 1);
}

void Player::turnLeft(float seconds) {
    turn(seconds, -1);
}

void Player::turn(float seconds, int step) {
    // The new position counts from the start of the move, so a tap during the turn already refers
    // to the place the seat is heading for. At the ends of the ring the sum is 9 or -1, which
    // displayOf has to bring back into range.
    display_ = displayOf(display_ + step, 0);
    // An earlier move must not pull against the new one. This also ends any fade still running on
    // the widget.
    stopAllActions();
    // The mark is copied for the callback and cleared at once, so it holds for this one step only.
    const bool last = lastOfStep_;
    lastOfStep_ = false;
    runAction(act::sequence(
        {act::easeInOut(act::moveTo(seconds - kStepLead, PlayersLayer::getPlayerPosByNum(display_)), kEaseRate),
         act::call([last, step] {
             // Only the marked widget reports, which gives one notification per step instead of
             // one per seat. The layer is looked up when the move ends, as it may be gone by then.
             PlayersLayer* seats = PlayersLayer::playersLayer();
             if (!last || !seats) return;
             if (step > 0) {
                 seats->turnRightNotify();
             } else {
                 seats->turnLeftNotify();
             }
         })}));
    refreshSide();
}

void Player::moveToDisplay(int display) {
    display_ = display;
    // Jumps without stopping running actions; a move still under way goes on to its own target.
    setPosition(PlayersLayer::getPlayerPosByNum(display));
    refreshSide();
}

void Player::refreshSide() {
    // Displays 2 and 3 stand closest to the left screen edge, so their gift icon goes to the right
    // of the avatar. The others have it on the left.
    const bool leftEdge = display_ == 2 || display_ == 3;
    gift_->setPosition({leftEdge ? kGiftX : -kGiftX, kGiftY});
    // Displays 1 to 4, the left half of the ring, get -128; display 0 and 5 to 8 get -131.
    menu_->setTouchPriority(display_ >= 1 && display_ <= 4 ? kOuterPriority : kInnerPriority);
}

// Appearance

void Player::foldSeatCards() const {
    const PokersLayer* cards = PokersLayer::pokersLayer();
    if (!cards) return;
    // Cards are kept by display position, not by seat number, and either of the two may be
    // missing.
    for (PokerCard* card : {cards->readPokerL(display_), cards->readPokerR(display_)})
        if (card) card->setFold(true);
}

void Player::hideDecorations() {
    winBgOff();
    identity_->setIdentity(kNoIdentity);
}

void Player::setPlayerVisible(bool shown) {
    if (shown) {
        // A repeated call must not restart the fade of a seat that is already shown.
        if (shown_) return;
        shown_ = true;
        name_->stopAllActions();
        setVisible(true);
        stopAllActions();
        runAction(act::fadeTo(kFadeSeconds, kOpaque));
        return;
    }
    name_->stopAllActions();
    sitAnimation(false);
    // During a sit-and-go the seat stays on the table, greyed and badged, and keeps its account.
    // Otherwise it fades out and counts as free at once, before the 0.75 seconds are over.
    if (GameGlobal::dataModal && GameGlobal::dataModal->gameData->getIsSNGopen()) {
        sngOutProcess(true);
    } else {
        shown_ = false;
        account_.clear();
        stopAllActions();
        runAction(act::sequence({act::fadeTo(kFadeSeconds, 0), act::hide()}));
    }
    hideDecorations();
    foldSeatCards();
}

void Player::setNoAnimaVisible(bool shown) {
    if (shown) {
        if (shown_) return;
        // A fade-out still running would go on to hide the seat after it has been shown.
        stopAllActions();
        shown_ = true;
        setVisible(true);
        setOpacity(kOpaque);
        // Only this path greets the own player; the fade-in of setPlayerVisible plays no marker.
        if (holdsOwnAccount()) sitAnimation(true);
        return;
    }
    // Hides at once and, unlike setPlayerVisible(false), keeps account_ and takes no account of a
    // sit-and-go.
    stopAllActions();
    sitAnimation(false);
    shown_ = false;
    setOpacity(0);
    setVisible(false);
    hideDecorations();
}

void Player::sitAnimation(bool on) {
    // Takes away an earlier marker first, so a second call starts afresh instead of stacking two.
    if (sitMarker_) {
        sitMarker_->removeFromParent();
        sitMarker_ = nullptr;
    }
    if (!on) return;
    post(GameAchieveON);
    playDealerVoice("welcome.mp3");
    Ref<Sprite> marker = Sprite::create(kSitMarker);
    marker->setOpacity(0);
    marker->setScale(kSitMarkerSmall);
    // The spawn lasts as long as its longest part. The two turns take 2 * 3.5 = 7 seconds, while
    // the inner sequence has faded the marker out after 0.5 + 0.3 + 3 + 0.3 = 4.1, so it is
    // removed well after it has vanished from view.
    marker->runAction(act::sequence({
        act::spawn({
            act::repeat(2, act::rotateBy(kSitMarkerTurn, 360)),
            act::sequence(
                {act::delay(kSitMarkerDelay),
                 act::spawn({act::scaleTo(kSitMarkerGrow, 1), act::fadeTo(kSitMarkerGrow, kOpaque)}),
                 act::delay(kSitMarkerStay),
                 act::spawn({act::scaleTo(kSitMarkerGrow, kSitMarkerSmall), act::fadeTo(kSitMarkerGrow, 0)})}),
        }),
        act::removeSelf(),
    }));
    sitMarker_ = addChild(marker, Point{}, kSitMarkerZ);
}

void Player::sngOutProcess(bool out) {
    if (out) {
        // Being out is entered once, so repeated calls add no second badge.
        if (sngOut_) return;
        sngOut_ = true;
        // Comes before the badge is added, because transToGray reaches only the children present
        // at that moment; the badge thus keeps its colours.
        transToGray(true);
        Ref<Sprite> badge = Sprite::create("pic_sng_out.png");
        badge->setScale(kSngBadgeScale);
        badge->setOpacity(0);
        badge->runAction(act::spawn({act::scaleTo(kSngBadgeGrow, 1), act::fadeTo(kSngBadgeGrow, kOpaque)}));
        sngBadge_ = addChild(badge, kSngBadgePlace, kEffectsZ);
        return;
    }
    // Also runs for seats that were never out, as seatFlagAllNO calls it on all of them; they
    // merely get the standard shader again.
    sngOut_ = false;
    transToGray(false);
    if (sngBadge_) {
        sngBadge_->removeFromParent();
        sngBadge_ = nullptr;
    }
}

void Player::transToGray(bool grey) {
    ShaderProgram* program = grey ? shaders().load(kGreyProgram, kGreyShader) : &shaders().standard();
    setShaderProgram(program);
    // Sets the program on the direct children one by one. A child added later has to be given it
    // separately.
    for (const Ref<Node>& child : getChildren()) child->setShaderProgram(program);
}

// Pictures

void Player::refreshImage() {
    if (sngOut_ || !record_) return;
    if (photo_) photo_->removeFromParent();
    // One key per widget keeps the seats' photos apart. The old texture is dropped first, or the
    // key could still bring up the previous player's picture.
    const std::string key = fmt::format("playerTextureKey_{}", homeIndex_);
    textures().remove(key);
    const ProfileParam* own = ownProfileIfAny();
    // The own photo comes from the profile, other players' photos from their records. Without a
    // profile the own seat falls back to its record too.
    const MemoryImageFile* bytes = record_->getIsMe() && own ? own->getPhotoImage() : record_->getPhoto();
    Ref<Sprite> photo;
    if (bytes) {
        photo = Sprite::createFromTexture(textures().load(key, bytes->getData()));
    } else {
        record_->goGetImage();
    }
    // With this flag on the own profile, the other players' photos give way to a stock picture
    // chosen by sex, even if their own has been loaded. The own photo is not affected.
    if (own && own->getIsBlackAccount() && !record_->getIsMe())
        photo = Sprite::create(record_->getIsMale() ? "photo_male.png" : "photo_female.png");
    if (!photo) photo = Sprite::create(kDefaultPhoto);
    photo_ = addChild(sized(photo, kPhotoSide), Point{}, kPhotoZ);
    if (sngOut_) transToGray(true);
}

void Player::refreshAccessoryImage() {
    if (!record_) return;
    const std::string& accessory = record_->getItemAccessory();
    Ref<Sprite> normal;
    Ref<Sprite> pressed;
    // A name that could leave the shop's picture folder counts as a missing picture.
    if (isSafePathName(accessory)) {
        const std::string path = shopPicturePath(accessory);
        // Loaded twice because the two faces need separate sprites: the pressed one is made
        // translucent below.
        normal = sized(Sprite::createFromFile(path), kGiftSide);
        pressed = sized(Sprite::createFromFile(path), kGiftSide);
        // Only a picture that is not there yet is asked for. The default gift stands in until
        // ShopPicDownloadDone runs this method again.
        if (!normal && ShopPicDownloadManage::getInstance())
            ShopPicDownloadManage::getInstance()->goGetShopPic(accessory);
    }
    // If either face fails, both are replaced, so that pressing never swaps one gift for another.
    if (!normal || !pressed) {
        normal = Sprite::create(kGiftFrame);
        pressed = Sprite::create(kGiftFrame);
    }
    pressed->setOpacity(kPressedOpacity);
    gift_->setNormalFace(normal);
    gift_->setPressedFace(pressed);
}

void Player::refreshIdentity() {
    identity_->setIdentity(record_ ? std::string_view{record_->getIdentity()} : kNoIdentity);
}

void Player::getPlayerImageDone() {
    refreshImage();
}

void Player::notifyShopPicDownloadDone() {
    refreshAccessoryImage();
}

// Taps

void Player::playerTouchMenuItemDown() const {
    const SeatLinks* links = SeatLinks::current();
    if (!links || !GameGlobal::dataModal) return;
    // Before any seat is held the widgets stand at their own seats' numbers.
    const int own = links->getMyPos();
    // Goes from the display position back to the seat number, first undoing the rotation around
    // the own seat and then the sit-and-go placement. The result is checked, since it need not be
    // a seat.
    const int seat = links->sngTransformBack(isSeat(own) ? seatAt(display_, own) : display_);
    if (!isSeat(seat)) return;
    // The record is looked up in the game data and not taken from record_; a vacant seat opens no
    // profile.
    PlayerData* record = GameGlobal::dataModal->gameData->getPlayerDataByPos(seat);
    if (record && !record->getAccount().empty()) post(ShowPlayerProfile, Ref<PlayerData>(record));
}

void Player::playerItemDown() {
    if (record_) post(ShowShop, record_->getAccount());
}

// What the tests and the seats read

const std::string& Player::getNameText() const {
    return name_->getString();
}

bool Player::isNameVisible() const {
    return name_->isVisible();
}

Money Player::getShownChips() const {
    // The amount the label is counting towards, which during the count is not yet the number on
    // screen.
    return chips_->getTargetNumber();
}

Point Player::getGiftPosition() const {
    return gift_->getPosition();
}

const std::string& Player::getGiftPicture() const {
    // Gives the reference something lasting to point to when the face is not a sprite.
    static const std::string none;
    const auto* picture = dynamic_cast<const Sprite*>(gift_->getFaces().normal.get());
    return picture ? picture->getName() : none;
}

int Player::getTouchPriority() const {
    return menu_->getTouchPriority();
}

}  // namespace morvo
