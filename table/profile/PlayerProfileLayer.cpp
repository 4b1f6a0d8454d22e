/*
 * Shows one player's data, photo, worn items and records on a card that slides in from the left
 * edge. init builds everything once and parks the layer hidden, one card width outside the screen.
 * A show notice sets record_, the refresh methods rewrite the nodes in place, and later notices
 * redraw the same record. The refresh methods do nothing without a record, except refreshBestHand,
 * which relies on its caller's check. The layer takes the touches itself, passes them to the menu
 * through touches_ and closes on a press outside the card.
 */
#include "table/profile/PlayerProfileLayer.h"

#include <fmt/format.h>

#include "core/app/SceneTag.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/MemoryImageFile.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvSprite.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/decor/TableLinks.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

// Figures of the card. W is the screen's extra width, H the visible height; the photo P and the text column T stand
// a quarter of the extra width in, so the card widens with the screen.
constexpr float kCardWidth = 150;
// The slide in overshoots to the right before it settles; the overhang keeps the left edge covered
// meanwhile.
constexpr float kBackgroundOverhang = 30;
constexpr Color kBackground{10, 10, 10};
constexpr float kLightWide = 4, kLightHigh = 8;
constexpr float kCloseX = 136, kCloseY = 0.9479167f;
// Y values are fractions of the visible height and X values are points: at a height of 480,
// 0.8645833 puts the photo's centre at about 415.
constexpr float kPhotoX = 74, kPhotoY = 0.8645833f;
constexpr float kPhotoSide = 56;
constexpr float kWornSide = 30;
// The analysis switch stands over the accessory, where the close button leaves it room on the narrowest screens.
constexpr Point kAccessoryFromPhoto{-36, -16}, kMedalFromPhoto{36, -16}, kAnalysisFromPhoto{-36, 16};
constexpr float kTextX = 16;

// The dots stand at 110, just past the 105 points at which a long name is cut.
constexpr float kNameY = 0.7291667f, kNameSize = 12, kNameClip = 105, kNameClipHigh = 20, kMoreX = 110;
constexpr float kAccountY = 0.6711944f, kTitleY = 0.6090832f, kLevelY = 0.5469720f, kCoinsY = 0.4839165f;
constexpr float kSmallSize = 10;
constexpr Size kTitleBox{300, 16}, kLevelBox{40, 16};
constexpr float kDiamondIconX = 80, kDiamondX = 91, kDiamondIconScale = 0.8f;
constexpr float kChipIconX = 22, kChipX = 35, kChipIconScale = 0.7f;

constexpr Size kActionButton{60, 20};
// With 60 wide buttons at 40 and 108 there are 8 points between them. A lone gift button stands
// halfway, at (40 + 108) / 2 = 74.
constexpr float kActionsY = 0.411f, kAddFriendX = 40, kSendGiftX = 108, kLoneGiftX = 74;

constexpr float kDividerX = 75, kDividerY = 0.3590555f;
constexpr float kRecordHeadY = 0.3288611f, kRecordY = 0.2837222f;
constexpr float kBestWinHeadY = 0.2281667f, kBestWinY = 0.1830278f;
constexpr float kBestHandHeadY = 0.1230278f;
constexpr float kHeadSize = 9, kValueSize = 11;
// The best hand's cards fill the room between the bottom edge and their heading, each a little narrower than the
// step from one to the next.
constexpr float kNoHandY = 0.07f, kHandX = 30, kHandStep = 22, kHandScale = 0.4f;
// Two characters of the best hand's string stand for one card.
constexpr std::size_t kCardCodeLength = 2;

constexpr float kSlideSeconds = 0.2f;
constexpr Opacity kPressedOpacity = Buttons::kPressedLabelOpacity;

// One fixed key for whichever player is shown, so the cache holds one photo of this card at a
// time.
constexpr std::string_view kPhotoKey = "PlayerProfileLayerPhoto";
constexpr std::string_view kDefaultPhoto = "game_Tollumar.png";
constexpr std::string_view kNoRecord = "目前無記錄";

