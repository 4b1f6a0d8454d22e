#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The table dealers that can be hired, the one the player has hired and the voice it speaks with.
class DealerParam {
public:
    /// The slots of the hiring dialog: the default dealer first.
    static constexpr int kSlotCount = 9;
    static constexpr int kDefaultDealer = 12001;
    /// The dealer kept apart from the slots, in the VIP fields.
    static constexpr int kVipDealer = 12004;

    template <class T>
    using Slots = std::array<T, kSlotCount>;

    /// Whether the serial is one of the dealers that may be hired, the VIP one included.
    static bool isLegalDealer(int serial);
    /// The slot of a hired dealer; every other serial, the default and the VIP dealer included, gives 0.
    static int getArrayIndexBySerial(int serial);
    /// The serial of slot 0 to 8; the default dealer for any other index.
    static int getSerialByArrayIndex(int index);

    DealerParam();

    /// Once true, the table shows its one-time dealer hint and sets this back.
    bool getIsShow() const { return isShow_; }
    void setIsShow(bool show) { isShow_ = show; }

    int getDefaultDealerSerial() const { return defaultDealerSerial_; }
    void setDefaultDealerSerial(int serial) { defaultDealerSerial_ = serial; }

    /// The folder of the hired dealer's voice lines: "female" or "male".
    const std::string& getVoiceType() const { return voiceType_; }
    void setVoiceType(std::string_view voice) { voiceType_ = voice; }

    /// A dealer list has been read in this run.
    bool getReceiveSocketKey_getDealerInfo() const { return receivedList_; }
    void setReceiveSocketKey_getDealerInfo(bool received) { receivedList_ = received; }

    /// How many dealer lists have been read in this run.
    int getReceiveSocketKeyTimes() const { return receivedLists_; }
    void setReceiveSocketKeyTimes(int times) { receivedLists_ = times; }

    const Slots<int>& getSerial() const { return serial_; }
    void setSerial(const Slots<int>& serials) { serial_ = serials; }
    void setSerial(int serial, int index);

    /// Hiring prices, in percent of the big blind a game.
    const Slots<int>& getFee() const { return fee_; }
    void setFee(const Slots<int>& fees) { fee_ = fees; }
    void setFee(int fee, int index);

    const Slots<std::string>& getName() const { return name_; }
    void setName(const Slots<std::string>& names) { name_ = names; }
    void setName(std::string_view name, int index);

    const Slots<std::string>& getDescription() const { return description_; }
    void setDescription(const Slots<std::string>& texts) { description_ = texts; }
    void setDescription(std::string_view text, int index);

    const Slots<std::string>& getLongDescription() const { return longDescription_; }
    void setLongDescription(const Slots<std::string>& texts) { longDescription_ = texts; }
    void setLongDescription(std::string_view text, int index);

    int getVIPFee() const { return vipFee_; }
    void setVIPFee(int fee) { vipFee_ = fee; }

    const std::string& getVIPName() const { return vipName_; }
    void setVIPName(std::string_view name) { vipName_ = name; }

    const std::string& getVIPDescription() const { return vipDescription_; }
    void setVIPDescription(std::string_view text) { vipDescription_ = text; }

    const std::string& getVIPLongDescription() const { return vipLongDescription_; }
    void setVIPLongDescription(std::string_view text) { vipLongDescription_ = text; }

private:
    bool isShow_ = false;
    int defaultDealerSerial_ = kDefaultDealer;
    std::string voiceType_ = "female";
    bool receivedList_ = false;
    int receivedLists_ = 0;
    Slots<int> serial_{};
    Slots<int> fee_{};
    Slots<std::string> name_;
    Slots<std::string> description_;
    Slots<std::string> longDescription_;
    int vipFee_ = 0;
    std::string vipName_ = "VIP";
    std::string vipDescription_ = "VIP";
    std::string vipLongDescription_ = "VIP";
};

}  // namespace morvo
