#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/widgets/ModalDialog.h"
#include "table/sitting/BringInRange.h"

namespace morvo {

/// Closes an open buy-in or bring-money dialog without a result.
inline constexpr Notification<> BringMoneyClose{"NotifyBringMoneyClose"};

/// What the buy-in and bring-money dialogs share: the frame, the coins line, the range labels, the amount with its
/// slider and plus and minus buttons, the automatic bring-in check box and the confirm button. A touch that begins in
/// the frame goes to the menu, else to the slider, whose values are then rounded to two significant digits.
class BringInDialog : public ModalDialog {
public:
    static constexpr float kSliderLow = -0.13f, kSliderHigh = 1.13f;
    /// The colour of amounts.
    static constexpr Color kFigureColour{255, 200, 45};

    Money getAmount() const { return amount_; }
    bool getAutoBringIn() const { return autoBringIn_; }
    const BringInRange& getRange() const { return range_; }
    Slider* getSlider() const { return slider_; }
    Label* getAmountLabel() const { return amountLabel_; }

    void moneySliderValueChanged();
    void menuItemAddMoney();
    void menuItemSubMoney();
    void menuItemAutoBringIn();
    /// Closes the dialog without a result.
    void notifyBringMoneyClose() { close(); }

    bool onTouchBegan(const Touch& touch) override;

    /// A place of the 432 x 288 screen, on the frame, which is the panel.
    static Point onFrame(Point design);

protected:
    /// Builds everything, with the amount at the middle of the range; `closeOn` says whether a tap outside closes.
    bool initDialog(CloseOn closeOn);

    /// Sets the slider; its rule then gives the amount.
    void setSliderValue(float value);

    /// The confirm button.
    virtual void confirm() = 0;

    Node& panel() const { return *getPanel(); }

    /// The dialogs' labels are bold.
    static TextStyle boldText(float size, Color colour = kWhite);

private:
    void buildFrame();
    void buildTexts();
    void buildButtons();
    void buildCheckBox();
    void buildSlider();
    void refreshCheckBox();
    void showAmount();

    BringInRange range_;
    Money amount_ = 0;
    bool autoBringIn_ = true;
    bool roundToTwoDigits_ = false;
    Ref<Label> amountLabel_;
    Ref<Slider> slider_;
    Ref<MenuButton> checkBox_;
    Ref<Label> checkText_;
};

}  // namespace morvo
