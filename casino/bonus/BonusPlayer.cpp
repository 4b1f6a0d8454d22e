/*
 * Draws one seat at the table and keeps it in step with its player record and the picture
 * downloads. The record decides whose nickname, photo and accessory appear, and a seat without one
 * falls back to the own profile. Pictures that have not arrived are replaced by stock ones, and
 * the download notifications bring control back to the refresh methods, which rebuild the sprites.
 * The two win animations share the nickname label and one banner placed over it, so each hides the
 * name first and ends by restoring it from the record. The labels and buttons must exist before a
 * record is set or a picture refreshed.
 */
#include "casino/bonus/BonusPlayer.h"

#include "casino/bonus/BonusCountDownLayer.h"
#include "casino/bonus/BonusHands.h"
#include "core/data/DataAccess.h"
#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/MemoryImageFile.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/SafeName.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/BvNumberLabel.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

// Children, from the seat's centre.
constexpr float kSeatScale = 0.9f;
// In the seat's own units. The whole seat is drawn at kSeatScale, so a photo of 50 covers 45 units
// of the parent.
constexpr float kPhotoSide = 50;
constexpr float kFontSize = 11;
constexpr float kMinFontSize = 5;
constexpr Size kLabelBox{50, 16};
constexpr Point kNamePlace{0, 31};
constexpr Point kCoinsPlace{0, -32};
constexpr Point kGiftPlace{-25, -18};
constexpr float kGiftScale = 0.7f;
constexpr float kAccessorySide = 30;
constexpr Point kEmoticonOffset{26, 15};
// The winner ring lies behind the background, so it shows just where the background leaves it
// uncovered. The banner is one step above the labels because it takes the nickname's place.
enum Z : int { kWinRingZ = 0, kBackgroundZ = 1, kPhotoZ = 2, kLabelZ = 2, kBannerZ = 3, kRingZ = 8, kGiftZ = 9 };
enum MenuZ : int { kMenuZ = 10, kMarkerZ = 10 };
constexpr int kMenuPriority = -131;

constexpr const char* kBackground = "player_bg.png";
constexpr const char* kMalePhoto = "bet_male_bg.png";
constexpr const char* kFemalePhoto = "bet_female_bg.png";
constexpr const char* kGiftPlate = "bonus_users_gift_bg.png";
constexpr const char* kGift = "bonus_users_gift.png";
constexpr const char* kOwnPhotoKey = "MyProfilePhoto";

// The entry marker.
constexpr const char* kMarker = "player_point.png";
// The marker grows from this scale to 1 and shrinks back to it. Not the same span as the turning:
// the visible part ends after 0.5 + 0.3 + 3 + 0.3 = 4.1 seconds, while two turns take 7.
constexpr float kMarkerSmall = 0.05f;
constexpr float kMarkerTurnSeconds = 3.5f;
constexpr int kMarkerTurns = 2;
constexpr float kMarkerDelay = 0.5f;
constexpr float kMarkerGrow = 0.3f;
constexpr float kMarkerStay = 3;

// The winner ring.
constexpr const char* kWinRing = "bet_winning_card_circle.png";
constexpr const char* kWinWord = "bonus_line_winner_word.png";
constexpr float kWinRingScale = 0.99f;
constexpr float kWinWordStay = 2;
constexpr float kWinWordFade = 0.5f;
constexpr float kNameBack = 0.2f;

// The bonus-win words.
constexpr const char* kBonusPicture = "game/bonus_win.png";
constexpr float kBonusPictureStay = 0.5f;
constexpr float kBonusFade = 0.5f;
constexpr float kBonusWordsStay = 0.5f;
constexpr Color kBonusColour{255, 214, 11};

constexpr std::string_view kPhotoWait = "scheduleUpdateImage";
constexpr float kPhotoWaitSeconds = 1.0f / 60;

// Passes a null picture through, so a caller can load, size and then test the result once.
Ref<Sprite> sized(Ref<Sprite> picture, float side) {
    if (picture) picture->scaleToSize({side, side});
    return picture;
}

