#include "engine/nodes/ClippingNode.h"
#include "lobby/pages/LobbyClipLayer.h"
#include "lobby/pages/LobbyTableLayer.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;

namespace {

class ChooserCutTest : public lobby_test::StackTest {};

TEST_F(ChooserCutTest, OnceOpenTheArrowsCutLiesWithinThePanelAndLeavesNoMarkBelowTheStrip) {
    Layer& home = *stack->getTopPage();
    for (const TableSelect select : {TableSelect::Rooms, TableSelect::Tournaments}) {
        Ref<LobbyTableSelectParam> param = LobbyTableSelectParam::create();
        param->setTableSelect(select);
        param->setTablePosition({60, 140});
        Ref<LobbyClipLayer> chooser = LobbyClipLayer::createWithBaseLayer(home, *param);
        ASSERT_NE(chooser, nullptr);
        home.addChild(chooser, 10);
        wait(LobbyClipLayer::kSlideSeconds + 2 * support::kFrame);

        const ClippingNode* panel = nullptr;
        for (const Ref<Node>& part : chooser->getChildren()) {
            if (!panel) panel = dynamic_cast<const ClippingNode*>(part.get());
        }
        ASSERT_NE(panel, nullptr);
        const auto& cut = panel->getStencil()->getChildren();
        ASSERT_EQ(cut.size(), 2u) << "the panel's rectangle and the arrow";
        ASSERT_GT(cut[1]->getContentSize().height, 0) << "the arrow's picture";
        EXPECT_LE(cut[1]->getBoundingBox().top(), cut[0]->getBoundingBox().top() + 0.01f) << static_cast<int>(select);
        chooser->removeFromParent();
    }
}

}  // namespace
