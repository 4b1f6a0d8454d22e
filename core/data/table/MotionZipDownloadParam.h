#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// Posted with the item's serial once its archive has been downloaded and unpacked.
inline constexpr Notification<Text> MotionZipDowoloadDone{"NotifyMotionZipDowoloadDone"};

/// One queued download of an interactive item's archive, "<serial>.zip".
class MotionZipDownloadParam : public Object, public TargetNotifier {
public:
    static Ref<MotionZipDownloadParam> create(std::string_view fileName);

    explicit MotionZipDownloadParam(std::string_view fileName) : fileName_(fileName) {}

    const std::string& getFileName() const { return fileName_; }

    /// Asks the host to fetch the archive and unpack it into the item's folder.
    void goGetMotionZip();

private:
    /// Whatever the outcome, the queue moves on.
    void notifyFileWriteDone(bool succeeded) override;

    std::string fileName_;
};

/// The item that an archive holds: its name up to the first ".".
std::string serialOfArchive(std::string_view fileName);

}  // namespace morvo
