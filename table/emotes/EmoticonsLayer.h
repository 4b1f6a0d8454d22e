#pragma once

#include <array>
#include <cstdint>

#include "core/Prelude.h"
#include "table/emotes/EmoticonsScrollLayer.h"
#include "table/emotes/PickerDialog.h"
#include "table/emotes/SuperMotionScrollLayer.h"
#include "table/emotes/WordsScrollLayer.h"
#include "table/items/AimLayer.h"

namespace morvo {

/// The dialog of the control bar's emoticon button: interactive items, emoticons and phrases in three tabs. A choice
/// sends one command and closes the dialog; the table shows nothing until the server echoes it. It is built once with
/// the bar, hidden between uses, and keeps its tab and pages.
class EmoticonsLayer : public Creatable<EmoticonsLayer, PickerDialog> {
public:
    enum class Tab : std::uint8_t { Items = 0, Emoticons = 1, Words = 2 };

    /// Hidden, on the items tab.
    bool init();

    void tapMenuClick(MenuItem& tapped);

    Tab getTab() const { return tab_; }
    SuperMotionScrollLayer* getItemsTab() const { return items_; }
    EmoticonsScrollLayer* getEmoticonsTab() const { return emoticons_; }
    WordsScrollLayer* getWordsTab() const { return words_; }
    MenuItem* getTabButton(Tab tab) const { return tabButtons_[static_cast<std::size_t>(tab)]; }

private:
    void buildMenu();
    void buildTabs();
    Node* tabLayer(Tab tab) const;

    std::array<Ref<MenuItem>, 3> tabButtons_;
    Ref<SuperMotionScrollLayer> items_;
    Ref<EmoticonsScrollLayer> emoticons_;
    Ref<WordsScrollLayer> words_;
    Tab tab_ = Tab::Items;
};

}  // namespace morvo
