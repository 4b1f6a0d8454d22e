#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <zip.h>

#include "core/bridge/Entries.h"
#include "core/bridge/NativeInterface.h"
#include "core/toolbox/Device.h"
#include "desktop/host/HostServices.h"
#include "desktop/host/MessagePanel.h"
#include "desktop/script/ScreenQuery.h"
#include "engine/base/Notification.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "tests/support/EngineTest.h"

using namespace desktop;
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;
using morvo::NativeInterface;

/// Remembers what the core sends and asks, and what reaches its entries.
struct Listener : host::CoreListener, host::GameCore {
    void commandSent(std::string_view line) override { sent.emplace_back(line); }
    void hostCalled(std::string_view method, std::span<const host::HostArgument> arguments) override {
        std::string call(method);
        for (const host::HostArgument& argument : arguments) {
            const auto* text = std::get_if<std::string>(&argument.value);
            // Secrecy is tested first, so a secret text never enters the record. Other texts are
            // kept as they are, and a value of another type becomes a question mark.
            call += " " + (argument.secret ? std::string("***") : text ? *text : std::string("?"));
        }
        calls.push_back(call);
    }
    void receiveMessage(morvo::SocketKey key, std::string_view value) override {
        // Key 50 with the value {"dealer":3} is kept as "50 {"dealer":3}".
        received.push_back(fmt::format("{} {}", static_cast<int>(key), value));
    }
    void receiveConnectionResult(std::string_view) override {}
    void receiveLoginResult(std::string_view) override {}
    int queuedMessages() const override { return 0; }

    std::vector<std::string> sent, calls, received;
};

/// A record that downloads for itself, as the game's records do.
struct Download : Object, morvo::TargetNotifier {
    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override {
        read = std::string(bytes.begin(), bytes.end());
    }
    void notifyFileWriteDone(bool succeeded) override { written = succeeded; }

    // Both stay empty until an answer comes, so that no answer can be told from an empty one or
    // from a failure.
    std::optional<std::string> read;
    std::optional<bool> written;
};

class HostServices : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The listener is handed over twice: here to record commands and calls, and below as the
        // core that receives messages. It is declared before the services and so outlives them.
        services.emplace(listener, folder.path() / "package");
        services->setCore(&listener);
    }
    void TearDown() override {
        // Ends the services while the engine is still up, in the reverse order of SetUp.
        services.reset();
        EngineTest::TearDown();
    }

    static bool shows(std::string_view text) { return script::isShown(script::visibleItems(), text); }

    /// Presses the button of a native panel that reads so.
    static void press(std::string_view text) {
        // Kept in a variable, because the search returns a pointer to an item and not a copy.
        const std::vector<script::ScreenItem> items = script::visibleItems();
        const script::ScreenItem* button = script::findTopmost(items, text);
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << text;
        tap(button->center);
        // One frame lets the effect of the tap show before the next check.
        runtime::step(support::kFrame);
    }

    std::string writable(std::string_view name) const { return files().getWritablePath() + std::string(name); }

    Listener listener;
    std::optional<host::HostServices> services;
};

TEST_F(HostServices, AnswersADealerQueryToSelfAsKey50OnALaterFrame) {
    // Only the dealer query earns an answer: its name is cut off and the rest comes back under key
    // 50. The unknown text is passed over, and sendString goes to the listener as a command.
    NativeInterface::DataProcess_sendCustomStringToSelf("getDealerInfo {\"dealer\":3}");
    NativeInterface::DataProcess_sendCustomStringToSelf("something else");
    NativeInterface::DataProcess_sendString("session_status [1]");
    EXPECT_THAT(listener.received, IsEmpty());
    EXPECT_THAT(listener.sent, ElementsAre("session_status [1]"));
    services->deliver();
    EXPECT_THAT(listener.received, ElementsAre("50 {\"dealer\":3}"));
}

TEST_F(HostServices, RemembersThePasswordInMemoryAndNeverShowsIt) {
    NativeInterface::updateIDPW("demo", "hunter22");
    NativeInterface::GetHost_loginByAccountAndPassword("demo", "hunter22");
    std::string account, password;
    NativeInterface::getAccount(account);
    NativeInterface::getPassword(password);
    EXPECT_EQ(account, "demo");
    EXPECT_EQ(password, "hunter22");
    // The password must be missing from each recorded call, the login included, although
    // getPassword still returns it.
    for (const std::string& call : listener.calls) EXPECT_THAT(call, testing::Not(testing::HasSubstr("hunter22")));
    // Holds the first record, so updateIDPW has to stay the first call of this test.
    EXPECT_EQ(listener.calls[0], "updateRememberedAccountPassword_ demo ***");
}

