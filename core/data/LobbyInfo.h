/*
 * Keeps the number of the page that the lobby opens on, 0 until the setter stores another
 * unchecked.
 */
#pragma once

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

class LobbyInfo {
public:
    void processKeyValue(SocketKey key, std::string_view value);

    int getToLobbyOpenPage() const { return toLobbyOpenPage_; }
    void setToLobbyOpenPage(int page) { toLobbyOpenPage_ = page; }

private:
    int toLobbyOpenPage_ = 0;
};

}  // namespace morvo
