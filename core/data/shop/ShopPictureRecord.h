#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// Where an item picture of the chosen picture set lies once downloaded: the folder that the shop shares.
std::string shopPicturePath(std::string_view name);

/// Where the content server offers that picture.
std::string shopPictureAddress(std::string_view name);

/// A table record whose picture lies in the shop's picture folder, and which downloads the picture itself when it is
/// missing. The host keeps the record alive until it answers.
class ShopPictureRecord : public Object, public TargetNotifier {
public:
    /// The picture's name.
    const std::string& getIcon() const { return icon_; }
    void setIcon(std::string_view icon) { icon_ = icon; }

    /// The picture is on disk.
    bool getHavePic() const { return havePic_; }

protected:
    /// `arrived` is posted, without a payload, once a download has brought the picture.
    explicit ShopPictureRecord(Notification<> arrived) : arrived_(arrived) {}

    /// Marks a picture already on disk as there, or asks the host for it. A name that could leave the folder counts
    /// as missing and asks nothing.
    void findOrDownloadPicture();

    void markPicture() { havePic_ = true; }

private:
    /// A failed download changes nothing: the views show the record without its picture.
    void notifyFileWriteDone(bool succeeded) override;

    Notification<> arrived_;
    std::string icon_;
    bool havePic_ = false;
};

}  // namespace morvo
