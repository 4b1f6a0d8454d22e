#pragma once

namespace morvo {

/// Plays a line in the hired dealer's voice, once the table's loading view is gone.
void playDealerVoice(const char* file);

}  // namespace morvo
