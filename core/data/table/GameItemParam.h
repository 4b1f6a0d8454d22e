#pragma once

#include "core/data/shop/ShopPictureRecord.h"

namespace morvo {

/// Posted when a gift's or event item's picture has been downloaded.
inline constexpr Notification<> GiftItemPicDownloadDone{"NotifyGiftItemPicDownloadDone"};

/// A gift or event item handed out at the table.
class GameItemParam : public ShopPictureRecord {
public:
    /// No seat is meant until the maker sets the positions.
    static constexpr int kNoPosition = -1;

    static Ref<GameItemParam> create() { return make<GameItemParam>(); }

    GameItemParam() : ShopPictureRecord(GiftItemPicDownloadDone) {}

    /// The display position of the giver (a gift) or of the receiving seat (an event item).
    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }

    /// The display position of the receiver (a gift) or the number of items (an event item).
    int getNum2() const { return num2_; }
    void setNum2(int num2) { num2_ = num2; }

    /// A package that the receiver gets but does not wear.
    bool getNotWearOn() const { return notWearOn_; }
    void setNotWearOn(bool notWearOn) { notWearOn_ = notWearOn; }

    void goGetImage() { findOrDownloadPicture(); }

private:
    int num_ = kNoPosition;
    int num2_ = kNoPosition;
    bool notWearOn_ = false;
};

}  // namespace morvo
