#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/shop/ShopParam.h"
#include "core/widgets/AutoSizeLabel.h"

namespace morvo {

/// What a backpack card says of the time left: "永久", or days, hours and minutes; red in the last day.
struct ShopExpiry {
    std::string text;
    bool lastDay = false;
};
ShopExpiry shopExpiryText(int secondsLeft);

/// The picture of an item, named by its serial, as a sprite of the given size: from the package or the downloaded
/// pictures; a missing one is downloaded and null comes back. A serial that could leave the picture folder gives null.
Ref<Sprite> shopPicture(std::string_view serial, Size size);

/// The small card of a shop grid: the item's picture, its name and its price or the time it has left.
class ShopNode : public Creatable<ShopNode, Node> {
public:
    static constexpr Size kPictureSize{44, 44};

    bool init(Ref<ShopParam> item);

    void refreshImage();
    void notifyShopPicDownloadDone(const Text* name);
    /// The promotion's ribbon, when its code has two characters or more.
    void addSticker();

    ShopParam* getItem() const { return item_; }
    Sprite* getPicture() const { return picture_; }
    AutoSizeLabel* getNameLabel() const { return name_; }
    AutoSizeLabel* getValueLabel() const { return value_; }
    Sprite* getSticker() const { return sticker_; }

private:
    Ref<ShopParam> item_;
    Ref<Sprite> picture_;
    Ref<AutoSizeLabel> name_;
    Ref<AutoSizeLabel> value_;
    Ref<Sprite> sticker_;
};

/// The large card of the buy dialog: the picture, the name, the description, the price and how long the item keeps.
class ShopBigNode : public Creatable<ShopBigNode, Node> {
public:
    static constexpr Size kPictureSize{44, 44};

    bool init(Ref<ShopParam> item);

    void refreshImage();
    void notifyShopPicDownloadDone(const Text* name);

    ShopParam* getItem() const { return item_; }
    Sprite* getPicture() const { return picture_; }
    Label* getDescription() const { return description_; }
    /// Null for an item that keeps less than a day.
    Node* getKeepLine() const { return keep_; }

private:
    Ref<ShopParam> item_;
    Ref<Sprite> picture_;
    Ref<Label> description_;
    Ref<Node> keep_;
};

}  // namespace morvo
