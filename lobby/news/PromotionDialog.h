#pragma once

#include <string_view>

#include "core/widgets/ModalDialog.h"

namespace morvo {

/// A large promotional picture with a close button: a tap on the picture runs the dialog's action, then it closes.
class PromotionDialog : public ModalDialog {
public:
    /// The picture's size, whatever the file's.
    static constexpr Size kPictureSize{360, 225};

protected:
    /// Fails when the picture cannot be shown: a file that never arrived or does not decode.
    bool initWithPicture(const Ref<Sprite>& normal, const Ref<Sprite>& pressed);

    /// The tap on the picture: runs the action once, and closes.
    void pictureClick();

    /// What the picture's tap does before the dialog closes.
    virtual void runAction() = 0;
};

}  // namespace morvo