TEST_F(HostServices, IsNoTabletAndShowsTheWebViewAtOnce) {
    EXPECT_FALSE(morvo::CodeUtility::deviceIsApplePad());
    EXPECT_FALSE(NativeInterface::getWebViewIsShowing());
    NativeInterface::webViewLoadUrl(2, "https://www.example/mobile/rule/user.php?", false);
    NativeInterface::webViewSetVisibility(true);
    EXPECT_TRUE(NativeInterface::getWebViewIsShowing());
    // The flag changes inside the call, but the panel's text is looked for only after a frame.
    runtime::step(support::kFrame);
    // The address is shown, never opened.
    EXPECT_TRUE(shows("Address: https://www.example/mobile/rule/user.php?"));
    // A page's own text is shown without its markup.
    NativeInterface::webViewLoadContent(2, "<h1>Rules</h1>\n<p>Fold   often</p>", false);
    runtime::step(support::kFrame);
    // The tags are gone, and the line break and the run of three blanks have each become a single
    // blank.
    EXPECT_TRUE(shows("Rules Fold often"));
    // The back key passes the page by, to the game, which takes it away itself.
    EXPECT_FALSE(desktop::host::MessagePanel::closeNewest(engine::director().getOverlay()));
    runtime::step(support::kFrame);
    EXPECT_TRUE(shows("Web page"));
    NativeInterface::webViewRemove();
    EXPECT_FALSE(NativeInterface::getWebViewIsShowing());
    runtime::step(support::kFrame);
    EXPECT_FALSE(shows("Web page"));
}

TEST_F(HostServices, ThePurchasePageStandsWithinItsMarginsAndLeavesTheBarAboveToTheGame) {
    // The game's bar above the page: a button that the page must not cover.
    int barTaps = 0;
    Ref<Menu> bar = Menu::create();
    const Rect visible = director().getVisibleRect();
    const Point barAt{visible.center().x, visible.top() - 10};
    // A child's place counts from its menu, so the menu's own position is taken off to put the
    // button at barAt in the scene.
    bar->addChild(MenuButton::create({.normal = Sprite::createSolid({40, 16})}, [&barTaps] { ++barTaps; }),
                  barAt - bar->getPosition());
    scene().addChild(bar);

    const float perPoint = director().getPixelsPerPoint();
    // Margins are given in pixels while the checks use points. At 2 pixels per point, for example,
    // a top margin of 45 points is passed as 90.
    NativeInterface::addPurchaseWebView(0, 45 * perPoint, 0, 0);
    NativeInterface::setPurchaseWebViewVisibility(true);
    runtime::step(support::kFrame);
    const std::vector<script::ScreenItem> items = script::visibleItems();
    const script::ScreenItem* title = script::findTopmost(items, "Purchase");
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->center.y, visible.top() - 45) << "below the bar";
    // This point lies 10 below the top edge, well inside the 45 that the page leaves free.
    tap(barAt);
    EXPECT_EQ(barTaps, 1) << "a tap on the bar reaches the game";
    tap(visible.center());
    // The count is still 1, so the tap on the page did not pass through to the bar.
    EXPECT_EQ(barTaps, 1);
    EXPECT_TRUE(shows("Purchase")) << "a tap on the page stays on it";

    // Margins that leave no room for the panel keep the whole window.
    NativeInterface::setPurchaseWebViewVisibility(false);
    // The top margin equals the whole visible height, so nothing would be left for the page.
    NativeInterface::addPurchaseWebView(0, visible.size.height * perPoint, 0, 0);
    NativeInterface::setPurchaseWebViewVisibility(true);
    runtime::step(support::kFrame);
    // This works only if the panel has ignored those margins and its button is within reach.
    press("Close");
    EXPECT_FALSE(shows("Purchase"));
}

