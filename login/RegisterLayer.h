#pragma once

#include "core/Prelude.h"
#include "login/RegisterMainLayer.h"
#include "login/forms/AccountPage.h"

namespace morvo {

/// The registration page of the login scene's stack: the account frame around the scrolling registration form.
class RegisterLayer : public Creatable<RegisterLayer, AccountPage> {
public:
    bool init();

    RegisterMainLayer* getForm() const { return form_; }

private:
    Ref<RegisterMainLayer> form_;
};

}  // namespace morvo
