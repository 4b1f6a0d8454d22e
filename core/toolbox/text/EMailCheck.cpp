/*
 * Searches a text for an address with a POSIX extended expression that is compiled on first use.
 */
#include "core/toolbox/text/EMailCheck.h"

#include <regex.h>

namespace morvo {
namespace {

constexpr const char* kAddress = R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,6})";

/// The expression, compiled once; it matches nothing when the system cannot compile it.
class AddressPattern {
public:
    AddressPattern() : usable_(regcomp(&pattern_, kAddress, REG_EXTENDED | REG_NOSUB) == 0) {}
    ~AddressPattern() {
        if (usable_) regfree(&pattern_);
    }
    // A copy would free the same compiled pattern twice.
    AddressPattern(const AddressPattern&) = delete;
    AddressPattern& operator=(const AddressPattern&) = delete;

    bool foundIn(const std::string& text) const {
        return usable_ && regexec(&pattern_, text.c_str(), 0, nullptr, 0) == 0;
    }

private:
    // Must stay declared before usable_: members are initialised in this order, and the other way
    // round the braces would wipe what regcomp had filled in.
    regex_t pattern_{};
    bool usable_;
};

}  // namespace

bool CodeUtility::checkEMailIsVaild(const std::string& text) {
    static const AddressPattern pattern;
    return pattern.foundIn(text);
}

}  // namespace morvo
