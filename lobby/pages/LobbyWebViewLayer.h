#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

/// The lobby's web page: one address in the host's web view under the page's title band, with a back button. The
/// engine pauses while the web view covers it; the web view exists only while the page is on top.
class LobbyWebViewLayer : public Layer, public LayerPushProtocol {
public:
    /// The host's web view that the page uses.
    static constexpr int kWebViewTag = 2;
    /// What the title band covers, which the web view leaves free.
    static constexpr float kBandHeight = 45;

    /// The caller pushes it, not forced, animated.
    static Ref<LobbyWebViewLayer> create(const char* title, const char* url);

    void popLayer();

    void viewDidAppear() override;
    void viewWillDisappear() override;

    /// The address as the web view loads it: the given one, the host's parameters and the session key.
    const std::string& getAddress() const { return address_; }

    bool init(const char* title, const char* url);

private:
    std::string address_;
};

}  // namespace morvo
