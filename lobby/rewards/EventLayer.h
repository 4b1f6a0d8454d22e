#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

/// The host asks for the top-up page from inside the events page.
inline constexpr Notification<> EventOpenPurchase{"NotifyEventOpenPurchase"};

/// The events page: the profile's event address in the host's web view under the title banner. Leaving it tells the
/// server that the events were seen and asks for their status again.
class EventLayer : public Layer, public LayerPushProtocol {
public:
    /// The host's web view that the page uses.
    static constexpr int kWebViewTag = 2;
    /// What the title banner covers, which the web view leaves free.
    static constexpr float kBannerHeight = 31;

    /// An empty address is allowed.
    static Ref<EventLayer> create(const char* url);
    bool init(const char* url);
    ~EventLayer() override;

    void popLayer();
    void notifyEventOpenPurchase();

    void viewDidAppear() override;
    void viewWillDisappear() override;
    void keyBackClicked() override { popLayer(); }

    /// The address as the chosen server rewrites it.
    const std::string& getUrl() const { return url_; }

private:
    std::string url_;
};

}  // namespace morvo
