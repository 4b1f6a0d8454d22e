#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Prelude.h"
#include "core/widgets/PagedScrollView.h"

namespace morvo {

class TmControlButton;

/// The bonus table's emoticon picker is asked to close.
inline constexpr Notification<> CloseBonusEmoticonsLayer{"NotifyCloseBonusEmoticonsLayer"};

/// The emoticon pages of a picker: four pages of ten, basic, VIP, special and store emoticons. A dim button cannot be
/// used: the VIP and special pages say why; the store page opens the shop at the poker table, which also offers it
/// under the store's emoticons, and says how to get the emoticon at the bonus table.
class EmoticonsScrollLayer : public Creatable<EmoticonsScrollLayer, Layer>, public PagedScrollViewDelegate {
public:
    enum Page : int { Basic = 0, Vip = 1, Special = 2, Store = 3 };
    enum class Venue : std::uint8_t { PokerTable, BonusTable };
    static constexpr int kPageCount = 4;
    static constexpr int kSlotsPerPage = 10;

    /// The remaining time of a store emoticon: "59M" under an hour, else days and hours, "2D5H".
    static std::string calculateExpireTime(long long seconds);

    /// The poker table's pages.
    bool init();
    bool init(Venue venue);

    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;
    void scrollViewDidScroll(ScrollView& view) override;

    void controlButtonClick(TmControlButton& button);
    /// Says for 2.5 s why the emoticon at a page's slot cannot be used.
    void cantMessageAnimation(int page, int index);
    void goStoreButtonClick();
    void notifyGetCampMoodList();
    void notifyGetStoreMoodList();

    PagedScrollView* getScrollView() const { return scrollView_; }
    PageControl* getPageControl() const { return pageControl_; }
    /// The button at a page's slot, or null.
    TmControlButton* getButton(int page, int slot) const;
    Label* getCantMessage() const { return cantMessage_; }

private:
    void refillPage(int page);
    void send(std::string_view line) const;
    bool atPokerTable() const { return venue_ == Venue::PokerTable; }

    Venue venue_ = Venue::PokerTable;

    Ref<PagedScrollView> scrollView_;
    Ref<PageControl> pageControl_;
    std::array<std::array<Weak<TmControlButton>, kSlotsPerPage>, kPageCount> buttons_;
    Weak<Label> cantMessage_;
};

}  // namespace morvo
