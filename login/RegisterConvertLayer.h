#pragma once

#include "core/Prelude.h"
#include "login/forms/AccountForm.h"
#include "login/forms/AccountPage.h"

namespace morvo {

/// The form that turns the device's guest account into a member account: the registration form without the
/// nickname, with the guest's own account filled in. A black-listed account gives no e-mail or birthday.
class RegisterConvertMainLayer : public Creatable<RegisterConvertMainLayer, AccountForm> {
public:
    static constexpr float kHeight = 396;

    bool init(ScrollView& view);

    void controlSendClick() override;
    /// The server's answer: nothing when it took the conversion, else its refusal.
    void notifyConvertDone(const Text* refusal);

    EditBox* getAccountBox() const { return account_; }
    bool skipsEmailAndBirthday() const { return skipEmailAndBirthday_; }

private:
    std::optional<std::string_view> firstFault() const;

    bool skipEmailAndBirthday_ = false;
    Ref<EditBox> account_;
};

/// The lobby's page "成為會員", reached from the profile settings; a success takes the player back past them.
class RegisterConvertLayer : public Creatable<RegisterConvertLayer, AccountPage> {
public:
    bool init();

    RegisterConvertMainLayer* getForm() const { return form_; }

private:
    Ref<RegisterConvertMainLayer> form_;
};

}  // namespace morvo
