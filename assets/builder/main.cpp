// Paints and records one recipe of the resource package; the build runs it once per recipe that changed.
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "assets/builder/Build.h"

namespace {

// Picks one build step by its command word and argument count, then hands it the remaining
// arguments unchanged. The step's bool becomes the exit status: 0 when it built, 1 when it failed.
// A call that fits no step builds nothing, prints the usage and ends with 2.
constexpr std::string_view kUsage =
    "usage: morvo-package-builder sheet RECIPE NAME PACKAGE\n"
    "       morvo-package-builder animation RECIPE NAME PACKAGE\n"
    "       morvo-package-builder particles RECIPE NAME PACKAGE\n"
    "       morvo-package-builder item RECIPE SERIAL PACKAGE\n"
    "       morvo-package-builder pictures RECIPE PACKAGE\n"
    "       morvo-package-builder content RECIPE PACKAGE\n"
    "       morvo-package-builder sounds RECIPE PACKAGE\n";

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program's name, so the command word is args[0] and a sheet call has four
    // entries. The views point into argv and copy nothing.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    bool built = false;
    // The size is tested before args[0] is read, so a call without arguments falls through to the
    // usage.
    if (args.size() == 4 && args[0] == "sheet") {
        built = package::buildSheet(args[1], args[2], args[3]);
    } else if (args.size() == 4 && args[0] == "animation") {
        built = package::buildAnimation(args[1], args[2], args[3]);
    } else if (args.size() == 4 && args[0] == "particles") {
        built = package::buildParticles(args[1], args[2], args[3]);
    } else if (args.size() == 4 && args[0] == "item") {
        built = package::buildItem(args[1], args[2], args[3]);
    } else if (args.size() == 3 && args[0] == "pictures") {
        built = package::buildPictures(args[1], args[2]);
    } else if (args.size() == 3 && args[0] == "content") {
        built = package::buildContent(args[1], args[2]);
    } else if (args.size() == 3 && args[0] == "sounds") {
        built = package::buildSounds(args[1], args[2]);
    } else {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    return built ? 0 : 1;
}