/// Analysis states that the table controller reports.
constexpr int kAnalysisOn = 1, kAnalysisOff = -1, kAnalysisLocked = 0;
// Game types above this one get no analysis switch.
constexpr int kLastRingType = 1;

float extraWidth() {
    return CodeUtility::nScreen_Bonus_Width;
}
float high() {
    return visibleSize().height;
}
// Both the card's width and the distance it slides: an extra width of 88 gives 150 + 44 = 194,
// while the columns move in by 22.
float slide() {
    return kCardWidth + extraWidth() / 2;
}
Point photoPoint() {
    return {extraWidth() / 4 + kPhotoX, kPhotoY * high()};
}
float textX() {
    return extraWidth() / 4 + kTextX;
}
Point column(float y) {
    return {textX(), y * high()};
}

Ref<Label> label(std::string_view text, float size, bool bold = false) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(bold)});
}

// Passes null through, so a caller can load and size in one step and check afterwards.
Ref<Sprite> sized(Ref<Sprite> picture, float side) {
    if (picture) picture->scaleToSize({side, side});
    return picture;
}

/// A worn picture, 30 points square; null when its file is missing.
Ref<Node> wornPicture(const std::string& path, Opacity opacity) {
    // Scaling leaves a sprite's content size as it was, so the picture is put into a node that
    // really measures 30 points, and the button gets its size from that.
    Ref<Sprite> picture = sized(Sprite::createFromFile(path), kWornSide);
    if (!picture) return nullptr;
    Ref<Node> face = Node::create();
    face->setContentSize({kWornSide, kWornSide});
    face->addChild(picture, Point{kWornSide, kWornSide} / 2);
    face->setCascadeOpacity(true);
    face->setOpacity(opacity);
    return face;
}

/// The empty frame of a worn item, with the gift mark on it for the accessory.
Ref<Node> defaultWorn(bool withBadge, Opacity opacity) {
    Ref<Sprite> frame = Sprite::create("game_users_gift_bg.png");
    // Lets the gift mark dim together with its frame in the pressed face.
    frame->setCascadeOpacity(true);
    if (withBadge) {
        frame->addChild(Sprite::create("game_users_gift.png"),
                        Point{frame->getContentSize().width, frame->getContentSize().height} / 2);
    }
    frame->setOpacity(opacity);
    return frame;
}

Ref<MenuButton> actionButton(std::string_view text, MenuHandler handler) {
    // Builds a new label on each call, because a node can have one parent and each of the two
    // faces needs its own.
    const auto face = [text](std::string_view frame, Opacity opacity) {
        Ref<Label> title = Label::create(localized(text, Table::Game), {.size = kSmallSize});
        title->setOpacity(opacity);
        return BvScale9Sprite::createWithSpriteFrameNameNode(frame, title, {}, kActionButton);
    };
    return MenuButton::create({face("btn_style_01_on.png", kOpaque), face("btn_style_01_down.png", kPressedOpacity)},
                              std::move(handler));
}

Ref<Node> pictureFace(std::string_view frame, Opacity opacity) {
    Ref<Sprite> face = Sprite::create(frame);
    face->setOpacity(opacity);
    return face;
}

}  // namespace

bool PlayerProfileLayer::init() {
    setCascadeOpacity(true);
    setContentSize({slide(), high()});
    buildCard();
    buildTexts();
    buildRecordTexts();
    buildMenu();
    // The parked place: a full card width left of the visible area, where close also ends.
    setPosition(visibleOrigin() - Point{slide(), 0});
    // Visibility doubles as the open flag that isOpen, close and the touch handling go by.
    setVisible(false);
    enableTouches(kTouchPriority, true);
    observe(ShowPlayerProfile, [this](PlayerData* record) { notifyShowPlayerProfile(record); });
    observe(UpdatePlayerProfile, [this] { notifyUpdatePlayerProfile(); });
    observe(UpdateCardAnalyse, [this] { notifyUpdateCardAnalyse(); });
    // The text that comes with the notice is ignored; the amounts are read from record_ again.
    observe(SetTMoney, [this](Text*) { notifyRefreshStatus(); });
    observe(CloseGameDialog, [this] { close(); });
    return true;
}

