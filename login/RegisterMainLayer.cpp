#include "login/RegisterMainLayer.h"

#include "core/app/BuildValues.h"
#include "core/app/SceneTag.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/text/StringTables.h"
#include "login/LoginScene.h"
#include "login/forms/AccountPage.h"

namespace morvo {
namespace {

constexpr FormRow kAccountRow{"帳號", 400, 388, 379, "16個英數字以內，第一個字需為英文字母"};
constexpr FormRow kNicknameRow{"暱稱", 350, 338, 329, "10個中英數字以內"};

}  // namespace

bool RegisterMainLayer::init(ScrollView& view) {
    // The lowest bit of a random number.
    initForm(view, kHeight, (randomInt(0, 1) & 1) != 0);
    account_ = addAccountRow(kAccountRow, false);
    account_->setPlaceholder(localized("取得帳號中,請稍候", Table::Register));
    account_->setEnabled(false);
    nickname_ = addTextRow(kNicknameRow);
    addPasswordRowsAndBelow();

    suggestionTries_ = 0;
    goGetAccount();
    observe(RegisterLoginDone, [this] { notifyRegisterLoginDone(); });
    return true;
}

void RegisterMainLayer::goGetAccount() {
    suggestion_.emplace();
    const std::string address =
        fmt::format("{}{}?bundleid={}&client_ver={}&rand={}", build::WebServer.get(), kSuggestionPath,
                    NativeInterface::text(NativeInterface::getBundleID),
                    NativeInterface::text(NativeInterface::getGameVersion), randomInt(0, kSuggestionRandomBelow - 1));
    // The client goes with this form, and its answer with it: a page that is gone hears nothing.
    suggestion_->get(address,
                     [this](const HttpResponse& response) { accountDataRespone(response.succeeded(), response.body); });
}

void RegisterMainLayer::accountDataRespone(bool succeeded, std::string_view body) {
    std::optional<std::string> name = succeeded ? forms::suggestedAccount(body) : std::nullopt;
    if (!name && suggestionTries_ < kMostSuggestionRepeats) {
        ++suggestionTries_;
        return goGetAccount();
    }
    openAccountBox(name);
}

void RegisterMainLayer::openAccountBox(const std::optional<std::string>& name) {
    if (name) account_->setText(*name);
    account_->setPlaceholder("");
    account_->setEnabled(true);
    addScrolled(account_);
    suggestion_.reset();
}

std::optional<std::string_view> RegisterMainLayer::firstFault() const {
    if (auto fault = forms::accountFault(account_->getText())) return fault;
    if (auto fault = forms::nicknameFault(nickname_->getText())) return fault;
    if (auto fault = forms::passwordFault(password_->getText(), confirm_->getText())) return fault;
    if (auto fault = forms::emailFault(email_->getText())) return fault;
    return forms::birthdayFault(getBirthday());
}

void RegisterMainLayer::controlSendClick() {
    if (const std::optional<std::string_view> fault = firstFault()) return showFormMessage(*fault);
    const forms::Registration form{.account = account_->getText(),
                                   .password = password_->getText(),
                                   .nickname = nickname_->getText(),
                                   .male = isMale(),
                                   .birthday = getBirthday(),
                                   .email = email_->getText(),
                                   .device = NativeInterface::text(NativeInterface::getDevice)};
    LoginScene* login = LoginScene::live();
    if (runningSceneTag() != SceneTag::Login || !login) return;
    login->callFuncStartLogin(forms::registrationText(form), LoginLeaveAction::Register);
    CodeUtility::addBigLoadingView(true, true);
    if (GameGlobal::dataModal) GameGlobal::dataModal->profileData->processKeyValue(SocketKey::LoadingStartConnect, "");
}

void RegisterMainLayer::notifyRegisterLoginDone() {
    NativeInterface::updateIDPW(account_->getText() + std::string(forms::kAccountSuffix), password_->getText());
}

}  // namespace morvo
