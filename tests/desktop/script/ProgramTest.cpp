/*
 * Runs the built desktop program as a child process through the shell and judges it by its exit
 * status, its output and the files it leaves. Each test has its own temporary folder, which is the
 * program's working directory and also holds its captured input, output and errors. Relative paths
 * in the arguments therefore land in that folder.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "tests/support/EngineTest.h"

using testing::HasSubstr;

namespace {

struct Finish {
    int status = -1;
    std::string out;
    std::string errors;
};

class Program : public testing::Test {
protected:
    /// Runs the program with these arguments, `input` on its standard input, and the changes to the environment that
    /// `env` takes.
    Finish run(std::string_view arguments, std::string_view input = "", std::string_view environment = "") {
        const std::string in = folder.write("in", input);
        const std::filesystem::path out = folder.path() / "out";
        const std::filesystem::path errors = folder.path() / "errors";
        // The arguments and the environment changes stand unquoted so that the shell splits them
        // into words; the paths are in single quotes. The program starts only if cd succeeds.
        const std::string command =
            fmt::format("cd '{}' && env {} '{}' {} <'{}' >'{}' 2>'{}'", folder.path().string(), environment,
                        MORVO_DESKTOP_PROGRAM, arguments, in, out.string(), errors.string());
        const int status = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit. Anything else becomes -1, a status
        // that no test here accepts.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(errors)};
    }

    // A file that cannot be opened reads as an empty string, so a missing output shows up as a
    // failed match.
    static std::string read(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    support::TemporaryFolder folder;
};

TEST_F(Program, RefusesBadOptionsClearly) {
    for (const std::string_view arguments : {"--size 1280", "--size 0x720", "--size wide", "--server remote",
                                             "--seed -3", "--seed many", "--colour blue", "--script"}) {
        const Finish finish = run(arguments);
        EXPECT_EQ(finish.status, 2) << arguments;
        EXPECT_THAT(finish.errors, HasSubstr("--")) << arguments;
    }
    // The option itself is well formed here, so the status is 1 for a file that cannot be read,
    // not the 2 of a bad command line.
    const Finish missing = run("--script no-such.script");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.errors, HasSubstr("no-such.script"));
}

TEST_F(Program, SaysSoWhenThereIsNoDisplayForAWindow) {
    // Removing both variables gives the same result on a machine that does have a display.
    const Finish finish = run("--size 640x360", "", "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(finish.status, 1);
    EXPECT_THAT(finish.errors, HasSubstr("no display"));
}

TEST_F(Program, ExplainsItsOptions) {
    const Finish finish = run("--help");
    EXPECT_EQ(finish.status, 0);
    for (const std::string_view option : {"--size", "--data", "--seed", "--server", "--script"}) {
        EXPECT_THAT(finish.out, HasSubstr(option));
    }
}

TEST_F(Program, EndsAFailingScriptAtItsLine) {
    folder.write("play.script", "# starts\nwait 0.1\n\nfrobnicate now\nwait 1\n");
    const Finish finish = run("--script play.script");
    EXPECT_EQ(finish.status, 1);
    EXPECT_THAT(finish.errors, HasSubstr("play.script:4: unknown command 'frobnicate'"));
}

TEST_F(Program, RepeatsAScriptFromStandardInput) {
    // The times in the dumps come from the waits alone: 0.5, then 0.5 + 0.25 = 0.75, with the
    // picture between them taking none.
    const std::string_view script = "wait 0.5\ndump\nshot pictures/first.png\nwait 0.25\ndump\n";
    const Finish first = run("--seed 5 --server none --size 960x540 --script -", script);
    ASSERT_EQ(first.status, 0) << first.errors;
    // The game starts on its launch scene.
    EXPECT_THAT(first.out, HasSubstr("\n{\"t\":0.5,\"dump\":{\"scene\":16777216,"));
    EXPECT_THAT(first.out, HasSubstr("\n{\"t\":0.75,\"dump\":"));
    // The test does not create the pictures folder, so the program has to.
    EXPECT_TRUE(std::filesystem::file_size(folder.path() / "pictures/first.png") > 0);
    EXPECT_EQ(run("--seed 5 --server none --size 960x540 --script -", script).out, first.out);
}

TEST_F(Program, KeepsTheDataFolderToItsOwner) {
    const Finish finish = run("--data mine --script -", "wait 0.1\n");
    ASSERT_EQ(finish.status, 0) << finish.errors;
    const auto permissions = std::filesystem::status(folder.path() / "mine").permissions();
    // The mask leaves only the nine read, write and execute bits, which must be exactly 0700:
    // everything for the owner, nothing for group or others.
    EXPECT_EQ(permissions & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

}  // namespace