/// An invisible square over the photo.
Ref<Sprite> photoTouchFace() {
    // The photo sprite is thrown away at each refresh, so the button has a face of its own that
    // stays. With opacity 0 it still has the photo's size.
    Ref<Sprite> face = Sprite::createSolid({kPhotoSide, kPhotoSide});
    face->setOpacity(0);
    return face;
}

// Builds a new node on each call, because the normal and the pressed face cannot share one. The
// opacity cascades so that the gift fades together with its plate.
Ref<Node> giftPlate() {
    Ref<Sprite> plate = Sprite::create(kGiftPlate);
    plate->setCascadeOpacity(true);
    plate->addChild(Sprite::create(kGift), Point{plate->getContentSize().width / 2, plate->getContentSize().height / 2},
                    anchor::Center);
    return plate;
}

}  // namespace

BonusPlayer::~BonusPlayer() = default;

bool BonusPlayer::init() {
    setContentSize({});
    setCascadeOpacity(true);
    background_ = addChild(Sprite::create(kBackground), Point{}, kBackgroundZ);
    buildLabels();
    ring_ = addChild(BonusCountDownLayer::create(), Point{}, kRingZ);
    ring_->initCount();
    ring_->stop();
    // This plate stays under the accessory button, so an accessory picture set as the button's
    // face still has the plate behind it.
    Ref<Sprite> plate = Sprite::create(kGiftPlate);
    plate->setScale(kGiftScale);
    addChild(plate, kGiftPlace, kGiftZ);
    buildButtons();
    setScale(kSeatScale);
    if (ProfileParam* own = ownProfileIfAny()) own->goGetImage();
    // The callbacks are not told whose picture arrived, so the seat looks up its own again after
    // any arrival.
    observe(GetProfileImageDone, [this] { notifyImageDone(); });
    observe(GetPlayerImageDone, [this] { notifyImageDone(); });
    observe(ShopPicDownloadDone, [this] { refreshAccessoryImage(); });
    refreshImage();
    refreshAccessoryImage();
    return true;
}

void BonusPlayer::buildLabels() {
    const std::string_view font = CodeUtility::getDefaultFontname(false);
    nickname_ = AutoSizeLabel::create("Nickname", font, kFontSize, kLabelBox, HAlign::Center, VAlign::Center);
    nickname_->autoSizeToFit(kMinFontSize);
    nickname_->setColor(kWhite);
    addChild(nickname_, kNamePlace, anchor::Center, kLabelZ);
    coins_ = BvNumberLabel::create("$1,000,000,000,000", font, kFontSize, kLabelBox, HAlign::Center, VAlign::Center);
    coins_->useCurrencyString = true;
    coins_->autoSizeToFit(kMinFontSize);
    // The widest figure only sizes the label: the seat counts up from nothing, never from that figure.
    coins_->setToNumber(0, false);
    addChild(coins_, kCoinsPlace, anchor::Center, kLabelZ);
}

void BonusPlayer::buildButtons() {
    Menu* row = addChild(Menu::create(kMenuPriority), Point{}, kMenuZ);
    row->setContentSize({});
    photoButton_ =
        MenuButton::create({.normal = photoTouchFace(), .pressed = photoTouchFace()}, [this] { onPhotoClick(); });
    row->addChild(photoButton_, Point{}, anchor::Center, 0);
    accessoryButton_ =
        MenuButton::create({.normal = giftPlate(), .pressed = giftPlate()}, [this] { onAccessoryClick(); });
    accessoryButton_->setScale(kGiftScale);
    row->addChild(accessoryButton_, kGiftPlace, anchor::Center, 1);
}

// The record

void BonusPlayer::setPlayerData(PlayerData* record) {
    // The record may be null: the name is then empty and both pictures come from the own profile.
    // The coins label is left as it is until setPlayerMoney is called.
    record_ = record;
    nickname_->setString(record ? record->getNickname() : "");
    refreshImage();
    refreshAccessoryImage();
}

void BonusPlayer::setPlayerMoney(Money money) {
    // The label is updated even when there is no record to keep the amount.
    if (record_) record_->setTMoney(money);
    coins_->setToNumber(money, true);
}

