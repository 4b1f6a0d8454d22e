#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/table/MotionZipDownloadParam.h"

namespace morvo {

/// Downloads the archives of interactive items one at a time, in the order asked, a second apart, so that a table
/// full of throws does not flood the host's downloads.
class MotionZipDownloadManage {
public:
    static constexpr float kSecondsBetweenDownloads = 1.0f;

    /// The one that the interactive item data made; null while there is none.
    static MotionZipDownloadManage* getInstance() { return instance_; }

    MotionZipDownloadManage();
    MotionZipDownloadManage(const MotionZipDownloadManage&) = delete;
    MotionZipDownloadManage& operator=(const MotionZipDownloadManage&) = delete;
    ~MotionZipDownloadManage();

    /// Queues an archive unless it is queued already, waiting or downloading. A name that could leave the item
    /// folder is refused.
    void goGetMotionZip(std::string_view fileName);

    /// Starts the first queued download when none runs.
    void goDownLoadMotionZip();

    /// The download has ended: it leaves the queue and the next may start.
    void removeParam(MotionZipDownloadParam* entry);

    /// Starts the next download a second from now.
    void downloadNextMotionZip();

    bool getDownloading() const { return downloading_; }
    void setDownloading(bool downloading) { downloading_ = downloading; }

private:
    static inline MotionZipDownloadManage* instance_ = nullptr;

    std::vector<Ref<MotionZipDownloadParam>> queue_;
    bool downloading_ = false;
    Timers timers_;
};

}  // namespace morvo
