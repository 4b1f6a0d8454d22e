/*
 * Keeps a use count for each animation file and unloads the file when the count reaches zero.
 * Every add needs its matching remove; empty names are ignored on both sides.
 */
#include "table/emotes/EmoticonManage.h"

#include <algorithm>

namespace morvo {

EmoticonManage* EmoticonManage::sSharedObj = nullptr;

EmoticonManage& EmoticonManage::shared() {
    // Made once and never freed: both tables' players may still count files down as the process ends.
    if (!sSharedObj) sSharedObj = new EmoticonManage();
    return *sSharedObj;
}

EmoticonManage::~EmoticonManage() {
    if (sSharedObj == this) sSharedObj = nullptr;
    for (const EmoticonPlayParam& entry : entries_) AnimationPlayer::unloadFile(entry.fileName);
}

void EmoticonManage::addPlayFileName(std::string_view fileName) {
    if (fileName.empty()) return;
    const auto entry = std::ranges::find(entries_, fileName, &EmoticonPlayParam::fileName);
    if (entry != entries_.end()) {
        ++entry->count;
    } else {
        entries_.push_back({std::string(fileName)});
    }
}

void EmoticonManage::removePlayFileName(std::string_view fileName) {
    if (fileName.empty()) return;
    const auto entry = std::ranges::find(entries_, fileName, &EmoticonPlayParam::fileName);
    // An unknown name returns before any count is touched. A count of 2 drops to 1 and the entry
    // stays; a count of 1 drops to 0 and goes on to the unload.
    if (entry == entries_.end() || --entry->count > 0) return;
    AnimationPlayer::unloadFile(entry->fileName);
    textures().removeUnused();
    // Erased last, because the unload above still reads the name through `entry`.
    entries_.erase(entry);
}

void EmoticonManage::removeAll() {
    for (const EmoticonPlayParam& entry : entries_) AnimationPlayer::unloadFile(entry.fileName);
    textures().removeUnused();
}

}  // namespace morvo
