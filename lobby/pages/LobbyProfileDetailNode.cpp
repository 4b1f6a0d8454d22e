/*
 * Builds the own account's profile card and keeps it current. init adds the nodes from top to
 * bottom, reading most of their content from ownProfile(), and refreshAllInfo then fills the
 * labels that can change. After that the work is driven by notifications, which run the refresh
 * functions again when the session, the money, the photo or a shop picture changes. Touches reach
 * the card before its own menu: it tracks one at a time, hands it to the menu or judges it a tap,
 * and answers a tap with CloseProfileDetial. The card does not slide itself; its owner moves it
 * and sets busy_ and accepting_ around the slide.
 */
#include "lobby/pages/LobbyProfileDetailNode.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/MemoryImageFile.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyScene.h"

namespace morvo {
namespace {

// Heights are shares of the visible height, x places count from the card's quarter margin Q.
constexpr float kCloseY = 0.9479167f;
constexpr float kPhotoY = 0.8645833f;
constexpr float kNameY = 0.7291667f;
constexpr float kAccountY = 0.6711944f;
constexpr float kTitleY = 0.6090832f;
constexpr float kLevelY = 0.5469720f;
constexpr float kCoinsY = 0.4839165f;
constexpr float kMemberY = 0.4109999f;
constexpr float kDividerY = 0.3590555f;
constexpr float kStatisticsHeaderY = 0.3288611f;
constexpr float kStatisticsY = 0.2837222f;
constexpr float kBestWinHeaderY = 0.2281667f;
constexpr float kBestWinY = 0.1830278f;
constexpr float kBestHandHeaderY = 0.1230278f;
constexpr float kNoBestHandY = 0.07f;
constexpr float kBestCardY = 0.03375f;

// The card is this wide plus half the extra screen width, and Q is a quarter of that extra, so a
// place of Q + 75 is the card's middle. With an extra width of 80 the card measures 40 + 150 =
// 190, Q is 20 and the middle lies at 95.
constexpr float kPanelWidth = 150;
constexpr float kTextLeft = 16;
constexpr float kPhotoX = 74;
constexpr float kPhotoSide = 56;
constexpr Point kAccessoryOffset{-36, -16};
constexpr Point kMedalOffset{36, -16};
constexpr Size kSlot{30, 30};
constexpr Size kEditStrip{56, 12};
// Measured from the photo's centre: the strip is 12 high, so it covers 16 to 28 below the centre
// and ends flush with the lower edge of the 56 point photo.
constexpr float kEditStripDrop = 22;
// Five points right of where the clipped nickname ends, as both are measured from the same left
// edge.
constexpr float kMoreMarkX = 110;
constexpr Size kTitleBox{300, 16};
constexpr Size kLevelBox{40, 16};
constexpr Size kMemberBox{45, 16};
constexpr Size kVipButton{70, 20};
/// The account and the statistics shrink to the card's width, less a margin on the right.
constexpr float kRightMargin = 10;
constexpr float kLineHeight = 16;
constexpr float kBestCardStep = 22;
constexpr float kBestCardsLeft = 30;
/// A best hand is five cards; the sheet's batch holds no more.
constexpr std::size_t kBestHandCards = 5;

constexpr Color kPanelColour{10, 10, 10};
constexpr Color kHeaderColour{176, 168, 150};
constexpr Color kMoneyColour{255, 214, 110};
constexpr Opacity kEditStripOpacity = 170;
constexpr Opacity kPressedOpacity = 150;
constexpr Opacity kPhotoPressedOpacity = 100;
constexpr float kGlowWide = 4, kGlowHigh = 8;
constexpr float kDiamondScale = 0.8f, kChipScale = 0.7f;

// The photo, the edit strip and the menu are siblings in this order, so a pressed photo button
// tints the strip as well as the photo. The slots' value counts among the menu's own items.
constexpr int kPhotoZ = 1, kSlotZ = 1, kEditZ = 2, kMenuZ = 10;
constexpr std::string_view kPhotoKey = "MyProfilePhoto";
constexpr std::string_view kDefaultPhoto = "Tollumar.png";
constexpr std::string_view kPhotoWait = "photoWait";

/// Logins whose photo belongs to the social account; the game cannot change it.
constexpr LoginFlag kSocialPhotos[] = {LoginFlag::Facebook, LoginFlag::Twitter};
/// Guests are accounts of this kind and above.
constexpr int kFirstGuestKind = 6;
constexpr int kBlackCardLevel = 4;

Ref<Label> plainLabel(std::string_view text, float size, Color colour = kWhite) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(false), .color = colour});
}

