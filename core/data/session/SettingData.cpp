#include "core/data/session/SettingData.h"

#include <algorithm>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The one dealer that speaks with the male voice.
constexpr int kMaleVoiceDealer = 12021;

/// The answer code of a user-data change that worked.
constexpr int kChanged = 1;

/// A user-data reply: two elements the settings page does not use, then the year, month, day and e-mail.
enum UserDataColumn : Json::ArrayIndex { kYear = 2, kMonth, kDay, kEmail, kUserDataColumns };

/// The command of which the cached line has the form, so that it reads as the server's own answer.
constexpr std::string_view kDealerListCommand = "getDealerInfo ";

int integer(const Json::Value& value, std::string_view key) {
    return getIntValueByJsonValue(jsonMember(value, key));
}

std::string text(const Json::Value& value, std::string_view key) {
    return getStringValueByJsonValue(jsonMember(value, key));
}

bool isFilledObject(const Json::Value& value) {
    return value.isObject() && !value.empty();
}

void cacheDealerList(std::string_view value) {
    // The line is fed back to the connection as one message, which a line break would cut in two; outside JSON
    // texts a line break is only a blank.
    std::string line = fmt::format("{}{}", kDealerListCommand, value);
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // The server sends the same list again and again, and a durable write takes milliseconds where reading the
    // cache back takes microseconds: a catch-up after the background would spend most of its time rewriting it.
    const std::string path = files().getWritablePath() + std::string(kDealerInfoFile);
    if (files().readText(path) != line) files().write(path, line);
}

/// A new trial account goes to a table as soon as it knows its dealers.
bool isFirstTrial() {
    const DataModal* data = GameGlobal::dataModal;
    return data && data->profileData->profileParam->getIsFirstTrial();
}

}  // namespace

SettingData::SettingData() : dealerParam_(std::make_unique<DealerParam>()) {}

SettingData::~SettingData() = default;

void SettingData::processKeyValue(SocketKey key, std::string_view value) {
    if (key < SocketKey::SettingUserData || key > SocketKey::DealerRoomItems) return;
    const std::optional<Json::Value> json = parseJson(value);
    if (!json) return;
    switch (key) {
    case SocketKey::SettingUserData: readUserData(*json); break;
    case SocketKey::SettingUserDataResult: readUserDataResult(*json); break;
    case SocketKey::DealerInfo: readDealerList(value, *json); break;
    case SocketKey::DealerVoice:
        if (isFilledObject(*json)) hire(integer(*json, "dealer"));
        break;
    case SocketKey::DealerRoomItems: readHiredDealer(*json); break;
    default: break;
    }
}

void SettingData::readUserData(const Json::Value& value) {
    if (!value.isArray() || value.size() < kUserDataColumns) return;
    year_ = getIntValueByJsonValue(value[kYear]);
    month_ = getIntValueByJsonValue(value[kMonth]);
    day_ = getIntValueByJsonValue(value[kDay]);
    email_ = getStringValueByJsonValue(value[kEmail]);
    post(GetUserDataDone);
}

void SettingData::readUserDataResult(const Json::Value& value) {
    if (!value.isArray() || value.empty()) return;
    if (getIntValueByJsonValue(jsonElement(value, 0)) == kChanged) {
        post(ChangePasswordSuccessful);
        post(SetUserDataDone);
        return;
    }
    const std::string reason = getStringValueByJsonValue(jsonElement(value, 1));
    post(SetUserDataDone, reason.empty() ? localized("修改錯誤，請稍候再試", Table::Common) : reason);
}

void SettingData::readDealerList(std::string_view line, const Json::Value& value) {
    if (!isFilledObject(value)) return;
    cacheDealerList(line);
    DealerParam& dealers = *dealerParam_;
    dealers.setReceiveSocketKey_getDealerInfo(true);
    dealers.setReceiveSocketKeyTimes(dealers.getReceiveSocketKeyTimes() + 1);
    dealers.setIsShow(integer(value, "is_show") != 0);

    const Json::Value& list = jsonMember(value, "dealer_data");
    if (!list.isArray() || list.empty()) return;
    for (Json::ArrayIndex index = 0; index < DealerParam::kSlotCount; ++index) {
        const Json::Value& dealer = jsonElement(list, index);
        if (isFilledObject(dealer)) readDealer(dealer);
    }
    if (isFirstTrial()) post(GoQuickPlay);
}

void SettingData::readDealer(const Json::Value& dealer) {
    DealerParam& dealers = *dealerParam_;
    const int serial = integer(dealer, "serial");
    if (serial == DealerParam::kVipDealer) {
        dealers.setVIPFee(integer(dealer, "fee"));
        dealers.setVIPName(text(dealer, "name"));
        dealers.setVIPDescription(text(dealer, "description"));
        dealers.setVIPLongDescription(text(dealer, "long_description"));
        return;
    }
    if (!DealerParam::isLegalDealer(serial)) return;
    const int slot = DealerParam::getArrayIndexBySerial(serial);
    dealers.setSerial(serial, slot);
    dealers.setFee(integer(dealer, "fee"), slot);
    dealers.setName(text(dealer, "name"), slot);
    dealers.setDescription(text(dealer, "description"), slot);
    dealers.setLongDescription(text(dealer, "long_description"), slot);
}

void SettingData::readHiredDealer(const Json::Value& value) {
    if (!isFilledObject(value)) return;
    const Json::Value& list = jsonMember(value, "list");
    if (list.empty()) return;
    hire(integer(list, "dealer"));
    if (integer(value, "result") != 0) {
        post(DisableHireDealerButton);
        post(ChangeDealerSprite);
    }
}

void SettingData::hire(int serial) {
    // Whatever the server names is taken; the table draws the default dealer for a serial it does not know.
    dealerParam_->setDefaultDealerSerial(serial);
    dealerParam_->setVoiceType(serial == kMaleVoiceDealer ? "male" : "female");
}

}  // namespace morvo
