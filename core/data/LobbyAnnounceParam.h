#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/BannerMode.h"

namespace morvo {

/// The lobby's current announcement.
class LobbyAnnounceParam : public Object {
public:
    static Ref<LobbyAnnounceParam> create() { return make<LobbyAnnounceParam>(); }

    const std::string& getTitle() const { return title; }
    /// HTML.
    const std::string& getContent() const { return content; }
    /// Names the announcement in the stored count of its showings.
    const std::string& getAnnounceID() const { return announceID; }
    const std::string& getURL() const { return URL; }
    const std::string& getButtonTitle() const { return buttonTitle; }
    /// The lobby opens it by itself.
    bool getAutoShow() const { return autoShow; }
    void setAutoShow(bool show) { autoShow = show; }
    /// What its button asks of the lobby.
    BannerMode getType() const { return type; }

    std::string title;
    std::string content;
    std::string announceID;
    std::string URL;
    std::string buttonTitle;
    bool autoShow = false;
    /// The server's running number of the announcement; no page reads it.
    Money announceNumber = 0;
    BannerMode type = BannerMode::None;
};

}  // namespace morvo
