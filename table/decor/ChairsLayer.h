#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// The table scene opens the dealer dialog.
inline constexpr Notification<> ShowSettingEnvironmentLayer{"NotifyShowSettingEnvironmentLayer"};

/// The lowest layer of the table: background, table, dealer, table labels and the nine chairs, all in the colours of
/// the table's game type. It also owns the chair positions, which the sit buttons and others stand on.
class ChairsLayer : public Creatable<ChairsLayer, Layer> {
public:
    /// The live instance, or null.
    static ChairsLayer* chairsLayer();

    /// Where display position 0 to 8 stands on the visible screen; any other value is off the screen.
    static Point getChairPos(int display);

    bool init();
    ~ChairsLayer() override;

    /// Adds the chair of a display position, if the table has one there.
    void createChairByPos(int display);
    void dealerButtonOnclick();
    void notifyChangeDealerSprite();

private:
    void buildBackground();
    void buildDealer();
    void buildTable();
    /// The dealer picture of the hired dealer.
    std::string hiredDealerPicture() const;

    int gameType_ = 0;
    bool blackListed_ = false;
    Ref<SpriteBatchNode> chairs_;
    Ref<MenuButton> dealer_;
};

}  // namespace morvo
