/*
 * Server news is decoded here into records, stored settings and local notifications, and most
 * handlers end by posting a notification to the rest of the game. The announcement, the upgrade
 * gift and the event status each keep one current record, while notices pile up in a list. A
 * ticker line is not kept at all: its record travels with the notification. The push plan lives in
 * the device's notifications and in PlantSerialJson, which carries the serials from one plan to
 * the next.
 */
#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/lobby/LobbyInfoReading.h"
#include "core/data/table/WinnerMarqueeParam.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/TextCoding.h"

// The announcement, the upgrade gift, notices, planned push notifications, the event status and the ticker.

namespace morvo {
namespace {

using namespace CodeUtility;
using lobby::textAt;
using lobby::textOf;

constexpr std::uint8_t kChannelMask = 0xFF;

/// A colour channel as the server means it: its low eight bits.
std::uint8_t channelOf(const Json::Value& object, std::string_view name) {
    // The mask keeps the value within a byte: 300 becomes 44, and 256 becomes 0.
    return static_cast<std::uint8_t>(getIntValueByJsonValue(jsonMember(object, name)) & kChannelMask);
}

}  // namespace

void LobbyInfo::onAnnouncement(const Json::Value& value) {
    if (!lobby::hasElements(value, 1)) return;
    // The old announcement is dropped before the head is checked, so a message with a malformed
    // head leaves none and posts nothing.
    announceParam_ = nullptr;
    const Json::Value& head = jsonElement(value, 0);
    if (!lobby::hasElements(head, 4)) return;

    Ref<LobbyAnnounceParam> announce = LobbyAnnounceParam::create();
    announce->announceNumber_ = getLongIntValueByJsonValue(jsonElement(head, 0));
    announce->title_ = textAt(head, 1);
    announce->content_ = textAt(head, 2);
    announce->announceID_ = textAt(head, 3);
    announce->type_ = static_cast<BannerMode>(getIntValueByJsonValue(jsonElement(value, 1)));
    // Only the first element of the outer array is guaranteed by the checks above; a missing
    // address or button title reads as empty text.
    announce->URL_ = textAt(value, 2);
    announce->buttonTitle_ = textAt(value, 3);
    announce->autoShow_ = getIntValueByJsonValue(jsonElement(value, 5)) == 1;
    announceParam_ = announce;

    // The lobby opens an announcement by itself only on its first showing on this device.
    const std::string shownKey = fmt::format("Announce_{}", announce->announceID_);
    if (settings().getInt(shownKey, 0) <= 0) {
        // The mark is stored before the post. For the ID "7" the key is "Announce_7": the first
        // message posts with "1", and a later one with the same ID posts without it.
        settings().setInt(shownKey, 1);
        post(GetAnnounceDone, "1");
    } else {
        post(GetAnnounceDone);
    }
}

void LobbyInfo::onUpgradeGift(const Json::Value& value) {
    // Indices 1 to 4 are read, so five elements are needed.
    if (!lobby::hasElements(value, 5)) return;
    Ref<LobbyUpgradeGiftParam> gift = LobbyUpgradeGiftParam::create();
    gift->level_ = textAt(value, 1);
    gift->nextLevel_ = textAt(value, 2);
    gift->nowGift_ = textAt(value, 3);
    gift->nextGift_ = textAt(value, 4);
    gift->countKey_ = fmt::format("{},{}", lobby::ownAccount(), gift->level_);
    // The count rises before the post, so a listener that reads it already finds this announcement
    // included: 1 the first time, 2 the next. Account "abc" at level "12" counts under "abc,12",
    // apart from other accounts and levels.
    settings().setInt(gift->countKey_, settings().getInt(gift->countKey_, 0) + 1);
    upgradeGiftParam_ = gift;
    post(GetUpgradeGiftDone);
}

void LobbyInfo::onNotices(const Json::Value& value) {
    if (!lobby::hasElements(value, 3)) return;
    Ref<LobbyNotifyParam> notice = LobbyNotifyParam::create();
    notice->setSerial(textAt(value, 0));
    notice->setTitle(textAt(value, 1));
    notice->setContent(textAt(value, 2));
    // Notices are appended, with no check for a serial that is already in the list. Address,
    // button title and type keep their defaults.
    lobbyNotifyArray_.push_back(notice);
    post(LobbyNotifyDone);
}

void LobbyInfo::onPushPlans(const Json::Value& value) {
    // Another shape leaves the previous plan and its notifications untouched, whereas an empty
    // array cancels them and stores an empty plan.
    if (!value.isArray()) return;

    // Every notification of the previous plan goes, whether this plan keeps it or not.
    const std::string previous = PlantSerialJson.get();
    if (!previous.empty()) {
        const std::optional<Json::Value> serials = parseJson(previous);
        if (serials && serials->isArray()) {
            for (const Json::Value& serial : *serials) {
                const std::string text = getStringValueByJsonValue(serial);
                // A gap in the stored list reads as empty text and names no notification to
                // remove.
                if (!text.empty()) NativeInterface::removeLocalPushNotify(text);
            }
        }
    }

    Json::Value planned(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        const Json::Value& plan = value[i];
        if (!plan.isObject()) continue;
        const std::string serial = textOf(plan, "serial");
        // Writing at index i keeps the plan's positions: the plans "a", a non-object and "c" are
        // stored as "a", null and "c". The serial is recorded even when the message is empty and
        // nothing gets scheduled.
        planned[i] = serial;
        const std::string message = textOf(plan, "message");
        if (message.empty()) continue;
        NativeInterface::addLocalPushNotify(getIntValueByJsonValue(jsonMember(plan, "time")), message, serial,
                                            textOf(plan, "background_img"), textOf(plan, "big_img"),
                                            textOf(plan, "sound"));
    }
    // The new serials replace the old ones only now, after the old ones have served to remove the
    // previous notifications.
    PlantSerialJson.set(jsonText(planned));
}

void LobbyInfo::onEventStatus(const Json::Value& value) {
    constexpr Json::ArrayIndex kMembers = 4;
    // Only the number of members is checked, not their names.
    if (!value.isObject() || value.size() < kMembers) return;
    Ref<LobbyEventParam> event = LobbyEventParam::create();
    event->setAccomplish(getIntValueByJsonValue(jsonMember(value, "accomplish")));
    event->setNewEvent(getIntValueByJsonValue(jsonMember(value, "new_event")));
    event->setShow(getIntValueByJsonValue(jsonMember(value, "show")));
    event->setItem(getIntValueByJsonValue(jsonMember(value, "item")));
    // The item must be set before this line, because it names both the local file and the
    // download: item 12 gives "12.png" in each.
    event->setImageAbsolutePath(fmt::format("{}/{}.png", LobbyEventParam::pictureFolder(), event->getItem()));
    event->setImageURL(
        fmt::format("{}/public/bm19/store/iapp/goods/{}.png", build::ContentServer.get(), event->getItem()));

    // The record is kept, so that its download can still announce the picture when it ends.
    eventParam_ = event;
    event->setHaveImage(lobby::fileExists(event->getImageAbsolutePath()));
    if (!event->getHaveImage()) event->goGetImage();
    // The tip is posted whether or not the picture is there; getHaveImage on the record tells
    // which.
    post(UpdateEventTip, event);
}

void LobbyInfo::onMarquee(const Json::Value& value) {
    if (!value.isObject()) return;
    const std::string message = getURLDecodedString(textOf(value, "msg"));
    // The check comes after decoding, so a ticker line without text is never posted.
    if (message.empty()) return;
    Ref<WinnerMarqueeParam> marquee = WinnerMarqueeParam::create();
    marquee->text = message;
    marquee->color = Color{channelOf(value, "R"), channelOf(value, "G"), channelOf(value, "B")};
    post(LobbyPattiCast, marquee);
}

}  // namespace morvo
