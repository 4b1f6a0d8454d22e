#include "desktop/abuse/MessageFuzz.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "desktop/abuse/AbuseRun.h"
#include "desktop/abuse/FolderWatch.h"
#include "desktop/abuse/MessageMutator.h"
#include "desktop/abuse/RunWitness.h"
#include "desktop/host/Folders.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace desktop::abuse {
namespace {

/// A message, or a journey's command, that takes longer than this is a hang.
constexpr std::chrono::seconds kHangLimit{120};
/// The distinct values kept of each key.
constexpr std::size_t kValuesPerKey = 48;
/// At most this many spoilt messages come between two frames.
constexpr std::size_t kLongestBurst = 8;
/// The game settles for two seconds after each scene's messages.
constexpr int kSettleFrames = 120;
/// The wire's keys run from 1 to the last one that the game knows, the scratch card's result.
constexpr int kHighestKey = static_cast<int>(server::SocketKey::ScratchResult);

using Corpus = std::map<server::SocketKey, std::vector<std::string>>;

std::unique_ptr<AbuseRun> openRun(const AbuseSetup& setup) {
    std::string error;
    std::unique_ptr<AbuseRun> run = AbuseRun::open(setup, error);
    if (!run) {
        std::fprintf(stderr, "morvo-fuzz: %s\n", error.c_str());
        std::exit(1);
    }
    return run;
}

/// Aborts the process, saying what it was doing, when the fuzzer stops making progress.
class HangWatch {
public:
    HangWatch() : thread_([this] { watch(); }) {}
    ~HangWatch() {
        done_ = true;
        thread_.join();
    }

    void progress(const std::string& doing) {
        {
            const std::lock_guard lock(mutex_);
            doing_ = doing;
        }
        ++beats_;
    }

private:
    void watch() {
        std::uint64_t seen = beats_;
        auto since = std::chrono::steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto now = std::chrono::steady_clock::now();
            if (beats_ != seen) {
                seen = beats_;
                since = now;
            } else if (now - since > kHangLimit) {
                const std::lock_guard lock(mutex_);
                std::fprintf(stderr, "morvo-fuzz: hang: no progress for %lld s while %s\n",
                             static_cast<long long>(kHangLimit.count()), doing_.c_str());
                std::abort();
            }
        }
    }

    std::atomic<bool> done_ = false;
    std::atomic<std::uint64_t> beats_ = 0;
    std::mutex mutex_;
    std::string doing_ = "starting";
    std::thread thread_;
};

/// Tells the watch of each command of the route as it starts.
std::function<void(std::size_t)> commandsOf(const Route& route, HangWatch& watch, std::string_view doing) {
    return [&route, &watch, doing](std::size_t command) {
        watch.progress(fmt::format("{} {}, command {}", doing, route.name, command));
    };
}

Corpus record(const FuzzPlan& plan, HangWatch& watch, int& failures) {
    Corpus corpus;
    std::set<std::pair<server::SocketKey, std::string>> seen;
    const auto keep = [&](const server::Message& message) {
        std::vector<std::string>& values = corpus[message.key];
        if (values.size() < kValuesPerKey && seen.emplace(message.key, message.value).second)
            values.push_back(message.value);
    };
    for (std::size_t index = 0; index < plan.routes.size(); ++index) {
        const Route& route = plan.routes[index];
        const std::unique_ptr<AbuseRun> run = openRun({.seed = route.seed,
                                                       .dataFolder = plan.workFolder / fmt::format("record-{}", index),
                                                       .watchMessages = keep});
        const script::ScriptRunner::Failure failure =
            playRoute(*run, route, route.lines.size(), commandsOf(route, watch, "recording along"));
        if (!failure.empty()) {
            std::fprintf(stderr, "morvo-fuzz: recording: %s\n", failure.c_str());
            ++failures;
        }
    }
    return corpus;
}

std::string printable(std::string_view value) {
    constexpr std::size_t kShown = 80;
    std::string shown;
    for (const char c : value.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7f ? std::string(1, c) : fmt::format("\\x{:02x}", byte);
    }
    if (value.size() > kShown) shown += fmt::format("... ({} bytes)", value.size());
    return shown;
}

class Fuzzer {
public:
    Fuzzer(const FuzzPlan& plan, Corpus corpus) : plan_(plan), corpus_(std::move(corpus)), mutator_(plan.seed) {
        for (const auto& [key, values] : corpus_) recordedKeys_.push_back(key);
        for (int key = 1; key <= kHighestKey; ++key) keys_.push_back(static_cast<server::SocketKey>(key));
    }

    std::size_t recordedKeyCount() const { return recordedKeys_.size(); }
    std::size_t keyCount() const { return keys_.size(); }
    std::int64_t sent() const { return sent_; }
    const std::array<std::int64_t, static_cast<std::size_t>(Mutation::Count)>& counts() const { return counts_; }
    /// The scenes, pages and dialogs that the spoilt messages reached, with how many each had.
    const std::map<std::string, std::int64_t>& places() const { return places_; }