// Nothing is drawn here. The two codes wait for convertBonusWinString, which reads them when the
// bonus words are shown.
void BonusPlayer::setCardType(std::string_view first, std::string_view second) {
    firstCard_ = first;
    secondCard_ = second;
}

void BonusPlayer::setPlayerPosition(Point place) {
    // Kept apart from the node's position as the base for emoticons. The offset is added in the
    // parent's units, unscaled: a seat at (100, 200) gives (126, 215).
    place_ = place;
    setPosition(place);
}

Point BonusPlayer::getPlayerEmoPosition() const {
    return place_ + kEmoticonOffset;
}

void BonusPlayer::startClock(double seconds) {
    // Stopping first lets a clock that is still running start over with the new length.
    ring_->stop();
    ring_->setProgressLength(seconds, seconds);
    ring_->start();
}

void BonusPlayer::stopClock() {
    ring_->stop();
}

void BonusPlayer::onPhotoClick() {
    if (record_) post(ShowPlayerProfile, record_);
}

// Photo and accessory

void BonusPlayer::notifyImageDone() {
    // Each tick tries again until the director is not paused. The timer is removed before the
    // refresh, so one wait leads to one refresh.
    schedule(kPhotoWait, kPhotoWaitSeconds, [this](float) {
        if (director().isPaused()) return;
        unschedule(kPhotoWait);
        refreshImage();
    });
}

void BonusPlayer::refreshImage() {
    const ProfileParam* own = ownProfileIfAny();
    // Another player's seat shows that player's photo; the own seat, and a seat without a record, the own one.
    const bool ownSeat = !record_ || record_->getIsMe();
    const std::string key = ownSeat ? std::string(kOwnPhotoKey) : fmt::format("bonusSeatPhoto_{}", seat_);
    // A seat uses the same key for each photo it shows, so the old texture has to go before new
    // bytes are loaded under that key.
    textures().remove(key);
    if (Sprite* old = photo_) old->removeFromParent();
    const MemoryImageFile* bytes = ownSeat ? (own ? own->getPhotoImage() : nullptr) : record_->getPhoto();
    Ref<Sprite> photo;
    if (bytes) {
        if (Ref<Texture> texture = textures().load(key, bytes->getData())) photo = Sprite::createFromTexture(texture);
    } else if (!ownSeat) {
        // Only another player's missing photo is requested here; its arrival runs this method
        // again. The own photo is requested in init. Bytes that do not decode ask for nothing and
        // simply leave the stock picture.
        record_->goGetImage();
    }
    if (!photo) {
        // With no own profile this is false, so the female stock picture is shown.
        const bool male = ownSeat ? (own && own->getIsMale()) : record_->getIsMale();
        photo = Sprite::create(male ? kMalePhoto : kFemalePhoto);
    }
    photo_ = addChild(sized(photo, kPhotoSide), Point{}, kPhotoZ);
}

void BonusPlayer::refreshAccessoryImage() {
    const ProfileParam* own = ownProfileIfAny();
    const bool ownSeat = !record_ || record_->getIsMe();
    const std::string name = ownSeat ? (own ? own->getItemAccessory() : std::string()) : record_->getItemAccessory();
    // A name that could leave the shop's picture folder counts as a missing picture.
    if (!name.empty() && isSafePathName(name)) {
        const std::string path = shopPicturePath(name);
        // Loaded twice because each face needs its own sprite. If either fails, the picture is
        // requested and the gift plate stands in until ShopPicDownloadDone runs this method again.
        Ref<Sprite> normal = sized(Sprite::createFromFile(path), kAccessorySide);
        Ref<Sprite> pressed = sized(Sprite::createFromFile(path), kAccessorySide);
        if (normal && pressed) {
            accessoryButton_->setNormalFace(normal);
            accessoryButton_->setPressedFace(pressed);
            return;
        }
        if (ShopPicDownloadManage* downloads = ShopPicDownloadManage::getInstance()) downloads->goGetShopPic(name);
    }
    accessoryButton_->setNormalFace(giftPlate());
    accessoryButton_->setPressedFace(giftPlate());
}

// Animations

