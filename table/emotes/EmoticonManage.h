#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// How many playing emoticons use each animation file, in order of first use. A file is unloaded with its last user.
/// The poker table's and the bonus table's emoticon players share the one instance, which the first of them makes.
class EmoticonManage {
public:
    struct EmoticonPlayParam {
        std::string fileName;
        int count = 1;
    };

    /// Null until an emoticon player has made it.
    static EmoticonManage* sSharedObj;
    /// Makes the shared instance when there is none; it then lives until the process ends.
    static EmoticonManage& shared();

    EmoticonManage() = default;
    EmoticonManage(const EmoticonManage&) = delete;
    EmoticonManage& operator=(const EmoticonManage&) = delete;
    ~EmoticonManage();

    /// A node has loaded the file.
    void addPlayFileName(std::string_view fileName);
    /// A node of the file has gone; the last one unloads the file and the textures that nothing else shows.
    void removePlayFileName(std::string_view fileName);
    /// Unloads every listed file; the entries stay, since their nodes still count them down.
    void removeAll();

    const std::vector<EmoticonPlayParam>& getEntries() const { return entries_; }

private:
    std::vector<EmoticonPlayParam> entries_;
};

}  // namespace morvo
