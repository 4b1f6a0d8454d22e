#pragma once

#include <vector>

#include "core/Prelude.h"

namespace morvo {

class LvNameParam;

/// The account tab of the settings page: a scrolling form of the account and member number, the nickname, e-mail
/// and password with their checks, the member identity, the photo and the title, the remember-password box and the
/// logout. Changes go to the server one at a time behind the loading overlay.
class SettingProfileLayer : public Layer, public ScrollViewDelegate {
public:
    /// What the last change sent was, so that its answer knows what to keep.
    enum class Change { Password, Nickname, EMail };

    static constexpr float kRowHeight = 54;

    static Ref<SettingProfileLayer> create();
    bool init();
    ~SettingProfileLayer() override;

    void controlLogoutClick();
    void controlRecordPasswordClick();
    void controlEditNickClick();
    void controlEditMailClick();
    void controlEditPasswordClick();
    void controlVerifyClick();
    void controlUploadPhotoClick();
    void controlChangeTitleClick();

    void refreshAllInfo();
    void refreshImage();

    void scrollViewDidScroll(ScrollView& view) override;
    void scrollViewDidEndScroll(ScrollView& view) override;

    /// The three "set_user_data" lines: every field as a JSON string, those not changed null.
    static std::string passwordCommand(std::string_view oldPassword, std::string_view newPassword);
    static std::string nicknameCommand(std::string_view nickname);
    static std::string emailCommand(std::string_view email);

    /// The first message that a change breaks, as a key of the register table, or nothing.
    static std::optional<std::string_view> nicknameFault(std::string_view typed, std::string_view current);
    static std::optional<std::string_view> emailFault(const std::string& typed, std::string_view current);
    static std::optional<std::string_view> passwordFault(std::string_view remembered, std::string_view oldPassword,
                                                         std::string_view newPassword, std::string_view confirm);

    int getRowCount() const { return rows_; }
    ScrollView* getScrollView() const { return view_; }
    const std::vector<Ref<Control>>& getControls() const { return controls_; }
    EditBox* getNicknameBox() const { return nicknameBox_; }
    EditBox* getEmailBox() const { return emailBox_; }
    EditBox* getPasswordBox(int which) const { return passwordBoxes_[static_cast<std::size_t>(which)]; }
    ControlButton* getIdentityButton() const { return identityButton_; }
    ControlButton* getPhotoButton() const { return photoButton_; }
    ControlButton* getRecordPasswordBox() const { return recordBox_; }
    Label* getIdentityLabel() const { return identityLabel_; }
    Label* getTitleLabel() const { return titleLabel_; }
    Sprite* getPhoto() const { return photo_; }

private:
    void buildRows(bool accountLogin);
    void addRowPlates(bool accountLogin);
    void addAccountRow(float y, bool accountLogin);
    Ref<EditBox> addEditRow(std::string_view label, float y, std::string_view hint, InputMode mode);
    void addPasswordRows(float top);
    void addIdentityRow(float y);
    void addPhotoRow(float y);
    void addTitleRow(float y);
    Ref<ControlButton> addButton(std::string_view title, float y, void (SettingProfileLayer::*click)());
    Ref<EditBox> addBox(Point at, InputMode mode);
    void addRowLabel(std::string_view text, float y, float size = 14);
    void showRecordPassword();
    void send(Change change, const std::string& line);

    void setUserDataDone(const Text* reason);
    void changePasswordSuccessful();
    void notifyChangeTitleName(const LvNameParam* title);
    void switchControls(bool on);

    int rows_ = 0;
    Ref<ScrollView> view_;
    Ref<Layer> container_;
    std::vector<Ref<Control>> controls_;
    Ref<Label> accountLabel_;
    Ref<EditBox> nicknameBox_;
    Ref<EditBox> emailBox_;
    std::array<Ref<EditBox>, 3> passwordBoxes_;
    Ref<Label> identityLabel_;
    Ref<ControlButton> identityButton_;
    Ref<ControlButton> photoButton_;
    Ref<ControlButton> recordBox_;
    Ref<Sprite> photo_;
    Point photoAt_;
    Ref<Label> titleLabel_;
    Change pending_ = Change::Password;
};

}  // namespace morvo
