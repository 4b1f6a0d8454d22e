/*
 * Shows that a page's sheet and texture are there while the page lives and gone once it is
 * destroyed.
 */
#include "casino/common/PagePictures.h"
#include "tests/support/PackageTest.h"

using namespace morvo;

namespace {

/// A page that shows a frame of its sheet, as the casino's pages do.
class PicturedPage : public Creatable<PicturedPage, Layer> {
public:
    bool init() {
        addChild(Sprite::create("slot_pole.png"));
        return true;
    }

private:
    // As a member it is built before `init` runs, so the frame can be found there, and it goes
    // with the page.
    PagePictures pictures_{*this, {"slot/slot.plist"}};
};

using PagePicturesTest = support::PackageTest;

TEST_F(PagePicturesTest, ASheetLivesAsLongAsItsPage) {
    Ref<PicturedPage> page = PicturedPage::create();
    scene().addChild(page);
    wait(support::kFrame);
    ASSERT_NE(findSpriteFrame("slot_pole.png"), nullptr);
    ASSERT_NE(textures().find("slot/slot.png"), nullptr);

    page->removeFromParent();
    // Both the parent's and the test's reference must go before the page is destroyed.
    page = nullptr;
    wait(support::kFrame);
    EXPECT_EQ(findSpriteFrame("slot_pole.png"), nullptr);
    EXPECT_EQ(textures().find("slot/slot.png"), nullptr);
}

}  // namespace
