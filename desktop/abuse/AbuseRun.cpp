/*
 * Starts one headless game for the abuse tools and tells what it is showing. AbuseRun::open
 * settles the data folder first and then opens the headless run on it; the finished object drives
 * that run by frames or by script lines. placeName and isLoading take no run: they ask director()
 * for the running scene, so their answer holds only for the moment of the call.
 */
#include "desktop/abuse/AbuseRun.h"

#include <typeinfo>

#include <cxxabi.h>

#include "core/app/SceneTag.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/widgets/ModalDialog.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "desktop/script/ScriptLine.h"
#include "engine/scene/Director.h"
#include "login/LoginChangeURLLayer.h"

using namespace engine;

namespace desktop::abuse {
namespace {

/// The class's own name, without its namespaces.
std::string classNameOf(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangled text comes from malloc, so free has to release it. When demangling fails, the
    // mangled name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // In "morvo::LobbyScene" the last "::" is at 5, so 7 characters go and "LobbyScene" is left.
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

/// The last shown, open dialog in drawing order under `node`.
const morvo::ModalDialog* topmostDialog(const Node& node) {
    // A hidden node rules out its whole subtree, whatever its children say of themselves.
    if (!node.isVisible()) return nullptr;
    const morvo::ModalDialog* found = nullptr;
    if (const auto* dialog = dynamic_cast<const morvo::ModalDialog*>(&node); dialog && !dialog->isClosing()) {
        found = dialog;
    }
    for (const auto& child : node.getChildren()) {
        // A later child's dialog replaces an earlier one's, and one found below replaces the node
        // itself.
        if (const morvo::ModalDialog* inner = topmostDialog(*child)) found = inner;
    }
    return found;
}

}  // namespace

std::unique_ptr<AbuseRun> AbuseRun::open(const AbuseSetup& setup, std::string& error) {
    std::unique_ptr<host::ScratchFolder> scratch;
    std::filesystem::path dataFolder = setup.dataFolder;
    if (dataFolder.empty()) {
        scratch = std::make_unique<host::ScratchFolder>();
        dataFolder = scratch->path();
    } else if (!host::makePrivateFolder(dataFolder)) {
        // An empty path marks failure for both branches, so the one test below covers them.
        dataFolder.clear();
    }
    if (dataFolder.empty()) {
        error = "no data folder could be made";
        return nullptr;
    }
    // A run is a launch of its own: the test server that an earlier run chose in this process must not carry over
    // into its web addresses, or a seed would play differently after another than alone.
    morvo::LoginChangeURLLayer::forgetChoice();
    const host::HostSetup hostSetup{.frameSize = setup.frameSize,
                                    .packageFolder = host::packageFolder(),
                                    .dataFolder = dataFolder,
                                    .seed = setup.seed,
                                    .watchMessages = setup.watchMessages};
    std::unique_ptr<script::HeadlessRun> headless =
        script::HeadlessRun::open(hostSetup, setup.log, error, setup.makeGame);
    if (!headless) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<AbuseRun>(new AbuseRun(std::move(scratch), std::move(dataFolder), std::move(headless)));
}

// Members are destroyed in reverse order of declaration, so the headless run ends before the
// scratch folder that it works in.
AbuseRun::AbuseRun(std::unique_ptr<host::ScratchFolder> scratch, std::filesystem::path dataFolder,
                   std::unique_ptr<script::HeadlessRun> headless)
    : scratch_(std::move(scratch)), dataFolder_(std::move(dataFolder)), headless_(std::move(headless)) {}

void AbuseRun::stepFrames(int frames) {
    // Quitting is checked before each frame, so fewer frames than asked for may run.
    for (; frames > 0 && !host().isQuitting(); --frames) runner().stepFrame();
}

script::ScriptRunner::Failure AbuseRun::command(std::string_view line) {
    const std::optional<script::ScriptLine> parsed = script::splitLine(line, &script::ScriptRunner::maxArguments);
    // A line that holds no command gives the same empty failure as one that succeeded.
    if (!parsed) return {};
    return runner().run(*parsed);
}

std::string placeName() {
    const Scene* scene = director().getRunningScene();
    if (!scene) return "none";
    std::string name = classNameOf(*scene);
    // One table scene plays every kind of poker game.
    if (static_cast<morvo::SceneTag>(scene->getTag()) == morvo::SceneTag::Game && morvo::GameGlobal::dataModal) {
        name += fmt::format("[game type {}]", morvo::GameGlobal::dataModal->gameData->getGameType());
    }
    if (const auto* pages = dynamic_cast<const morvo::PageStackScene*>(scene)) {
        if (const Layer* page = pages->getTopPage()) name += "/" + classNameOf(*page);
    }
    if (const morvo::ModalDialog* dialog = topmostDialog(*scene)) name += "+" + classNameOf(*dialog);
    return name;
}

bool isLoading() {
    const Scene* scene = director().getRunningScene();
    if (!scene) return false;
    // Only direct children of the scene are looked at; an overlay nested deeper does not count.
    return std::ranges::any_of(scene->getChildren(), [](const Ref<Node>& child) {
        return child->isVisible() && dynamic_cast<const morvo::TmAdLoadingLayer*>(child.get()) != nullptr;
    });
}

}  // namespace desktop::abuse
