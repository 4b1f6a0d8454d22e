/*
 * Turns the core's requests into calls of static host methods, choosing class, name, signature and
 * fallback for each. Commands drop the result, while getters replace a missing answer with a
 * default chosen per method. Downloads also register with `downloads` before the host is called,
 * and that entry holds the owner until the host reports the end. Logins exist by two routes: the
 * `GetHost_` methods here call the login class directly, and others post a message to the main
 * class.
 */
#include "core/bridge/NativeInterface.h"

#include "core/bridge/HostBridge.h"
#include "core/bridge/HostClasses.h"
#include "core/bridge/HostDownloads.h"

namespace morvo {
namespace {

// Stands in for the ping when the host gives no int, so an unknown connection reads as a slow one
// and not as 0.
constexpr int kUnknownPingMs = 1000;

// What the host's downloader is told: its time-out in milliseconds and how often it tries.
constexpr int kDownloadTimeoutMs = 5000;
// These counts go to the host, which does the retrying; nothing in this code repeats a download.
constexpr int kReadAttempts = 5;
constexpr int kWriteAttempts = 3;
constexpr int kZipAttempts = 5;

// Signatures list the parameter types in parentheses, then the result. The host method is looked
// up by name and signature together, so both have to agree with the Java side.
constexpr std::string_view kVoid = "()V";
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";
constexpr std::string_view kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr std::string_view kGivesText = "()Ljava/lang/String;";
// Both download signatures end in IIJJ: time-out, attempts, target and owner. `download` appends
// these four itself, so callers supply just the leading texts.
constexpr std::string_view kReadSignature = "(Ljava/lang/String;IIJJ)V";
constexpr std::string_view kWriteSignature = "(Ljava/lang/String;Ljava/lang/String;IIJJ)V";

// Discards the result, so a command that the host lacks passes without a sign.
void callVoid(std::string_view className, std::string_view method, std::string_view signature = kVoid,
              std::initializer_list<HostValue> arguments = {}) {
    callHost(className, method, signature, std::span(arguments.begin(), arguments.size()));
}

/// Clears `out`, then fills it with the host's text; empty when the host answers null or cannot.
void getText(std::string_view className, std::string_view method, std::string& out) {
    // `callHostText` leaves `out` alone unless it gets a text, so without this an earlier value
    // would pass for the answer.
    out.clear();
    callHostText(className, method, kGivesText, {}, out);
}

// Starts a download whose end comes back through `downloads::finishRead` or
// `downloads::finishWrite`. With a null owner the host is still called, but nothing is registered
// and the end is ignored, so the target hears nothing.
void download(std::string_view method, std::string_view signature, std::initializer_list<HostValue> leading,
              TargetNotifier* target, Object* owner, int attempts) {
    std::vector<HostValue> arguments(leading);
    // Reading an address gives (url, 5000, 5, target, owner). The two addresses go as 64-bit
    // integers to match JJ, and the host has to hand them back unchanged, since they identify the
    // download.
    arguments.insert(arguments.end(), {std::int32_t{kDownloadTimeoutMs}, std::int32_t{attempts},
                                       downloads::handle(target), downloads::handle(owner)});
    // Registering comes first because the host may report the end before the call returns. In the
    // other order that report would find no download, and the entry made afterwards would keep its
    // owner with no report left to release it.
    downloads::begin(target, owner);
    // A void method that ran answers `std::monostate`, which counts as an answer. Just a missing
    // or failed call lands in `cancel`, which frees the owner, as no report will follow.
    if (!callHost(host::kGameInstance, method, signature, arguments)) downloads::cancel(target, owner);
}

}  // namespace

void NativeInterface::DataProcess_sendString(std::string_view line) {
    callVoid(host::kDataProcess, "sendString", kTakesText, {hostText(line)});
}

void NativeInterface::DataProcess_sendCustomStringToSelf(std::string_view line) {
    callVoid(host::kDataProcess, "sendCustomStringToSelf", kTakesText, {hostText(line)});
}

void NativeInterface::DataProcess_disconnect() {
    callVoid(host::kDataProcess, "disconnect_");
}

void NativeInterface::DataProcess_disconnectWithReconnect() {
    callVoid(host::kDataProcess, "disconnectWithReconnect_");
}

// The host method takes an int, not a boolean, so the flag goes as 1 or 0.
void NativeInterface::DataProcess_ErrorLogEnable(bool on) {
    callVoid(host::kDataProcess, "errorLogEnable_", "(I)V", {std::int32_t{on ? 1 : 0}});
}

// Without an answer the caller hears false, as if no reconnect had begun.
bool NativeInterface::startReconnect() {
    return callHostBool(host::kDataProcess, "startReconnect_", false);
}

void NativeInterface::GetHost_reLoginInit() {
    callVoid(host::kGetHost, "reLoginInit_");
}

void NativeInterface::GetHost_reLogin() {
    callVoid(host::kGetHost, "reLogin_");
}

// The host is searched for the name exactly as spelled here; changing one side alone makes the
// call find nothing.
void NativeInterface::GetHost_regisiterByString(std::string_view request) {
    callVoid(host::kGetHost, "regisiterByString_", kTakesText, {hostText(request)});
}

void NativeInterface::GetHost_loginByAccountAndPassword(std::string_view account, std::string_view password) {
    callVoid(host::kGetHost, "loginByAccountAndPassword_", kTakesTwoTexts, {hostText(account), hostText(password)});
}

void NativeInterface::GetHost_loginByFacebook() {
    callVoid(host::kGetHost, "loginByFacebook_");
}

void NativeInterface::GetHost_loginByYahoo() {
    callVoid(host::kGetHost, "loginByYahoo_");
}

void NativeInterface::GetHost_loginByTwitter() {
    callVoid(host::kGetHost, "loginByTwitter_");
}

void NativeInterface::loginByTrial() {
    callVoid(host::kGetHost, "loginByTrial_");
}

int NativeInterface::PingData_getNetMS() {
    return callHostInt(host::kPingData, "getNewestPingMS_", kUnknownPingMs);
}

void NativeInterface::LobbyInfo_startGetOnlineNumber() {
    callVoid(host::kLobbyInfo, "startGetOnlineNumber_");
}

void NativeInterface::LobbyInfo_stopGetOnlineNumber() {
    callVoid(host::kLobbyInfo, "stopGetOnlineNumber_");
}

// A host that can't tell counts as connected, so a missing getter doesn't shut the player out.
bool NativeInterface::checkInternetConnection() {
    return callHostBool(host::kGameInstance, "getNetworkStatus_", true);
}

// An empty result means either that the host had no text or that it could not be asked; the two
// look alike here.
void NativeInterface::getAccount(std::string& out) {
    getText(host::kGameInstance, "getRememberedAccount_", out);
}

void NativeInterface::getPassword(std::string& out) {
    getText(host::kGameInstance, "getRememberedPassword_", out);
}

void NativeInterface::getFBToken(std::string& out) {
    getText(host::kGameInstance, "getFacebookToken_", out);
}

void NativeInterface::updateIDPW(std::string_view account, std::string_view password) {
    callVoid(host::kGameInstance, "updateRememberedAccountPassword_", kTakesTwoTexts,
             {hostText(account), hostText(password)});
}

void NativeInterface::updateFacebook() {
    callVoid(host::kGameInstance, "updateFacebook_");
}

void NativeInterface::getGameVersion(std::string& out) {
    getText(host::kGameInstance, "getGameVersion_", out);
}

void NativeInterface::getUUID(std::string& out) {
    getText(host::kGameInstance, "getUUID_", out);
}

void NativeInterface::getWebUrlParam(std::string& out) {
    getText(host::kGameInstance, "getWebUrlParam_", out);
}

// Without an answer the view is taken to be showing, so a caller can't read false as proof that
// the host was asked.
bool NativeInterface::getWebViewIsShowing() {
    return callHostBool(host::kGameInstance, "getWebViewIsShowing_", true);
}

// Tells three outcomes apart: a missing method leaves `out` as the caller set it, null gives
// `fallback`, and a text replaces `out`, even an empty one.
void NativeInterface::getGameString(std::string_view key, std::string& out, NullableText fallback) {
    const HostValue arguments[] = {hostText(key)};
    std::string answer;
    switch (callHostText(host::kGameInstance, "getGameString", "(Ljava/lang/String;)Ljava/lang/String;", arguments,
                         answer)) {
    case HostText::Missing: return;
    // A null `fallback` ends as an empty text, so `out` doesn't keep its earlier value here.
    case HostText::Null: out = fallback.value_or(""); return;
    case HostText::Text: out = std::move(answer); return;
    }
}

void NativeInterface::getCountry(std::string& out) {
    std::string answer;
    // A null answer empties `out`, because `answer` is still empty then, while a missing method
    // keeps the caller's value. `getText` would clear it in both cases.
    if (callHostText(host::kGameInstance, "getCurrentCountry", kGivesText, {}, answer) != HostText::Missing) {
        out = std::move(answer);
    }
}

bool NativeInterface::getLBSEnable() {
    return callHostBool(host::kGameInstance, "getLBSEnable_", true);
}

// True when at least one of the two getters answered. If latitude answers 25.0 and longitude is
// missing, `latitude` becomes 25.0, `longitude` keeps its value and the result is true. Callers
// should therefore set both beforehand.
bool NativeInterface::getLBSPosition(double* latitude, double* longitude) {
    bool provided = false;
    const auto fill = [&](std::string_view method, double* coordinate) {
        const std::optional<HostValue> answer = callHost(host::kGameInstance, method, "()D");
        if (!answer) return;
        provided = true;
        // Either pointer may be null when the caller doesn't want that coordinate. An answer that
        // isn't a double writes nothing, though it has already counted as provided.
        if (const double* value = std::get_if<double>(&*answer); value && coordinate) *coordinate = *value;
    };
    fill("getLBSLatitude_", latitude);
    fill("getLBSLongitude_", longitude);
    return provided;
}

void NativeInterface::getDeviceVersion(std::string& out) {
    getText(host::kEngineHelper, "getDeviceVersion", out);
}

void NativeInterface::getBundleID(std::string& out) {
    getText(host::kEngineHelper, "getPackageName", out);
}

void NativeInterface::getCurrentLanguage(std::string& out) {
    getText(host::kEngineHelper, "getCurrentLanguage", out);
}

// A constant, so it works without a bridge.
void NativeInterface::getDevice(std::string& out) {
    out = "Android";
}

void NativeInterface::readFileFromHttpURL(std::string_view url, TargetNotifier* target, Object* owner) {
    download("readFileFromHttpURL_", kReadSignature, {hostText(url)}, target, owner, kReadAttempts);
}

void NativeInterface::writeFileFromHttpURL(std::string_view url, std::string_view path, TargetNotifier* target,
                                           Object* owner) {
    download("writeFileFromHttpURL_", kWriteSignature, {hostText(url), hostText(path)}, target, owner, kWriteAttempts);
}

// Takes the same arguments as `writeFileFromHttpURL`; the method name and the five attempts
// instead of three set it apart for the host.
void NativeInterface::writeZipFileFromHttpURL(std::string_view url, std::string_view path, TargetNotifier* target,
                                              Object* owner) {
    download("writeZipFileFromHttpURL_", kWriteSignature, {hostText(url), hostText(path)}, target, owner, kZipAttempts);
}

}  // namespace morvo