PlayerProfileLayer::~PlayerProfileLayer() {
    // The texture cache outlives the layer and would otherwise keep the last photo.
    textures().remove(kPhotoKey);
}

// Building

void PlayerProfileLayer::buildCard() {
    // Starts 30 points left of the card and is wider by the same amount, so its right edge still
    // meets the card's.
    background_ = ColorLayer::create(kBackground, kOpaque, {slide() + kBackgroundOverhang, high()});
    addChild(background_, Point{-kBackgroundOverhang, 0});
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightWide, kLightHigh);
    addChild(light, Point{slide() / 2, high() / 2});
    Ref<Sprite> divider = Sprite::create("game_users_line.png");
    const float lineWidth = divider->getContentSize().width;
    // Stretches the line to the card's width; the check keeps a picture without width from causing
    // a division by zero.
    if (lineWidth > 0) divider->setScaleX(slide() / lineWidth);
    addChild(divider, Point{extraWidth() / 4 + kDividerX, kDividerY * high()});
}

void PlayerProfileLayer::buildTexts() {
    Ref<ClippingNode> clip = ClippingNode::create({kNameClip, kNameClipHigh});
    name_ = clip->addChild(label("", kNameSize, true), Point{0, kNameClipHigh / 2}, anchor::Left);
    // Half the clip's height is taken off so that the name's middle lies on its line: for a line
    // at y = 350 the clip covers 340 to 360.
    addChild(clip, column(kNameY) - Point{0, kNameClipHigh / 2});
    nameMore_ = addChild(label("...", kNameSize), Point{textX() + kMoreX, kNameY * high()});
    account_ = addChild(label("", kSmallSize), column(kAccountY), anchor::Left);
    title_ = addChild(
        Label::create("",
                      {.size = kSmallSize, .box = kTitleBox, .align = HAlign::Left, .verticalAlign = VAlign::Center}),
        column(kTitleY), anchor::Left);
    level_ = addChild(
        Label::create("",
                      {.size = kSmallSize, .box = kLevelBox, .align = HAlign::Left, .verticalAlign = VAlign::Center}),
        column(kLevelY), anchor::Left);

    Ref<Sprite> diamond = Sprite::create("diamond_pic.png");
    diamond->setScale(kDiamondIconScale);
    addChild(diamond, Point{extraWidth() / 4 + kDiamondIconX, kLevelY * high()});
    diamonds_ = BvNumberLabel::create("0", CodeUtility::getDefaultFontname(false), kSmallSize);
    diamonds_->useCurrencyString = true;
    addChild(diamonds_, Point{extraWidth() / 4 + kDiamondX, kLevelY * high()}, anchor::Left);
    Ref<Sprite> chip = Sprite::create("chip_pic.png");
    chip->setScale(kChipIconScale);
    addChild(chip, Point{extraWidth() / 4 + kChipIconX, kCoinsY * high()});
    coins_ = BvNumberLabel::create("0", CodeUtility::getDefaultFontname(false), kSmallSize);
    coins_->useCurrencyString = true;
    addChild(coins_, Point{extraWidth() / 4 + kChipX, kCoinsY * high()}, anchor::Left);
}

void PlayerProfileLayer::buildRecordTexts() {
    const auto heading = [this](std::string_view text, float size, float y) {
        addChild(label(localized(text, Table::Lobby), size), column(y), anchor::Left);
    };
    heading("贏牌局數 / 總局數 / 勝率", kSmallSize, kRecordHeadY);
    recordText_ = addChild(label("", kValueSize), column(kRecordY), anchor::Left);
    heading("最大贏取", kHeadSize, kBestWinHeadY);
    bestWin_ = addChild(label("", kValueSize), column(kBestWinY), anchor::Left);
    heading("最佳手牌", kHeadSize, kBestHandHeadY);
    // A holder for the cards alone, so a refresh can empty it without touching the other texts.
    bestCards_ = addChild(Node::create());
}