    /// Leads the game part of the way along a route, then spoils messages there.
    void visit(const Route& route, std::int64_t messages, HangWatch& watch) {
        const std::size_t stop = 1 + mutator_.below(route.lines.size());
        ++visits_;
        const std::unique_ptr<AbuseRun> run =
            openRun({.seed = route.seed, .dataFolder = plan_.workFolder / fmt::format("scene-{}", visits_)});
        // A route that fails on the way still leaves the game in some scene, which is as good a place as any.
        (void)playRoute(*run, route, stop, commandsOf(route, watch, "leading the game along"));
        const std::string place = placeName();
        for (std::int64_t fed = 0; fed < messages && run->host().core();) {
            const std::size_t burst = 1 + mutator_.below(kLongestBurst);
            for (std::size_t one = 0; one < burst && fed < messages; ++one, ++fed) feed(*run, watch, place);
            run->stepFrames(1);
        }
        places_[place] += messages;
        watch.progress(fmt::format("letting {} settle", place));
        run->stepFrames(kSettleFrames);
    }

private:
    void feed(AbuseRun& run, HangWatch& watch, const std::string& place) {
        // Round every key of the wire, so that every scene has every key. A key that the offline server never sent
        // has the traffic of another, which is what a confused or hostile server would send on it.
        const server::SocketKey key = keys_[static_cast<std::size_t>(sent_) % keys_.size()];
        const auto recorded = corpus_.find(key);
        const std::vector<std::string>& values = recorded != corpus_.end()
                                                     ? recorded->second
                                                     : corpus_.at(recordedKeys_[mutator_.below(recordedKeys_.size())]);
        const Mutation how = mutator_.pick();
        const server::Message message =
            mutator_.mutate({key, values[mutator_.below(values.size())]}, how, recordedKeys_);
        ++counts_[static_cast<std::size_t>(how)];
        ++sent_;
        witness(plan_.seed, static_cast<long>(sent_));
        watch.progress(fmt::format("in {} after message {} ({}): key {} value '{}'", place, sent_, mutationName(how),
                                   static_cast<int>(message.key), printable(message.value)));
        run.host().core()->receiveMessage(message.key, message.value);
    }

    const FuzzPlan& plan_;
    Corpus corpus_;
    /// The keys that the offline server sent along the routes, and every key of the wire.
    std::vector<server::SocketKey> recordedKeys_;
    std::vector<server::SocketKey> keys_;
    MessageMutator mutator_;
    std::int64_t sent_ = 0;
    int visits_ = 0;
    std::map<std::string, std::int64_t> places_;
    std::array<std::int64_t, static_cast<std::size_t>(Mutation::Count)> counts_{};
};

}  // namespace

int runMessageFuzz(const FuzzPlan& plan) {
    const fs::path dataFolder = plan.workFolder / "data";
    FolderWatch work(plan.workFolder, dataFolder);
    FolderWatch package(host::packageFolder());
    FuzzPlan inData = plan;
    inData.workFolder = dataFolder;
    HangWatch watch;
    int failures = 0;

    // The game's own complaints about what it was sent are expected by the million; only the count is kept.
    std::int64_t warnings = 0;
    engine::setLogSink([&warnings](std::string_view) { ++warnings; });

    Fuzzer fuzzer(inData, record(inData, watch, failures));
    std::printf("recorded %zu keys along %zu routes\n", fuzzer.recordedKeyCount(), plan.routes.size());
    std::fflush(stdout);
    if (fuzzer.recordedKeyCount() == 0) {
        engine::setLogSink({});
        std::fprintf(stderr, "morvo-fuzz: the routes brought no traffic to spoil\n");
        return 1;
    }
    // A seed's run picks up the journeys where the run of the seed before it left off, so that runs of consecutive
    // seeds side by side visit them all, as one long run would.
    const std::uint64_t scenesPerRun = static_cast<std::uint64_t>((plan.messages + plan.perScene - 1) / plan.perScene);
    for (auto route = static_cast<std::size_t>((plan.seed - 1) * scenesPerRun % plan.routes.size());
         fuzzer.sent() < plan.messages; route = (route + 1) % plan.routes.size()) {
        fuzzer.visit(plan.routes[route], std::min(plan.perScene, plan.messages - fuzzer.sent()), watch);
        std::printf("%lld messages\n", static_cast<long long>(fuzzer.sent()));
        std::fflush(stdout);
    }

    {
        const std::unique_ptr<AbuseRun> run = openRun({.seed = plan.hand.seed, .dataFolder = dataFolder / "hand"});
        const script::ScriptRunner::Failure failure =
            playRoute(*run, plan.hand, plan.hand.lines.size(), commandsOf(plan.hand, watch, "playing the good hand"));
        if (!failure.empty()) {
            std::fprintf(stderr, "morvo-fuzz: the good hand after the fuzzing failed: %s\n", failure.c_str());
            ++failures;
        }
    }
    engine::setLogSink({});

    for (const FolderWatch* watched : {&work, &package}) {
        for (const std::string& change : watched->changes()) {
            std::fprintf(stderr, "morvo-fuzz: outside the data folder: %s\n", change.c_str());
            ++failures;
        }
    }
    for (const auto& [place, messages] : fuzzer.places())
        std::printf("%10lld  %s\n", static_cast<long long>(messages), place.c_str());
    for (std::size_t how = 0; how < fuzzer.counts().size(); ++how)
        std::printf("%-16s %lld\n", std::string(mutationName(static_cast<Mutation>(how))).c_str(),
                    static_cast<long long>(fuzzer.counts()[how]));
    std::printf("%lld spoilt messages on %zu keys, %lld warnings from the game, %d failures\n",
                static_cast<long long>(fuzzer.sent()), fuzzer.keyCount(), static_cast<long long>(warnings), failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace desktop::abuse
