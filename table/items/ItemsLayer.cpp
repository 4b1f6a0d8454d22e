/*
 * Plays short effects over the table's seats. All-in marks are built once and reused, while
 * floaters and flying pictures are added to effects_ and remove themselves when done. Event items
 * and gifts arrive by notification and wait in two lists until their pictures can be loaded; an
 * arrival tries its own list again, and a finished download tries both. A gift's flight ends in a
 * callback that turns the receiver's display position back into a server seat and then updates
 * that player's accessory or reports the package.
 */
#include "table/items/ItemsLayer.h"

#include <algorithm>
#include <charconv>

#include "core/app/Seams.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/GameItemParam.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "table/decor/TableLinks.h"
#include "table/seats/DealerVoice.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr int kEffectsZ = 1;
constexpr int kAllinZ = 2;
constexpr float kAllinShift = 25;
constexpr float kAllinStartScale = 5;
// A mark lasts 0.25 + 1.5 + 0.25 + 0.05 = 2.05 seconds from pop to hide.
constexpr float kAllinPopSeconds = 0.25f;
constexpr float kAllinHoldSeconds = 1.5f;
constexpr float kAllinFlattenSeconds = 0.25f;
constexpr float kAllinFadeSeconds = 0.05f;

constexpr float kFadeInSeconds = 0.2f;
constexpr float kHoldSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.2f;
// Equal to the 0.2 + 0.6 + 0.2 seconds of the fades, so a floater keeps rising until it is gone.
constexpr float kRiseSeconds = 1;
constexpr float kRise = 10;
constexpr Color kGold{255, 200, 45};
constexpr Color kStroke{220, 30, 30};

constexpr float kItemSide = 64;
constexpr float kCountDrop = 10;
constexpr float kFlightSeconds = 1;
constexpr float kFlightEase = 2;
constexpr float kLandFadeSeconds = 0.3f;

/// Where a mark stands: over the seat, moved off the seats beside it on the table's two flanks.
Point allinPoint(int display) {
    Point point = PlayersLayer::getPlayerPosByNum(display);
    if (display == 2 || display == 3) point.x += kAllinShift;
    if (display == 6 || display == 7) point.x -= kAllinShift;
    return point;
}

/// A display position's server seat, through the sit-and-go chairs.
int seatOfDisplay(int display) {
    const seams::PokerTable* table = seams::PokerTable::current();
    const TableLinks* links = TableLinks::current();
    // Display positions count from the own seat. With the own seat at 7, display 4 gives (4 + 7 +
    // 9) % 9 = 2; without a table the own seat counts as 0.
    const int seat = (display + (table ? table->getMyPos() : 0) + ItemsLayer::kDisplays) % ItemsLayer::kDisplays;
    return links ? links->sngTransformBack(seat) : seat;
}

/// The receiver and picture of a landed gift's "%d %s".
struct Landing {
    int display = -1;
    std::string icon;
};

// Splits at the first blank only, so further blanks stay in the picture's name: "5 a b.png" gives
// display 5 and "a b.png". Text without a blank gives display -1 and no name.
Landing readLanding(std::string_view text) {
    Landing landing;
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return landing;
    std::from_chars(text.data(), text.data() + blank, landing.display);
    landing.icon = text.substr(blank + 1);
    return landing;
}

/// Positions come from the server's messages.
bool isDisplay(int display) {
    return display >= 0 && display < ItemsLayer::kDisplays;
}

void fadeAway(Node& flight) {
    // The flight may still have actions running; they are stopped so that nothing works against
    // the fade before the node removes itself.
    flight.stopAllActions();
    flight.runAction(act::sequence({act::fadeTo(kLandFadeSeconds, 0), act::removeSelf()}));
}

}  // namespace

ItemsLayer* ItemsLayer::itemsLayer() {
    return liveInstance<ItemsLayer>();
}

