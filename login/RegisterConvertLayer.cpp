#include "login/RegisterConvertLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"

namespace morvo {
namespace {

constexpr float kIntroY = 381;
constexpr float kIntroSize = 12;
constexpr FormRow kAccountRow{"帳號", 350, 338, 329, "16個英數字以內，第一個字需為英文字母"};

}  // namespace

bool RegisterConvertLayer::init() {
    initFrame("成為會員");
    const Ref<ScrollView> view = ScrollView::create(contentSize());
    addChild(view, Point{});
    form_ = RegisterConvertMainLayer::create(*view);
    return form_ != nullptr;
}

bool RegisterConvertMainLayer::init(ScrollView& view) {
    // The page opens in the lobby, over the player's own account.
    if (!GameGlobal::dataModal) return false;
    const ProfileParam& profile = ownProfile();
    skipEmailAndBirthday_ = profile.getIsBlackAccount();
    initForm(view, kHeight, profile.getIsMale());
    addChild(Label::create(localized("成為正式會員後可使用此帳號在不同手機、平板、電腦進行遊戲。", Table::Register),
                           {.size = kIntroSize, .color = kBlack}),
             Point{visibleSize().width / 2, kIntroY});
    account_ = addAccountRow(kAccountRow, true);
    std::string account = profile.getAccount();
    CodeUtility::replaceString(account, forms::kAccountSuffix, "");
    account_->setText(account);
    addPasswordRowsAndBelow();
    observe(TrialToRegularDone, [this](Text* refusal) { notifyConvertDone(refusal); });
    return true;
}

std::optional<std::string_view> RegisterConvertMainLayer::firstFault() const {
    if (auto fault = forms::accountFault(account_->getText())) return fault;
    if (auto fault = forms::passwordFault(password_->getText(), confirm_->getText())) return fault;
    if (skipEmailAndBirthday_) return std::nullopt;
    if (auto fault = forms::emailFault(email_->getText())) return fault;
    return forms::birthdayFault(getBirthday());
}

void RegisterConvertMainLayer::controlSendClick() {
    if (const std::optional<std::string_view> fault = firstFault()) return showFormMessage(*fault);
    CodeUtility::addLoadingViewByString(std::string(localized("傳送中 請稍候...", Table::Common)).c_str(), true);
    DataProcess::sendString(
        forms::trialToRegularCommand({.account = account_->getText(),
                                      .password = password_->getText(),
                                      .male = isMale(),
                                      .birthday = skipEmailAndBirthday_ ? forms::kNoBirthday : getBirthday(),
                                      .email = email_->getText()}));
}

void RegisterConvertMainLayer::notifyConvertDone(const Text* refusal) {
    CodeUtility::removeLoadingView();
    if (refusal) return showPlainMessage(refusal->value);
    NativeInterface::updateIDPW(account_->getText() + std::string(forms::kAccountSuffix), password_->getText());
    showFormMessage("恭喜您，轉換會員成功。");
    AccountPage::popTwoPages();
}

}  // namespace morvo