void PlayerProfileLayer::buildMenu() {
    menu_ = Menu::create(kTouchPriority);
    // The card hands its touches to the menu itself.
    menu_->setTouchEnabled(false);
    const Point photo = photoPoint();
    closeItem_ = MenuButton::create({Sprite::create("btn_close_on.png"), Sprite::create("btn_close_down.png")},
                                    [this](MenuItem&) { closeButtonClick(); });
    // Uses half the extra width, as the card's own width does, so the button stays 150 - 136 = 14
    // points from the right edge on any screen.
    menu_->addChild(closeItem_, Point{extraWidth() / 2 + kCloseX, kCloseY * high()});
    accessoryItem_ = MenuButton::create({defaultWorn(true, kOpaque), defaultWorn(true, kPressedOpacity)},
                                        [this](MenuItem&) { openShopButtonClick(); });
    menu_->addChild(accessoryItem_, photo + kAccessoryFromPhoto);
    // The medal is for show: it has no handler and stays disabled.
    medalItem_ = MenuButton::create({defaultWorn(false, kOpaque), defaultWorn(false, kPressedOpacity)});
    medalItem_->setEnabled(false);
    menu_->addChild(medalItem_, photo + kMedalFromPhoto);
    analysisItem_ =
        MenuButton::create({pictureFace("analyze_off.png", kOpaque), pictureFace("analyze_off.png", kPressedOpacity)},
                           [this](MenuItem&) { cardAnalyseButtonClick(); });
    analysisItem_->setVisible(false);
    menu_->addChild(analysisItem_, photo + kAnalysisFromPhoto);
    // The two buttons share one handler, which tells them apart by the sender. They get their
    // places from refreshButton, since these depend on the player shown.
    addFriendItem_ = actionButton("加為好友", [this](MenuItem& item) { otherMenuItemClick(item); });
    sendGiftItem_ = actionButton("贈送禮物", [this](MenuItem& item) { otherMenuItemClick(item); });
    menu_->addChild(addFriendItem_);
    menu_->addChild(sendGiftItem_);
    // Above the other children, because refreshImage adds a new photo each time and the buttons at
    // its corners must stay on top.
    addChild(menu_, {}, 1);
}

// Opening and closing

bool PlayerProfileLayer::isOpen() const {
    // Still true while the card slides out, as it is hidden at the end of the slide.
    return isVisible();
}

bool PlayerProfileLayer::atBonusTable() const {
    return runningSceneTag() == SceneTag::Bonus;
}

void PlayerProfileLayer::notifyShowPlayerProfile(PlayerData* record) {
    if (!record) return;
    record_ = record;
    // Remembers for which account details were last requested through this record. A record that
    // has since taken another account no longer matches and is asked about again.
    std::string& asked = askedDetails_[record];
    if (!record_->getDetailDone() && asked != record_->getAccount()) {
        // Noted before the request goes out, so opening the card again while the answer is under
        // way sends no second one.
        asked = record_->getAccount();
        Json::Value who(Json::objectValue);
        who["userid"] = record_->getAccount();
        DataProcess::sendString(CodeUtility::commandLine("fetch_ingame_userinfo", who));
    }
    // The contents are filled before the slide starts, so the card does not come in with the
    // previous player's data.
    refreshAllInfo();
    refreshImage();
    refreshAccessoryImage();
    refreshButton();
    refreshCardAnalyseButton();
    // A card that is already visible just changes its contents and does not slide in again.
    if (!isVisible()) {
        setVisible(true);
        show();
    }
    const bool bonus = atBonusTable();
    // The accessory opens the shop, which is not offered at a bonus table.
    accessoryItem_->setEnabled(!bonus);
    medalItem_->setEnabled(false);
}

