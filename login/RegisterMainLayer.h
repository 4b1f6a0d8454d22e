#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "login/forms/AccountForm.h"

namespace morvo {

/// The registration form: account, nickname, password twice, e-mail, sex and birthday. It asks the game's web
/// utility for a free account name and fills it in, checks every field in a fixed order with one message for the
/// first fault, and hands the new account to the host's login layer through the login scene.
class RegisterMainLayer : public Creatable<RegisterMainLayer, AccountForm> {
public:
    static constexpr float kHeight = 420;
    /// The first request and up to three repeats.
    static constexpr int kMostSuggestionRepeats = 3;
    static constexpr std::string_view kSuggestionPath = "/big/util/new_userid.php";
    static constexpr int kSuggestionRandomBelow = 10000;

    bool init(ScrollView& view);

    void goGetAccount();
    /// The account-name service's answer: its first name, or another try, or an empty box to type into.
    void accountDataRespone(bool succeeded, std::string_view body);
    void controlSendClick() override;

    EditBox* getAccountBox() const { return account_; }
    EditBox* getNicknameBox() const { return nickname_; }
    int getSuggestionTries() const { return suggestionTries_; }

private:
    void openAccountBox(const std::optional<std::string>& name);
    void notifyRegisterLoginDone();
    std::optional<std::string_view> firstFault() const;

    Ref<EditBox> account_;
    Ref<EditBox> nickname_;
    int suggestionTries_ = 0;
    /// Replaced to drop a pending request: its answer then never comes.
    std::optional<HttpClient> suggestion_;
};

}  // namespace morvo