bool ItemsLayer::init() {
    setCascadeOpacity(true);
    liveInstance<ItemsLayer>() = this;
    // A layer of its own lets initItemLayer clear the floaters and flights without touching the
    // all-in marks.
    effects_ = addChild(Layer::create(), Point{}, kEffectsZ);
    buildAllinMarks();
    // The notification may carry no item, hence the null check before the reference is taken.
    observe(GetEventItem, [this](GameItemParam* item) {
        if (item) notifyGetEventItem(*item);
    });
    observe(GetGiftItem, [this](GameItemParam* item) {
        if (item) notifyGetGiftItem(*item);
    });
    // A picture that had to be downloaded may belong to a waiting event item as well as to a gift.
    observe(GiftItemPicDownloadDone, [this] {
        giftItemAnimation();
        eventItemAnimation();
    });
    observe(AddFriendSuccess, [this](Text* account) {
        if (account) notifyAddFriendSuccess(account->value);
    });
    return true;
}

ItemsLayer::~ItemsLayer() {
    // A newer layer may have registered itself in the meantime; it must stay registered when this
    // one goes.
    if (liveInstance<ItemsLayer>() == this) liveInstance<ItemsLayer>() = nullptr;
}

void ItemsLayer::buildAllinMarks() {
    allinSheet_ = addChild(SpriteBatchNode::create("game/gameLayer.png"), Point{}, kAllinZ);
    // A mark's index in the vector is its display position, which getAllinMark relies on, so the
    // marks have to be added in this order and without gaps.
    for (int display = 0; display < kDisplays; ++display) {
        Ref<Sprite> mark = Sprite::create("allin.png");
        mark->setOpacity(0);
        mark->setVisible(false);
        allinMarks_.emplace_back(allinSheet_->addChild(mark, allinPoint(display)));
    }
}

Sprite* ItemsLayer::getAllinMark(int chair) const {
    // Null for a position outside 0 to 8, so callers have to check. The marks exist once init has
    // run.
    return chair >= 0 && chair < kDisplays ? allinMarks_[static_cast<std::size_t>(chair)].get() : nullptr;
}

void ItemsLayer::initItemLayer() {
    // The waiting lists are left alone: an item whose picture has not arrived can still be shown
    // later.
    effects_->removeAllChildren();
}

void ItemsLayer::allinMotionProcess(int display) const {
    const seams::PokerTable* table = seams::PokerTable::current();
    const TableLinks* links = TableLinks::current();
    if (!table || !links) return;
    // Sound and voice wait until the loading view is gone; the mark itself is shown either way.
    if (links->getRemovedLoadingView()) {
        MusicUtility::playMusicEffect("Allin.mp3", false);
        playDealerVoice("allin.mp3");
    }
    // The marks are indexed by the transformed position, not by the one passed in.
    Sprite* mark = getAllinMark(table->sngTransform(display));
    if (!mark) return;
    // A new all-in may interrupt a running mark. The scale must be set again in any case, because
    // a finished run leaves the mark flattened to a height of 0.
    mark->stopAllActions();
    mark->setScale(kAllinStartScale);
    mark->setVisible(true);
    mark->runAction(act::sequence({
        act::spawn({act::fadeTo(kAllinPopSeconds, kOpaque), act::scaleTo(kAllinPopSeconds, 1)}),
        act::delay(kAllinHoldSeconds),
        act::scaleTo(kAllinFlattenSeconds, 1, 0),
        act::fadeTo(kAllinFadeSeconds, 0),
        act::hide(),
    }));
}

// The node must already have its parent, since the action ends by removing it. Cascading lets one
// fade carry the children too, such as the picture and count of an event item.
void ItemsLayer::floatUp(Node& node) {
    node.setCascadeOpacity(true);
    node.setOpacity(0);
    node.runAction(act::spawn({
        act::sequence({act::fadeTo(kFadeInSeconds, kOpaque), act::delay(kHoldSeconds), act::fadeTo(kFadeOutSeconds, 0),
                       act::removeSelf()}),
        act::moveBy(kRiseSeconds, {0, kRise}),
    }));
}