// Without a box the label keeps the natural width of its text, which the nickname needs because
// refreshAllInfo measures it. With a box the text is held to that size, left aligned and centred
// in height.
Ref<AutoSizeLabel> shrinking(std::string_view text, bool bold, float size, float minimum, Size box = {}) {
    Ref<AutoSizeLabel> label = box.width > 0 ? AutoSizeLabel::create(text, CodeUtility::getDefaultFontname(bold), size,
                                                                     box, HAlign::Left, VAlign::Center)
                                             : AutoSizeLabel::create(text, CodeUtility::getDefaultFontname(bold), size);
    label->autoSizeToFit(minimum);
    return label;
}

// Starts at "0" and gets its number from refreshAllInfo; the currency flag is set here so that the
// first number already follows it.
Ref<BvNumberLabel> amount() {
    Ref<BvNumberLabel> label = BvNumberLabel::create("0", CodeUtility::getDefaultFontname(false), 10);
    label->useCurrencyString = true;
    label->setColor(kMoneyColour);
    return label;
}

/// A face of an item slot: a square node that holds its picture stretched over it.
Ref<Node> slotFace(const Ref<Node>& picture, Opacity opacity) {
    Ref<Node> face = Node::create();
    face->setContentSize(kSlot);
    // The picture is a child, so without the cascade the face's opacity would not reach it and a
    // pressed slot would look like a resting one.
    face->setCascadeOpacity(true);
    face->setOpacity(opacity);
    const Size size = picture->getContentSize();
    // Width and height are scaled apart, so a picture that is not square is distorted to fill the
    // slot: 60 x 40 gets the scales 0.5 and 0.75. A picture without a size keeps its scale, which
    // avoids a division by zero.
    if (size.width > 0 && size.height > 0) picture->setScale(kSlot.width / size.width, kSlot.height / size.height);
    face->addChild(picture, kSlot.center());
    return face;
}

/// The empty slot: its frame, for the accessory with the gift sign on it.
Ref<Node> emptySlot(bool withGift, Opacity opacity) {
    Ref<Sprite> frame = Sprite::create("users_gift_bg.png");
    // Passes the opacity from the face through the frame to the gift sign, which sits one level
    // deeper.
    frame->setCascadeOpacity(true);
    if (withGift) frame->addChild(Sprite::create("users_gift.png"), frame->getContentSize().center());
    return slotFace(frame, opacity);
}

// A face without a picture. At opacity 0 it shows nothing yet still has its size, which gives a
// button an area over something drawn elsewhere.
Ref<Node> blank(Size size, Opacity opacity) {
    Ref<Sprite> area = Sprite::createSolid(size);
    area->setOpacity(opacity);
    return area;
}

}  // namespace

Ref<Sprite> ownProfilePhoto(float side) {
    // The key stays the same while the bytes behind it change, so the old entry has to go first; a
    // cache that still held it could answer with the former picture. The card and the bottom bar
    // both load through this key.
    textures().remove(kPhotoKey);
    Ref<Sprite> photo;
    if (const MemoryImageFile* bytes = ownProfile().getPhotoImage(); bytes && bytes->getFileLength() > 0) {
        photo = Sprite::createFromTexture(textures().load(kPhotoKey, bytes->getData()));
    }
    if (!photo) photo = Sprite::create(kDefaultPhoto);
    photo->scaleToSize({side, side});
    return photo;
}