void BonusPlayer::displayEnterGameAnime() {
    Ref<Sprite> marker = Sprite::create(kMarker);
    marker->setOpacity(0);
    marker->setScale(kMarkerSmall);
    Sprite* shown = addChild(marker, Point{}, kMarkerZ);
    // The spawn lasts as long as its longest part, so the marker is removed after the 7 seconds of
    // turning, already invisible since 4.1.
    shown->runAction(act::sequence(
        {act::spawn({act::repeat(kMarkerTurns, act::rotateBy(kMarkerTurnSeconds, 360)),
                     act::sequence(
                         {act::delay(kMarkerDelay),
                          act::spawn({act::fadeIn(kMarkerGrow), act::scaleTo(kMarkerGrow, 1)}), act::delay(kMarkerStay),
                          act::spawn({act::fadeOut(kMarkerGrow), act::scaleTo(kMarkerGrow, kMarkerSmall)})})}),
         act::removeSelf()}));
}

void BonusPlayer::hideNickname() {
    // Ends any fade still running on the label, along with the callback at its end, so that an
    // earlier animation cannot change the name during a new one.
    nickname_->stopAllActions();
    nickname_->setOpacity(0);
}

void BonusPlayer::restoreNickname(float fadeSeconds) {
    // The bonus words leave their own colour and text on the label, so both are reset. The label
    // must be at opacity 0 beforehand for the fade to show.
    nickname_->setColor(kWhite);
    nickname_->setString(record_ ? record_->getNickname() : "");
    nickname_->runAction(act::fadeIn(fadeSeconds));
}

void BonusPlayer::displayWinAnime() {
    Ref<Sprite> ring = Sprite::create(kWinRing);
    ring->setScale(kWinRingScale);
    if (Sprite* old = winRing_) old->removeFromParent();
    winRing_ = addChild(ring, Point{}, kWinRingZ);
    hideNickname();
    if (Sprite* old = banner_) old->removeFromParent();
    Ref<Sprite> word = Sprite::create(kWinWord);
    // The word stays 2 seconds and fades for 0.5, so the ring goes and the name returns 2.5
    // seconds after the start.
    word->runAction(
        act::sequence({act::delay(kWinWordStay), act::fadeOut(kWinWordFade), act::call([this] { stopWinAnime(); })}));
    banner_ = addChild(word, kNamePlace, kBannerZ);
}

void BonusPlayer::stopWinAnime() {
    stopAllActions();
    // Also needed when this is called early: the name then starts its fade from nothing.
    hideNickname();
    restoreNickname(kNameBack);
    if (Sprite* ring = winRing_) ring->removeFromParent();
    if (Sprite* word = banner_) word->removeFromParent();
}

void BonusPlayer::displayBonusWinAnime(int odds, int category) {
    // Stored because the words are built only when the picture has gone, 1 second later. The card
    // codes must still be those of this hand by then.
    bonusCategory_ = category;
    bonusOdds_ = odds;
    hideNickname();
    if (Sprite* old = banner_) old->removeFromParent();
    Ref<Sprite> picture = Sprite::create(kBonusPicture);
    picture->runAction(act::sequence(
        {act::delay(kBonusPictureStay), act::fadeOut(kBonusFade), act::call([this] { switchBonusWinAnime(); })}));
    banner_ = addChild(picture, kNamePlace, kBannerZ);
}

void BonusPlayer::switchBonusWinAnime() {
    if (Sprite* picture = banner_) picture->removeFromParent();
    // The text and colour change while the label is invisible. The words then take 0.5 + 0.5 + 0.5
    // = 1.5 seconds before the name comes back.
    hideNickname();
    nickname_->setColor(kBonusColour);
    nickname_->setString(convertBonusWinString());
    nickname_->runAction(act::sequence({act::fadeIn(kBonusFade), act::delay(kBonusWordsStay), act::fadeOut(kBonusFade),
                                        act::call([this] { stopBonusWinAnime(); })}));
}

void BonusPlayer::stopBonusWinAnime() {
    // The words have just faded out, so the label is already at opacity 0 and needs no hiding
    // first.
    restoreNickname(kNameBack);
}

std::string BonusPlayer::convertBonusWinString() const {
    return bonusWinText(firstCard_, secondCard_, bonusOdds_, bonusCategory_);
}

}  // namespace morvo
