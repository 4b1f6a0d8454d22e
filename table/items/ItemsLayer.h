#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/table/GameItemParam.h"

namespace morvo {

/// The effects over the seats: the all-in mark, the experience and level-up floaters, event items, gifts and gift
/// packages flying from the giver to the receivers, and the envelope of a friend invitation.
class ItemsLayer : public Creatable<ItemsLayer, Layer> {
public:
    static constexpr int kDisplays = 9;

    /// Null while none exists.
    static ItemsLayer* itemsLayer();

    bool init();
    ~ItemsLayer() override;

    /// Removes every floater and flying item.
    void initItemLayer();
    /// The all-in mark over a display position.
    void allinMotionProcess(int display) const;
    /// "EXP +%d" over a display position.
    void getExp(int display, int exp);
    /// "Level Up" over a display position.
    void getLvUp(int display);

    void notifyGetEventItem(GameItemParam& item);
    /// Shows the first waiting event item whose picture is there.
    void eventItemAnimation();
    void notifyGetGiftItem(GameItemParam& item);
    /// Flies the first waiting gift whose picture is there.
    void giftItemAnimation();
    /// A worn gift has landed: `text` is "%d %s", the receiver's display position and the picture's name.
    void receiveGift(Node& flight, std::string_view text);
    /// A gift package has landed, as `receiveGift`.
    void receivePackage(Node& flight, std::string_view text);
    /// The envelope from the own avatar to the invited player's.
    void notifyAddFriendSuccess(std::string_view account);

    Sprite* getAllinMark(int chair) const;
    Node* getEffects() const { return effects_; }
    const std::vector<Ref<GameItemParam>>& getEventItems() const { return eventItems_; }
    const std::vector<Ref<GameItemParam>>& getGiftItems() const { return giftItems_; }

private:
    void buildAllinMarks();
    /// Takes out the first waiting item whose picture loads, and that picture at 64 x 64.
    Ref<Sprite> takeShownItem(std::vector<Ref<GameItemParam>>& items, Ref<GameItemParam>& taken);
    void floatUp(Node& node);

    Ref<Node> effects_;
    Ref<SpriteBatchNode> allinSheet_;
    std::vector<Ref<Sprite>> allinMarks_;
    std::vector<Ref<GameItemParam>> eventItems_;
    std::vector<Ref<GameItemParam>> giftItems_;
};

}  // namespace morvo
