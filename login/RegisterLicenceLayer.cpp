#include "login/RegisterLicenceLayer.h"

#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"

namespace morvo {

bool RegisterLicenceLayer::init() {
    initFrame("使用條款");
    std::string parameters;
    NativeInterface::getWebUrlParam(parameters);
    NativeInterface::webViewLoadUrl(kWebViewTag, fmt::format("{}{}{}", build::WebServer.get(), kTermsPath, parameters),
                                    false);
    NativeInterface::webViewSetMargins(0, kBannerHeight * CodeUtility::getScreenHeightScale(), 0, 0);
    NativeInterface::webViewSetVisibility(false);
    return true;
}

void RegisterLicenceLayer::viewDidAppear() {
    CodeUtility::addPauseActionByNode(this);
    NativeInterface::webViewSetVisibility(true);
}

void RegisterLicenceLayer::viewWillDisappear() {
    CodeUtility::removePauseActionByNode(this);
    NativeInterface::webViewRemove();
}

}  // namespace morvo
