// Plays the game headless at 1280x720 on the offscreen OpenGL ES context and prints what a player feels, each figure
// beside its floor: the first frame and the memory against a bare window's, a busy table's frame, the catch-up after
// the background, and the frame thread's time for every scene change and page that the journeys reach. Fails when a
// floor does not hold. `--smoke` plays a short round whose figures only show that each measure runs; `--screens
// JOURNEY...` plays only those journeys (their file names without `.script`) and lists their screens, to profile them.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <GLES2/gl2.h>
#include <cxxabi.h>

#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/TmDataQueue.h"
#include "desktop/host/Folders.h"
#include "desktop/host/Options.h"
#include "desktop/host/Surface.h"
#include "desktop/script/ScriptLine.h"
#include "desktop/script/ScriptMode.h"
#include "desktop/script/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/Graphics.h"
#include "login/LoginChangeURLLayer.h"

namespace {

using namespace desktop;
using Clock = std::chrono::steady_clock;

constexpr engine::Size kFrameSize{1280, 720};
constexpr double kMiB = 1024;
/// The wall clock's reading when the game starts, so that runs repeat: 2026-01-01 00:00 UTC.
constexpr double kEpoch = 1767225600;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / kMiB;
    }
    return 0;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// The figures of one run, each with its floor, printed as a table.
class FloorSheet {
public:
    void add(std::string what, double value, double most, std::string_view unit) {
        rows_.push_back({std::move(what), value, most, std::string(unit)});
    }

    /// Prints the table; true when every figure is within its floor.
    bool print() const {
        bool held = true;
        std::printf("%-58s %12s %12s\n", "", "measured", "floor");
        for (const Row& row : rows_) {
            const bool holds = row.value <= row.most;
            held = held && holds;
            std::printf("%-58s %9.2f %-3s %8.2f %-3s %s\n", row.what.c_str(), row.value, row.unit.c_str(), row.most,
                        row.unit.c_str(), holds ? "ok" : "OVER");
        }
        return held;
    }

private:
    struct Row {
        std::string what;
        double value;
        double most;
        std::string unit;
    };
    std::vector<Row> rows_;
};

/// How often each first frame is measured, each time in a process of its own, for the median.
constexpr int kFirstFrames = 5;

/// The first line that a program printed, or nothing when it failed.
std::optional<std::string> firstLineOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    if (pclose(pipe) != 0 || !read) return std::nullopt;
    return std::string(line);
}

/// What the bare window beside this program measured, the median of its runs.
struct BareWindow {
    double firstFrameMs = 0;
    double residentMiB = 0;
};

std::optional<BareWindow> measureBareWindow() {
    std::vector<double> firstFrames;
    std::vector<double> residents;
    for (int run = 0; run < kFirstFrames; ++run) {
        const std::optional<std::string> line = firstLineOf(MORVO_BARE_WINDOW);
        double firstFrameMs = 0;
        double residentKiB = 0;
        if (!line || std::sscanf(line->c_str(), "%lf %lf", &firstFrameMs, &residentKiB) != 2) return std::nullopt;
        firstFrames.push_back(firstFrameMs);
        residents.push_back(residentKiB / kMiB);
    }
    return BareWindow{median(firstFrames), median(residents)};
}

/// Stands between the host and the game's core, keeping the newest messages that the server sent, so that a catch-up
/// replays real traffic.
class RecordingCore : public host::GameCore {
public:
    static constexpr std::size_t kKept = 1000;

    void wrap(host::GameCore* core) { core_ = core; }

    void receiveMessage(morvo::SocketKey key, std::string_view value) override {
        kept_.emplace_back(key, value);
        if (kept_.size() > kKept) kept_.pop_front();
        core_->receiveMessage(key, value);
    }
    void receiveConnectionResult(std::string_view result) override { core_->receiveConnectionResult(result); }
    void receiveLoginResult(std::string_view result) override { core_->receiveLoginResult(result); }
    int queuedMessages() const override { return core_->queuedMessages(); }

    /// The messages kept for the replay after the background, and those that wait in the table's queue.
    static std::size_t waitingMessages() {
        const morvo::DataModal* model = morvo::GameGlobal::dataModal;
        if (!model) return 0;
        return model->gameData->getReplayQueue().getQueuedCount() + model->gameData->getQueuedMessageCount();
    }