void rebuildPhotoWhenRunning(Node& node, std::function<void()> rebuild) {
    // An interval of 0 asks again in each frame. While the director is paused the tick does
    // nothing; the first one that finds it running removes the schedule and rebuilds, so one wait
    // ends in one rebuild. The node owns the schedule, which is why the callback may hold it by
    // reference.
    node.schedule(kPhotoWait, 0, [&node, rebuild = std::move(rebuild)] {
        if (director().isPaused()) return;
        node.unschedule(kPhotoWait);
        rebuild();
    });
}

std::string LobbyProfileDetailNode::statisticsText(Money wins, Money rounds) {
    // Keeps the division below from meeting zero; a negative count reads the same, and the wins
    // are then not shown either. Otherwise the wins are multiplied before dividing, as a
    // whole-number share below one would be lost: 150 of 600 gives 15000 / 600, shown as "150 /
    // 600 (25%)".
    if (rounds <= 0) return "0 / 0 (0%)";
    return fmt::format("{} / {} ({}%)", wins, rounds, wins * 100 / rounds);
}

// The order matters. addPanel creates the menu that later steps add buttons to, and refreshAllInfo
// writes to labels without checking them, so each add step must have run before it. Observers come
// after that, when there is something to refresh. Without the data modal, creation fails before a
// child is added.
bool LobbyProfileDetailNode::init() {
    if (!GameGlobal::dataModal) return false;
    setCascadeOpacity(true);
    setContentSize({CodeUtility::nScreen_Bonus_Width / 2 + kPanelWidth, visibleSize().height});
    addPanel();
    addPhotoArea();
    addNames();
    addMoney();
    addMembership();
    addStatistics();
    addBestHand();
    refreshAllInfo();
    observeProfile();
    enableTouches(kTouchPriority, true);
    // The card is built out of sight with its menu off; the owner turns the menu on when it first
    // slides the card up.
    menu_->setVisible(false);
    return true;
}

void LobbyProfileDetailNode::addPanel() {
    const Size card = getContentSize();
    addChild(ColorLayer::create(kPanelColour, kOpaque, card), Point{});
    Ref<Sprite> glow = Sprite::create("bg_light.png");
    glow->setScale(kGlowWide, kGlowHigh);
    addChild(glow, card.center());

    // Shared by the close button, the item slots, the photo button and the VIP button. It sits at
    // the card's origin, so its items use the card's coordinates.
    menu_ = Menu::create();
    menu_->setPosition({});
    addChild(menu_, Point{}, kMenuZ);
    const auto close = [](MenuItem&) { post(CloseProfileDetial); };
    // Follows the right edge and not Q: the edge is at half the extra width + 150, so the button's
    // place stays 14 points inside it on any screen width. Its callback posts the request and
    // leaves the slide to whoever observes it.
    closeButton_ = menu_->addChild(
        MenuButton::create(
            {.normal = Sprite::create("btn_close_on.png"), .pressed = Sprite::create("btn_close_down.png")}, close),
        Point{CodeUtility::nScreen_Bonus_Width / 2 + 136, kCloseY * card.height});
}

