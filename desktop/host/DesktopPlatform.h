#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "desktop/host/HostReport.h"
#include "engine/platform/Platform.h"

namespace desktop::host {

/// What the engine asks of the desktop: native views drawn as panels over the game, web answers from the package's
/// stand-in content, and a report of sounds, events and missing names to a watching script.
class DesktopPlatform : public engine::Platform {
public:
    /// `report` may be null; it must outlive this platform.
    DesktopPlatform(std::filesystem::path contentFolder, HostReport* report);

    void showMessageBox(std::string_view message, std::string_view title, std::string_view button) override;
    void showKeyboard(engine::KeyboardKind kind) override;
    void hideKeyboard() override;
    void quit() override { quitting_ = true; }
    void logAnalyticsEvent(std::string_view name, const engine::EventParameters& parameters) override;
    std::optional<engine::HttpResponse> answerRequest(std::string_view url) override;
    void noteSound(std::string_view path) override;
    void noteMissing(std::string_view name) override;

    /// Answers the web utilities that stand for the game server's machine before the stand-in content is looked in.
    void setWebUtility(std::function<std::optional<std::string>(std::string_view url)> utility) {
        webUtility_ = std::move(utility);
    }

    /// The director has ended: the host should close.
    bool isQuitting() const { return quitting_; }

    /// Closes the newest native panel, as the back key does on a phone; false when none is open.
    bool closeNewestPanel();

private:
    std::filesystem::path contentFolder_;
    HostReport* report_;
    bool quitting_ = false;
    std::function<std::optional<std::string>(std::string_view url)> webUtility_;
};

/// The file's bytes; nothing when it is no regular file or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// The file of the stand-in content that answers a web address, by its path; empty when the address has no safe path.
std::filesystem::path contentFileFor(const std::filesystem::path& contentFolder, std::string_view url);

}  // namespace desktop::host