    /// Hands the game `count` of the kept messages again, the oldest first, going round as often as needed.
    void replay(std::size_t count) {
        const std::vector<std::pair<morvo::SocketKey, std::string>> kept(kept_.begin(), kept_.end());
        for (std::size_t i = 0; i < count && !kept.empty(); ++i) {
            core_->receiveMessage(kept[i % kept.size()].first, kept[i % kept.size()].second);
        }
    }

    std::size_t keptCount() const { return kept_.size(); }

private:
    host::GameCore* core_ = nullptr;
    std::deque<std::pair<morvo::SocketKey, std::string>> kept_;
};

/// A new guest sits down with his coins at the nine-seat ring table and the hand gets going.
constexpr const char* kToTheTable = R"(see 按此馬上玩
gone logo_bg_bottom.png
tap 按此馬上玩
see 攜 入
wait 0.5
tap 攜 入
sent bring_in
wait 20
)";

struct TableFigures {
    double updateAndBatchMs = 0;
    int drawCalls = 0;
    double frameMs = 0;
};

void finishFrame() {
    engine::runtime::draw();
    glFinish();
}

/// The game started on a surface of its own, played by script lines and stepped by hand in between.
class PlayedGame {
public:
    PlayedGame(const host::Surface& surface, const std::filesystem::path& dataFolder)
        : report_(tmpfile_.get(), [this] { return clock_.seconds(); }),
          runner_([this, &surface, dataFolder] { return makeHost(surface, dataFolder); }, report_, clock_) {}

    bool play(std::string_view script) {
        std::istringstream lines{std::string(script)};
        for (std::string text; std::getline(lines, text);) {
            const std::optional<script::ScriptLine> line = script::splitLine(text, &script::ScriptRunner::maxArguments);
            if (!line) continue;
            const script::ScriptRunner::Failure failure = runner_.run(*line);
            if (!failure.empty()) {
                std::fprintf(stderr, "morvo-bench: '%s': %s\n", text.c_str(), failure.c_str());
                return false;
            }
        }
        return true;
    }

    /// Moves the game on by one frame, as the host does, without drawing.
    void step() {
        clock_.tick();
        runner_.host().step(static_cast<float>(script::VirtualClock::kFrame));
    }

    host::Host& host() { return runner_.host(); }
    RecordingCore& core() { return recorder_; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<host::Host> makeHost(const host::Surface& surface, const std::filesystem::path& dataFolder) {
        const host::HostSetup setup{.frameSize = surface.pixelSize(),
                                    .packageFolder = host::packageFolder(),
                                    .dataFolder = dataFolder,
                                    .seed = 1,
                                    .audible = false,
                                    .wallClock = [this] { return kEpoch + clock_.seconds(); }};
        return std::make_unique<host::Host>(setup, &report_, [this](host::CoreListener& listener) {
            host::Game game = host::createGame(listener);
            recorder_.wrap(game.core);
            if (game.core) game.core = &recorder_;
            return game;
        });
    }

    std::unique_ptr<std::FILE, FileCloser> tmpfile_{std::tmpfile()};
    script::VirtualClock clock_;
    RecordingCore recorder_;
    script::ScriptReport report_;
    script::ScriptRunner runner_;
};

TableFigures measureTable(PlayedGame& game, int frames) {
    std::vector<double> updates;
    std::vector<double> wholes;
    TableFigures figures;
    engine::CommandList batch;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        game.step();
        const double stepMs = millisecondsSince(start);
        engine::recordFrame(batch);
        updates.push_back(millisecondsSince(start));
        const auto drawn = Clock::now();
        finishFrame();
        wholes.push_back(stepMs + millisecondsSince(drawn));
        figures.drawCalls = std::max(figures.drawCalls, engine::lastFrameStatistics().drawCalls);
    }
    figures.updateAndBatchMs = median(updates);
    figures.frameMs = median(wholes);
    return figures;
}

/// The time that the game takes to take in `count` messages that came while it was in the background, from its
/// return until its queue is empty: they wait for the replay, a second of the game's time after the return, and then
/// in the table's queue for what they start to play out.
double measureCatchUp(PlayedGame& game, std::size_t count) {
    game.host().enterBackground();
    game.step();
    const auto start = Clock::now();
    game.host().enterForeground();
    game.core().replay(count);
    constexpr int kPatienceFrames = 600;
    for (int frame = 0; frame < kPatienceFrames && RecordingCore::waitingMessages() > 0; ++frame) game.step();
    game.step();
    const double ms = millisecondsSince(start);
    if (const std::size_t left = RecordingCore::waitingMessages()) {
        std::fprintf(stderr, "morvo-bench: %zu messages still wait after %d frames of the catch-up\n", left,
                     kPatienceFrames);
    }
    return ms;
}

