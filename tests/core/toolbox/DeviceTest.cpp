/*
 * Checks the device helpers by what they ask of the host. A RecordingHost notes each call and
 * gives prepared answers, so a test can tell a call that was held back from one that was made and
 * got nothing.
 */
#include <gmock/gmock.h>

#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Device = support::EngineTest;

TEST_F(Device, GivesTheDefaultsOfAHostThatLacksTheMethods) {
    support::RecordingHost host(support::RecordingHost::Methods::None);
    EXPECT_FALSE(CodeUtility::deviceIsApplePad());
    EXPECT_EQ(CodeUtility::getTotalMemory(), 0);
    CodeUtility::vibration(300);
    // The three calls are recorded even though the host has none of the methods, so the defaults
    // come after asking.
    EXPECT_EQ(host.calls().size(), 3u);
}

TEST_F(Device, AsksTheHostWhatItKnows) {
    support::RecordingHost host;
    host.answer("checkIsPad_", true);
    host.answer("getTotalMemory_", std::int32_t{2048});
    EXPECT_TRUE(CodeUtility::deviceIsApplePad());
    EXPECT_EQ(CodeUtility::getTotalMemory(), 2048);
}

TEST_F(Device, VibratesOnlyWhenSwitchedOnAndNotDuringAReplay) {
    support::RecordingHost host;
    CodeUtility::vibration(300);
    UserDefaultVibrate.set(false);
    CodeUtility::vibration(400);
    // Switched on again so that only the replay flag can hold back the call with 500. Of 300, 400
    // and 500, just 300 gets through.
    UserDefaultVibrate.set(true);
    MusicUtility::setReconnectNotPlayAnything(true);
    CodeUtility::vibration(500);
    // Cleared before the assertions, since a failing ASSERT_EQ leaves the test at once and would
    // skip it.
    MusicUtility::setReconnectNotPlayAnything(false);

    const std::vector<support::HostCall> calls = host.callsTo("vibration_");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].integer(0), 300);
}

TEST_F(Device, ReportsActionsAndTrackingAddressesButNoEmptyOnes) {
    support::RecordingHost host;
    CodeUtility::tapjoyActionComplete("");
    CodeUtility::tapjoyActionComplete(nullptr);
    CodeUtility::trackConnectWithURL(nullptr);
    EXPECT_THAT(host.calls(), IsEmpty());

    CodeUtility::tapjoyActionComplete("first_login");
    CodeUtility::trackConnectWithURL("https://track.example/1");
    EXPECT_THAT(host.methods(), ElementsAre("tapjoyActionComplete_", "trackConnectWithURL_"));
    EXPECT_EQ(host.calls()[1].text(0), "https://track.example/1");
}

}  // namespace
