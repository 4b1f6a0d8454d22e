/*
 * One fixed table links slot indices and dealer serials in both directions, and the setters write
 * the server's values slot by slot. Lookups fall back to slot 0 or the default dealer instead of
 * failing.
 */
#include "core/data/session/DealerParam.h"

#include <algorithm>

namespace morvo {
namespace {

/// The serial of each slot.
constexpr DealerParam::Slots<int> kSlotSerials{12001, 12018, 12019, 12020, 12021, 12026, 12027, 12028, 12029};

/// What a slot shows before the server has named its dealer.
constexpr std::string_view kUnknown = "???";

bool isSlot(int index) {
    return index >= 0 && index < DealerParam::kSlotCount;
}

template <class T, class Value>
void setSlot(DealerParam::Slots<T>& slots, Value&& value, int index) {
    // An index outside 0 to 8 is logged and changes nothing.
    if (!isSlot(index)) {
        logWarning("There is no dealer slot {}", index);
        return;
    }
    slots[static_cast<std::size_t>(index)] = T(std::forward<Value>(value));
}

}  // namespace

bool DealerParam::isLegalDealer(int serial) {
    // The VIP dealer has no slot in the table, so it is tested apart.
    return serial == kVipDealer || std::ranges::find(kSlotSerials, serial) != kSlotSerials.end();
}

int DealerParam::getArrayIndexBySerial(int serial) {
    const auto* const found = std::ranges::find(kSlotSerials, serial);
    // Serial 12019 gives 2. A result of 0 may mean the default dealer or an unknown serial;
    // isLegalDealer tells them apart.
    return found == kSlotSerials.end() ? 0 : static_cast<int>(found - kSlotSerials.begin());
}

int DealerParam::getSerialByArrayIndex(int index) {
    // Index 5 gives 12026, and index 9 gives the default 12001.
    return isSlot(index) ? kSlotSerials[static_cast<std::size_t>(index)] : kDefaultDealer;
}

DealerParam::DealerParam() {
    // Only the names and long descriptions get the placeholder; the short descriptions start
    // empty.
    name_.fill(std::string(kUnknown));
    longDescription_.fill(std::string(kUnknown));
}

void DealerParam::setSerial(int serial, int index) {
    setSlot(serial_, serial, index);
}

void DealerParam::setFee(int fee, int index) {
    setSlot(fee_, fee, index);
}

void DealerParam::setName(std::string_view name, int index) {
    setSlot(name_, name, index);
}

void DealerParam::setDescription(std::string_view text, int index) {
    setSlot(description_, text, index);
}

void DealerParam::setLongDescription(std::string_view text, int index) {
    setSlot(longDescription_, text, index);
}

}  // namespace morvo
