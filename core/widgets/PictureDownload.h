#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

class TmLoadingSprite;

/// Where a picture from outside is kept in the writable folder: "<folder>/<name>.png". Empty when the name is not
/// safe in a path, so that nothing is fetched or opened under it.
std::string downloadedPicturePath(std::string_view folder, std::string_view name);

/// A picture that lives in the writable folder and is fetched from its address the first time it is shown: a
/// record's icon, an advert, a dealer. A spinner turns while it comes; a failed or undecodable download, or an unsafe
/// name, leaves the placeholder (or nothing). The picture is stretched to the given size.
class PictureDownload : public Node, public TargetNotifier {
public:
    static Ref<PictureDownload> create(std::string_view address, std::string_view folder, std::string_view name,
                                       Size size, std::string_view placeholder = {});
    bool init(std::string_view address, std::string_view folder, std::string_view name, Size size,
              std::string_view placeholder);

    /// Whether the picture itself is shown, rather than the placeholder.
    bool isShown() const { return shown_; }
    const std::string& getPath() const { return path_; }

    void notifyFileWriteDone(bool succeeded) override;

private:
    bool showPicture();
    void showPlaceholder();

    std::string path_;
    std::string placeholder_;
    Ref<Node> picture_;
    Ref<TmLoadingSprite> spinner_;
    bool shown_ = false;
};

}  // namespace morvo
