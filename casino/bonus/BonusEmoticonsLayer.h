#pragma once

#include "core/Prelude.h"
#include "table/emotes/EmoticonsScrollLayer.h"
#include "table/emotes/PickerDialog.h"

namespace morvo {

/// The bonus table's emoticon picker: the poker table's four emoticon pages under a single tab. A choice sends one
/// command and closes the picker; the seat shows nothing until the server echoes it. Built hidden with the table.
class BonusEmoticonsLayer : public Creatable<BonusEmoticonsLayer, PickerDialog> {
public:
    bool init();

    EmoticonsScrollLayer* getPager() const { return pager_; }

private:
    Ref<EmoticonsScrollLayer> pager_;
};

}  // namespace morvo