/// A frame of one blended picture over the whole screen, on the same path as the game's frames.
double measureFullScreenPicture(int frames) {
    const engine::Size pixels = engine::director().getFrameSize();
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    constexpr std::uint8_t kHalf = 128;
    engine::Bitmap bitmap{width, height,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, kHalf)};
    const engine::Ref<engine::Texture> texture = engine::Texture::createFromPixels(
        "full-screen picture", std::move(bitmap), engine::director().getPixelsPerPoint());
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    engine::Ref<engine::Sprite> picture = engine::Sprite::createFromTexture(texture);
    const engine::Size visible = engine::visibleSize();
    picture->setPosition(engine::director().getVisibleOrigin() + engine::Point{visible.width / 2, visible.height / 2});
    picture->setScale(visible.width / picture->getContentSize().width);
    scene->addChild(picture);
    engine::director().replaceScene(scene);
    engine::runtime::step(0);
    finishFrame();
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        engine::runtime::step(static_cast<float>(script::VirtualClock::kFrame));
        finishFrame();
        times.push_back(millisecondsSince(start));
    }
    return median(times);
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 ? std::string(name.get()) : std::string(type.name());
}

/// The frame thread's time for each scene change and each layer that opened (a page, a dialog), the worst of each
/// kind of screen, while the journeys play.
class ChangeWatch {
public:
    /// The worst frame of a kind, and where it was.
    struct Worst {
        double ms = 0;
        std::string where;
        int count = 0;
    };

    void startJourney(std::string name) {
        journey_ = std::move(name);
        frames_ = 0;
        scene_ = nullptr;
        layers_.clear();
    }

    void frameDone(double seconds) {
        ++frames_;
        engine::Scene* scene = engine::director().getRunningScene();
        if (!scene) return;
        const double ms = seconds * 1000;
        std::set<const engine::Node*> layers;
        collectLayers(*scene, kPageDepth, layers);
        if (scene != scene_) {
            note(sceneChanges_, screens_, ms, demangled(typeid(*scene)));
        } else {
            for (const engine::Node* layer : layers) {
                if (!layers_.contains(layer)) note(openings_, screens_, ms, demangled(typeid(*layer)));
            }
        }
        note(anyFrame_, ms, demangled(typeid(*scene)));
        scene_ = scene;
        layers_ = std::move(layers);
    }

    const Worst& sceneChanges() const { return sceneChanges_; }
    const Worst& openings() const { return openings_; }
    const Worst& anyFrame() const { return anyFrame_; }
    /// The worst frame of each scene and layer by its class.
    const std::map<std::string, double>& screens() const { return screens_; }

private:
    /// Pages stand in a holder on the scene, and dialogs on the scene's layer, so they are found this deep.
    static constexpr int kPageDepth = 3;

    static void collectLayers(const engine::Node& node, int depth, std::set<const engine::Node*>& layers) {
        if (depth == 0) return;
        for (const engine::Ref<engine::Node>& child : node.getChildren()) {
            if (dynamic_cast<const engine::Layer*>(child.get())) layers.insert(child.get());
            collectLayers(*child, depth - 1, layers);
        }
    }

    void note(Worst& worst, std::map<std::string, double>& screens, double ms, const std::string& screen) {
        double& screenWorst = screens[screen];
        screenWorst = std::max(screenWorst, ms);
        note(worst, ms, screen);
    }

    void note(Worst& worst, double ms, const std::string& screen) {
        ++worst.count;
        if (ms <= worst.ms) return;
        worst.ms = ms;
        worst.where = fmt::format("{} in {} at {:.1f} s", screen, journey_, frames_ / 60.0);
    }

    std::string journey_;
    int frames_ = 0;
    const engine::Scene* scene_ = nullptr;
    std::set<const engine::Node*> layers_;
    Worst sceneChanges_;
    Worst openings_;
    Worst anyFrame_;
    std::map<std::string, double> screens_;
};

