/*
 * Forwards login requests unchanged to the matching static calls of `NativeInterface`, which pass
 * them on to the host and give no result back here.
 */
#include "core/bridge/GetHost.h"

#include "core/bridge/NativeInterface.h"

namespace morvo {

void GetHost::reLoginInit() {
    NativeInterface::GetHost_reLoginInit();
}

void GetHost::reLogin() {
    NativeInterface::GetHost_reLogin();
}

void GetHost::loginByFacebook() {
    NativeInterface::GetHost_loginByFacebook();
}

void GetHost::loginByYahoo() {
    NativeInterface::GetHost_loginByYahoo();
}

void GetHost::loginByTwitter() {
    NativeInterface::GetHost_loginByTwitter();
}

void GetHost::registerByString(std::string_view request) {
    NativeInterface::GetHost_regisiterByString(request);
}

void GetHost::loginByAccountAndPassword(std::string_view account, std::string_view password) {
    NativeInterface::GetHost_loginByAccountAndPassword(account, password);
}

// A result that arrives while no target is set is dropped, not kept for the next scene.
void GetHost::notifyTargetLoginResult(const char* text) const {
    if (target) target->notifyLoginResult(text);
}

}  // namespace morvo