void ItemsLayer::getExp(int display, int exp) {
    Ref<Label> label = Label::create(
        fmt::format("EXP +{}", exp),
        {.size = 14, .font = CodeUtility::getDefaultFontname(true), .strokeWidth = 0.6f, .strokeColor = kStroke});
    effects_->addChild(label, PlayersLayer::getPlayerPosByNum(display) + Point{0, 2});
    floatUp(*label);
}

void ItemsLayer::getLvUp(int display) {
    Ref<Label> label =
        Label::create("Level Up", {.size = 15, .font = CodeUtility::getDefaultFontname(true), .color = kGold});
    // Ten below the seat, while the experience text stands two above it: for a seat at y = 100
    // they are at 90 and 102, so both can be read when they appear together.
    effects_->addChild(label, PlayersLayer::getPlayerPosByNum(display) - Point{0, 10});
    floatUp(*label);
}

// Goes through the list in order and skips items whose picture is not there, whose name is unfit
// for a path or whose file does not load. Skipped items stay in the list and are tried again next
// time. `taken` is written only when a picture is returned.
Ref<Sprite> ItemsLayer::takeShownItem(std::vector<Ref<GameItemParam>>& items, Ref<GameItemParam>& taken) {
    for (auto waiting = items.begin(); waiting != items.end(); ++waiting) {
        if (!(*waiting)->getHavePic() || !isSafePathName((*waiting)->getIcon())) continue;
        Ref<Sprite> picture = Sprite::createFromFile(shopPicturePath((*waiting)->getIcon()));
        if (!picture) continue;
        picture->scaleToSize({kItemSide, kItemSide});
        // Copied before the erase, which destroys the list's own reference and makes the iterator
        // invalid.
        taken = *waiting;
        items.erase(waiting);
        return picture;
    }
    return nullptr;
}

void ItemsLayer::notifyGetEventItem(GameItemParam& item) {
    // An item with a position off the table is dropped here rather than queued, so the lists hold
    // valid positions only.
    if (!isDisplay(item.getNum())) return;
    // The list holds a reference, which keeps the item alive after the notification has returned.
    eventItems_.emplace_back(&item);
    eventItemAnimation();
}

// Takes one item per call and calls itself for the next. The list shrinks each time, so this ends
// once nothing in it can be shown.
void ItemsLayer::eventItemAnimation() {
    Ref<GameItemParam> item;
    Ref<Sprite> picture = takeShownItem(eventItems_, item);
    if (!picture) return;
    const Point seat = PlayersLayer::getPlayerPosByNum(item->getNum());
    // Picture and count share one layer, so a single fade and a single rise move them together.
    Ref<Layer> shown = Layer::create();
    shown->setContentSize({});
    shown->addChild(picture, seat);
    shown->addChild(Label::create(fmt::format("+ {} ", item->getNum2()), {.size = 12, .color = kGold}),
                    seat - Point{0, kCountDrop});
    effects_->addChild(shown);
    floatUp(*shown);
    // Another one may have waited behind this one.
    eventItemAnimation();
}

void ItemsLayer::notifyGetGiftItem(GameItemParam& item) {
    // getNum is the giver's display position and getNum2 the receiver's; the flight needs both.
    if (!isDisplay(item.getNum()) || !isDisplay(item.getNum2())) return;
    giftItems_.emplace_back(&item);
    giftItemAnimation();
}

