#pragma once

#include "core/Prelude.h"
#include "login/forms/AccountPage.h"

namespace morvo {

/// The terms of use: the game's web page of user terms in the host's web view, under the frame's title band. The
/// web view shows only while the page is on top and still.
class RegisterLicenceLayer : public Creatable<RegisterLicenceLayer, AccountPage> {
public:
    static constexpr std::string_view kTermsPath = "/mobile/rule/user.php?";
    /// The host's web view that the page loads.
    static constexpr int kWebViewTag = 0;

    bool init();

    void viewDidAppear() override;
    void viewWillDisappear() override;
};

}  // namespace morvo