void LobbyProfileDetailNode::addPhotoArea() {
    const float q = CodeUtility::nScreen_Bonus_Width / 4;
    // refreshImage works out the same place for the photo itself; the two must change together, or
    // the slots, strip and button drift away from the picture.
    const Point photoAt{q + kPhotoX, kPhotoY * getContentSize().height};
    refreshImage();

    const auto openShop = [](MenuItem&) { post(OpenProfileShop); };
    accessorySlot_ = MenuButton::create({.normal = emptySlot(true, kOpaque)}, openShop);
    medalSlot_ = MenuButton::create({.normal = emptySlot(false, kOpaque)}, openShop);
    menu_->addChild(accessorySlot_, photoAt + kAccessoryOffset, kSlotZ);
    menu_->addChild(medalSlot_, photoAt + kMedalOffset, kSlotZ);
    // Fills both slots, so it has to follow their creation. The empty faces given above serve
    // until this call replaces them.
    refreshAccessoryImage();

    editStrip_ = ColorLayer::create(kWhite, kEditStripOpacity, kEditStrip);
    editStrip_->setAnchorPoint(anchor::Center);
    editStrip_->addChild(plainLabel(localized("編輯", Table::Lobby), 10, kBlack), kEditStrip.center(), kEditZ);
    addChild(editStrip_, Point{photoAt.x, photoAt.y - kEditStripDrop}, kEditZ);

    // Lies invisibly over the photo, which is a plain sprite and takes no touches, and shows a
    // translucent square while pressed. A chosen photo comes back later through
    // GetProfileImageDone.
    photoButton_ =
        menu_->addChild(MenuButton::create({.normal = blank({kPhotoSide, kPhotoSide}, 0),
                                            .pressed = blank({kPhotoSide, kPhotoSide}, kPhotoPressedOpacity)},
                                           [](MenuItem&) { NativeInterface::openChangePicActivity(); }),
                        photoAt);

    const ProfileParam& profile = ownProfile();
    // Decided once while the card is built; the refresh functions do not look at it again. The
    // photo stays visible, but without the strip and the button there is no way from here to the
    // picker.
    const bool socialPhoto = std::ranges::find(kSocialPhotos, profile.getLoginFlag()) != std::end(kSocialPhotos);
    if (socialPhoto || profile.getIsBlackAccount()) {
        editStrip_->setVisible(false);
        photoButton_->setVisible(false);
    }
}

void LobbyProfileDetailNode::addNames() {
    const float x0 = CodeUtility::nScreen_Bonus_Width / 4 + kTextLeft;
    const float h = getContentSize().height;
    // What remains from the text's left edge to the right margin. With an extra width of 80 that
    // is 190 - 36 - 10 = 144.
    const float lineWidth = getContentSize().width - x0 - kRightMargin;

    // Cuts the nickname at kNameWidth instead of letting it run on across the card. The clip is
    // two lines high and the label is set at half of that, so tall glyphs are not cut above or
    // below.
    Ref<ClippingNode> clip = ClippingNode::create({kNameWidth, 2 * kLineHeight});
    clip->setAnchorPoint(anchor::Left);
    nameLabel_ = shrinking("", true, 12, 9);
    nameLabel_->setAnchorPoint(anchor::Left);
    clip->addChild(nameLabel_, Point{0, kLineHeight});
    addChild(clip, Point{x0, kNameY * h});
    moreMark_ = Label::create("...", {.size = 12, .font = CodeUtility::getDefaultFontname(true)});
    addChild(moreMark_, Point{x0 + kMoreMarkX, kNameY * h}, anchor::Left);

    accountLabel_ = shrinking("", false, 10, 9, {lineWidth, kLineHeight});
    addChild(accountLabel_, Point{x0, kAccountY * h}, anchor::Left);
    // The profile's title is read here; from then on ChangeTitleName alone replaces it, as
    // refreshAllInfo leaves this label out.
    titleLabel_ = Label::create(ownProfile().getTitleName(), {.size = 10,
                                                              .font = CodeUtility::getDefaultFontname(false),
                                                              .color = kMoneyColour,
                                                              .box = kTitleBox,
                                                              .align = HAlign::Left,
                                                              .verticalAlign = VAlign::Center});
    addChild(titleLabel_, Point{x0, kTitleY * h}, anchor::Left);
    levelLabel_ = Label::create("", {.size = 10,
                                     .font = CodeUtility::getDefaultFontname(false),
                                     .box = kLevelBox,
                                     .align = HAlign::Left,
                                     .verticalAlign = VAlign::Center});
    addChild(levelLabel_, Point{x0, kLevelY * h}, anchor::Left);
}

