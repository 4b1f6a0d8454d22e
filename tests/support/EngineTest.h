#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/Runtime.h"

namespace support {

inline constexpr float kFrame = 1.0f / 60;

/// The built resource package, which lies beside the test programs.
std::filesystem::path packageFolder();

/// A folder of its own for one test, gone afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Writes a file, with the folders above it, and returns its full path.
    std::string write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

/// A host that remembers what the engine asked of it.
struct RecordingPlatform : engine::Platform {
    void showMessageBox(std::string_view message, std::string_view, std::string_view) override {
        alerts.emplace_back(message);
    }
    void logAnalyticsEvent(std::string_view name, const engine::EventParameters&) override {
        events.emplace_back(name);
    }
    void noteSound(std::string_view path) override { sounds.emplace_back(path); }
    void noteMissing(std::string_view name) override { missing.emplace_back(name); }

    std::vector<std::string> alerts, events, sounds, missing;
};

/// Runs each test in a freshly started engine, on an empty scene of 512 x 288 points, and checks that nothing leaks.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// By default the package is the test's own folder "package", which starts out empty.
    virtual engine::StartOptions startOptions();
    virtual std::unique_ptr<engine::Application> createApplication();

    static engine::Scene& scene() { return *engine::director().getRunningScene(); }

    /// Runs frames for that long.
    static void wait(float seconds);

    /// Touches, in world coordinates.
    static void touch(engine::TouchPhase phase, engine::Point at, int id = 0);
    static void tap(engine::Point at);
    static void drag(engine::Point from, engine::Point to, float seconds = 0.2f);

    TemporaryFolder folder;
    RecordingPlatform platform;
    std::vector<std::string> logLines;

private:
    int objectsBefore_ = 0;
};

}  // namespace support
