#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/data/lobby/BannerMode.h"

namespace morvo {

/// The lobby's current announcement; the lobby data fills it.
class LobbyAnnounceParam : public Object {
public:
    static Ref<LobbyAnnounceParam> create() { return make<LobbyAnnounceParam>(); }

    const std::string& getTitle() const { return title_; }
    /// HTML.
    const std::string& getContent() const { return content_; }
    /// Names the announcement in the stored count of its showings.
    const std::string& getAnnounceID() const { return announceID_; }
    const std::string& getURL() const { return URL_; }
    const std::string& getButtonTitle() const { return buttonTitle_; }
    /// The lobby opens it by itself.
    bool getAutoShow() const { return autoShow_; }
    void setAutoShow(bool show) { autoShow_ = show; }
    /// What its button asks of the lobby.
    BannerMode getType() const { return type_; }
    /// The server's running number of the announcement; no page reads it.
    Money getAnnounceNumber() const { return announceNumber_; }

private:
    friend class LobbyInfo;

    std::string title_;
    std::string content_;
    std::string announceID_;
    std::string URL_;
    std::string buttonTitle_;
    bool autoShow_ = false;
    Money announceNumber_ = 0;
    BannerMode type_ = BannerMode::None;
};

}  // namespace morvo
