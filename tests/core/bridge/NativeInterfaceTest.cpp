/*
 * Fixes the contract between NativeInterface and the host: class names, method names, signatures,
 * message codes and arguments. Requests on the user-interface channel post one coded message with
 * two ints and an object, while the others call a host method directly. Both kinds are checked
 * from tables, with a fresh recording host for each row. Further tests cover the answers: what a
 * getter returns when the host replies, replies with null, lacks the method or does not exist. The
 * last test makes sure that text for the connection stays on one line.
 */
#include <functional>

#include <gmock/gmock.h>

#include "core/bridge/DataProcess.h"
#include "core/bridge/HostClasses.h"
#include "core/bridge/NativeInterface.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using support::HostCall;
using support::PostedMessage;
using support::RecordingHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One row for the message channel. The name only labels a failure; the other fields hold the
// operation to run and the message it must produce.
struct MessageCase {
    const char* name;
    std::function<void()> operation;
    HostMessage message;
    int first, second;
    // A null here means that the message carries no object, which differs from carrying an empty
    // text.
    HostValue object;
};

// Each request on the user-interface channel, with the ints and the object that the host reads.
TEST(NativeInterface, PostsEachRequestWithItsCodeIntsAndObject) {
    using N = NativeInterface;
    // Some rows hide a rule. The loading window uses 1 for show and 0 for hide, but the web views
    // use 0 for show and 1 for hide, and removing the web view posts the same as hiding it.
    // Loading puts 0 for an address or 1 for content in the first int, and the flag adds 10 to the
    // second: 2 becomes 12 and 3 becomes 13. The date 631152000.4 goes out as text without its
    // fraction.
    const MessageCase cases[] = {
        {"loginByFacebook", N::loginByFacebook, HostMessage::LoginByFacebook, 0, 0, nullptr},
        {"logoutByFacebook", N::logoutByFacebook, HostMessage::LogoutByFacebook, 0, 0, nullptr},
        {"loginByYahoo", N::loginByYahoo, HostMessage::LoginByYahoo, 0, 0, nullptr},
        {"logoutByYahoo", N::logoutByYahoo, HostMessage::LogoutByYahoo, 0, 0, nullptr},
        {"loginByTwitter", N::loginByTwitter, HostMessage::LoginByTwitter, 0, 0, nullptr},
        {"logoutByTwitter", N::logoutByTwitter, HostMessage::LogoutByTwitter, 0, 0, nullptr},
        {"failDialog", [] { N::ProfileData_showLoginFailDialog("a", std::nullopt, "c"); },
         HostMessage::ShowLoginFailDialog, 0, 0, HostStrings{"a", std::nullopt, "c"}},
        {"logoutDialog", N::showIsLogoutDialog, HostMessage::ShowIsLogoutDialog, 0, 0, nullptr},
        {"exitDialog", N::showIsExitGameDialog, HostMessage::ShowIsExitGameDialog, 0, 0, nullptr},
        {"ratingDialog", N::showIsRatingDialog, HostMessage::ShowIsRatingDialog, 0, 0, nullptr},
        {"showLoading", [] { N::showLoadingWindow("讀取中"); }, HostMessage::LoadingWindow, 1, 0,
         std::string("讀取中")},
        {"hideLoading", N::hideLoadingWindow, HostMessage::LoadingWindow, 0, 0, nullptr},
        {"datePicker", [] { N::showDatePicker(631152000.4); }, HostMessage::ShowDatePicker, 0, 0,
         std::string("631152000")},
        {"nativeCenter", N::openNativeCenter, HostMessage::OpenNativeCenter, 0, 0, nullptr},
        {"browser", [] { N::openWebBrowserWithURL("http://x/y"); }, HostMessage::OpenWebBrowserWithURL, 0, 0,
         std::string("http://x/y")},
        {"loadUrlShifted", [] { N::webViewLoadUrl(2, "http://x", true); }, HostMessage::WebViewLoad, 0, 12,
         std::string("http://x")},
        {"loadUrl", [] { N::webViewLoadUrl(2, "http://x", false); }, HostMessage::WebViewLoad, 0, 2,
         std::string("http://x")},
        {"loadHtml", [] { N::webViewLoadContent(3, "<p>", true); }, HostMessage::WebViewLoad, 1, 13,
         std::string("<p>")},
        {"showWebView", [] { N::webViewSetVisibility(true); }, HostMessage::WebViewSetVisibility, 0, 0, nullptr},
        {"hideWebView", [] { N::webViewSetVisibility(false); }, HostMessage::WebViewSetVisibility, 1, 0, nullptr},
        {"removeWebView", N::webViewRemove, HostMessage::WebViewSetVisibility, 1, 0, nullptr},
        {"margins", [] { N::webViewSetMargins(1, 2, 3, 4); }, HostMessage::WebViewSetMargins, 0, 0,
         std::vector<float>{1, 2, 3, 4}},
        {"purchaseView", [] { N::addPurchaseWebView(5, 6, 7, 8); }, HostMessage::AddPurchaseWebView, 0, 0,
         std::vector<float>{5, 6, 7, 8}},
        {"showPurchase", [] { N::setPurchaseWebViewVisibility(true); }, HostMessage::SetPurchaseWebViewVisibility, 0, 0,
         nullptr},
        {"hidePurchase", [] { N::setPurchaseWebViewVisibility(false); }, HostMessage::SetPurchaseWebViewVisibility, 1,
         0, nullptr},
        {"purchaseUrl", [] { N::loadPurchaseWebViewByURL("u"); }, HostMessage::LoadPurchaseWebViewByURL, 0, 0,
         std::string("u")},
        {"purchaseHome", N::goHomePurchaseWebSide, HostMessage::GoHomePurchaseWebSide, 0, 0, nullptr},
        {"countryPicker", N::showCountryPicker, HostMessage::ShowCountryPicker, 0, 0, nullptr},
        {"photoPicker", N::openChangePicActivity, HostMessage::OpenChangePicActivity, 0, 0, nullptr},
        {"purchaseTeach", N::goTeachPurchaseWebSide, HostMessage::GoTeachPurchaseWebSide, 0, 0, nullptr},
        {"whatsapp", [] { N::shareMessageByWhatsapp("w"); }, HostMessage::ShareMessageByWhatsapp, 0, 0,
         std::string("w")},
        {"line", [] { N::shareMessageByLine("l"); }, HostMessage::ShareMessageByLine, 0, 0, std::string("l")},
        {"facebook", [] { N::shareMessageByFB("f"); }, HostMessage::ShareMessageByFB, 0, 0, std::string("f")},
        {"event", [] { N::appierAddEventName("gamestart"); }, HostMessage::AppierAddEventName, 0, 0,
         std::string("gamestart")},
        {"purchase", [] { N::appierAddPurchase("p"); }, HostMessage::AppierAddPurchase, 0, 0, std::string("p")},
        {"remarketing", [] { N::googleRemarketing("a", std::nullopt); }, HostMessage::GoogleRemarketing, 0, 0,
         HostStrings{"a", std::nullopt}},
        {"removePush", [] { N::removeLocalPushNotify("30019"); }, HostMessage::RemoveLocalPushNotify, 0, 0,
         std::string("30019")},
        {"removeAllPush", N::removeAllLocalPushNotify, HostMessage::RemoveAllLocalPushNotify, 0, 0, nullptr},
    };
    for (const MessageCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        // A new host for each row starts with an empty record, so a count of one proves that the
        // operation posted once and nothing more.
        RecordingHost host;
        expected.operation();
        ASSERT_EQ(host.calls().size(), 1u);
        // Whatever the request is about, the message goes through the main class, and only the
        // code tells the host what to do.
        EXPECT_EQ(host.calls()[0].className, host::kGameInstance);
        const std::vector<PostedMessage> posted = host.messages();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].message, expected.message);
        EXPECT_EQ(posted[0].first, expected.first);
        EXPECT_EQ(posted[0].second, expected.second);
        EXPECT_EQ(posted[0].object, expected.object);
    }
}

