// Sounds are made by the command-line tools, sox for synthesis and conversion and espeak-ng for speech.
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "assets/builder/Build.h"
#include "assets/builder/Makers.h"
#include "assets/builder/Recipe.h"
#include "engine/base/Log.h"

namespace package {
namespace {

constexpr std::string_view kSampleRate = "44100";
constexpr double kDefaultBeat = 0.25;

// Runs a program without a shell, so that no recipe text is ever interpreted as a command.
bool run(const std::vector<std::string>& command) {
    // The pointers borrow the characters of `command`, which outlives the child's start. The cast
    // is needed because posix_spawnp takes pointers to plain char.
    std::vector<char*> argv;
    argv.reserve(command.size());
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    // The argument list must end in a null pointer, which is how the callee finds its length.
    argv.push_back(nullptr);
    pid_t child = 0;
    // Looks the program up on PATH. An error comes back as the return value and not through errno,
    // hence the test against zero.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        engine::logWarning("cannot start {}", command[0]);
        return false;
    }
    int status = 0;
    // Success means a normal exit with status 0; a child ended by a signal counts as failed.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::logWarning("{} failed", fmt::join(command, " "));
        return false;
    }
    return true;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvo-package-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern has to be writable. If it
    // fails, path_ stays empty, which is the sign that there is no folder.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool makeEffect(std::string_view recipeName, const RecipeLine& line, const std::filesystem::path& file) {
    // -V1 keeps the build quiet about the odd clipped sample of a filtered square wave; failures still show.
    std::vector<std::string> command{"sox", "-V1", "-n", "-r", std::string(kSampleRate), "-c", "1", file.string()};
    const auto effects = splitWords(line.options.text("sox"));
    if (effects.empty()) {
        warnAt(recipeName, line, "an effect needs sox=\"synth ...\"");
        return false;
    }
    // sox reads whatever follows the output file as effects, so the recipe's words have to come
    // last.
    command.insert(command.end(), effects.begin(), effects.end());
    return run(command);
}

namespace {

bool makeVoice(std::string_view recipeName, const RecipeLine& line, const std::filesystem::path& file) {
    const std::string text(line.options.text("text"));
    if (text.empty()) {
        warnAt(recipeName, line, "a voice needs text=");
        return false;
    }
    // Must live until both programs have run, as its destructor deletes the spoken file between
    // them.
    const TemporaryFolder folder;
    const auto spoken = folder.path() / "voice.wav";
    const std::string voice =
        fmt::format("{}+{}", line.options.text("language", "cmn"), line.options.text("variant", "f3"));
    const std::string speed = fmt::format("{}", line.options.number("speed", 150));
    // The "--" ends the options, so a text that begins with a dash is spoken and not parsed. The
    // second program runs only if the first succeeded; it resamples the speech and normalises its
    // peak to -2 dB.
    return !folder.path().empty() && run({"espeak-ng", "-v", voice, "-s", speed, "-w", spoken.string(), "--", text}) &&
           run({"sox", spoken.string(), "-r", std::string(kSampleRate), file.string(), "gain", "-n", "-2"});
}

// A tune of one voice: `notes` are note names (C4, F#5) or "-" for a rest, each a beat long.
bool makeMusic(std::string_view recipeName, const RecipeLine& line, const std::filesystem::path& file) {
    const auto notes = splitWords(line.options.text("notes"));
    if (notes.empty()) {
        warnAt(recipeName, line, "music needs notes=");
        return false;
    }
    const TemporaryFolder folder;
    const std::string beat = fmt::format("{}", line.options.number("beat", kDefaultBeat));
    const std::string instrument(line.options.text("instrument", "pluck"));
    // Grows into the final command: the parts in playing order, then the output file and its
    // effects. sox plays several inputs one after another, so 12 notes at the default beat give 3
    // seconds before the reverb.
    std::vector<std::string> join{"sox"};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string part = (folder.path() / fmt::format("{:04}.wav", i)).string();
        // Each part has the same rate and a single channel, which sox requires of files it joins.
        std::vector<std::string> note{"sox", "-n", "-r", std::string(kSampleRate), "-c", "1", part, "synth", beat};
        if (notes[i] == "-") {
            // A rest is a tone turned down by 100 dB, so it still fills its beat and keeps later
            // notes in time.
            note.insert(note.end(), {"sine", "0", "gain", "-100"});
        } else {
            // The note starts at full level and fades out over its last 0.05 seconds, so that it
            // does not end in a click.
            note.insert(note.end(), {instrument, notes[i], "fade", "0", beat, "0.05"});
        }
        if (!run(note)) return false;
        join.push_back(part);
    }
    join.insert(join.end(), {file.string(), "reverb", "40", "gain", "-n", "-3"});
    return run(join);
}

}  // namespace

bool buildSounds(const std::filesystem::path& recipe, const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    bool complete = true;
    for (const RecipeLine& line : *lines) {
        const auto file = packageDir / line.name;
        // Taking the error code keeps a folder that cannot be made from throwing and ending the
        // whole build.
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // Stays false for an unknown verb, so that line counts as failed while the rest are still
        // made.
        bool made = false;
        if (line.verb == "effect") {
            made = makeEffect(recipeName, line, file);
        } else if (line.verb == "voice") {
            made = makeVoice(recipeName, line, file);
        } else if (line.verb == "music") {
            made = makeMusic(recipeName, line, file);
        } else {
            warnAt(recipeName, line, "no sound maker called \"{}\"", line.verb);
        }
        complete = complete && made;
    }
    return complete;
}

}  // namespace package
