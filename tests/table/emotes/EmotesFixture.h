#pragma once

#include <string>
#include <vector>

#include "core/app/BuildValues.h"
#include "core/data/table/SuperMotionParam.h"
#include "core/toolbox/Screen.h"
#include "table/emotes/EmoticonsLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/table/seats/SeatsFixture.h"

namespace emotes_test {

/// The seats of a table with the emoticon pictures loaded, the host's lines recorded, and the interactive items'
/// folder in the writable path.
class EmotesTest : public seats_test::SeatsTest {
protected:
    void SetUp() override {
        SeatsTest::SetUp();
        morvo::CodeUtility::setScreenBonus(morvo::kBaseSize);
        morvo::CodeUtility::s_szResourceFolder = "HD";
        engine::SpriteSheet::keepLoaded("common/common.plist");
        engine::SpriteSheet::keepLoaded("game/gameLayer.plist");
        engine::SpriteSheet::keepLoaded("game/emoticons.plist");
        engine::files().setSearchPaths({engine::files().getWritablePath() + "emotions/HD/"});
    }

    void TearDown() override {
        morvo::CodeUtility::s_szResourceFolder.clear();
        SeatsTest::TearDown();
    }

    /// What the host's unpacking leaves of an item's archive.
    void unpack(std::string_view serial) {
        for (std::string_view ending : {".png", ".json", "_icon.png", ".plist", ".sam"})
            folder.write(fmt::format("data/emotions/HD/{0}/{0}{1}", serial, ending), "x");
    }

    /// Replaces the owned items as the server's list does.
    static void ownItems(std::initializer_list<std::pair<std::string_view, int>> items) {
        auto& owned = data().ownedMotions;
        owned.clear();
        for (const auto& [serial, count] : items) {
            engine::Ref<morvo::SuperMotionParam> item = morvo::SuperMotionParam::create();
            item->setSerial(serial);
            item->setRemainCount(count);
            item->setCanUse(true);
            owned.push_back(item);
        }
    }

    /// The picker, open on the given tab.
    morvo::EmoticonsLayer& openPicker(morvo::EmoticonsLayer::Tab tab) {
        if (!picker) picker = scene().addChild(morvo::EmoticonsLayer::create());
        picker->show();
        picker->tapMenuClick(*picker->getTabButton(tab));
        wait(1);
        return *picker;
    }

    support::RecordingHost host;
    morvo::EmoticonsLayer* picker = nullptr;
};

}  // namespace emotes_test
