/*
 * Opens a headless run and feeds it the script line by line until the text ends, a command fails
 * or the host is quitting. A run that cannot open and a command that fails give 1, the other two
 * ends 0.
 */
#include "desktop/script/ScriptMode.h"

#include "desktop/script/HeadlessRun.h"

namespace desktop::script {

int runScript(const host::HostSetup& setup, std::istream& script, std::string_view name, std::FILE* out,
              const host::GameFactory& makeGame) {
    std::string error;
    const std::unique_ptr<HeadlessRun> run = HeadlessRun::open(setup, out, error, makeGame);
    if (!run) {
        std::fprintf(stderr, "morvo-desktop: %s\n", error.c_str());
        return 1;
    }
    std::string text;
    // Blank and comment lines count too, so the number in a complaint is the line's own place in
    // the script.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::optional<ScriptLine> line = splitLine(text, &ScriptRunner::maxArguments);
        if (!line) continue;
        const ScriptRunner::Failure failure = run->runner().run(*line);
        std::fflush(out);
        if (!failure.empty()) {
            std::fprintf(stderr, "%.*s:%d: %s\n", static_cast<int>(name.size()), name.data(), number, failure.c_str());
            return 1;
        }
        if (run->host().isQuitting()) break;
    }
    return 0;
}

}  // namespace desktop::script
