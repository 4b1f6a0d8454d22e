#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/table/MotionParam.h"
#include "core/data/table/MotionZipDownloadManage.h"

namespace morvo {

/// The interactive items: whether an item's files have been downloaded, how an item plays, and the throws that wait
/// for their item's download. The items are not packaged with the app; each is an archive on the content server,
/// unpacked into a folder of its own below the writable "emotions/" folder of the picture set.
class MotionData {
public:
    MotionData();
    MotionData(const MotionData&) = delete;
    MotionData& operator=(const MotionData&) = delete;

    /// Whether every file of the item has been downloaded. A file of the same name that is packaged with the app does
    /// not count.
    bool checkSuperMotionDataExist(std::string_view serial) const;

    /// True when the item can be played now. Otherwise the throw waits among the pending throws and the item's
    /// archive is asked for.
    bool checkPlayingMotionParam(std::string_view serial, Point start, Point target);

    /// The player's item list from the server: asks for the archives of the usable items that are missing.
    void checkPlayerMotionParamArray(std::string_view value);

    /// How the item plays, from its motion description; a missing or damaged description plays no flight. The
    /// record's serial and points stay empty.
    Ref<MotionParam> setMotionParam(std::string_view serial, Point start, Point target) const;

    /// The throws that wait for their item, oldest first; the item player takes them out once the item is there.
    std::vector<Ref<MotionParam>>& getMotionDownloadArray() { return pending_; }

private:
    void requestArchive(std::string_view serial);

    MotionZipDownloadManage downloader_;
    std::vector<Ref<MotionParam>> pending_;
};

}  // namespace morvo
