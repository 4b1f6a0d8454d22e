#include "desktop/host/Host.h"

#include <climits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <json/reader.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Notification.h"
#include "engine/base/Random.h"

namespace desktop::host {
namespace {

// Posted besides the application's own calls, for the screens that watch the life cycle.
constexpr std::string_view kEnteredBackground = "NotifyGameEnterBackground";
constexpr std::string_view kEnteringForeground = "NotifyGameEnterForeground";

/// What the host's connection reports when the line drops.
constexpr std::string_view kConnectionLost = "disconnect";

/// The web utility that the game server's machine answers: free account names.
constexpr std::string_view kAccountNamePath = "/big/util/new_userid.php";

/// The path of an address, without its host and query.
std::string_view webPathOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    url = url.substr(scheme + 3);
    const std::size_t slash = url.find('/');
    if (slash == std::string_view::npos) return {};
    url = url.substr(slash);
    return url.substr(0, url.find_first_of("?#"));
}

/// The commands that carry passwords, and where they stand in their JSON array.
struct PasswordCommand {
    std::string_view word;
    std::initializer_list<Json::ArrayIndex> places;
};
constexpr PasswordCommand kPasswordCommands[] = {{"trial_to_regular", {1}}, {"set_user_data", {0, 1}}};

/// The passwords that a command line carries, if it is one of those commands.
std::vector<std::string> passwordsIn(std::string_view line) {
    std::vector<std::string> passwords;
    for (const auto& [word, places] : kPasswordCommands) {
        if (!line.starts_with(word) || line.size() <= word.size() || line[word.size()] != ' ') continue;
        Json::Value array;
        const std::string argument(line.substr(word.size() + 1));
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        if (!reader->parse(argument.data(), argument.data() + argument.size(), &array, nullptr)) break;
        if (!array.isArray()) break;
        for (const Json::ArrayIndex place : places) {
            if (array[place].isString()) passwords.push_back(array[place].asString());
        }
    }
    return passwords;
}

#if defined(__GLIBC__)
/// How the C library's heap serves the game, set as the program starts, before the first thread. Decoded pictures are
/// megabytes, made on the worker threads and let go once the device has them: the C library would raise its threshold
/// for mapping such blocks of their own to the size of the first one freed, and keep the later ones in its pools,
/// where the freed pages stay resident; mapped, they go back to the system when freed. And the game allocates on its
/// frame thread, while the other threads (the decoding workers, the transfers, the driver's) allocate little beside
/// those large blocks: a pool for each thread, as the library would make, would only keep their freed small blocks
/// resident, so they all share the one.
[[maybe_unused]] const bool kHeapSetUp = [] {
    constexpr int kMappedBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_ARENA_MAX, 1);
    return true;
}();
#endif

std::unique_ptr<ServerLink> chooseServer(const HostSetup& setup) {
    if (setup.server == ServerChoice::None) return nullptr;
    return connectOfflineServer({.dataFolder = setup.dataFolder,
                                 .seed = setup.seed.value_or(static_cast<std::uint64_t>(engine::randomInt(0, INT_MAX))),
                                 .wallClock = [] { return engine::wallClock(); }});
}

}  // namespace

Host::Host(const HostSetup& setup, HostReport* report, const GameFactory& makeGame)
    : platform_(setup.packageFolder / "content", report),
      report_(report),
      services_(*this, setup.packageFolder),
      watchMessages_(setup.watchMessages) {
    if (setup.seed) engine::seedRandom(*setup.seed);
    if (setup.wallClock) engine::setWallClock(setup.wallClock);
    server_ = chooseServer(setup);
    platform_.setWebUtility([this](std::string_view url) { return answerWebUtility(url); });
    services_.setServer(server_.get());
    Game game = makeGame(*this);
    core_ = game.core;
    services_.setCore(core_);
    engine::runtime::start(platform_,
                           {.frameSize = setup.frameSize,
                            .packageFolder = setup.packageFolder.string(),
                            .writableFolder = setup.dataFolder.string(),
                            .audible = setup.audible},
                           std::move(game.application));
}

Host::~Host() {
    core_ = nullptr;
    services_.setCore(nullptr);
    services_.setServer(nullptr);
    engine::runtime::stop();
}

void Host::step(float seconds) {
    deliverServerMessages(seconds);
    services_.deliver();
    engine::runtime::step(seconds);
}

void Host::deliverServerMessages(double seconds) {
    if (!server_) return;
    server_->advance(seconds);
    for (const server::Message& message : server_->takeMessages()) {
        if (watchMessages_) watchMessages_(message);
        if (core_) core_->receiveMessage(message.key, message.value);
    }
    for (const server::TextMessage& message : server_->takeTextMessages()) services_.showTextMessage(message);
}

std::optional<std::string> Host::answerWebUtility(std::string_view url) {
    if (!server_ || webPathOf(url) != kAccountNamePath) return std::nullopt;
    return server_->suggestAccountNames();
}

void Host::pressBack() {
    if (platform_.closeNewestPanel()) return;
    engine::logLine("the back key goes to the game");
    engine::runtime::pressKey(engine::Key::Back);
}

void Host::enterBackground() {
    engine::runtime::enterBackground();
    engine::postNamed(kEnteredBackground);
}

void Host::enterForeground() {
    engine::runtime::enterForeground();
    engine::postNamed(kEnteringForeground);
}

void Host::loseConnection() {
    if (server_) server_->disconnect();
    if (core_) core_->receiveConnectionResult(kConnectionLost);
}

void Host::commandSent(std::string_view line) {
    if (report_) {
        for (const std::string& password : passwordsIn(line)) report_->secret(password);
        report_->sent(line);
    }
    // The server answers on a later frame, when `step` collects what is due.
    if (server_) server_->receive(line);
}

void Host::hostCalled(std::string_view method, std::span<const HostArgument> arguments) {
    if (report_) report_->hostCall(method, arguments);
}

}  // namespace desktop::host