// One row for a direct call. The views point to literals and named constants, so they stay valid
// for as long as the table is used.
struct CallCase {
    const char* name;
    std::function<void()> operation;
    std::string_view className, method, signature;
    std::vector<HostValue> arguments;
};

// Each direct call reaches its class and method, with its signature (the recording host checks the arguments
// against it).
TEST(NativeInterface, CallsEachHostMethodByClassNameAndSignature) {
    using N = NativeInterface;
    // Short names for the three classes that most rows use; the remaining classes are written out
    // in their rows.
    const std::string_view connection = host::kDataProcess, login = host::kGetHost, game = host::kGameInstance;
    // The host finds a method by its exact name and signature, so both must change here and in the
    // host together. Most names end with an underscore but sendString and sendCustomStringToSelf
    // do not. The switch for the error log travels as an int, 1 or 0, and its signature says I,
    // not Z.
    const CallCase cases[] = {
        {"send",
         [] { N::DataProcess_sendString("sit 3 500"); },
         connection,
         "sendString",
         "(Ljava/lang/String;)V",
         {std::string("sit 3 500")}},
        {"toSelf",
         [] { N::DataProcess_sendCustomStringToSelf("getDealerInfo []"); },
         connection,
         "sendCustomStringToSelf",
         "(Ljava/lang/String;)V",
         {std::string("getDealerInfo []")}},
        {"disconnect", N::DataProcess_disconnect, connection, "disconnect_", "()V", {}},
        {"reconnectLater", N::DataProcess_disconnectWithReconnect, connection, "disconnectWithReconnect_", "()V", {}},
        {"errorLogOn",
         [] { N::DataProcess_ErrorLogEnable(true); },
         connection,
         "errorLogEnable_",
         "(I)V",
         {std::int32_t{1}}},
        {"errorLogOff",
         [] { N::DataProcess_ErrorLogEnable(false); },
         connection,
         "errorLogEnable_",
         "(I)V",
         {std::int32_t{0}}},
        {"reconnect", [] { N::startReconnect(); }, connection, "startReconnect_", "()Z", {}},
        {"reLoginInit", N::GetHost_reLoginInit, login, "reLoginInit_", "()V", {}},
        {"reLogin", N::GetHost_reLogin, login, "reLogin_", "()V", {}},
        {"register",
         [] { N::GetHost_regisiterByString("r"); },
         login,
         "regisiterByString_",
         "(Ljava/lang/String;)V",
         {std::string("r")}},
        {"account",
         [] { N::GetHost_loginByAccountAndPassword("amy", "pw"); },
         login,
         "loginByAccountAndPassword_",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("amy"), std::string("pw")}},
        {"facebook", N::GetHost_loginByFacebook, login, "loginByFacebook_", "()V", {}},
        {"yahoo", N::GetHost_loginByYahoo, login, "loginByYahoo_", "()V", {}},
        {"twitter", N::GetHost_loginByTwitter, login, "loginByTwitter_", "()V", {}},
        {"trial", N::loginByTrial, login, "loginByTrial_", "()V", {}},
        {"ping", [] { N::PingData_getNetMS(); }, host::kPingData, "getNewestPingMS_", "()I", {}},
        {"pollOn", N::LobbyInfo_startGetOnlineNumber, host::kLobbyInfo, "startGetOnlineNumber_", "()V", {}},
        {"pollOff", N::LobbyInfo_stopGetOnlineNumber, host::kLobbyInfo, "stopGetOnlineNumber_", "()V", {}},
        {"network", [] { N::checkInternetConnection(); }, game, "getNetworkStatus_", "()Z", {}},
        {"remember",
         [] { N::updateIDPW("amy", "pw"); },
         game,
         "updateRememberedAccountPassword_",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("amy"), std::string("pw")}},
        {"updateFacebook", N::updateFacebook, game, "updateFacebook_", "()V", {}},
        {"webViewShowing", [] { N::getWebViewIsShowing(); }, game, "getWebViewIsShowing_", "()Z", {}},
        {"lbs", [] { N::getLBSEnable(); }, game, "getLBSEnable_", "()Z", {}},
    };
    for (const CallCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        RecordingHost host;
        expected.operation();
        // Exactly one call is expected, also from the rows whose operation returns a value. Those
        // rows check just the request; the answers are tested further down.
        ASSERT_EQ(host.calls().size(), 1u);
        const HostCall& call = host.calls()[0];
        EXPECT_EQ(call.className, expected.className);
        EXPECT_EQ(call.method, expected.method);
        EXPECT_EQ(call.signature, expected.signature);
        // The arguments are compared with their types, so an int in place of a long would fail
        // even with the same number.
        EXPECT_EQ(call.arguments, expected.arguments);
    }
}

