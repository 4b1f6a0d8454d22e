#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// How many item animations use each animation file. The animation player keeps a file until it is told to drop it,
/// and two throws of one item may play the same file at once, so the file goes only with its last player.
class SuperAnimManage {
public:
    static SuperAnimManage& getInstance() { return service<SuperAnimManage>(); }

    SuperAnimManage() = default;
    SuperAnimManage(const SuperAnimManage&) = delete;
    SuperAnimManage& operator=(const SuperAnimManage&) = delete;
    ~SuperAnimManage();

    /// An animation has loaded the file, named by the full path it loaded.
    void addPlayFileName(const char* fileName);

    /// An animation of the file has gone; the last one unloads the file and the textures that nothing else shows.
    void removePlayFileName(const char* fileName);

    /// Unloads every counted file, as when memory runs short; the counts stay, since their animations still play.
    void removeAll();

private:
    struct SuperAnimPlayParam {
        std::string fileName;
        int count = 1;
    };

    std::vector<SuperAnimPlayParam> entries_;
};

}  // namespace morvo
