#pragma once

#include "core/data/DataModal.h"
#include "tests/core/data/table/GameDataFixture.h"
#include "tests/support/RecordingHost.h"

namespace shopdata_test {

/// The data model's fixture, with a host that records every call.
class DataModalTest : public gamedata_test::GameDataTest {
protected:
    static morvo::DataModal& model() { return *morvo::GameGlobal::dataModal; }

    support::RecordingHost host;
};

}  // namespace shopdata_test