TEST(NativeInterface, TextGettersReadTheirMethodAndClearTheOutput) {
    using Getter = void (*)(std::string&);
    // Nine getters share one behaviour, so they are listed as plain function pointers beside the
    // method each must call.
    const std::pair<Getter, std::string_view> getters[] = {
        {NativeInterface::getAccount, "getRememberedAccount_"},
        {NativeInterface::getPassword, "getRememberedPassword_"},
        {NativeInterface::getFBToken, "getFacebookToken_"},
        {NativeInterface::getGameVersion, "getGameVersion_"},
        {NativeInterface::getUUID, "getUUID_"},
        {NativeInterface::getWebUrlParam, "getWebUrlParam_"},
        {NativeInterface::getDeviceVersion, "getDeviceVersion"},
        {NativeInterface::getBundleID, "getPackageName"},
        {NativeInterface::getCurrentLanguage, "getCurrentLanguage"},
    };
    for (const auto& [getter, method] : getters) {
        SCOPED_TRACE(method);
        RecordingHost host;
        // The output starts with old text, because an output that was empty from the start could
        // not show that the getter clears it.
        std::string out = "old";
        getter(out);
        EXPECT_EQ(out, "") << "a missing method leaves the output empty";

        // The answer mixes Chinese characters with an emoji, which takes four bytes in UTF-8 and a
        // surrogate pair in Java's UTF-16, so a conversion that handles only shorter characters
        // would spoil it.
        host.answer(method, std::string("暱稱😀"));
        getter(out);
        EXPECT_EQ(out, "暱稱😀");

        // The output still holds the name from the step before, so a getter that ignored a null
        // answer would leave it there and fail.
        host.answer(method, nullptr);
        getter(out);
        EXPECT_EQ(out, "") << "a null answer leaves the output empty";
        EXPECT_EQ(host.calls().back().signature, "()Ljava/lang/String;");
    }
}

