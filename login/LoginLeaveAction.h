#pragma once

namespace morvo {

/// The kind of login that the scene starts; the scene reads it again when the loading overlay is done.
enum class LoginLeaveAction {
    Account = 0,
    Facebook = 1,
    Yahoo = 2,
    Guest = 3,
    Twitter = 4,
    Register = 5,
};

}  // namespace morvo
