/*
 * Answers the engine's platform calls on a desktop: message boxes become panels on the director's
 * overlay, and the keyboard calls switch SDL text input on and off. Web requests are answered
 * locally, first by the web utility if one is set, then from files in the content folder. Alerts,
 * events, sounds and missing names go to the report, which may be null.
 */
#include "desktop/host/DesktopPlatform.h"

#include <fstream>
#include <iterator>

#include <SDL.h>

#include "desktop/host/MessagePanel.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace fs = std::filesystem;

namespace desktop::host {
namespace {

constexpr int kFound = 200;
constexpr int kNotFound = 404;

}  // namespace

// Gives nothing for a folder or a file that cannot be opened, but an empty string for an empty
// file.
std::optional<std::string> readWholeFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Maps a URL's path into the content folder, ignoring the host: after the scheme,
// "host/a/./b.png?v=2" loses its query and host and becomes a/b.png there. An empty path means
// that no file fits.
fs::path contentFileFor(const fs::path& contentFolder, std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    // Normalizing comes before the check, so that "a/../../b" turns into "../b" and is refused by
    // its leading dots.
    const fs::path path = fs::path(rest.substr(slash + 1)).lexically_normal();
    const std::string text = path.string();
    if (text.empty() || path.is_absolute() || text.starts_with("..")) return {};
    return contentFolder / path;
}

DesktopPlatform::DesktopPlatform(fs::path contentFolder, HostReport* report)
    : contentFolder_(std::move(contentFolder)), report_(report) {}

void DesktopPlatform::showMessageBox(std::string_view message, std::string_view title, std::string_view button) {
    if (report_) report_->alert(message, title);
    engine::director().getOverlay().addChild(MessagePanel::create(message, title, button));
}

bool DesktopPlatform::closeNewestPanel() {
    return MessagePanel::closeNewest(engine::director().getOverlay());
}

void DesktopPlatform::showKeyboard(engine::KeyboardKind) {
    SDL_StartTextInput();
}

void DesktopPlatform::hideKeyboard() {
    SDL_StopTextInput();
}

void DesktopPlatform::logAnalyticsEvent(std::string_view name, const engine::EventParameters& parameters) {
    if (report_) {
        report_->event(name, parameters);
    } else {
        // A window has no watching script; its log shows how far the game has come.
        engine::logLine(fmt::format("analytics event {}", name));
    }
}

std::optional<engine::HttpResponse> DesktopPlatform::answerRequest(std::string_view url) {
    // Nothing leaves this machine: what the server and the content lack is not found.
    if (webUtility_) {
        // An empty optional from the utility passes the request on to the content folder; an empty
        // body still counts as an answer.
        if (std::optional<std::string> body = webUtility_(url)) {
            return engine::HttpResponse{.status = kFound, .body = std::move(*body)};
        }
    }
    const fs::path file = contentFileFor(contentFolder_, url);
    std::optional<std::string> body = file.empty() ? std::nullopt : readWholeFile(file);
    // A response is returned even on failure, so the caller gets a 404 rather than an empty
    // optional.
    if (!body) return engine::HttpResponse{.status = kNotFound};
    return engine::HttpResponse{.status = kFound, .body = std::move(*body)};
}

void DesktopPlatform::noteSound(std::string_view path) {
    if (report_) report_->sound(path);
}

void DesktopPlatform::noteMissing(std::string_view name) {
    if (report_) {
        report_->missing(name);
    } else {
        Platform::noteMissing(name);
    }
}

}  // namespace desktop::host