TEST(NativeInterface, WithoutTheHostsMethodsEveryOperationGivesItsSafeAnswer) {
    // Two situations must behave alike: no host has been set up, and a host exists but has none of
    // the methods.
    for (const bool hostExists : {false, true}) {
        SCOPED_TRACE(hostExists ? "a host without methods" : "no host");
        std::optional<RecordingHost> host;
        // The host is built only in the second round. In the first the optional stays empty, so
        // the calls find no host.
        if (hostExists) host.emplace(RecordingHost::Methods::None);

        // The fallback answers differ by question: connection, web view and location count as yes,
        // while a reconnect or an old transaction counts as no. An unknown ping reads as 1000.
        EXPECT_TRUE(NativeInterface::checkInternetConnection());
        EXPECT_TRUE(NativeInterface::getWebViewIsShowing());
        EXPECT_TRUE(NativeInterface::getLBSEnable());
        EXPECT_FALSE(NativeInterface::startReconnect());
        EXPECT_FALSE(NativeInterface::iOSHaveOldTransaction());
        EXPECT_EQ(NativeInterface::PingData_getNetMS(), 1000);

        std::string country = "TW", gameString = "kept";
        // Unlike the plain text getters, these two leave the output as it was when the method is
        // missing. Even the fallback text is not used then.
        NativeInterface::getCountry(country);
        NativeInterface::getGameString("key", gameString, "fallback");
        EXPECT_EQ(country, "TW");
        EXPECT_EQ(gameString, "kept");

        double latitude = 1, longitude = 2;
        // When neither coordinate can be read the result is false, and both numbers keep the
        // caller's values.
        EXPECT_FALSE(NativeInterface::getLBSPosition(&latitude, &longitude));
        EXPECT_EQ(latitude, 1);
        EXPECT_EQ(longitude, 2);

        std::string device;
        NativeInterface::getDevice(device);
        // This name is filled in even when there is no host to ask.
        EXPECT_EQ(device, "Android");
    }
}

TEST(NativeInterface, GettersReturnWhatTheHostAnswers) {
    RecordingHost host;
    // These answers are the opposite of the fallbacks in the test above, so the results can only
    // have come from the host.
    host.answer("getNetworkStatus_", false);
    host.answer("getWebViewIsShowing_", false);
    host.answer("startReconnect_", true);
    host.answer("getNewestPingMS_", std::int32_t{87});
    // Only the longitude has an answer. The call still succeeds, and the latitude keeps the 1 it
    // held before.
    host.answer("getLBSLongitude_", 121.5);
    host.answer("getCurrentCountry", nullptr);
    EXPECT_FALSE(NativeInterface::checkInternetConnection());
    EXPECT_FALSE(NativeInterface::getWebViewIsShowing());
    EXPECT_TRUE(NativeInterface::startReconnect());
    EXPECT_EQ(NativeInterface::PingData_getNetMS(), 87);

    double latitude = 1, longitude = 2;
    EXPECT_TRUE(NativeInterface::getLBSPosition(&latitude, &longitude)) << "one of the two methods is enough";
    EXPECT_EQ(latitude, 1);
    EXPECT_EQ(longitude, 121.5);

    std::string country = "TW";
    NativeInterface::getCountry(country);
    // A host that answers null differs from one that lacks the method: null clears the country, a
    // missing method keeps it.
    EXPECT_EQ(country, "") << "a null country clears the output";

    std::string text = "old";
    // The answer is built from the first argument, so the expected text also proves that the key
    // was passed on.
    host.answerWith("getGameString", [](const HostCall& call) { return HostValue(call.text(0) + "!"); });
    NativeInterface::getGameString("key", text, "fallback");
    EXPECT_EQ(text, "key!");
    host.answer("getGameString", nullptr);
    NativeInterface::getGameString("key", text, "fallback");
    // The fallback is used when the host has the method but answers null. Without a fallback the
    // same answer leaves an empty text.
    EXPECT_EQ(text, "fallback");
    NativeInterface::getGameString("key", text, std::nullopt);
    EXPECT_EQ(text, "");
}

