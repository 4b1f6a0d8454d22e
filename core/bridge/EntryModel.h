#pragma once

#include "core/data/DataModal.h"

namespace morvo::entries {

/// The data model that the entries reach, or null: the host may call before start-up or after the end. The log says
/// so once, since a host that does it at all does it for every message.
DataModal* dataModel();

}  // namespace morvo::entries