// Leaves out the analysis switch, which has its own notice.
void PlayerProfileLayer::notifyUpdatePlayerProfile() {
    if (!record_) return;
    refreshAllInfo();
    refreshImage();
    refreshAccessoryImage();
    refreshButton();
}

void PlayerProfileLayer::notifyRefreshStatus() {
    // No check is needed here: each of the three returns by itself while there is no record.
    refreshAllInfo();
    refreshImage();
    refreshAccessoryImage();
}

void PlayerProfileLayer::notifyUpdateCardAnalyse() {
    refreshCardAnalyseButton();
}

void PlayerProfileLayer::show() {
    // A slide out that is still running would end by hiding the card that has just been opened.
    stopAllActions();
    runAction(act::easeBackOut(act::moveTo(kSlideSeconds, visibleOrigin())));
}

void PlayerProfileLayer::close() {
    if (!isVisible()) return;
    stopAllActions();
    runAction(
        act::sequence({act::easeBackIn(act::moveTo(kSlideSeconds, visibleOrigin() - Point{slide(), 0})), act::hide()}));
}

void PlayerProfileLayer::closeButtonClick() {
    close();
}

void PlayerProfileLayer::otherMenuItemClick(MenuItem& sender) {
    // The friend request needs the record's account; for a gift, openShopButtonClick makes that
    // check itself. The card closes after either button.
    if (record_ && &sender == addFriendItem_.get()) {
        Json::Value who(Json::objectValue);
        who["userid"] = record_->getAccount();
        DataProcess::sendString(CodeUtility::commandLine("add_friend", who));
    } else if (&sender == sendGiftItem_.get()) {
        openShopButtonClick();
    }
    close();
}

void PlayerProfileLayer::openShopButtonClick() {
    if (record_) post(ShowShop, Text::create(record_->getAccount()));
}

void PlayerProfileLayer::cardAnalyseButtonClick() {
    const TableLinks* table = TableLinks::current();
    if (!table || !GameGlobal::dataModal) return;
    // Checked again at the press, since the scene or the game type may have changed after the
    // switch was shown.
    if (runningSceneTag() != SceneTag::Game || GameGlobal::dataModal->gameData->getGameType() > kLastRingType) {
        analysisItem_->setVisible(false);
        return;
    }
    caStatus_ = table->getCaStatus();
    // Off sends 1 and on sends 0. In the locked state nothing is sent.
    if (caStatus_ == kAnalysisOff) {
        DataProcess::sendString("control_card_analysis 1");
        post(GameSimpleAlert, Text::create(localized("牌力分析已開啟", Table::Game)));
    } else if (caStatus_ == kAnalysisOn) {
        DataProcess::sendString("control_card_analysis 0");
        post(GameSimpleAlert, Text::create(localized("牌力分析於下一回合關閉", Table::Game)));
    }
    // Blocks a second press until refreshCardAnalyseButton has read the state again and enabled
    // the switch.
    analysisItem_->setEnabled(false);
}

// Refreshing

void PlayerProfileLayer::refreshAllInfo() {
    if (!record_) return;
    name_->setString(record_->getNickname());
    // The dots appear once the name is wider than its clip: a width of 105 shows none, 106 does.
    nameMore_->setVisible(name_->getContentSize().width > kNameClip);
    account_->setString(record_->getAccount());
    title_->setString(record_->getTitle());
    level_->setString(fmt::format("Lv.{}", record_->getLevel()));
    diamonds_->setToNumber(record_->getDiamond(), false);
    coins_->setToNumber(record_->getTMoney(), false);
    const Money played = record_->getRound(), won = record_->getWinScore();
    // Hands won / hands played (the share won, in whole percent).
    recordText_->setString(played <= 0 ? "0/0 (0%)" : fmt::format("{} / {} ({}%)", won, played, won * 100 / played));
    const Money best = record_->getBestWin();
    // A best win of 0 or less means that none is recorded; refreshBestHand applies the same test
    // to the cards.
    bestWin_->setString(best <= 0 ? std::string(localized(kNoRecord, Table::Lobby))
                                  : "$" + CodeUtility::getCurrencyString(best));
    refreshBestHand();
}

