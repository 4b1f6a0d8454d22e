#pragma once

#include "core/Prelude.h"
#include "login/forms/AccountPage.h"

namespace morvo {

/// The first page of phone verification: the country from the host's picker and the phone number, for which the
/// server sends an SMS code. A second button goes straight to typing a code that has come.
class VerifyLayer : public Creatable<VerifyLayer, AccountPage> {
public:
    bool init();
    ~VerifyLayer() override;

    void controlCountryClick();
    void controlSendClick();
    void controlGoVerifyClick();
    void notifyCountryChange(const Text* country);
    void notifyVerify1Done(const Text* refusal);
    void notifyPickerClose();

    void viewWillDisappear() override;

    ControlButton* getCountryButton() const { return countryButton_; }
    EditBox* getPhoneBox() const { return phoneBox_; }
    ControlButton* getGoVerifyButton() const { return goVerifyButton_; }
    int getCountryCode() const { return countryCode_; }

private:
    Ref<ControlButton> countryButton_;
    Ref<EditBox> phoneBox_;
    Ref<ControlButton> sendButton_;
    Ref<ControlButton> goVerifyButton_;
    int countryCode_ = 0;
};

/// The second page: the five letters of the SMS code, typed or filled in by the host when it reads the SMS. Success
/// takes the player back past both pages.
class VerifyCodeLayer : public Creatable<VerifyCodeLayer, AccountPage> {
public:
    bool init();

    void controlSendClick();
    void notifySMSDone(const Text* code);
    void notifyVerify2Done(const Text* refusal);

    EditBox* getCodeBox() const { return codeBox_; }

private:
    Ref<EditBox> codeBox_;
    Ref<ControlButton> sendButton_;
};

}  // namespace morvo
