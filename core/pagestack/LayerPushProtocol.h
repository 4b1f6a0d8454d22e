#pragma once

namespace morvo {

/// Tells a stacked page when it slides in and out of view.
class LayerPushProtocol {
public:
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

protected:
    ~LayerPushProtocol() = default;
};

}  // namespace morvo
