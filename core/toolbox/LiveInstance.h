#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The one live object of a class that exists once per scene. Its `init` assigns `liveInstance<GameLayer>() = this`,
/// and it reads as null again from the moment the object starts to die.
template <class T>
Weak<T>& liveInstance() {
    return service<Weak<T>>();
}

}  // namespace morvo