/// The options that a journey asks for on its first line ("#options: --server none"), as the journey runner reads
/// them; it plays seed 1 unless they name another.
std::optional<host::Options> journeyOptions(const std::filesystem::path& journey) {
    std::ifstream file(journey);
    std::string first;
    std::getline(file, first);
    std::vector<std::string> words{"morvo-bench"};
    constexpr std::string_view kOptions = "#options: ";
    if (first.starts_with(kOptions)) {
        std::istringstream asked(first.substr(kOptions.size()));
        for (std::string word; asked >> word;) words.push_back(word);
    }
    if (std::ranges::find(words, "--seed") == words.end()) words.insert(words.end(), {"--seed", "1"});
    words.insert(words.end(), {"--script", journey.string()});
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& word : words) argv.push_back(word.c_str());
    host::ParsedOptions parsed = host::parseOptions(static_cast<int>(argv.size()), argv.data());
    if (auto* options = std::get_if<host::Options>(&parsed)) return *options;
    return std::nullopt;
}

/// Plays the journeys, each on a fresh data folder in a scratch working folder for its pictures, and as a fresh
/// process finds the game: the test server that the login's server switch chose lasts until the process ends, and
/// would rewrite the addresses of the journeys after it. False when one fails.
bool tourJourneys(const std::vector<std::filesystem::path>& journeys, ChangeWatch& watch) {
    const std::filesystem::path working = std::filesystem::current_path();
    bool played = true;
    for (const std::filesystem::path& journey : journeys) {
        const std::optional<host::Options> options = journeyOptions(journey);
        if (!options) {
            std::fprintf(stderr, "morvo-bench: the journey %s asks for options that the game lacks\n",
                         journey.filename().string().c_str());
            return false;
        }
        const host::ScratchFolder data;
        const host::ScratchFolder pictures;
        std::filesystem::current_path(pictures.path());
        std::ifstream script(journey);
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
        watch.startJourney(journey.filename().string());
        morvo::LoginChangeURLLayer::forgetChoice();
        const host::HostSetup setup{.frameSize = kFrameSize,
                                    .packageFolder = host::packageFolder(),
                                    .dataFolder = data.path(),
                                    .seed = options->seed,
                                    .server = options->server};
        const int status = script::runScript(setup, script, journey.filename().string(), out.get(), host::createGame,
                                             [&watch](double seconds) { watch.frameDone(seconds); });
        std::filesystem::current_path(working);
        if (status != 0) {
            std::fprintf(stderr, "morvo-bench: the journey %s failed\n", journey.filename().string().c_str());
            played = false;
        }
    }
    return played;
}

/// Every journey, or those named.
std::vector<std::filesystem::path> journeysToTour(const std::set<std::string>& named) {
    std::vector<std::filesystem::path> journeys;
    for (const auto& entry : std::filesystem::directory_iterator(MORVO_JOURNEY_FOLDER)) {
        if (entry.path().extension() == ".script") journeys.push_back(entry.path());
    }
    std::ranges::sort(journeys);
    if (!named.empty()) std::erase_if(journeys, [&](const auto& path) { return !named.contains(path.stem()); });
    return journeys;
}

void printScreens(const ChangeWatch& watch, std::size_t journeys) {
    std::printf("\nEvery screen that the %zu journeys reached, by the frame thread's worst frame when it came up:\n",
                journeys);
    for (const auto& [screen, ms] : watch.screens()) std::printf("  %-52s %8.2f ms\n", screen.c_str(), ms);
    std::printf(
        "%d scene changes (worst: %s), %d layers opened (worst: %s); the worst of all %d frames: %.2f ms (%s)\n\n",
        watch.sceneChanges().count, watch.sceneChanges().where.c_str(), watch.openings().count,
        watch.openings().where.c_str(), watch.anyFrame().count, watch.anyFrame().ms, watch.anyFrame().where.c_str());
}

/// Plays the named journeys and lists their screens.
int tourScreens(const std::set<std::string>& named) {
    ChangeWatch watch;
    const std::vector<std::filesystem::path> journeys = journeysToTour(named);
    const bool toured = tourJourneys(journeys, watch);
    printScreens(watch, journeys.size());
    return toured && !journeys.empty() ? 0 : 1;
}

struct Rounds {
    int tableFrames;
    int pictureFrames;
};

constexpr std::string_view kFirstFrameOption = "--first-frame";

