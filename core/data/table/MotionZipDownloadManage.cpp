/*
 * Runs a queue in which the front entry is the running download and the flag tells whether it has
 * started. An ended download calls back to leave the queue and then schedules the next start.
 */
#include "core/data/table/MotionZipDownloadManage.h"

#include <algorithm>

#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

constexpr std::string_view kNextDownload = "nextMotionZip";

}  // namespace

MotionZipDownloadManage::MotionZipDownloadManage() {
    instance_ = this;
}

MotionZipDownloadManage::~MotionZipDownloadManage() {
    // A later instance may have taken the place, and its registration must survive this one's end.
    if (instance_ == this) instance_ = nullptr;
}

void MotionZipDownloadManage::goGetMotionZip(std::string_view fileName) {
    if (!isSafePathName(fileName)) {
        logWarning("An item archive named \"{}\" is not downloaded", fileName);
        return;
    }
    // The running download is still in the queue, so this check covers it too.
    const bool queued = std::ranges::any_of(
        queue_, [fileName](const Ref<MotionZipDownloadParam>& entry) { return entry->getFileName() == fileName; });
    if (queued) return;
    queue_.push_back(MotionZipDownloadParam::create(fileName));
    goDownLoadMotionZip();
}

void MotionZipDownloadManage::goDownLoadMotionZip() {
    if (downloading_ || queue_.empty()) return;
    // Set before the request, so that an answer arriving within the call can clear it again.
    downloading_ = true;
    // The entry stays first in the queue until the host answers.
    const Ref<MotionZipDownloadParam> first = queue_.front();
    first->goGetMotionZip();
}

void MotionZipDownloadManage::removeParam(MotionZipDownloadParam* entry) {
    if (entry) std::erase_if(queue_, [entry](const Ref<MotionZipDownloadParam>& queued) { return queued == entry; });
    downloading_ = false;
}

void MotionZipDownloadManage::downloadNextMotionZip() {
    if (queue_.empty()) return;
    // An archive queued during the pause starts the front entry at once; the timer then finds a
    // download running and does nothing.
    timers_.scheduleOnce(kNextDownload, kSecondsBetweenDownloads, [this](float) { goDownLoadMotionZip(); });
}

}  // namespace morvo