// The diamonds share the level's row: the level's box ends at Q + 56, which leaves room for the
// icon centred at Q + 80. The coins have the row below. Both amounts read "0" until refreshAllInfo
// runs.
void LobbyProfileDetailNode::addMoney() {
    const float q = CodeUtility::nScreen_Bonus_Width / 4;
    const float h = getContentSize().height;
    Ref<Sprite> diamond = Sprite::create("diamond_pic.png");
    diamond->setScale(kDiamondScale);
    addChild(diamond, Point{q + 80, kLevelY * h});
    diamondLabel_ = amount();
    addChild(diamondLabel_, Point{q + 91, kLevelY * h}, anchor::Left);
    Ref<Sprite> chip = Sprite::create("chip_pic.png");
    chip->setScale(kChipScale);
    addChild(chip, Point{q + 22, kCoinsY * h});
    coinsLabel_ = amount();
    addChild(coinsLabel_, Point{q + 35, kCoinsY * h}, anchor::Left);
}

void LobbyProfileDetailNode::addMembership() {
    const float q = CodeUtility::nScreen_Bonus_Width / 4;
    const float y = kMemberY * getContentSize().height;
    memberTitleLabel_ = shrinking("", false, 9, AutoSizeLabel::kDefaultMinFontSize, kMemberBox);
    addChild(memberTitleLabel_, Point{q + kTextLeft, y}, anchor::Left);

    // The normal and the pressed face are separate nodes, and a caption can sit in just one of
    // them. Each call therefore makes its own and hands it back through the reference, so a change
    // of text must be written to both.
    const auto face = [](std::string_view frame, Ref<Label>& caption) {
        Ref<NineSlice> background = NineSlice::create(frame, kVipButton);
        background->setCascadeOpacity(true);
        caption = Label::create("", {.size = 11, .font = CodeUtility::getDefaultFontname(true)});
        background->addChild(caption, kVipButton.center());
        return background;
    };
    vipButton_ = MenuButton::create({.normal = face("btn_style_01_on.png", vipCaption_),
                                     .pressed = face("btn_style_01_down.png", vipPressedCaption_)},
                                    [](MenuItem&) { pushPage(PushLayer::Purchase); });
    menu_->addChild(vipButton_, Point{q + 95, y});
}

void LobbyProfileDetailNode::addStatistics() {
    const float q = CodeUtility::nScreen_Bonus_Width / 4;
    const float x0 = q + kTextLeft;
    const float h = getContentSize().height;
    Ref<Sprite> divider = Sprite::create("users_line.png");
    // Stretches the line across the card's whole width; a picture without a width is left as it
    // is, so that nothing is divided by zero.
    if (const float width = divider->getContentSize().width; width > 0) {
        divider->setScaleX(getContentSize().width / width);
    }
    addChild(divider, Point{q + 75, kDividerY * h});

    addChild(plainLabel(localized("贏牌局數 / 總局數 / 勝率", Table::Lobby), 9, kHeaderColour),
             Point{x0, kStatisticsHeaderY * h}, anchor::Left);
    statisticsLabel_ = shrinking("", false, 11, 9, {getContentSize().width - x0 - kRightMargin, kLineHeight});
    addChild(statisticsLabel_, Point{x0, kStatisticsY * h}, anchor::Left);

    addChild(plainLabel(localized("最大贏取", Table::Lobby), 9, kHeaderColour), Point{x0, kBestWinHeaderY * h},
             anchor::Left);
    // Read while the card is built, and not touched by the refresh functions. Anything below 1
    // counts as no record and is written in white instead of the money colour.
    const Money best = ownProfile().getBestWin();
    bestWinLabel_ = plainLabel(best >= 1 ? fmt::format("${}", CodeUtility::getCurrencyString(best))
                                         : std::string(localized("目前無記錄", Table::Lobby)),
                               11, best >= 1 ? kMoneyColour : kWhite);
    addChild(bestWinLabel_, Point{x0, kBestWinY * h}, anchor::Left);
    addChild(plainLabel(localized("最佳手牌", Table::Lobby), 9, kHeaderColour), Point{x0, kBestHandHeaderY * h},
             anchor::Left);
}

