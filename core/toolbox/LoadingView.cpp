/*
 * Finds the loading overlay by its tag on the running scene instead of keeping a pointer, so a
 * scene change leaves nothing stale behind. Each add function gives `ensureOverlay` a maker that
 * runs only when no overlay is up, then applies its settings to the overlay it gets back. Without
 * a running scene they all do nothing.
 */
#include "core/toolbox/LoadingView.h"

#include "core/app/Seams.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/TmAdLoadingLayer.h"

namespace morvo {
namespace {

constexpr int kOverlayTag = 8391;
/// Above everything that a scene draws.
constexpr int kOverlayZ = 100000;
constexpr Color kBigOverlayText{255, 255, 255};
constexpr std::string_view kBigOverlayPicture = "background/lobby_background.jpg";

// Null also when the child with this tag is of another type.
TmAdLoadingLayer* currentOverlay() {
    Scene* scene = director().getRunningScene();
    return scene ? dynamic_cast<TmAdLoadingLayer*>(scene->getChildByTag(kOverlayTag)) : nullptr;
}

/// Puts a new overlay up when the running scene has none; the one that is up either way.
template <class Make>
TmAdLoadingLayer* ensureOverlay(Make make) {
    if (TmAdLoadingLayer* overlay = currentOverlay()) return overlay;
    Scene* scene = director().getRunningScene();
    Ref<TmAdLoadingLayer> overlay = scene ? make() : nullptr;
    if (!overlay) return nullptr;
    // The tag is what lets the next `currentOverlay` find this overlay, and so prevents a second
    // one.
    overlay->setTag(kOverlayTag);
    TmAdLoadingLayer* added = scene->addChild(overlay, kOverlayZ);
    added->show();
    return added;
}

}  // namespace

void CodeUtility::addBigLoadingView(bool timeOut, bool fadeIn) {
    // An overlay that is already up keeps its look, and `fadeIn` is then ignored; only the
    // time-out setting changes.
    TmAdLoadingLayer* overlay = ensureOverlay([fadeIn] {
        return TmAdLoadingLayer::createWithBigLoadingAndAvatorPosition(fadeIn, seams::getAvatorPosition(),
                                                                       kBigOverlayText, kBigOverlayPicture);
    });
    if (overlay) overlay->setNeedTimeOut(timeOut);
}

void CodeUtility::addLoadingViewByString(const char* text, bool timeOut) {
    TmAdLoadingLayer* overlay = ensureOverlay([] { return TmAdLoadingLayer::create(); });
    if (!overlay) return;
    overlay->setString(text ? text : "");
    overlay->setNeedTimeOut(timeOut);
}

void CodeUtility::addLoadingView(bool timeOut) {
    // The temporary string supplies the terminating zero and lives until the call returns.
    addLoadingViewByString(std::string(localized("讀取中...", Table::Game)).c_str(), timeOut);
}

void CodeUtility::addEmptyLoadingView(bool timeOut) {
    TmAdLoadingLayer* overlay = ensureOverlay([] { return TmAdLoadingLayer::createEmptyLoading(); });
    if (overlay) overlay->setNeedTimeOut(timeOut);
}

void CodeUtility::removeLoadingView() {
    if (TmAdLoadingLayer* overlay = currentOverlay()) overlay->dismiss();
}

}  // namespace morvo
