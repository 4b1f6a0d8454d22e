#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// The bridge to the host's login layer. Every result comes back as a text through `notifyTargetLoginResult`.
class GetHost {
public:
    void reLoginInit();
    void reLogin();
    void loginByFacebook();
    void loginByYahoo();
    void loginByTwitter();
    void registerByString(std::string_view request);
    void loginByAccountAndPassword(std::string_view account, std::string_view password);

    /// The host's login layer reports a result (the text may be null); it goes to the target, if there is one.
    void notifyTargetLoginResult(const char* text) const;

    /// Whoever listens now: the running scene sets itself on entering and clears it on leaving.
    TargetNotifier* target = nullptr;
};

}  // namespace morvo
