#pragma once

#include <string>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/Screen.h"
#include "table/controls/ControlItems.h"
#include "table/controls/ControlLinks.h"
#include "table/controls/UILayer.h"
#include "tests/support/PackageTest.h"
#include "tests/support/ShownTexts.h"

namespace controls_test {

/// The table controller and the chips as the control bar sees them: set figures, and a record of what was asked.
struct StandInTable final : morvo::ControlLinks {
    bool replacing = false;
    bool chipsShown = true;
    bool spent = false;
    morvo::Money ownBet = 0;
    std::vector<std::string> asked;

    bool getIsReplaceRoomFlag() const override { return replacing; }
    void leaveProcess() override { asked.emplace_back("leaveProcess"); }
    void replaceProcess() override { asked.emplace_back("replaceProcess"); }
    void setWasClickStand(bool clicked) override { asked.emplace_back(clicked ? "wasClickStand" : "notClickStand"); }
    void setTipStatus(morvo::GameTipsType status) override {
        asked.push_back("tipStatus " + std::to_string(static_cast<int>(status)));
    }
    void sitsAllNoVisible() override { asked.emplace_back("sitsAllNoVisible"); }
    bool hasChipsLayer() const override { return chipsShown; }
    bool checkWasSpent() const override { return spent; }
    morvo::Money readPlusMoneyArray(int display) const override { return display == 0 ? ownBet : 0; }
    void showGameTips(morvo::GameTipsType type) override {
        asked.push_back("gameTips " + std::to_string(static_cast<int>(type)));
    }
};

/// Button 0, 1 or 2 of the bar, left to right, on the screen.
inline engine::Point barButton(int index) {
    const float centreX = (engine::visibleSize().width + 69) / 2;
    return {centreX + (index - 1) * (morvo::barButtonWidth() + 1.5f), 13};
}

/// A started engine on the built package, with the data model, a recording host and a control bar on stage; the
/// table controller stands in when a test makes one.
class ControlsTest : public support::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        morvo::CodeUtility::setScreenBonus(morvo::kBaseSize);
        engine::SpriteSheet::keepLoaded("game/gameLayer.plist");
        engine::SpriteSheet::keepLoaded("game/emoticons.plist");
    }

    void TearDown() override {
        bar = nullptr;
        PackageTest::TearDown();
        morvo::CodeUtility::nScreen_Bonus_Width = morvo::CodeUtility::nScreen_Bonus_Height = 0;
    }

    /// The bar, on stage.
    void showBar() {
        bar = morvo::UILayer::create();
        scene().addChild(bar);
        wait(support::kFrame);
    }

    static morvo::ProfileParam& profile() { return *morvo::GameGlobal::dataModal->profileData->profileParam; }
    static morvo::GameData& game() { return *morvo::GameGlobal::dataModal->gameData; }

    // Places on the screen

    static engine::Point barButton(int index) { return controls_test::barButton(index); }
    static engine::Point optionButton() { return {18.5f, engine::visibleSize().height - 18.5f}; }
    static engine::Point faceButton() { return {34.75f, 13}; }
    /// Item 0 to 4 of the option menu, top to bottom.
    static engine::Point optionItem(int index) { return {56.5f, engine::visibleSize().height - 20.5f - 30 * index}; }

    /// Taps and lets the bar's animations run.
    void tapAndSettle(engine::Point at) {
        tap(at);
        wait(0.5f);
    }

    /// Writes the name of each post into `heard`, with the dialog type of a message box.
    void listen(engine::Notification<> notification) {
        listener.observe(notification, [this, notification] { heard.emplace_back(notification.name); });
    }
    void listenForDialogs() {
        listener.observe(morvo::ShowLobbyDialog, [this](morvo::LobbyDialogParam* dialog) {
            heard.push_back("dialog " + std::to_string(dialog ? static_cast<int>(dialog->getDialogType()) : -1));
        });
    }

    /// The texts of the labels under the node that are shown.
    static std::vector<std::string> shownTexts(const engine::Node& node) { return support::shownTexts(node); }

    engine::Ref<morvo::UILayer> bar;
    std::vector<std::string> heard;
};

}  // namespace controls_test
