#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

class LobbyEventParam;

/// The event picture's download has ended, well or not; the page looks for the file.
inline constexpr Notification<LobbyEventParam> DownloadEventImageDone{"NotifyDownloadEventImageDone"};

/// The status of the current event and its picture, which is kept in the writable folder's "event" folder.
class LobbyEventParam : public Object, public TargetNotifier {
public:
    static Ref<LobbyEventParam> create() { return make<LobbyEventParam>(); }

    bool getHaveImage() const { return haveImage_; }
    void setHaveImage(bool have) { haveImage_ = have; }
    int getAccomplish() const { return accomplish_; }
    void setAccomplish(int accomplish) { accomplish_ = accomplish; }
    int getNewEvent() const { return newEvent_; }
    void setNewEvent(int newEvent) { newEvent_ = newEvent; }
    int getShow() const { return show_; }
    void setShow(int show) { show_ = show; }
    /// The prize's goods number, which names its picture; 0 for none.
    int getItem() const { return item_; }
    void setItem(int item) { item_ = item; }
    const std::string& getImageAbsolutePath() const { return imageAbsolutePath_; }
    void setImageAbsolutePath(std::string_view path) { imageAbsolutePath_ = path; }
    const std::string& getImageURL() const { return imageURL_; }
    void setImageURL(std::string_view url) { imageURL_ = url; }

    /// The folder of the event pictures, in the writable folder.
    static std::string pictureFolder();

    /// Fetches the picture into its file, making the folder first; nothing without an item.
    void goGetImage();

    void notifyFileWriteDone(bool succeeded) override;

private:
    bool haveImage_ = false;
    int accomplish_ = 0;
    int newEvent_ = 0;
    int show_ = 0;
    int item_ = 0;
    std::string imageAbsolutePath_;
    std::string imageURL_;
};

}  // namespace morvo
