#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/widgets/ModalDialog.h"
#include "core/widgets/TmControlButton.h"

namespace morvo {

/// The lobby's activity list: a scrolling grid of the activities' pictures, three to a row, each with its name, a "!"
/// while it needs attention and a stamp once finished. A tap on a picture announces the activity and closes the list.
class LobbyActionListLayer : public Creatable<LobbyActionListLayer, ModalDialog>, public ScrollViewDelegate {
public:
    static constexpr Size kViewSize{340, 194};
    static constexpr int kColumns = 3;
    static constexpr float kColumnStep = 110, kRowStep = 145;

    bool init();
    ~LobbyActionListLayer() override;

    /// Builds the tiles again from the data model's list and shows the first row.
    void refreshContentLayer();
    void notifyActionListDone() { refreshContentLayer(); }
    void controlButtonClick(TmControlButton& sender);
    void scrollViewDidEndScroll(ScrollView& view) override;

    /// The height of the grid of `count` activities.
    static float contentHeight(std::size_t count);

    ScrollView* getScrollView() const { return scrollView_; }
    const std::vector<Ref<TmControlButton>>& getTileButtons() const { return tileButtons_; }

private:
    void addTile(std::size_t index, float height);

    Ref<ScrollView> scrollView_;
    std::vector<Ref<TmControlButton>> tileButtons_;
};

}  // namespace morvo
