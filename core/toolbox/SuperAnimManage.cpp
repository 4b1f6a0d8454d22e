/*
 * Keeps a counted list of animation files, searched by full name, and unloads a file when its last
 * user goes or when everything is dropped.
 */
#include "core/toolbox/SuperAnimManage.h"

#include <algorithm>

namespace morvo {

SuperAnimManage::~SuperAnimManage() {
    removeAll();
}

void SuperAnimManage::addPlayFileName(const char* fileName) {
    if (!fileName) return;
    const auto entry = std::ranges::find(entries_, std::string_view(fileName), &SuperAnimPlayParam::fileName);
    if (entry != entries_.end()) {
        ++entry->count;
    } else {
        entries_.push_back({fileName});
    }
}

void SuperAnimManage::removePlayFileName(const char* fileName) {
    if (!fileName) return;
    const auto entry = std::ranges::find(entries_, std::string_view(fileName), &SuperAnimPlayParam::fileName);
    // The count falls only for a known name; after two adds, the first removal stops here at 1 and
    // the second goes on to unload.
    if (entry == entries_.end() || --entry->count > 0) return;
    AnimationPlayer::unloadFile(entry->fileName);
    textures().removeUnused();
    // Erased last, since the unloading above still reads the name from the entry.
    entries_.erase(entry);
}

void SuperAnimManage::removeAll() {
    for (const SuperAnimPlayParam& entry : entries_) AnimationPlayer::unloadFile(entry.fileName);
    textures().removeUnused();
}

}  // namespace morvo