/// The game's first frame, from the start of this process until it is shown.
int printFirstFrame(Clock::time_point start) {
    std::string error;
    const std::unique_ptr<host::Surface> surface = host::Surface::open(host::SurfaceKind::Headless, kFrameSize, error);
    if (!surface) return 1;
    const host::ScratchFolder data;
    PlayedGame game(*surface, data.path());
    game.step();
    finishFrame();
    surface->present();
    std::printf("%.3f\n", millisecondsSince(start));
    std::fflush(stdout);
    // The probe ends at once, as a killed process does, leaving only its data folder to clear: the driver's threads
    // are still starting up, and tearing them down would measure nothing.
    std::error_code ignored;
    std::filesystem::remove_all(data.path(), ignored);
    std::_Exit(0);
}

/// The median first frame of the game, each in a fresh run of this program.
std::optional<double> measureFirstFrame() {
    std::vector<double> firstFrames;
    const std::string command =
        fmt::format("{} {} 2>/dev/null", std::filesystem::read_symlink("/proc/self/exe").string(), kFirstFrameOption);
    for (int run = 0; run < kFirstFrames; ++run) {
        const std::optional<std::string> line = firstLineOf(command);
        if (!line) return std::nullopt;
        firstFrames.push_back(std::stod(*line));
    }
    return median(firstFrames);
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == kFirstFrameOption) return printFirstFrame(start);
    if (option == "--screens") return tourScreens({argv + 2, argv + argc});
    const bool smoke = option == "--smoke";
    const Rounds rounds = smoke ? Rounds{30, 10} : Rounds{1200, 300};

    double tableMiB = 0;
    TableFigures table;
    double catchUpMs = 0;
    double pictureMs = 0;
    std::size_t caughtUp = 0;
    {
        std::string error;
        const std::unique_ptr<host::Surface> surface =
            host::Surface::open(host::SurfaceKind::Headless, kFrameSize, error);
        if (!surface) {
            std::fprintf(stderr, "morvo-bench: %s\n", error.c_str());
            return 1;
        }
        const host::ScratchFolder data;
        PlayedGame game(*surface, data.path());
        if (!game.play(kToTheTable)) return 1;
        table = measureTable(game, rounds.tableFrames);
        tableMiB = residentMiB();
        caughtUp = game.core().keptCount();
        catchUpMs = measureCatchUp(game, RecordingCore::kKept);
        pictureMs = measureFullScreenPicture(rounds.pictureFrames);
    }

    ChangeWatch watch;
    const std::vector<std::filesystem::path> journeys =
        journeysToTour(smoke ? std::set<std::string>{"lobby-home"} : std::set<std::string>{});
    const bool toured = tourJourneys(journeys, watch);

    const std::optional<double> firstFrameMs = measureFirstFrame();
    const std::optional<BareWindow> bare = measureBareWindow();
    if (!firstFrameMs || !bare) {
        std::fprintf(stderr, "morvo-bench: the first frames could not be measured\n");
        return 1;
    }

    printScreens(watch, journeys.size());
    std::printf(
        "whole table frame %.2f ms, full-screen picture %.2f ms; first frame %.1f ms, bare window %.1f ms;"
        " resident %.1f MiB at the table, %.1f MiB in the bare window; %zu messages of the table's traffic"
        " replayed for the catch-up\n\n",
        table.frameMs, pictureMs, *firstFrameMs, bare->firstFrameMs, tableMiB, bare->residentMiB, caughtUp);

    FloorSheet sheet;
    sheet.add("busy table: update and batching a frame", table.updateAndBatchMs, 0.3, "ms");
    sheet.add("busy table: draw calls a frame (most)", table.drawCalls, 40, "");
    sheet.add("busy table: whole frame, in blended full-screen pictures", table.frameMs / pictureMs, 4, "x");
    sheet.add("worst scene change, frame thread", watch.sceneChanges().ms, 50, "ms");
    sheet.add("worst page or dialog opening, frame thread", watch.openings().ms, 50, "ms");
    sheet.add("first frame, in bare windows' first frames", *firstFrameMs / bare->firstFrameMs, 2, "x");
    sheet.add("resident memory at the table over the bare window's", tableMiB - bare->residentMiB, 60, "MiB");
    sheet.add("catching up 1,000 messages after the background", catchUpMs, 100, "ms");
    const bool held = sheet.print();
    if (!toured) return 1;
    return smoke || held ? 0 : 1;
}
