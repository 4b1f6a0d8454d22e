#pragma once

#include <string>

#include "core/data/lobby/BannerMode.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// What an announcement and a notice have in common: a title over an HTML body that the host's web view shows, a close
/// button and, for a record with an action, a button that runs it. The engine pauses under the web view until the
/// dialog goes, which it does at once, without animation.
class WebNewsDialog : public ModalDialog {
public:
    /// Asked before the other pop-ups.
    static constexpr int kTouchPriority = INT_MIN + 1;
    /// Where the home page puts it.
    static constexpr int kZOrder = 101;
    /// The native view that shows the body.
    static constexpr int kWebViewTag = 1;

    ~WebNewsDialog() override;

    /// The record's texts, for tests and the home page.
    const std::string& getTitle() const { return title_; }

    /// The close button and the back key.
    void closeDialog() override;
    /// The action button: runs the action on a page stack, then closes.
    void seeDetail();

protected:
    struct Record {
        std::string title;
        std::string content;
        std::string buttonTitle;
        std::string url;
        BannerMode type = BannerMode::None;
    };

    /// Builds the dialog; a notice's title has a shadow.
    bool initWithRecord(Record record, bool titleShadow);

    /// What closing does before the dialog goes: a notice acknowledges itself.
    virtual void onClosing() {}

private:
    void showBody();

    std::string title_;
    std::string url_;
    BannerMode type_ = BannerMode::None;
    bool webViewShown_ = false;
};

}  // namespace morvo
