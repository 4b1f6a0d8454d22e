#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// One step of the big loading overlay's bar: what it says, how far the bar goes (0 to 1) and how long it takes.
class TmAdBigLoadingParam : public Object {
public:
    static Ref<TmAdBigLoadingParam> create(std::string_view text, float percent, float aniTime) {
        Ref<TmAdBigLoadingParam> step = make<TmAdBigLoadingParam>();
        step->setLoadingString(text);
        step->setLoadingPercent(percent);
        step->setAniTime(aniTime);
        return step;
    }

    virtual const std::string& getLoadingString() const { return loadingString_; }
    virtual void setLoadingString(std::string_view text) { loadingString_ = text; }
    virtual float getLoadingPercent() const { return loadingPercent_; }
    virtual void setLoadingPercent(float percent) { loadingPercent_ = percent; }
    virtual float getAniTime() const { return aniTime_; }
    virtual void setAniTime(float seconds) { aniTime_ = seconds; }

private:
    std::string loadingString_;
    float loadingPercent_ = 0;
    float aniTime_ = 0;
};

/// A loading step for whichever big overlay is shown; the poster keeps nothing.
inline constexpr Notification<TmAdBigLoadingParam> UpdataLoading{"NotifyUpdataLoading"};

}  // namespace morvo
