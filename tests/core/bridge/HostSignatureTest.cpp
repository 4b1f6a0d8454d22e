/*
 * Covers the description of a host method's parameters and result, and the rule for which C++
 * values may fill them. A signature is parsed into a list of types, and fits then judges a value
 * against one type. The last test sends engine requests through HostPlatform and reads them back
 * from a recording host.
 */
#include <gmock/gmock.h>

#include "core/bridge/HostPlatform.h"
#include "core/bridge/HostSignature.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using ::testing::ElementsAre;

namespace {

TEST(HostSignature, ReadsTheTypesThatPassAndRefusesTheRest) {
    using enum JavaType;
    const std::optional<HostSignature> download = HostSignature::parse("(Ljava/lang/String;IIJJ)V");
    ASSERT_TRUE(download);
    EXPECT_THAT(download->parameters, ElementsAre(String, Int, Int, Long, Long));
    EXPECT_EQ(download->result, Void);

    const std::optional<HostSignature> post = HostSignature::parse("(IIILjava/lang/Object;)V");
    ASSERT_TRUE(post);
    EXPECT_THAT(post->parameters, ElementsAre(Int, Int, Int, Object));

    const std::optional<HostSignature> arrays = HostSignature::parse("([Ljava/lang/String;[F[BZD)Ljava/lang/String;");
    ASSERT_TRUE(arrays);
    EXPECT_THAT(arrays->parameters, ElementsAre(StringArray, FloatArray, ByteArray, Boolean, Double));
    EXPECT_EQ(arrays->result, String);

    // Malformed text gives no signature instead of a partial one. The list includes void as a
    // parameter, extra text after the result, a class that is not supported, and a class name
    // without its closing semicolon.
    for (const std::string_view malformed :
         {"", "(", "()", "V", "(V)V", "()VV", "(I", "(X)V", "(Ljava/lang/Integer;)V", "()Ljava/lang/String"}) {
        EXPECT_FALSE(HostSignature::parse(malformed)) << malformed;
    }
}

TEST(HostSignature, ReferenceTypesTakeNullAndObjectsTakeTextsAndArrays) {
    EXPECT_TRUE(fits(JavaType::String, nullptr));
    EXPECT_TRUE(fits(JavaType::ByteArray, nullptr));
    EXPECT_FALSE(fits(JavaType::Int, nullptr));
    // The types must match exactly, so even a 64-bit 1, which an int could hold, is refused.
    EXPECT_FALSE(fits(JavaType::Int, std::int64_t{1})) << "an int is not a long";
    EXPECT_TRUE(fits(JavaType::Object, std::vector<float>{1}));
    EXPECT_TRUE(fits(JavaType::Object, HostStrings{}));
    // A boolean is a primitive and is not boxed into an object, while texts and arrays already are
    // objects.
    EXPECT_FALSE(fits(JavaType::Object, true));
    EXPECT_FALSE(fits(JavaType::String, HostStrings{}));
}

TEST(HostPlatform, HandsTheEnginesRequestsToTheHostsMainClass) {
    support::RecordingHost host;
    HostPlatform platform;
    platform.showMessageBox("網路中斷", "", "確認");
    platform.logAnalyticsEvent("GameType", {{"JoinGameType", "QuickPlay"}});
    platform.quit();
    EXPECT_THAT(host.methods(), ElementsAre("showMessageBox_", "logAnalyticsEvent_", "quit_"));
    // The parameters of the event travel as one flat list in which each name is followed by its
    // value.
    EXPECT_EQ(host.calls()[1].arguments[1], HostValue(HostStrings{"JoinGameType", "QuickPlay"}));
}

}  // namespace