void ItemsLayer::giftItemAnimation() {
    // Without a table the gifts stay in the list until another gift or a finished download calls
    // this again.
    if (!seams::PokerTable::current()) return;
    Ref<GameItemParam> item;
    Ref<Sprite> picture = takeShownItem(giftItems_, item);
    if (!picture) return;
    picture->setOpacity(0);
    effects_->addChild(picture, PlayersLayer::getPlayerPosByNum(item->getNum()));
    // The landing comes more than a second later, when the item has left the list. What it needs
    // is therefore copied now: receiver 5 and "a.png" become "5 a.png".
    const std::string landing = fmt::format("{} {}", item->getNum2(), item->getIcon());
    const bool package = item->getNotWearOn();
    Sprite* flight = picture;
    // The sequence has no removing step of its own; the landing methods fade the picture out and
    // remove it.
    picture->runAction(act::sequence({
        act::fadeTo(kFadeInSeconds, kOpaque),
        act::easeInOut(act::moveTo(kFlightSeconds, PlayersLayer::getPlayerPosByNum(item->getNum2())), kFlightEase),
        act::call([this, flight, landing, package] {
            if (package) {
                receivePackage(*flight, landing);
            } else {
                receiveGift(*flight, landing);
            }
        }),
    }));
    // The next gift starts at once rather than after this landing, so several can be in the air
    // together.
    giftItemAnimation();
}

void ItemsLayer::receiveGift(Node& flight, std::string_view text) {
    const Landing landing = readLanding(text);
    // The picture fades before anything is checked, so it also leaves the table when the
    // receiver's seat has no record by then.
    fadeAway(flight);
    const int seat = seatOfDisplay(landing.display);
    PlayerData* record = gameData().getPlayerDataByPos(seat);
    if (!record || !isSafePathName(landing.icon)) return;
    record->setItemAccessory(landing.icon);
    if (const PlayersLayer* players = PlayersLayer::playersLayer()) {
        if (Player* avatar = players->getOnePlayer(seat)) avatar->refreshAccessoryImage();
    }
    // The own profile keeps its accessory apart from the seat's record, so both are set to stay
    // equal.
    if (record->getIsMe()) GameGlobal::dataModal->profileData->profileParam->setItemAccessory(landing.icon);
}

void ItemsLayer::receivePackage(Node& flight, std::string_view text) {
    const Landing landing = readLanding(text);
    fadeAway(flight);
    const PlayerData* record = gameData().getPlayerDataByPos(seatOfDisplay(landing.display));
    // A package changes no accessory; the notice goes out when the own player is the receiver.
    if (record && record->getIsMe()) post(BuyShopDone);
}

void ItemsLayer::notifyAddFriendSuccess(std::string_view account) {
    std::optional<int> own;
    std::optional<int> friendSeat;
    for (int seat = 0; seat < GameData::kSeatCount; ++seat) {
        const PlayerData* record = gameData().getPlayerDataByPos(seat);
        // Skipping records without an account keeps an empty `account` from matching an empty
        // seat.
        if (!record || record->getAccount().empty()) continue;
        if (record->getIsMe()) own = seat;
        if (record->getAccount() == account) friendSeat = seat;
    }
    // Without an own seat there is no place to fly from, so a text message takes the envelope's
    // place.
    if (!own) {
        post(GameSimpleAlert, Text::create(localized("您已成功邀請", Table::Common)));
        return;
    }
    if (!friendSeat) return;
    const int base = *own;
    // Turns a server seat into a display position. With nine seats and the own seat at 7, seat 2
    // gives (2 - 7 + 9) % 9 = 4, and the own seat gives 0.
    const auto pointOf = [base](int seat) {
        return PlayersLayer::getPlayerPosByNum((seat - base + GameData::kSeatCount) % GameData::kSeatCount);
    };
    const Point from = pointOf(*own);
    const Point to = pointOf(*friendSeat);
    // A position with x at 0 or less counts as having no place on the table, so no envelope flies.
    if (from.x <= 0 || to.x <= 0) return;
    Ref<Sprite> mailer = Sprite::create("mailer.png");
    mailer->setOpacity(0);
    effects_->addChild(mailer, from);
    mailer->runAction(act::sequence({act::fadeTo(kFadeInSeconds, kOpaque),
                                     act::easeInOut(act::moveTo(kFlightSeconds, to), kFlightEase),
                                     act::fadeTo(kFadeOutSeconds, 0), act::removeSelf()}));
}

}  // namespace morvo
