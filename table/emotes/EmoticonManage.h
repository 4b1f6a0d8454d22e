#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/toolbox/SuperAnimManage.h"

namespace morvo {

/// How many playing emoticons use each animation file; a file is unloaded with its last user. The poker table's and
/// the bonus table's emoticon players share the one instance, which the first of them makes. It counts apart from the
/// interactive items, whose files come and go with their own throws.
class EmoticonManage {
public:
    /// Null until an emoticon player has made it.
    static EmoticonManage* sSharedObj;
    /// Makes the shared instance when there is none; it then lives until the process ends.
    static EmoticonManage& shared();

    EmoticonManage() = default;
    EmoticonManage(const EmoticonManage&) = delete;
    EmoticonManage& operator=(const EmoticonManage&) = delete;
    /// Unloads every listed file.
    ~EmoticonManage();

    /// A node has loaded the file.
    void addPlayFileName(std::string_view fileName);
    /// A node of the file has gone; the last one unloads the file and the textures that nothing else shows.
    void removePlayFileName(std::string_view fileName);
    /// Unloads every listed file; the counts stay, since their nodes still count them down.
    void removeAll();

private:
    SuperAnimManage files_;
};

}  // namespace morvo
