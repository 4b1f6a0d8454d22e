#pragma once

#include <string>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/PageStackScene.h"
#include "tests/support/RecordingHost.h"

namespace news_test {

/// A page stack that remembers the codes it was asked to open.
class RecordingStack : public morvo::PageStackScene {
public:
    std::vector<morvo::PushLayer> codes;

protected:
    engine::Ref<engine::Layer> buildPage(morvo::PushLayer code) override {
        codes.push_back(code);
        return nullptr;
    }
};

/// The data model and a recording stack whose home page holds the dialogs, as the lobby's does.
template <class Base>
class NewsFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        morvo::GameGlobal::initDataModal();
        host.answer("getWebViewIsShowing_", false);
        stack = engine::make<RecordingStack>();
        engine::director().replaceScene(stack);
        home = engine::Layer::create();
        stack->pushToLayerByLayer(home, true, false);
        Base::wait(1.0f / 60);
    }

    void TearDown() override {
        home = nullptr;
        stack = nullptr;
        engine::director().replaceScene(engine::Scene::create());
        Base::wait(1.0f / 60);
        morvo::GameGlobal::destoryDataModal();
        Base::TearDown();
    }

    /// Adds the dialog to the home page and lets it open.
    template <class Dialog>
    Dialog* open(engine::Ref<Dialog> dialog, float seconds = 0.3f) {
        if (!dialog) return nullptr;
        home->addChild(dialog, 100);
        // As the lobby's home page puts it: at the visible origin, wherever the page stands.
        dialog->setPosition(home->convertToNodeSpace(engine::visibleOrigin()));
        Base::wait(seconds);
        return dialog.get();
    }

    /// The first child of the home page of that class, that is not closing.
    template <class Dialog>
    Dialog* shown() const {
        for (const engine::Ref<engine::Node>& child : home->getChildren()) {
            auto* dialog = dynamic_cast<Dialog*>(child.get());
            if (dialog && !dialog->isClosing()) return dialog;
        }
        return nullptr;
    }

    static morvo::ProfileParam& profile() { return *morvo::GameGlobal::dataModal->profileData->profileParam; }

    support::RecordingHost host;
    engine::Ref<RecordingStack> stack;
    engine::Ref<engine::Layer> home;
};

}  // namespace news_test