TEST(NativeInterface, LocalPushReplacesTheSameIdAndNeedsAMessage) {
    RecordingHost host;
    NativeInterface::addLocalPushNotify(0, std::nullopt, "30019", std::nullopt, std::nullopt, std::nullopt);
    // The id is given but the message is not. Sending the removal anyway would cancel a
    // notification that is already planned and put nothing in its place.
    EXPECT_THAT(host.calls(), IsEmpty()) << "without a message not even the removal goes out";

    NativeInterface::addLocalPushNotify(5, "輪到你", std::nullopt, std::nullopt, std::nullopt, "e.mp3");
    ASSERT_EQ(host.messages().size(), 1u) << "without an id there is nothing to remove first";

    // The record is emptied so that the next count covers just the call that follows.
    host.clear();
    NativeInterface::addLocalPushNotify(0, "輪到你", "30019", std::nullopt, "big", "Music/Effect/e_youturn.mp3");
    const std::vector<PostedMessage> posted = host.messages();
    ASSERT_EQ(posted.size(), 2u);
    // The removal must come first. In the opposite order it would take away the notification just
    // added, because both carry the id 30019.
    EXPECT_EQ(posted[0].message, HostMessage::RemoveLocalPushNotify);
    EXPECT_EQ(posted[0].object, HostValue(std::string("30019")));
    EXPECT_EQ(posted[1].message, HostMessage::AddLocalPushNotify);
    EXPECT_EQ(posted[1].first, 0);
    // The texts keep the order of the parameters after the first number, which travels as the
    // message's first int. A text left out stays in the list as a gap, so the later ones keep
    // their positions.
    EXPECT_EQ(posted[1].object,
              HostValue(HostStrings{"輪到你", "30019", std::nullopt, "big", "Music/Effect/e_youturn.mp3"}));
}

TEST(NativeInterface, PlatformOperationsThatDoNothingCallNoHost) {
    // A host with its methods is present, so an empty record means that the operations asked for
    // nothing, not that there was nobody to hear them.
    RecordingHost host;
    NativeInterface::closeCountryPicker();
    NativeInterface::removeCountryPicker();
    NativeInterface::iOSGoGetProductsRequest();
    NativeInterface::iOSGoSendPurchaseByProductID("id");
    NativeInterface::webViewLoadJBPurchaseUrl();
    NativeInterface::startLBS();
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST(DataProcess, SendsOneLineAndRefusesLineBreaks) {
    RecordingHost host;
    std::vector<std::string> log;
    // The sink writes into a local list by reference. It is taken out again before any check can
    // leave the test early, since a later log line would otherwise write into a list that has
    // ended.
    setLogSink([&](std::string_view line) { log.emplace_back(line); });
    DataProcess::sendString("login amy secret");
    // Sent as it stands, the part after the break would reach the server as a second command, so
    // the whole text is refused and its first half is not sent either.
    DataProcess::sendString("login amy secret\nsit 1 100");
    // A carriage return alone is refused as well, even at the very end of the text.
    DataProcess::sendString("say hi\r");
    DataProcess::sendCustomStringToSelf("getDealerInfo [1]\n[2]");
    DataProcess::sendCustomStringToSelf("getDealerInfo []");
    setLogSink({});

    EXPECT_THAT(host.sentLines(), ElementsAre("login amy secret"));
    // Lines meant for the game itself follow the same rule: the one with a break is dropped, and
    // the one after it still goes out.
    EXPECT_THAT(host.linesToSelf(), ElementsAre("getDealerInfo []"));
    // Each of the three refused texts leaves one line in the log, and the two accepted ones leave
    // none.
    ASSERT_EQ(log.size(), 3u);
    for (const std::string& line : log) EXPECT_EQ(line.find("secret"), std::string::npos) << "never log a secret";
}

}  // namespace