void PlayerProfileLayer::refreshBestHand() {
    // Cards and the "no record" text both go first, because the previous player may have left
    // either of them.
    bestCards_->removeAllChildren();
    if (noBestHand_) noBestHand_->removeFromParent();
    noBestHand_ = nullptr;
    if (record_->getBestWin() <= 0) {
        noBestHand_ = addChild(label(localized(kNoRecord, Table::Lobby), kValueSize),
                               Point{kTextX + extraWidth() / 4, kNoHandY * high()}, anchor::Left);
        return;
    }
    const std::string codes = record_->getBestCard();
    // Takes complete pairs only: 10 characters give five cards, and an eleventh would be left out.
    for (std::size_t k = 0; k + kCardCodeLength <= codes.size(); k += kCardCodeLength) {
        Ref<Sprite> card = Sprite::create(codes.substr(k, kCardCodeLength) + ".png");
        card->setScale(kHandScale);
        const std::size_t index = k / kCardCodeLength;
        // With an extra width of 88 the cards stand at 52, 74, 96 and so on, 22 points apart.
        const float x = extraWidth() / 4 + kHandX + kHandStep * static_cast<float>(index);
        // Halfway between the bottom edge and the underside of the heading: at a height of 480 the
        // heading lies at about 59, so the cards' centre is at (59 - 9) / 2 = 25.
        bestCards_->addChild(card, Point{x, (kBestHandHeadY * high() - kHeadSize) / 2});
    }
}

void PlayerProfileLayer::refreshImage() {
    if (!record_) return;
    const ProfileParam* own = ownProfileIfAny();
    // The own photo comes from the profile and another player's from the record. When the own
    // profile is missing, the record serves for the own player too.
    const MemoryImageFile* bytes = record_->getIsMe() && own ? own->getPhotoImage() : record_->getPhoto();
    // The key is the same for every player, so the old entry has to go or the cache could answer
    // with the previous player's photo.
    textures().remove(kPhotoKey);
    if (photo_) photo_->removeFromParent();
    Ref<Sprite> photo;
    if (bytes) {
        if (Ref<Texture> texture = textures().load(kPhotoKey, bytes->getData()))
            photo = Sprite::createFromTexture(texture);
    }
    // Comes after the loading and overrides it: with such an account, other players appear with a
    // stock picture chosen by sex, even if their photo was loaded.
    if (own && own->getIsBlackAccount() && !record_->getIsMe())
        photo = Sprite::create(record_->getIsMale() ? "photo_male.png" : "photo_female.png");
    // Covers both a player without a photo and one whose data could not be turned into a texture.
    if (!photo) photo = Sprite::create(kDefaultPhoto);
    photo_ = addChild(sized(photo, kPhotoSide), photoPoint());
}

void PlayerProfileLayer::setWornFaces(MenuButton& button, const std::string& picture, bool withBadge) {
    Ref<Node> normal;
    Ref<Node> pressed;
    // A name that could leave the shop's picture folder counts as a missing picture.
    if (!picture.empty() && isSafePathName(picture)) {
        const std::string path = shopPicturePath(picture);
        // Loaded twice because the normal and pressed faces are separate nodes with different
        // opacities.
        normal = wornPicture(path, kOpaque);
        pressed = wornPicture(path, kPressedOpacity);
        // Asks for a picture that is not on the device. The default frame stands in for it until a
        // later refresh finds the file.
        if (!normal && ShopPicDownloadManage::getInstance())
            ShopPicDownloadManage::getInstance()->goGetShopPic(picture);
    }
    // If either face is missing both are replaced, so a press never switches between picture and
    // default frame.
    if (!normal || !pressed) {
        normal = defaultWorn(withBadge, kOpaque);
        pressed = defaultWorn(withBadge, kPressedOpacity);
    }
    button.setNormalFace(normal);
    button.setPressedFace(pressed);
}

