#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The game as the engine runs it: it sets up the screen and the data model, shows the launch scene, and quiets
/// everything while the app is in the background.
class AppDelegate : public Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static void setUpScreen();
    static void setUpFiles(const std::string& pictureFolder);
};

}  // namespace morvo
