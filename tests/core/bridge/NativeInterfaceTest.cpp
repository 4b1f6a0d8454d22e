#include <gmock/gmock.h>

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using support::RecordingHost;
using ::testing::ElementsAre;

namespace {

TEST(NativeInterface, SendsCommandLines) {
    RecordingHost host;
    DataProcess::sendString("sit 3 500");
    EXPECT_THAT(host.sentLines(), ElementsAre("sit 3 500"));
}

}  // namespace
