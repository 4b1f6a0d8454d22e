/*
 * Shows the own photo, name, level, experience and coins in the bottom bar, and owns the profile
 * card that slides up from it. A transparent button over the left part opens the card; the card
 * asks to be closed through CloseProfileDetial, and both ways meet in showProfileDetial. shown_
 * and moving_ record where the card is, while its busy and accepting flags hold back touches
 * during the slide. The bar and the card observe the profile separately, so neither passes data to
 * the other.
 */
#include "lobby/pages/LobbyProfileNode.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

// Places in the bottom bar; x places that follow the screen's extra width add half of it, the coins all of it.
constexpr Point kPhotoAt{19, 19};
constexpr float kPhotoSide = 38;
constexpr Point kNameAt{42, 25};
constexpr Point kLevelAt{42, 11};
constexpr float kNameWidth = 84, kLevelWidth = 32, kTextHeight = 14;
constexpr float kExpBarX = 108, kExpBarY = 11;
constexpr float kArrowX = 138, kArrowY = 30;
constexpr float kDividerX = 148, kChipX = 165, kRowY = 19;
// The coins' box grows by the whole extra width and its right edge moves by as much, so its left
// edge stays at 249 - 70 = 179.
constexpr float kCoinsRight = 249, kCoinsWidth = 70;
// The centre moves by a quarter of the extra width while the button grows by half, so its left end
// stays at the screen's edge and its right end follows the divider.
constexpr float kButtonWidth = 149, kButtonHeight = 38, kButtonX = 74;
constexpr Opacity kPressedOpacity = 100;
constexpr int kMenuZ = 11;
constexpr int kCardZ = 100;

float halfExtra() {
    return CodeUtility::nScreen_Bonus_Width / 2;
}

}  // namespace

bool LobbyProfileNode::init() {
    if (!GameGlobal::dataModal) return false;
    setCascadeOpacity(true);
    // Asks for the photo first; refreshImage then shows what is there already, or the default
    // picture, and GetProfileImageDone brings a later one.
    ownProfile().goGetImage();
    refreshImage();
    addInfo();
    detail_ = LobbyProfileDetailNode::create();
    if (!detail_) return false;
    detail_->setVisible(false);
    // Parked one screen height below its open place and hidden. Its z value puts it above the
    // bar's own menu once it is up.
    addChild(detail_, Point{0, -visibleSize().height}, kCardZ);
    addOpenButton();
    // Needs the labels and the bar from addInfo, which it writes to without a check.
    refreshAllInfo();
    observeProfile();
    return true;
}

void LobbyProfileNode::addInfo() {
    const std::string_view bold = CodeUtility::getDefaultFontname(true);
    nameLabel_ =
        AutoSizeLabel::create("", bold, 11, {halfExtra() + kNameWidth, kTextHeight}, HAlign::Left, VAlign::Center);
    nameLabel_->autoSizeToFit(9);
    addChild(nameLabel_, kNameAt, anchor::Left);
    levelLabel_ = Label::create("", {.size = 10,
                                     .font = bold,
                                     .box = {halfExtra() + kLevelWidth, kTextHeight},
                                     .align = HAlign::Left,
                                     .verticalAlign = VAlign::Top});
    addChild(levelLabel_, kLevelAt, anchor::Left);

    const Point barAt{halfExtra() + kExpBarX, kExpBarY};
    addChild(Sprite::create("level_bar_bg.png"), barAt);
    expBar_ = addChild(ProgressNode::create("level_bar.png", ProgressNode::Direction::LeftToRight), barAt);
    addChild(Sprite::create("btn_arrow.png"), Point{halfExtra() + kArrowX, kArrowY});
    addChild(Sprite::create("btn_function_line.png"), Point{halfExtra() + kDividerX, kRowY});
    addChild(Sprite::create("chip_pic.png"), Point{halfExtra() + kChipX, kRowY});

    coinsLabel_ = BvNumberLabel::create("0", bold, 12, {CodeUtility::nScreen_Bonus_Width + kCoinsWidth, kTextHeight},
                                        HAlign::Right, VAlign::Center);
    coinsLabel_->useCurrencyString = true;
    addChild(coinsLabel_, Point{CodeUtility::nScreen_Bonus_Width + kCoinsRight, kRowY}, anchor::Right);
}

void LobbyProfileNode::addOpenButton() {
    menu_ = Menu::create();
    menu_->setPosition({});
    addChild(menu_, Point{}, kMenuZ);
    const Size size{halfExtra() + kButtonWidth, kButtonHeight};
    Ref<Sprite> pressed = Sprite::createSolid(size);
    pressed->setOpacity(kPressedOpacity);
    Ref<Sprite> normal = Sprite::createSolid(size);
    normal->setOpacity(0);
    // The resting face is fully transparent and the pressed one a translucent film, so the photo,
    // name and level beneath act as one button.
    openButton_ = menu_->addChild(
        MenuButton::create({.normal = normal, .pressed = pressed}, [this](MenuItem&) { showDetialClick(); }),
        Point{kButtonX + CodeUtility::nScreen_Bonus_Width / 4, kRowY});
}

void LobbyProfileNode::observeProfile() {
    observe(GetProfileImageDone, [this] { rebuildPhotoWhenRunning(*this, [this] { refreshImage(); }); });
    const auto refresh = [this] {
        refreshAllInfo();
        refreshImage();
    };
    observe(SessionStatusDone, refresh);
    observe(SetTMoney, refresh);
    // Comes from the card's close button or from a tap beside its buttons.
    observe(CloseProfileDetial, [this] { showProfileDetial(false); });
}

void LobbyProfileNode::refreshAllInfo() {
    const ProfileParam& profile = ownProfile();
    nameLabel_->setString(profile.getNickname());
    levelLabel_->setString(fmt::format("Lv.{}", profile.getLevel()));
    // Handed to the bar unscaled, so the profile has to supply a percentage.
    expBar_->setPercentage(profile.getExp());
    coinsLabel_->setToNumber(profile.getTMoney(), true);
}

void LobbyProfileNode::refreshImage() {
    if (photo_) photo_->removeFromParent();
    photo_ = ownProfilePhoto(kPhotoSide);
    addChild(photo_, kPhotoAt);
}

void LobbyProfileNode::showDetialClick() {
    // shown_ changes only when a slide has ended, so it is still false while the card is coming
    // up; moving_ covers that time and stops a second press from starting the slide again.
    if (!shown_ && !moving_) showProfileDetial(true);
}

void LobbyProfileNode::showProfileDetial(bool show) {
    moving_ = true;
    detail_->setBusy(true);
    // Also drops the closing call of a slide that is still running, so an old end cannot overwrite
    // the state of the new one. The new slide sets out from wherever the card is now.
    detail_->stopAllActions();
    const float x = detail_->getPosition().x;
    // Made visible before the slide so that the movement is seen. accepting_ is not taken back on
    // closing: a closed card refuses touches because it is hidden.
    if (show) {
        detail_->setAccepting(true);
        detail_->getMenu()->setVisible(true);
        detail_->setVisible(true);
    }
    const Point to{x, show ? 0 : -visibleSize().height};
    // The state changes after the movement, in the same sequence. Until then the card swallows new
    // touches, and on the way down it stays visible until it has left the screen.
    detail_->runAction(act::sequence({act::easeSineIn(act::moveTo(kSlideSeconds, to)), act::call([this, show] {
                                          shown_ = show;
                                          moving_ = false;
                                          detail_->setBusy(false);
                                          if (!show) detail_->setVisible(false);
                                      })}));
}

}  // namespace morvo
