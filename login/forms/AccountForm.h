#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "login/forms/FormChecks.h"

namespace morvo {

/// One text row of an account form, at heights of the form: its field name, the bottom of its box and its hint below.
struct FormRow {
    std::string_view name;
    float nameY;
    float boxBottom;
    float hintY;
    std::string_view hint;
};

/// Switches a scrolling form's controls on or off: on only for those that stand at least `AccountForm::kInSightMargin`
/// below the view's top, so that one that has scrolled under a title band never takes the tap meant for the band.
void switchControlsInSight(const ScrollView& view, const std::vector<Ref<Control>>& controls, bool on);

/// The scrolling form that registration and becoming a member share: the rows of text boxes, the sex buttons, the
/// birthday buttons with the host's date picker, the terms line and the send button. While the form scrolls its
/// controls are switched off, and a control that has scrolled under the title band stays off until it comes back, so
/// that a tap on the band never reaches it. A subclass lays out its rows and says what sending does.
class AccountForm : public Layer, public ScrollViewDelegate, public EditBoxDelegate {
public:
    /// How far from the view's top a box that begins editing is brought, and the margin of a control that counts as
    /// in sight.
    static constexpr float kEditedBoxBelowTop = 32;
    static constexpr float kInSightMargin = 10;
    static constexpr float kScrollToBoxSeconds = 0.05f;

    ~AccountForm() override;

    virtual void controlSendClick() = 0;
    void controlLicenseClick();
    void controlSexClick(ControlButton& pressed);
    void controlBirthClick() const;

    void editBoxEditingDidBegin(EditBox& box) override;
    void scrollViewDidScroll(ScrollView& view) override;
    void scrollViewDidEndScroll(ScrollView& view) override;

    EditBox* getPasswordBox() const { return password_; }
    EditBox* getConfirmBox() const { return confirm_; }
    EditBox* getEmailBox() const { return email_; }
    bool isMale() const { return male_; }
    const forms::Birthday& getBirthday() const { return birthday_; }
    EditBox* getEditedBox() const { return editedBox_; }
    ControlButton* getSexButton(bool male) const { return male ? maleButton_ : femaleButton_; }
    ControlButton* getBirthButton(int part) const { return birthButtons_[static_cast<std::size_t>(part)]; }
    ControlButton* getSendButton() const { return sendButton_; }
    const std::vector<Ref<Control>>& getScrolledControls() const { return scrolled_; }

protected:
    /// Sizes the form, makes it the view's content scrolled to its top and starts hearing the host's pickers.
    bool initForm(ScrollView& view, float height, bool male);

    /// A text box of 200 by 24 with its field name and hint; it is scrolled with the others unless `scrolled` is
    /// false (the account box while it waits for a name).
    Ref<EditBox> addTextRow(const FormRow& row, bool scrolled = true);
    /// A text row whose box is followed by the accounts' suffix.
    Ref<EditBox> addAccountRow(const FormRow& row, bool scrolled);
    /// The rows that both forms share, at the same heights in both: the password twice, the e-mail, the sex, the
    /// birthday, the terms line and the send button.
    void addPasswordRowsAndBelow();
    void addScrolled(Ref<Control> control);

    /// Where the boxes and buttons start, and the field names end, across the form.
    static float boxLeft();
    static float nameLeft();

    ScrollView* scrollView() const { return view_.get(); }

    Ref<EditBox> password_;
    Ref<EditBox> confirm_;
    Ref<EditBox> email_;

private:
    void addSexRow(float y);
    void addBirthdayRow(float nameY, float buttonsBottom, float hintY);
    void addSendRows(float termsY, float sendY);
    void notifyDateChange(const Text* seconds);
    void notifyPickerClose();
    void showSex();
    void switchScrolled(bool on);

    bool male_ = true;
    forms::Birthday birthday_;
    double pickerDate_ = 0;
    Weak<ScrollView> view_;
    Weak<EditBox> editedBox_;
    Ref<ControlButton> maleButton_;
    Ref<ControlButton> femaleButton_;
    std::array<Ref<ControlButton>, 3> birthButtons_;
    Ref<ControlButton> sendButton_;
    std::vector<Ref<Control>> scrolled_;
};

}  // namespace morvo
