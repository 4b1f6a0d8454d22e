#pragma once

#include "core/Prelude.h"

// What the host knows of the device, and the few reports that go through it.

namespace morvo {

/// The player's vibration switch, written by the settings page.
inline const Setting<bool> UserDefaultVibrate{"UserDefaultVibrate", true};

namespace CodeUtility {

/// False when the host cannot tell.
bool deviceIsApplePad();

/// Nothing while the table replays what it missed, or with vibration switched off.
void vibration(int milliseconds);

/// In the host's units; 0 when it cannot tell.
int getTotalMemory();

/// Nothing for a null or empty text.
void tapjoyActionComplete(const char* action);
void trackConnectWithURL(const char* url);

}  // namespace CodeUtility
}  // namespace morvo