void LobbyProfileDetailNode::addBestHand() {
    const float q = CodeUtility::nScreen_Bonus_Width / 4;
    const float h = getContentSize().height;
    const ProfileParam& profile = ownProfile();
    // The same limit as for the best win, so the two entries show "no record" together. bestHand_
    // stays null in this case, which callers of getBestHand must expect.
    if (profile.getBestWin() < 1) {
        addChild(plainLabel(localized("目前無記錄", Table::Lobby), 11), Point{q + kTextLeft, kNoBestHandY * h},
                 anchor::Left);
        return;
    }
    // Sprites in a batch are drawn from the batch's one texture, so the card frames have to come
    // from this sheet.
    Ref<SpriteBatchNode> cards = SpriteBatchNode::create("lobby/lobby.png");
    const std::string codes = profile.getBestCard();
    // Two characters name one card, and a pair must be complete to be read: a text of nine
    // characters gives four cards and its last character is ignored. Anything beyond ten is
    // ignored too.
    for (std::size_t i = 0; i < kBestHandCards && 2 * i + 2 <= codes.size(); ++i) {
        const std::string frame = fmt::format("lobby_card_{}.png", codes.substr(2 * i, 2));
        // A code that the sheet has no card for leaves its place empty.
        if (!findSpriteFrame(frame)) continue;
        // The place follows the index and not the number of cards added, which keeps the gap of a
        // skipped one. The five centres lie at Q + 30, 52, 74, 96 and 118, so the third stands
        // under the photo.
        cards->addChild(Sprite::create(frame),
                        Point{q + kBestCardsLeft + kBestCardStep * static_cast<float>(i), kBestCardY * h});
    }
    bestHand_ = addChild(cards);
}

void LobbyProfileDetailNode::observeProfile() {
    // Goes through the wait because the picture may arrive while a host screen still has the
    // engine paused. The other observers refresh at once.
    observe(GetProfileImageDone, [this] { rebuildPhotoWhenRunning(*this, [this] { refreshImage(); }); });
    const auto refresh = [this] {
        refreshAllInfo();
        refreshImage();
        refreshAccessoryImage();
    };
    observe(SessionStatusDone, refresh);
    observe(SetTMoney, refresh);
    // Closes the loop that fillSlot opens: it asked for a missing picture and showed the empty
    // slot, and this second pass can find the file.
    observe(ShopPicDownloadDone, [this] { refreshAccessoryImage(); });
    // A missing or empty title keeps the one that is shown.
    observe(ChangeTitleName, [this](LvNameParam* title) {
        if (title && !title->getTitleStr().empty()) titleLabel_->setString(title->getTitleStr());
    });
}

// Replaces the sprite instead of changing its texture, so a photo of another size is scaled
// afresh. On the first call, from addPhotoArea, there is no former sprite to remove.
void LobbyProfileDetailNode::refreshImage() {
    if (photo_) photo_->removeFromParent();
    photo_ = ownProfilePhoto(kPhotoSide);
    addChild(photo_, Point{CodeUtility::nScreen_Bonus_Width / 4 + kPhotoX, kPhotoY * getContentSize().height}, kPhotoZ);
}

void LobbyProfileDetailNode::refreshAllInfo() {
    const ProfileParam& profile = ownProfile();
    nameLabel_->setString(profile.getNickname());
    // Must follow setString, since it measures the new text. The label is wider than its clip
    // exactly when something is cut off, and then the "..." appears.
    moreMark_->setVisible(nameLabel_->getContentSize().width > kNameWidth);
    accountLabel_->setString(profile.getAccount());
    levelLabel_->setString(fmt::format("Lv.{}", profile.getLevel()));
    statisticsLabel_->setString(statisticsText(profile.getWinScore(), profile.getRound()));
    diamondLabel_->setToNumber(profile.getDiamond(), false);
    coinsLabel_->setToNumber(profile.getTMoney(), false);

    // A black account counts as level 1 whatever its flag says, and is not called a guest. For
    // others, flag 1 with kind 6 reads as guest, flag 1 with kind 5 takes the name of level 1, and
    // flag 2 takes the name of level 2 whatever its kind.
    const bool black = profile.getIsBlackAccount();
    const int level = black ? 1 : profile.getVerifyFlag();
    const bool guest = level <= 1 && profile.getVerifyFlag2() >= kFirstGuestKind && !black;
    memberTitleLabel_->setString(guest ? localized("訪客", Table::Lobby)
                                       : ProfileData::getVerifyName(static_cast<std::uint8_t>(level)));
    // Level 4 is offered to keep its VIP, any other level to move up. As black accounts were set
    // to 1 above, they get the second text even if their flag is 4.
    const std::string_view vip = localized(level == kBlackCardLevel ? "維持VIP" : "升級VIP", Table::Lobby);
    vipCaption_->setString(vip);
    vipPressedCaption_->setString(vip);
}