TEST_F(HostServices, PanelsAnswerWhileTheDirectorIsPaused) {
    Observer observer;
    std::vector<std::string> answers;
    observer.observe(morvo::DateChange, [&](Text* date) { answers.push_back("date " + date->value); });
    observer.observe(morvo::CountryChange, [&](Text* country) { answers.push_back("country " + country->value); });
    // All the frames and taps below happen while the director is paused, so the panels may not
    // depend on it running.
    director().pause();

    NativeInterface::showDatePicker(0);
    runtime::step(support::kFrame);
    press("1990-01-01");
    NativeInterface::showCountryPicker();
    runtime::step(support::kFrame);
    press("香港(+852)");
    // The date comes back as seconds since 1970 in UTC: 20 years with 5 leap days are 7305 days,
    // and 7305 x 86400 is 631152000.
    EXPECT_THAT(answers, ElementsAre("date 631152000", "country 香港(+852)"));

    NativeInterface::showIsExitGameDialog();
    runtime::step(support::kFrame);
    press("Cancel");
    EXPECT_FALSE(shows("Leave the game?"));
}

class HostDownloads : public HostServices {
protected:
    void SetUp() override {
        folder.write("package/content/morvo9/pic/7.png", "picture");
        const fs::path archive = folder.path() / "package/content/morvo9/item/101.zip";
        fs::create_directories(archive.parent_path());
        zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip, "101.sam", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
        // The length is 6 bytes, line break included and closing zero left out.
        zipWriteInFileInZip(zip, "sam 1\n", 6);
        // The entry has to be closed before the archive, whose closing call writes the directory
        // that readers need.
        zipCloseFileInZip(zip);
        zipClose(zip, nullptr);
        // Comes last, so that the content is in the package folder before the services are built
        // on it.
        HostServices::SetUp();
    }

    /// Downloads with a record that the test holds, as a screen holds its records.
    Ref<Download> start(const std::function<void(Download&)>& request) {
        // The requests below pass plain pointers to the record, so this reference keeps it alive
        // until the answer and, once returned, for as long as the test looks at it.
        Ref<Download> record = make<Download>();
        request(*record);
        EXPECT_FALSE(record->read || record->written) << "answered inside the call";
        // Hands out the queued answer, so the record is filled in by the time it is returned.
        services->deliver();
        return record;
    }

    // A file that cannot be opened reads as empty text, so a comparison with the expected content
    // fails plainly.
    static std::string read(const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }
};

TEST_F(HostDownloads, AnswersFromTheStandInContentOnALaterFrame) {
    const Ref<Download> bytes = start([](Download& record) {
        // The server's name plays no part in the lookup: the path morvo9/pic/7.png is found under
        // the package's content folder.
        NativeInterface::readFileFromHttpURL("http://cdn.example/morvo9/pic/7.png", &record, &record);
    });
    EXPECT_EQ(bytes->read, "picture");

    // This test makes no shop/HD folder itself; the write has to succeed all the same.
    const std::string target = writable("shop/HD/7.png");
    const Ref<Download> file = start([&](Download& record) {
        NativeInterface::writeFileFromHttpURL("http://cdn.example/morvo9/pic/7.png", target, &record, &record);
    });
    EXPECT_EQ(file->written, true);
    EXPECT_EQ(read(target), "picture");

    // An archive is unpacked beside the path that it is written to.
    const std::string archive = writable("emotions/HD/101.zip");
    const Ref<Download> zip = start([&](Download& record) {
        NativeInterface::writeZipFileFromHttpURL("http://cdn.example/morvo9/item/101.zip", archive, &record, &record);
    });
    EXPECT_EQ(zip->written, true);
    EXPECT_EQ(read(writable("emotions/HD/101.sam")), "sam 1\n");
}

TEST_F(HostDownloads, FailsForWhatTheContentLacksAndForPlacesOutsideTheGamesFolder) {
    const Ref<Download> missing = start([](Download& record) {
        NativeInterface::readFileFromHttpURL("http://cdn.example/morvo9/pic/8.png", &record, &record);
    });
    // A missing source is still answered, with no bytes, so the value is an empty text and not an
    // unset one.
    EXPECT_EQ(missing->read, "");

    const std::string outside = (folder.path() / "elsewhere/7.png").string();
    // Three ways to miss the game's folder: a full path elsewhere, a path that climbs out with
    // "..", and a bare name with no folder.
    for (const std::string& target : {outside, writable("../elsewhere/7.png"), std::string("7.png")}) {
        const Ref<Download> file = start([&](Download& record) {
            // The source does exist, so it is the target that makes each of these fail.
            NativeInterface::writeFileFromHttpURL("http://cdn.example/morvo9/pic/7.png", target, &record, &record);
        });
        EXPECT_EQ(file->written, false) << target;
    }
    // A reported failure is not enough: nothing may have been written there either.
    EXPECT_FALSE(fs::exists(outside));
}

}  // namespace