void PlayerProfileLayer::refreshAccessoryImage() {
    if (!record_) return;
    setWornFaces(*accessoryItem_, record_->getItemAccessory(), true);
    setWornFaces(*medalItem_, record_->getItemMedal(), false);
}

void PlayerProfileLayer::refreshButton() {
    if (!record_) return;
    // Nobody can befriend or give to themselves here, and a bonus table offers neither action.
    if (atBonusTable() || record_->getIsMe()) {
        addFriendItem_->setVisible(false);
        sendGiftItem_->setVisible(false);
    } else if (record_->getIsFriend() || record_->getIsHate()) {
        addFriendItem_->setVisible(false);
        sendGiftItem_->setVisible(true);
        sendGiftItem_->setPosition({extraWidth() / 4 + kLoneGiftX, kActionsY * high()});
    } else {
        // Both places are set again because the gift button may still stand in the middle from the
        // player shown before.
        addFriendItem_->setVisible(true);
        sendGiftItem_->setVisible(true);
        addFriendItem_->setPosition({extraWidth() / 4 + kAddFriendX, kActionsY * high()});
        sendGiftItem_->setPosition({extraWidth() / 4 + kSendGiftX, kActionsY * high()});
    }
}

void PlayerProfileLayer::refreshCardAnalyseButton() {
    if (!record_) return;
    const TableLinks* table = TableLinks::current();
    // The switch belongs to the own player in a normal game. `shown` also implies that `table` is
    // not null, which the reading of the state below depends on.
    const bool shown = runningSceneTag() == SceneTag::Game && table && GameGlobal::dataModal &&
                       GameGlobal::dataModal->gameData->getGameType() <= kLastRingType && record_->getIsMe();
    analysisItem_->setVisible(shown);
    if (!shown) return;
    // Undoes the block that a press has set; the locked state disables it again at the end.
    analysisItem_->setEnabled(true);
    caStatus_ = table->getCaStatus();
    std::string_view frame;
    if (caStatus_ == kAnalysisOn) frame = "analyze_on.png";
    if (caStatus_ == kAnalysisOff) frame = "analyze_off.png";
    if (caStatus_ == kAnalysisLocked) frame = "analyze_lock.png";
    // An unknown state leaves the previous pictures in place and the switch enabled.
    if (frame.empty()) return;
    analysisItem_->setNormalFace(pictureFace(frame, kOpaque));
    analysisItem_->setPressedFace(pictureFace(frame, kPressedOpacity));
    if (caStatus_ == kAnalysisLocked) analysisItem_->setEnabled(false);
}

// Touches

bool PlayerProfileLayer::onTouchBegan(const Touch& touch) {
    // A hidden card claims nothing, so touches go on to whatever lies below.
    if (!isVisibleInTree()) return false;
    // While one finger is being followed, a second one is claimed without effect; it can neither
    // press a button nor close the card.
    if (touches_.isTracking()) return true;
    bool inside = touches_.begin(touch, {menu_.get()}) != nullptr;
    // A press on the card beside the buttons is claimed too, so that it does not reach the table
    // underneath.
    if (!inside) inside = background_->containsWorldPoint(touch.location);
    if (inside) return true;
    // The tracker drops the touch before the card closes. Returning false leaves the press
    // unclaimed, so it can still act on what it hit outside.
    touches_.cancelled(touch);
    close();
    return false;
}

void PlayerProfileLayer::onTouchMoved(const Touch& touch) {
    touches_.moved(touch);
}

void PlayerProfileLayer::onTouchEnded(const Touch& touch) {
    bool hadTarget = false;
    touches_.ended(touch, hadTarget);
}

void PlayerProfileLayer::onTouchCancelled(const Touch& touch) {
    touches_.cancelled(touch);
}

}  // namespace morvo