void LobbyProfileDetailNode::refreshAccessoryImage() {
    const ProfileParam& profile = ownProfile();
    fillSlot(*accessorySlot_, profile.getItemAccessory(), true);
    fillSlot(*medalSlot_, profile.getItemMedal(), false);
}

// Ends in one of three ways: the picture from disk, the empty slot with a download under way, or
// the empty slot alone when no usable name is given. The faces are replaced on each call, so a
// slot whose item was taken off goes back to empty.
void LobbyProfileDetailNode::fillSlot(MenuButton& slot, std::string_view picture, bool withGift) {
    // A name that could leave the picture folder is no picture at all.
    if (!picture.empty() && isSafePathName(picture)) {
        const std::string path = shopPicturePath(picture);
        if (Ref<Sprite> normal = Sprite::createFromFile(path)) {
            slot.setNormalFace(slotFace(normal, kOpaque));
            // The pressed face needs a sprite of its own, because a node can have just one parent
            // and the first is already inside the normal face.
            if (Ref<Sprite> pressed = Sprite::createFromFile(path))
                slot.setPressedFace(slotFace(pressed, kPressedOpacity));
            return;
        }
        if (ShopPicDownloadManage* downloads = ShopPicDownloadManage::getInstance()) downloads->goGetShopPic(picture);
    }
    slot.setNormalFace(emptySlot(withGift, kOpaque));
    slot.setPressedFace(emptySlot(withGift, kPressedOpacity));
}

bool LobbyProfileDetailNode::onTouchBegan(const Touch& touch) {
    // A refused touch goes on to whatever lies below, so a hidden card does not block the home
    // page.
    if (!isVisibleInTree() || !accepting_) return false;
    // While the card slides, touches are swallowed and go nowhere.
    if (busy_ || trackedTouch_) return true;
    trackedTouch_ = touch.id;
    // The menu is asked first and its answer is kept until the touch ends, so one touch belongs
    // either to a button or to the tap check, not to both.
    menuTouch_ = menu_->onTouchBegan(touch);
    touchStart_ = touch.location;
    touchMoved_ = false;
    return true;
}

void LobbyProfileDetailNode::onTouchMoved(const Touch& touch) {
    // With no tracked touch the optional is empty and differs from any id, so this also drops the
    // events of touches swallowed during a slide.
    if (trackedTouch_ != touch.id) return;
    if (menuTouch_) return menu_->onTouchMoved(touch);
    const Point travel = touch.location - touchStart_;
    // Each axis is judged alone: 8 across and 9 down is still a tap, 11 along one axis is a drag.
    // The mark stays set, so moving back to the start does not make it a tap again.
    if (std::abs(travel.x) > kTapTravel || std::abs(travel.y) > kTapTravel) touchMoved_ = true;
}

void LobbyProfileDetailNode::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    // Cleared before anything is called, so the card is no longer following this touch when a
    // button's callback or the observers of CloseProfileDetial run.
    trackedTouch_.reset();
    // Returning here keeps a touch that the menu took from closing the card, even if the finger
    // was lifted away from the button.
    if (menuTouch_) return menu_->onTouchEnded(touch);
    if (!touchMoved_) post(CloseProfileDetial);
}

void LobbyProfileDetailNode::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    // A cancelled touch is passed to the menu so that it can let go of its button; outside the
    // menu it simply ends and does not count as a tap.
    if (menuTouch_) menu_->onTouchCancelled(touch);
}

}  // namespace morvo
