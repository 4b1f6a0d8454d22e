/*
 * Builds the account form as a scrolling column of rows and carries the player's changes out. An
 * edit of the nickname, email or password goes one way: a click handler reads the boxes, a static
 * check returns a message or nothing, and send notes the pending change before the command leaves.
 * Answers arrive as observed notices, and the pending change decides what is copied into the
 * profile or the host's stored login. Account logins get email and password rows that other logins
 * lack, so the members for those rows stay null in the shorter form.
 */
#include "lobby/settings/SettingProfileLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/pages/LobbyBackDialogLayer.h"
#include "lobby/pages/LobbyProfileDetailNode.h"
#include "lobby/settings/ChangeTitleLayer.h"
#include "lobby/settings/SettingLayer.h"
#include "login/forms/AccountForm.h"
#include "login/forms/AccountPage.h"
#include "login/forms/FormChecks.h"

namespace morvo {
namespace {

// Account logins have account, member number, nickname, email, two rows' height of password,
// identity, photo and title. The others lack the email and password rows, which leaves six. Both
// counts must match the calls of next in buildRows.
constexpr int kAccountRows = 9;
constexpr int kSocialRows = 6;
constexpr float kPlateInset = 13;
constexpr float kPlateBottom = 6;
constexpr float kFirstLabelBelowTop = 34;
// Counted from the bottom, starting at 0: title, photo, identity, then the password block on rows
// 3 and 4.
constexpr float kDoubleRowFromBottom = 3;
constexpr int kPlateZ = -10;

constexpr float kLabelRight = 93;
constexpr float kValueLeft = 117;
constexpr float kButtonCentre = 360;
constexpr float kPhotoLeft = 140;
constexpr float kPhotoSide = 48;
constexpr float kAccountRaise = 14;
constexpr float kRecordBelowTop = 47;
constexpr float kRecordLeft = 126;
constexpr float kRecordLineLeft = 140;
constexpr float kRecordScale = 0.8f;
constexpr float kHintBelowBox = 19;
// Measured down from the top edge of the double password plate, not from a row's label line.
constexpr std::array<float, 3> kPasswordLabelsBelowTop{25, 56, 87};
constexpr float kPasswordButtonBelowTop = 54;

constexpr float kPasswordLabelSize = 12;
constexpr float kValueSize = 14;
constexpr float kIdentitySize = 16;
constexpr float kHintSize = 10;
constexpr Color kHintColor{255, 255, 80};
constexpr Size kButtonSize{100, 30};
constexpr float kButtonTitleSize = 15;
constexpr float kBoxHeight = 24;
constexpr float kBoxWidth = 180;
constexpr float kBoxTextSize = 14;
constexpr Color kPlaceholderColor{150, 150, 150};
constexpr int kTitleChooserZ = 100;

/// The account kinds of the identity button.
constexpr int kLastUnverified = 2;
constexpr int kLastMember = 5;

constexpr std::size_t kUserDataFields = 8;
// The values are positions in the array of set_user_data, so they can't be renumbered.
enum UserDataField : Json::ArrayIndex { kOldPassword = 0, kNewPassword = 1, kNickname = 2, kEMail = 7 };

// The extra screen width is dealt out in quarters: labels, boxes and values move right by one,
// boxes also widen by one, and buttons move by three, so the gaps between them grow evenly.
float quarterMargin() {
    return CodeUtility::nScreen_Bonus_Width / 4;
}

// Fields that aren't being changed stay null. A nickname "abc" gives [null, null, "abc", null,
// null, null, null, null].
std::string userDataCommand(std::initializer_list<std::pair<UserDataField, std::string_view>> fields) {
    Json::Value array(Json::arrayValue);
    for (std::size_t i = 0; i < kUserDataFields; ++i) array.append(Json::Value(Json::nullValue));
    for (const auto& [field, value] : fields) array[field] = std::string(value);
    return CodeUtility::commandLine("set_user_data", array);
}

Ref<NineSlice> face(std::string_view frame, Size size, bool pressed) {
    Ref<NineSlice> background = NineSlice::create(frame, size);
    if (pressed) background->setColor(Buttons::kPressedTint);
    return background;
}

bool isAccountLogin() {
    return ownProfile().getLoginFlag() == LoginFlag::Account;
}

// Kinds 0 and 2 are asked to verify, 1 and 3 to 5 are offered the VIP upgrade, and from 6 on the
// button invites to become a member.
std::string_view identityTitle(int kind) {
    if (kind <= kLastUnverified && kind != 1) return localized("立刻認證", Table::Common);
    if (kind <= kLastMember) return localized("升級VIP", Table::Lobby);
    return localized("成為會員", Table::Register);
}

// Splits the kinds exactly as identityTitle does. The two must change together, or the button
// opens another page than its title says.
PushLayer identityPage(int kind) {
    if (kind <= kLastUnverified && kind != 1) return PushLayer::Verify;
    if (kind <= kLastMember) return PushLayer::Purchase;
    return PushLayer::RegisterConvert;
}

}  // namespace

std::string SettingProfileLayer::passwordCommand(std::string_view oldPassword, std::string_view newPassword) {
    return userDataCommand({{kOldPassword, oldPassword}, {kNewPassword, newPassword}});
}

std::string SettingProfileLayer::nicknameCommand(std::string_view nickname) {
    return userDataCommand({{kNickname, nickname}});
}

std::string SettingProfileLayer::emailCommand(std::string_view email) {
    return userDataCommand({{kEMail, email}});
}

// The first fault found is the one reported, and no value means the name may be sent. Because
// sameness is tested first, an empty box over an empty current name is reported as unchanged, not
// as empty.
std::optional<std::string_view> SettingProfileLayer::nicknameFault(std::string_view typed, std::string_view current) {
    if (typed == current) return "不能輸入相同的資料喔！";
    if (typed.empty()) return "暱稱不得為空";
    if (forms::nicknameFault(typed)) return "暱稱不得超過10個字";
    return std::nullopt;
}

// Tests in the nickname's order: unchanged, empty, and then the form's own rules for an address.
std::optional<std::string_view> SettingProfileLayer::emailFault(const std::string& typed, std::string_view current) {
    if (typed == current) return "不能輸入相同的資料喔！";
    if (typed.empty()) return "信箱不得為空";
    return forms::emailFault(typed);
}

std::optional<std::string_view> SettingProfileLayer::passwordFault(std::string_view remembered,
                                                                   std::string_view oldPassword,
                                                                   std::string_view newPassword,
                                                                   std::string_view confirm) {
    // The old password is compared with the one that the host has stored, so a mismatch ends here
    // and no command is sent.
    if (remembered != oldPassword) return "舊密碼錯誤";
    // The new password's own rules, as registration has them, said of the new one; the confirmation comes after the
    // comparison.
    if (auto fault = forms::passwordFault(newPassword, newPassword)) {
        // The fault is recognised by its text. If that wording changes in the form checks, this
        // line must follow, or the message no longer says that it means the new password.
        return *fault == "密碼需8個半形英數字以上" ? "新密碼需8個半形英數字以上" : fault;
    }
    // Ranks before the confirmation: a new password equal to the old one is reported as such even
    // if the confirmation differs as well.
    if (newPassword == oldPassword) return "新密碼不得與舊密碼相同";
    if (newPassword != confirm) return "確認密碼與新密碼不同";
    return std::nullopt;
}

Ref<SettingProfileLayer> SettingProfileLayer::create() {
    Ref<SettingProfileLayer> form = make<SettingProfileLayer>();
    return form->init() ? form : nullptr;
}

SettingProfileLayer::~SettingProfileLayer() {
    // The scroll view points back to this form as its delegate, so the link is cut before the form
    // goes. A delegate that someone else has set since is left in place.
    if (view_ && view_->getDelegate() == this) view_->setDelegate(nullptr);
}

bool SettingProfileLayer::init() {
    if (!GameGlobal::dataModal) return false;
    setCascadeOpacity(true);
    const Size visible = visibleSize();
    const bool accountLogin = isAccountLogin();
    // Must be known before the container is sized and the plates are laid, since both count rows_.
    rows_ = accountLogin ? kAccountRows : kSocialRows;

    container_ = Layer::create();
    container_->setContentSize({visible.width, 2 * kPlateBottom + kRowHeight * static_cast<float>(rows_)});
    view_ = ScrollView::create({visible.width, visible.height - SettingLayer::kBandHeight}, container_);
    view_->setDirection(ScrollDirection::Vertical);
    view_->setContainerSize(container_->getContentSize());
    // The y axis points up, so in a form taller than the view the least offset is the one that
    // shows the top row.
    view_->setContentOffset(view_->getMinContainerOffset());
    view_->setDelegate(this);
    addChild(view_);

    addRowPlates(accountLogin);
    buildRows(accountLogin);
    // Both refreshes need the rows to exist: the first uses the place that addPhotoRow stores, the
    // second writes to the labels and the identity button. The observers are added last for the
    // same reason.
    refreshImage();
    refreshAllInfo();

    observe(GetProfileImageDone, [this] { rebuildPhotoWhenRunning(*this, [this] { refreshImage(); }); });
    observe(SessionStatusDone, [this] { refreshAllInfo(); });
    observe(SetUserDataDone, [this](Text* reason) { setUserDataDone(reason); });
    observe(ChangePasswordSuccessful, [this] { changePasswordSuccessful(); });
    observe(ChangeTitleName, [this](LvNameParam* title) { notifyChangeTitleName(title); });
    return true;
}

// Rows are counted from the bottom here, while buildRows works down from the top. In the account
// form row 4 gets no plate, because the plate of row 3 is two rows high and covers it.
void SettingProfileLayer::addRowPlates(bool accountLogin) {
    const float width = visibleSize().width - 2 * kPlateInset;
    for (int row = 0; row < rows_; ++row) {
        if (accountLogin && row == kDoubleRowFromBottom + 1) continue;
        const bool doubled = accountLogin && row == kDoubleRowFromBottom;
        const Size size{width, doubled ? 2 * kRowHeight : kRowHeight};
        container_->addChild(NineSlice::create("bg_white_20%.png", size),
                             Point{kPlateInset, kPlateBottom + kRowHeight * static_cast<float>(row)},
                             anchor::BottomLeft, kPlateZ);
    }
}

void SettingProfileLayer::buildRows(bool accountLogin) {
    const float top = container_->getContentSize().height;
    float y = top - kFirstLabelBelowTop;
    // Returns the current row's label line and moves y down to the next row. A row that needs its
    // line more than once reads y first and calls next in its last step.
    const auto next = [&y] { return std::exchange(y, y - kRowHeight); };
    addAccountRow(next(), accountLogin);

    addRowLabel(localized("會員編號", Table::Register), y);
    container_->addChild(Label::create(ownProfile().getMUID(), {.size = kValueSize}),
                         Point{kValueLeft + quarterMargin(), next()}, anchor::Left);

    nicknameBox_ = addEditRow("暱稱", y, localized("10個中英數字以內", Table::Register), InputMode::Any);
    nicknameBox_->setText(ownProfile().getNickname());
    addButton("修改", next(), &SettingProfileLayer::controlEditNickClick);

    if (accountLogin) {
        emailBox_ = addEditRow("電子信箱", y, localized("忘記帳號/密碼時，可使用此信箱找回", Table::Settings),
                               InputMode::Email);
        emailBox_->setText(ownProfile().getEmail());
        addButton("修改", next(), &SettingProfileLayer::controlEditMailClick);
        // Turns the label line into the plate's top edge: y + 34 - 6 is 28 above the line, just as
        // the first label stands 34 below the container's top and its plate 6 below.
        addPasswordRows(y + kFirstLabelBelowTop - kPlateBottom);
        // The password block is two rows high, so two lines are passed over before the identity
        // row.
        next();
        next();
    }
    addIdentityRow(next());
    addPhotoRow(next());
    addTitleRow(next());
}

void SettingProfileLayer::addRowLabel(std::string_view text, float y, float size) {
    Ref<Label> label = Label::create(text, {.size = size});
    // Anchored on the right, so labels of different lengths end at the same edge beside the
    // values.
    container_->addChild(label, Point{kLabelRight + quarterMargin(), y}, anchor::Right);
}

void SettingProfileLayer::addAccountRow(float y, bool accountLogin) {
    addRowLabel(localized("帳號", Table::Register), y);
    accountLabel_ = Label::create("", {.size = kValueSize});
    // Raised by 14 to 20 below the container's top, which makes room for the password check box,
    // 47 below it in the same row.
    container_->addChild(accountLabel_, Point{kValueLeft + quarterMargin(), accountLogin ? y + kAccountRaise : y},
                         anchor::Left);
    addButton("登出", y, &SettingProfileLayer::controlLogoutClick);
    // Other logins have no check box: recordBox_ stays null for them, and showRecordPassword may
    // be called just where the box exists.
    if (!accountLogin) return;
    const float recordY = container_->getContentSize().height - kRecordBelowTop;
    recordBox_ = TmControlButton::create(NineSlice::create("select_02.png"));
    recordBox_->setZoomOnTouchDown(false);
    recordBox_->setScale(kRecordScale);
    recordBox_->setHandler([this](ControlButton&) { controlRecordPasswordClick(); });
    container_->addChild(recordBox_, Point{kRecordLeft + quarterMargin(), recordY});
    controls_.emplace_back(recordBox_);
    // Replaces the face that the box was created with by the one for the stored choice.
    showRecordPassword();
    container_->addChild(
        Label::create(localized("登出後，自動記憶密碼", Table::Settings), {.size = kHintSize, .color = kHintColor}),
        Point{kRecordLineLeft + quarterMargin(), recordY}, anchor::Left);
}

Ref<EditBox> SettingProfileLayer::addBox(Point at, InputMode mode) {
    const Size size{kBoxWidth + quarterMargin(), kBoxHeight};
    Ref<EditBox> box = EditBox::create(size, face("select_01.png", size, false), face("select_01.png", size, true));
    box->setFontColor(kBlack);
    box->setFont(kRegularFont, kBoxTextSize);
    box->setPlaceholderFontColor(kPlaceholderColor);
    box->setZoomOnTouchDown(false);
    box->setInputMode(mode);
    container_->addChild(box, at, anchor::Left);
    // Boxes and buttons that are to rest while the form scrolls must be in controls_; one added to
    // the container alone would stay active.
    controls_.emplace_back(box);
    return box;
}

Ref<EditBox> SettingProfileLayer::addEditRow(std::string_view label, float y, std::string_view hint, InputMode mode) {
    addRowLabel(localized(label, Table::Register), y);
    const float left = kValueLeft + quarterMargin();
    Ref<EditBox> box = addBox({left, y}, mode);
    container_->addChild(Label::create(hint, {.size = kHintSize, .color = kHintColor}), Point{left, y - kHintBelowBox},
                         anchor::Left);
    return box;
}

void SettingProfileLayer::addPasswordRows(float top) {
    constexpr std::array<std::pair<std::string_view, Table>, 3> kLabels{
        {{"舊密碼", Table::Settings}, {"新密碼", Table::Settings}, {"確認密碼", Table::Settings}}};
    constexpr std::array<std::pair<std::string_view, Table>, 3> kPlaceholders{{{"請輸入舊密碼", Table::Settings},
                                                                               {"8個英數字以上的組合", Table::Register},
                                                                               {"請再輸入一次", Table::Settings}}};
    // The index fixes each box's role: 0 old, 1 new, 2 confirmation. The click handler and
    // changePasswordSuccessful rely on it.
    for (std::size_t i = 0; i < passwordBoxes_.size(); ++i) {
        const float y = top - kPasswordLabelsBelowTop[i];
        addRowLabel(localized(kLabels[i].first, kLabels[i].second), y, kPasswordLabelSize);
        Ref<EditBox> box = addBox({kValueLeft + quarterMargin(), y}, InputMode::Any);
        box->setPassword(true);
        box->setPlaceholder(localized(kPlaceholders[i].first, kPlaceholders[i].second));
        passwordBoxes_[i] = box;
    }
    addButton("修改", top - kPasswordButtonBelowTop, &SettingProfileLayer::controlEditPasswordClick);
}

void SettingProfileLayer::addIdentityRow(float y) {
    addRowLabel(localized("身份", Table::Settings), y);
    identityLabel_ = Label::create("", {.size = kIdentitySize});
    container_->addChild(identityLabel_, Point{kValueLeft + quarterMargin(), y}, anchor::Left);
    // Starts without a title; refreshAllInfo sets it from the account kind at the end of init and
    // after each session notice.
    identityButton_ = addButton("", y, &SettingProfileLayer::controlVerifyClick);
}

void SettingProfileLayer::addPhotoRow(float y) {
    addRowLabel(localized("照片", Table::Settings), y);
    // Kept because refreshImage puts a picture there after the rows are built and again whenever a
    // new photo arrives.
    photoAt_ = {kPhotoLeft + quarterMargin(), y};
    const LoginFlag login = ownProfile().getLoginFlag();
    // Facebook and Twitter logins and black accounts see their photo but get no button to change
    // it, so photoButton_ can be null.
    if (login != LoginFlag::Facebook && login != LoginFlag::Twitter && !ownProfile().getIsBlackAccount()) {
        photoButton_ = addButton("修改", y, &SettingProfileLayer::controlUploadPhotoClick);
    }
}

void SettingProfileLayer::addTitleRow(float y) {
    addRowLabel(localized("稱號", Table::Achievements), y);
    titleLabel_ = Label::create(ownProfile().getTitleName(), {.size = kIdentitySize});
    container_->addChild(titleLabel_, Point{kValueLeft + quarterMargin(), y}, anchor::Left);
    addButton("修改", y, &SettingProfileLayer::controlChangeTitleClick);
}

Ref<ControlButton> SettingProfileLayer::addButton(std::string_view title, float y,
                                                  void (SettingProfileLayer::*click)()) {
    Ref<TmControlButton> button =
        TmControlButton::create(Label::create(localized(title, Table::Settings), {.size = kButtonTitleSize}),
                                face("btn_style_01_on.png", kButtonSize, false));
    button->setBackground(ControlState::Highlighted, face("btn_style_01_down.png", kButtonSize, true));
    button->setPreferredSize(kButtonSize);
    button->setZoomOnTouchDown(false);
    button->setDirection(ButtonScroll::Vertical);
    // One handler serves all the form's buttons: it calls the member function that the row passed
    // in, on this form.
    button->setHandler([this, click](ControlButton&) { (this->*click)(); });
    container_->addChild(button, Point{kButtonCentre + 3 * quarterMargin(), y});
    controls_.emplace_back(button);
    return button;
}

// Scrolling

void SettingProfileLayer::scrollViewDidScroll(ScrollView&) {
    // Controls go off with the first movement and come back when the scroll ends, so a drag that
    // began on a button or box isn't taken for a tap. This can run many times in one drag.
    switchControls(false);
}

void SettingProfileLayer::scrollViewDidEndScroll(ScrollView&) {
    switchControls(true);
}

void SettingProfileLayer::switchControls(bool on) {
    switchControlsInSight(*view_, controls_, on);
}

// Changes

void SettingProfileLayer::send(Change change, const std::string& line) {
    // The loading view stays up until setUserDataDone takes it down, so callers do their checks
    // before they call send.
    CodeUtility::addLoadingView(true);
    // Set before the command leaves, since the handlers of the answers tell by it which edit was
    // meant.
    pending_ = change;
    DataProcess::sendString(line);
}

void SettingProfileLayer::controlEditNickClick() {
    const std::string typed = nicknameBox_->getText();
    if (const auto fault = nicknameFault(typed, ownProfile().getNickname())) return showFormMessage(*fault);
    send(Change::Nickname, nicknameCommand(typed));
}

void SettingProfileLayer::controlEditMailClick() {
    const std::string typed = emailBox_->getText();
    if (const auto fault = emailFault(typed, ownProfile().getEmail())) return showFormMessage(*fault);
    send(Change::EMail, emailCommand(typed));
}

// The boxes keep their text after sending, because changePasswordSuccessful still reads the new
// password from box 1.
void SettingProfileLayer::controlEditPasswordClick() {
    std::string remembered;
    NativeInterface::getPassword(remembered);
    const std::string& oldPassword = passwordBoxes_[0]->getText();
    const std::string& newPassword = passwordBoxes_[1]->getText();
    if (const auto fault = passwordFault(remembered, oldPassword, newPassword, passwordBoxes_[2]->getText())) {
        return showFormMessage(*fault);
    }
    send(Change::Password, passwordCommand(oldPassword, newPassword));
}

void SettingProfileLayer::changePasswordSuccessful() {
    // Ignores the notice when the last edit sent from this form was not a password, or when the
    // form has no password rows.
    if (pending_ != Change::Password || !passwordBoxes_[1]) return;
    std::string account;
    NativeInterface::getAccount(account);
    // The host's copy has to follow, since the next change checks the old password against it. The
    // boxes are cleared after this, as the new password is read from one of them.
    NativeInterface::updateIDPW(account, passwordBoxes_[1]->getText());
    for (const Ref<EditBox>& box : passwordBoxes_) box->setText("");
}

void SettingProfileLayer::setUserDataDone(const Text* reason) {
    CodeUtility::removeLoadingView();
    // A reason means that the change was refused: the message is shown, and the profile and the
    // boxes stay as they were.
    if (reason) return showPlainMessage(reason->value);
    // The notice brings no new value with it, so the profile takes the text from the box.
    if (pending_ == Change::Nickname) ownProfile().setNickname(nicknameBox_->getText());
    if (pending_ == Change::EMail && emailBox_) ownProfile().setEmail(emailBox_->getText());
    // Reaches this form's own observer too, which runs refreshAllInfo.
    post(SessionStatusDone);
    showPlainMessage(localized("修改成功", Table::Common));
}

void SettingProfileLayer::controlRecordPasswordClick() {
    // The new choice is stored at once, and controlLogoutClick reads it from there.
    IsRecordPassword.set(!IsRecordPassword.get());
    showRecordPassword();
}

void SettingProfileLayer::showRecordPassword() {
    const std::string_view frame = IsRecordPassword.get() ? "select_02.png" : "select_01.png";
    // Both states get the new frame; otherwise a press would show the old mark.
    recordBox_->setBackground(ControlState::Normal, face(frame, {}, false));
    recordBox_->setBackground(ControlState::Highlighted, face(frame, {}, true));
}

void SettingProfileLayer::controlLogoutClick() {
    // With the box unticked the stored password is overwritten by an empty one, while the account
    // name is kept. The setting is read for all kinds of login, including those that don't show
    // the box.
    if (!IsRecordPassword.get()) {
        std::string account;
        NativeInterface::getAccount(account);
        NativeInterface::updateIDPW(account, "");
    }
    GameGlobal::dataModal->gameData->setWillShowBJInfo(true);
    GameGlobal::dataModal->profileData->logoutFacebook();
    GameGlobal::dataModal->profileData->logoutYahoo();
    NativeInterface::logoutByTwitter();
    // Has to go out while the connection is still open, so it comes before the disconnect; the
    // return to login is posted once both are done.
    DataProcess::sendString("logout");
    NativeInterface::DataProcess_disconnect();
    post(BackToLogin);
}

// Identity, photo and title

void SettingProfileLayer::refreshAllInfo() {
    const ProfileParam& profile = ownProfile();
    accountLabel_->setString(profile.getAccount());
    const bool black = profile.getIsBlackAccount();
    // A black account is shown with level 1, whatever its own flag says.
    const int level = black ? 1 : profile.getVerifyFlag();
    const int kind = profile.getVerifyFlag2();
    // A guest has level 0 or 1 and a kind above 5. Level 0 with kind 6 reads as guest; level 0
    // with kind 3 gets the name of level 0.
    const bool trial = level <= 1 && kind > kLastMember && !black;
    // The name is looked up by an unsigned byte, so the level is clamped first: 300 becomes 255
    // and doesn't wrap round to 44.
    identityLabel_->setString(trial ? localized("訪客", Table::Lobby)
                                    : ProfileData::getVerifyName(static_cast<std::uint8_t>(std::clamp(level, 0, 255))));
    identityButton_->setVisible(!black);
    const std::string_view title = identityTitle(kind);
    // The title is set for both states, so that it doesn't change back while the button is
    // pressed.
    identityButton_->setTitle(ControlState::Normal, title);
    identityButton_->setTitle(ControlState::Highlighted, title);
}

void SettingProfileLayer::controlVerifyClick() {
    if (LayerPushScene* scene = LayerPushScene::running()) {
        // The kind is read at the tap, so the page opened fits the profile as it is then.
        scene->pushToLayerByFlag(identityPage(ownProfile().getVerifyFlag2()), false, true);
    }
}

void SettingProfileLayer::controlUploadPhotoClick() {
    // The call returns no picture; the form redraws its photo when GetProfileImageDone is posted.
    NativeInterface::openChangePicActivity();
}

void SettingProfileLayer::refreshImage() {
    // The old picture goes first, or pictures would pile up at the same place. On the first call
    // there is none yet.
    if (photo_) photo_->removeFromParent();
    photo_ = ownProfilePhoto(kPhotoSide);
    container_->addChild(photo_, photoAt_);
}

void SettingProfileLayer::controlChangeTitleClick() {
    // Added to the form and not to its container, so the dialog doesn't scroll with the rows.
    addChild(inPage(ChangeTitleLayer::create()), kTitleChooserZ);
}

void SettingProfileLayer::notifyChangeTitleName(const LvNameParam* title) {
    // Without a title, or with an empty one, the label keeps its text. refreshAllInfo doesn't
    // touch this label, so after the form is built this is where it changes.
    if (title && !title->getTitleStr().empty()) titleLabel_->setString(title->getTitleStr());
}

}  // namespace morvo
