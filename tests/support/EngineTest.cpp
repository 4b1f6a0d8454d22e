/*
 * Runs each test inside an engine of its own, with the fixture playing the host. SetUp counts the
 * live objects, catches the log, seeds the random numbers and starts the engine; the helpers then
 * step frames of a fixed length and pass touches in as pixels. TearDown stops the engine and
 * compares the object count with the first one.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <fstream>

using namespace engine;

namespace support {
namespace {

class EmptyGame : public Application {
    void applicationDidFinishLaunching() override {
        director().setDesignSize({512, 288});
        director().replaceScene(Scene::create());
    }
};

int framesIn(float seconds) {
    // Rounds, since a float quotient may fall just short of a whole number: 0.2 s must give 12
    // frames, not 11.
    return static_cast<int>(std::lround(seconds / kFrame));
}

}  // namespace

std::filesystem::path packageFolder() {
    // The link names the running program on Linux, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "morvo-test-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so it needs a buffer that it may change.
    path_ = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code the call reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::filesystem::path& name, std::string_view content) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

void EngineTest::SetUp() {
    objectsBefore_ = Object::getLiveCount();
    setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    seedRandom(1);
    runtime::start(platform, startOptions(), createApplication());
    runtime::step(0);
}

void EngineTest::TearDown() {
    runtime::stop();
    // The sink holds a pointer to this fixture and must go before it does. Clearing it after the
    // stop keeps lines logged during shutdown.
    setLogSink({});
    EXPECT_EQ(Object::getLiveCount(), objectsBefore_) << "objects outlive the engine";
}

StartOptions EngineTest::startOptions() {
    return {.frameSize = {1024, 576},
            .packageFolder = folder.path() / "package",
            .writableFolder = folder.path() / "data",
            .audible = false};
}

std::unique_ptr<Application> EngineTest::createApplication() {
    return std::make_unique<EmptyGame>();
}

void EngineTest::wait(float seconds) {
    for (int frame = framesIn(seconds); frame > 0; --frame) runtime::step(kFrame);
}

void EngineTest::touch(TouchPhase phase, Point at, int id) {
    runtime::touch(phase, id, director().worldToPixel(at));
}

void EngineTest::tap(Point at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
}

void EngineTest::drag(Point from, Point to, float seconds) {
    touch(TouchPhase::Began, from);
    // At least one move is made, so a drag of 0 s does not divide by zero. The default 0.2 s gives
    // 12 moves, one per frame, the last at the end point.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        runtime::step(kFrame);
    }
    touch(TouchPhase::Ended, to);
}

}  // namespace support
