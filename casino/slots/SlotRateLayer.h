#pragma once

#include <span>
#include <string_view>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

/// Where one machine's pay chart puts its rows, from the visible centre.
struct SlotChartPlan;

/// A slot machine's pay chart drawn from its symbols: each winning combination with what it pays at one, two and
/// three bets, the top row's third column the jackpot. It closes by its button, by a tap outside the panel or by the
/// back key.
class SlotRateLayer : public Layer {
public:
    /// The prize texts of both machines: the first machine's 1-bet, 2-bet and 3-bet columns of seven, then the
    /// second machine's three columns of ten; each top row's 3-bet text is empty, since the jackpot pays there.
    static std::span<const std::string_view> prizeTexts();

    void closeDialog();
    void keyBackClicked() override { closeDialog(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    Node* getPanel() const { return panel_; }

protected:
    bool init(const SlotChartPlan& plan);

private:
    void buildHeads(const SlotChartPlan& plan);
    void buildRows(const SlotChartPlan& plan);

    Ref<Node> container_;
    Ref<Node> panel_;
    Ref<Menu> closeMenu_;
    bool inside_ = false;
    bool tracking_ = false;
    BackKeyClaim backKey_{*this};
};

/// The first machine's chart: six symbols, seven rows.
class SlotRateLayer_A : public Creatable<SlotRateLayer_A, SlotRateLayer> {
public:
    bool init();
};

/// The second machine's chart: eight symbols, ten rows.
class SlotRateLayer_B : public Creatable<SlotRateLayer_B, SlotRateLayer> {
public:
    bool init();
};

}  // namespace morvo
