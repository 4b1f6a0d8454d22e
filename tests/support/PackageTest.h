#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

namespace support {

/// A started engine on the built package at one resolution, with the sheets that the game keeps loaded from its launch
/// on, the data model and a recording host. Afterwards the
/// observers stop, the stage is emptied, the data model goes, and every picture and sound that was asked for must have
/// been in the package.
class PackageTest : public EngineTest {
protected:
    explicit PackageTest(std::string resolution = "SD") : resolution_(std::move(resolution)) {}

    engine::StartOptions startOptions() override;
    void SetUp() override;
    void TearDown() override;

    RecordingHost host;
    engine::Observer listener;

private:
    std::string resolution_;
};

}  // namespace support
