/*
 * A plain record carries one notice from the lobby data, which fills it, to whoever shows it. The
 * setters copy their text into the record's own strings, so the caller's buffer may go afterwards.
 * Nothing is validated here, and the setters may be called in any order.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/lobby/BannerMode.h"

namespace morvo {

/// A server notice that waits to be shown in the lobby.
class LobbyNotifyParam : public Object {
public:
    static Ref<LobbyNotifyParam> create() { return make<LobbyNotifyParam>(); }

    const std::string& getSerial() const { return serial_; }
    void setSerial(std::string_view serial) { serial_ = serial; }
    const std::string& getTitle() const { return title_; }
    void setTitle(std::string_view title) { title_ = title; }
    /// HTML.
    const std::string& getContent() const { return content_; }
    void setContent(std::string_view content) { content_ = content; }
    // Empty until set, like the button title; LobbyInfo::onNotices sets neither.
    const std::string& getURL() const { return URL_; }
    void setURL(std::string_view url) { URL_ = url; }
    const std::string& getButtonTitle() const { return buttonTitle_; }
    void setButtonTitle(std::string_view title) { buttonTitle_ = title; }
    BannerMode getType() const { return type_; }
    void setType(BannerMode type) { type_ = type; }

private:
    std::string serial_;
    std::string title_;
    std::string content_;
    std::string URL_;
    std::string buttonTitle_;
    // A notice whose type was never set reads as None.
    BannerMode type_ = BannerMode::None;
};

}  // namespace morvo
