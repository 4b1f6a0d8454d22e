/*
 * Answers the calls that the game core makes to its host. Each call is looked up by method name in
 * one static table, checked against the class and signature, reported to the listener and then
 * handled. Handlers return at once; logins, reconnects and downloads are passed to `later` as
 * tasks, which `deliver` runs at the next step, before the engine's frame. The server and the core
 * are set from outside and can be null, so tasks test them when they run, not when they are
 * queued.
 */
#include "desktop/host/HostServices.h"

#include <fstream>

#include "core/bridge/Entries.h"
#include "core/bridge/HostClasses.h"
#include "core/toolbox/FileTools.h"
#include "desktop/host/DesktopPlatform.h"
#include "desktop/server/OfflineServer.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace fs = std::filesystem;
using morvo::HostValue;

namespace desktop::host {
namespace {

/// What the purchase page's pretend purchase buys.
constexpr std::int64_t kPretendPurchaseCoins = 1'000'000;

namespace classes = morvo::host;

constexpr std::string_view kVoid = "()V";
constexpr std::string_view kGivesText = "()Ljava/lang/String;";
constexpr std::string_view kGivesTruth = "()Z";
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";
constexpr std::string_view kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
// The two longs at the end are handles that go back with the result. They stand at indices 3 and 4
// here, and at 4 and 5 in the write form, which has the target path as a second text.
constexpr std::string_view kReadSignature = "(Ljava/lang/String;IIJJ)V";
constexpr std::string_view kWriteSignature = "(Ljava/lang/String;Ljava/lang/String;IIJJ)V";

/// The server runs on this machine.
constexpr std::int32_t kPingMs = 40;
constexpr std::int32_t kMemoryMegabytes = 4096;
// The trailing space belongs to the prefix, so cutting the prefix off leaves just the query's
// argument.
constexpr std::string_view kDealerInfo = "getDealerInfo ";
constexpr int kDealerInfoKey = 50;

// What the host's login layer and connection report.
constexpr std::string_view kUnreachable = "unknow";
constexpr std::string_view kReconnected = "reconnect";
constexpr std::string_view kNotReconnected = "reconnect_disconnect";

constexpr std::string_view kGameVersion = "1.0.0";
// Fixed, so the game is given the same device identity on every run.
constexpr std::string_view kDeviceId = "6d6f7276-6f00-4000-8000-000000000001";
constexpr std::string_view kDeviceVersion = "Linux desktop";
constexpr std::string_view kPackageName = "com.brisvel.morvo";
/// The players' own language.
constexpr std::string_view kLanguage = "zh";

// An optional that holds an empty value: the call was handled and has no result. It differs from
// `std::nullopt`, with which `call` says that the host has no such method.
std::optional<HostValue> nothing() {
    return HostValue{};
}

std::optional<HostValue> text(std::string_view value) {
    return HostValue{std::string(value)};
}

std::optional<HostValue> truth(bool value) {
    return HostValue{value};
}

// Reads an argument without any conversion. An index past the end or a value of another type gives
// `T{}`, so asking for an int32 where an int64 of 7 is held yields 0, not 7.
template <class T>
T argument(std::span<const HostValue> arguments, std::size_t index) {
    if (index >= arguments.size()) return T{};
    const T* value = std::get_if<T>(&arguments[index]);
    return value ? *value : T{};
}

std::string textArgument(std::span<const HostValue> arguments, std::size_t index) {
    return argument<std::string>(arguments, index);
}

/// A call's argument as a watching script sees it.
HostArgument shown(const HostValue& value) {
    // The branch is chosen at compile time for each type the variant can hold. The `secret` flag
    // stays false here; `report` sets it afterwards.
    return std::visit(
        [](const auto& held) -> HostArgument {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
                return {held};
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                // Both integer widths become int64, the one integer type that a HostArgument
                // holds.
                return {std::int64_t{held}};
            } else if constexpr (std::is_same_v<T, morvo::HostStrings>) {
                return {HostArgument::Texts(held.begin(), held.end())};
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                return {HostArgument::Numbers(held.begin(), held.end())};
            } else if constexpr (std::is_same_v<T, morvo::Bytes>) {
                // A byte array is shown by its length alone: 300 bytes appear as the number 300.
                return {static_cast<std::int64_t>(held.size())};
            } else {
                // Any other kind, the empty value included, is shown as the monostate.
                return {};
            }
        },
        value);
}

/// The game downloads only into its own writable folder.
bool isWritableTarget(const std::string& path) {
    // Normalising resolves ".." in the text before the prefix is compared: with a writable folder
    // of /data/game/, the path /data/game/../x becomes /data/x and is refused.
    const fs::path target = fs::path(path).lexically_normal();
    const std::string& writable = engine::files().getWritablePath();
    // The test for an empty writable path is needed because every string starts with the empty
    // one, which would let any absolute path through.
    return target.is_absolute() && !writable.empty() && target.string().starts_with(writable) &&
           target.string().find("/../") == std::string::npos;
}

// Creates missing parent folders and replaces an existing file. The error from making the folders
// is not examined, since opening the file fails in turn if its folder is absent.
bool writeFile(const std::string& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    return stream && stream.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace

// Installs itself as the bridge at construction, which `Host` does before it makes the game, so
// calls made while the game is being created already arrive here. The purchase callback reads
// `server_` when it runs, because the server is set only later.
HostServices::HostServices(CoreListener& listener, const fs::path& packageFolder)
    : listener_(listener), contentFolder_(packageFolder / "content"), previous_(HostBridge::current()) {
    HostBridge::install(this);
    views_.setPurchase([this] {
        if (server_) server_->purchase(kPretendPurchaseCoins);
    });
}

// Puts the earlier bridge back only if this one is still installed, so a bridge installed since
// then is not displaced.
HostServices::~HostServices() {
    if (HostBridge::current() == this) HostBridge::install(previous_);
}

// Built once and shared by all instances, which is why handlers capture nothing and take the
// instance as `self`. An entry holds the class, the signature, the handler and, where needed, the
// index of the argument to mark secret. The method name alone is the key, so two classes cannot
// both have a method of the same name here.
const std::map<std::string_view, HostServices::Method, std::less<>>& HostServices::methods() {
    using Self = HostServices;
    using A = Arguments;
    static const std::map<std::string_view, Method, std::less<>> table{
        // The connection
        {"sendString",
         {classes::kDataProcess, kTakesText,
          [](Self& self, A arguments) {
              // The server answers on a later frame, when the host collects what is due.
              self.listener_.commandSent(textArgument(arguments, 0));
              return nothing();
          }}},
        {"sendCustomStringToSelf",
         {classes::kDataProcess, kTakesText, [](Self& self, A arguments) { return self.sendToSelf(arguments); }}},
        // A drop that the game asked for is not reported back to it.
        {"disconnect_",
         {classes::kDataProcess, kVoid,
          [](Self& self, A) {
              if (self.server_) self.server_->disconnect();
              return nothing();
          }}},
        {"disconnectWithReconnect_", {classes::kDataProcess, kVoid, [](Self&, A) { return nothing(); }}},
        {"errorLogEnable_", {classes::kDataProcess, "(I)V", [](Self&, A) { return nothing(); }}},
        {"startReconnect_", {classes::kDataProcess, kGivesTruth, [](Self& self, A) { return self.reconnect(); }}},
        // The login layer: the offline server answers logins, when there is one.
        {"reLoginInit_", {classes::kGetHost, kVoid, [](Self&, A) { return nothing(); }}},
        {"reLogin_", {classes::kGetHost, kVoid, [](Self& self, A) { return self.reLogin(); }}},
        {"regisiterByString_",
         {classes::kGetHost, kTakesText,
          [](Self& self, A arguments) {
              // The text is copied into the closure because `arguments` is only a view, while the
              // login runs after this call has returned.
              return self.signIn(
                  [request = textArgument(arguments, 0)](ServerLink& server) { server.registerAccount(request); });
          },
          // The request holds the new password.
          0}},
        {"loginByAccountAndPassword_",
         {classes::kGetHost, kTakesTwoTexts,
          [](Self& self, A arguments) {
              // Index 1, given below as the secret argument, marks the password; the account name
              // is still shown.
              return self.signIn([account = textArgument(arguments, 0), password = textArgument(arguments, 1)](
                                     ServerLink& server) { server.loginWithAccount(account, password); });
          },
          1}},
        {"loginByFacebook_",
         {classes::kGetHost, kVoid,
          [](Self& self, A) {
              return self.signIn([](ServerLink& server) { server.loginWithSocial(server::SocialNetwork::Facebook); });
          }}},
        {"loginByYahoo_",
         {classes::kGetHost, kVoid,
          [](Self& self, A) {
              return self.signIn([](ServerLink& server) { server.loginWithSocial(server::SocialNetwork::Yahoo); });
          }}},
        {"loginByTwitter_",
         {classes::kGetHost, kVoid,
          [](Self& self, A) {
              return self.signIn([](ServerLink& server) { server.loginWithSocial(server::SocialNetwork::Twitter); });
          }}},
        {"loginByTrial_",
         {classes::kGetHost, kVoid,
          [](Self& self, A) { return self.signIn([](ServerLink& server) { server.loginAsGuest(); }); }}},
        {"getNewestPingMS_", {classes::kPingData, "()I", [](Self&, A) { return HostValue{kPingMs}; }}},
        {"startGetOnlineNumber_", {classes::kLobbyInfo, kVoid, [](Self&, A) { return nothing(); }}},
        {"stopGetOnlineNumber_", {classes::kLobbyInfo, kVoid, [](Self&, A) { return nothing(); }}},
        // The app
        {"getNetworkStatus_", {classes::kGameInstance, kGivesTruth, [](Self&, A) { return truth(true); }}},
        {"getRememberedAccount_",
         {classes::kGameInstance, kGivesText, [](Self& self, A) { return text(self.account_); }}},
        {"getRememberedPassword_",
         {classes::kGameInstance, kGivesText, [](Self& self, A) { return text(self.password_); }}},
        // Kept in memory only, and never shown.
        {"updateRememberedAccountPassword_",
         {classes::kGameInstance, kTakesTwoTexts,
          [](Self& self, A arguments) {
              self.account_ = textArgument(arguments, 0);
              self.password_ = textArgument(arguments, 1);
              return nothing();
          },
          1}},
        {"getFacebookToken_", {classes::kGameInstance, kGivesText, [](Self&, A) { return text(""); }}},
        {"updateFacebook_", {classes::kGameInstance, kVoid, [](Self&, A) { return nothing(); }}},
        {"getGameVersion_", {classes::kGameInstance, kGivesText, [](Self&, A) { return text(kGameVersion); }}},
        {"getUUID_", {classes::kGameInstance, kGivesText, [](Self&, A) { return text(kDeviceId); }}},
        {"getWebUrlParam_", {classes::kGameInstance, kGivesText, [](Self&, A) { return text(""); }}},
        {"getWebViewIsShowing_",
         {classes::kGameInstance, kGivesTruth, [](Self& self, A) { return truth(self.views_.isWebViewShowing()); }}},
        {"getLBSEnable_", {classes::kGameInstance, kGivesTruth, [](Self&, A) { return truth(false); }}},
        {"postMessage",
         {classes::kGameInstance, "(IIILjava/lang/Object;)V",
          [](Self& self, A arguments) {
              // Missing or mistyped numbers become 0. The fourth argument is passed on with
              // whatever type it holds, as its signature admits any object.
              self.views_.post(argument<std::int32_t>(arguments, 0), argument<std::int32_t>(arguments, 1),
                               argument<std::int32_t>(arguments, 2), arguments.size() > 3 ? arguments[3] : HostValue{});
              return nothing();
          }}},
        {"readFileFromHttpURL_",
         {classes::kGameInstance, kReadSignature,
          [](Self& self, A arguments) { return self.download(arguments, false, false); }}},
        {"writeFileFromHttpURL_",
         {classes::kGameInstance, kWriteSignature,
          [](Self& self, A arguments) { return self.download(arguments, true, false); }}},
        {"writeZipFileFromHttpURL_",
         {classes::kGameInstance, kWriteSignature,
          [](Self& self, A arguments) { return self.download(arguments, true, true); }}},
        // The device: a desktop is not a tablet.
        {"checkIsPad_", {classes::kCodeUtility, kGivesTruth, [](Self&, A) { return truth(false); }}},
        {"vibration_", {classes::kCodeUtility, "(I)V", [](Self&, A) { return nothing(); }}},
        {"getTotalMemory_", {classes::kCodeUtility, "()I", [](Self&, A) { return HostValue{kMemoryMegabytes}; }}},
        {"tapjoyActionComplete_", {classes::kCodeUtility, kTakesText, [](Self&, A) { return nothing(); }}},
        {"trackConnectWithURL_", {classes::kCodeUtility, kTakesText, [](Self&, A) { return nothing(); }}},
        {"getDeviceVersion", {classes::kEngineHelper, kGivesText, [](Self&, A) { return text(kDeviceVersion); }}},
        {"getPackageName", {classes::kEngineHelper, kGivesText, [](Self&, A) { return text(kPackageName); }}},
        {"getCurrentLanguage", {classes::kEngineHelper, kGivesText, [](Self&, A) { return text(kLanguage); }}},
    };
    return table;
}

// Gives `std::nullopt` for an unknown method, a wrong class or a wrong signature. Only the last is
// logged, since there the host does have the method but in another form.
std::optional<HostValue> HostServices::call(std::string_view className, std::string_view method,
                                            std::string_view signature, std::span<const HostValue> arguments) {
    const auto found = methods().find(method);
    if (found == methods().end() || found->second.className != className) return std::nullopt;
    const Method& entry = found->second;
    if (entry.signature != signature) {
        engine::logWarning("the game called {}.{} as {}, but the host has it as {}", className, method, signature,
                           entry.signature);
        return std::nullopt;
    }
    // A command line takes its own way to the report: `Host::commandSent` first names the
    // passwords in it as secrets, then reports the line. Reporting it here as well would show the
    // line before its passwords were known.
    if (method != "sendString") report(method, entry, arguments);
    return entry.handler(*this, arguments);
}

void HostServices::report(std::string_view method, const Method& entry, Arguments arguments) {
    std::vector<HostArgument> shownArguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        shownArguments.push_back(shown(arguments[i]));
        // The value itself is still handed over, only flagged, so whoever receives it must heed
        // the flag before showing it.
        shownArguments.back().secret = static_cast<int>(i) == entry.secretArgument;
    }
    listener_.hostCalled(method, shownArguments);
}

void HostServices::showTextMessage(const server::TextMessage& message) {
    views_.showTextMessage(message);
}

void HostServices::deliver() {
    // What these tasks owe in turn waits for the next frame.
    std::vector<std::function<void()>> tasks;
    // Swapping empties `due_` before any task runs, so a task that queues another does not change
    // the vector being walked.
    tasks.swap(due_);
    for (const std::function<void()>& task : tasks) task();
}

// Defers a login to the next `deliver`. A login asked for during one engine frame reaches the
// server in the following step, after that step has collected the server's messages, so the answer
// is picked up in the step after that at the earliest.
std::optional<HostValue> HostServices::signIn(std::function<void(ServerLink&)> login) {
    // Without a server nothing answers, as on a phone without a network; the overlay's time-out ends the wait.
    later([this, login = std::move(login)] {
        if (server_) login(*server_);
    });
    return nothing();
}

std::optional<HostValue> HostServices::reLogin() {
    later([this] {
        // With nobody to log in again, the game hears what a phone's host says when the server cannot be reached.
        if ((!server_ || !server_->reLogin()) && core_) core_->receiveLoginResult(kUnreachable);
    });
    return nothing();
}

// The true returned at once says only that an attempt is under way. The outcome reaches the core
// later as a connection result, and having no server counts as not reconnected.
std::optional<HostValue> HostServices::reconnect() {
    later([this] {
        const bool resumed = server_ && server_->reconnect();
        if (core_) core_->receiveConnectionResult(resumed ? kReconnected : kNotReconnected);
    });
    return truth(true);
}

/// The host's connection answers a dealer query itself, as if the server had sent it.
std::optional<HostValue> HostServices::sendToSelf(Arguments arguments) {
    const std::string line = textArgument(arguments, 0);
    if (line.starts_with(kDealerInfo)) {
        // For "getDealerInfo 12" the core receives the value "12" under the dealer key, through
        // the same entry point as server messages. Lines with another prefix are dropped.
        later([this, value = line.substr(kDealerInfo.size())] {
            if (core_) core_->receiveMessage(static_cast<morvo::SocketKey>(kDealerInfoKey), value);
        });
    }
    return nothing();
}

/// Answers a download from the stand-in content: its bytes, or the file written (and a zip unpacked beside it).
std::optional<HostValue> HostServices::download(Arguments arguments, bool toFile, bool unzip) {
    const std::string url = morvo::entries::getChangeUrl(textArgument(arguments, 0));
    const std::string path = toFile ? textArgument(arguments, 1) : std::string();
    // Index of the first handle. A read passes address, int, int, long, long, so it is 3; a write
    // has the path as its second argument, which moves it to 4. The two ints are not used.
    const std::size_t handles = toFile ? 4 : 3;
    const auto target = argument<std::int64_t>(arguments, handles);
    const auto owner = argument<std::int64_t>(arguments, handles + 1);
    const fs::path source = contentFileFor(contentFolder_, url);
    // Everything is captured by copy, since the task outlives both the arguments and these locals.
    later([=] {
        const std::optional<std::string> body = source.empty() ? std::nullopt : readWholeFile(source);
        if (!body) engine::logWarning("the stand-in content lacks {}", url);
        if (!toFile) {
            // Missing content is passed on as a null pointer with size 0, so the reader is still
            // told that its request has ended, with no bytes.
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(body ? body->data() : nullptr);
            const std::size_t size = body ? body->size() : 0;
            morvo::entries::readFileDone({bytes, size}, static_cast<std::int64_t>(size), target, owner);
            return;
        }
        // The order matters: nothing is created on disk unless there is a body and the target has
        // passed the check.
        bool written = body && isWritableTarget(path) && writeFile(path, *body);
        // Unpacking needs the archive already on disk, and its outcome replaces that of the write,
        // so a zip that was saved but not unpacked is reported as 0.
        if (written && unzip) written = morvo::CodeUtility::unzipToSameDirByFileName(path.c_str());
        // Called on success and failure alike, so the game gets an answer for each write it asked
        // for.
        morvo::entries::writeFileDone(written ? 1 : 0, target, owner);
    });
    return nothing();
}

}  // namespace desktop::host
