/*
 * Builds one scene holding the engine's widgets, draws it with the packaged pictures and reads
 * pixels back. The fixture is itself the list's data source, so the table calls back into it for
 * rows while the scene is built and scrolled. The test first checks that no picture was missing,
 * then compares pixels on both sides of the list's lower edge with the list shown and hidden. Each
 * comparison needs a fresh render after the scene has changed.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;

namespace {

constexpr Color kNavy{24, 34, 64};
constexpr Color kGold{230, 170, 0};
constexpr Point kPanelAt{256, 144};
constexpr Point kListAt{104, 60};
constexpr Size kListSize{140, 120};
constexpr float kRowHeight = 32;

/// A form of every widget over the package's own pictures.
class WidgetDrawingTest : public support::GraphicsTest, TableViewDataSource {
protected:
    engine::StartOptions startOptions() override {
        // Starts from the base fixture's options, so only the package folder and the frame size
        // differ.
        StartOptions options = GraphicsTest::startOptions();
        options.packageFolder = support::packageFolder();
        options.frameSize = {1024, 576};
        return options;
    }

    // Twelve rows of 32 points make 384, over three times the window's 120, so the list has rows
    // to clip.
    int numberOfCellsInTableView(TableView&) override { return 12; }
    Size cellSizeForTable(TableView&) override { return {kListSize.width, kRowHeight}; }

    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override {
        Ref<TableViewCell> cell = table.dequeueCell();
        if (!cell) cell = TableViewCell::create();
        // A reused cell still holds the last row's picture, chip and label; without this they
        // would pile up under the new ones.
        cell->removeAllChildren();
        cell->addChild(NineSlice::create("btn_square_up.png", {kListSize.width - 4, kRowHeight - 2}),
                       Point{kListSize.width / 2, kRowHeight / 2});
        cell->addChild(Sprite::create(index % 2 ? "chips_red.png" : "chips_blue.png"), Point{18, kRowHeight / 2});
        cell->addChild(Label::create(fmt::format("Table {}", index + 1), {.size = 12}), Point{80, kRowHeight / 2});
        return cell;
    }

    void build() {
        // The lookup order and scale are set before the first sheet is loaded, so that the sheets
        // and the pictures after them are found and sized under the same settings.
        files().setResolutionOrder({"HD"});
        director().setContentScale(2);
        SpriteSheet::keepLoaded("common/common.plist");
        SpriteSheet::keepLoaded("game/gameLayer.plist");
        // The order of -1 keeps the panel behind the widgets, which are added at the default
        // order.
        scene().addChild(NineSlice::create("bg_thick.png", {340, 230}), kPanelAt, -1);
        scene().addChild(Label::create("Widgets", {.size = 18, .font = kBoldFont}), Point{256, 240});

        // The data source is a private base, so only the fixture's own members, such as this one,
        // can pass *this as one.
        list = scene().addChild(TableView::create(*this, kListSize), kListAt);

        EditBox* name =
            scene().addChild(EditBox::create({150, 24}, NineSlice::create("btn_square_up.png")), {340, 200});
        name->setPlaceholder("Nickname");
        EditBox* password =
            scene().addChild(EditBox::create({150, 24}, NineSlice::create("btn_square_up.png")), {340, 168});
        password->setPassword(true);
        password->setText("secret");

        // Both bars are plain solids of equal size, told apart only by the tint that they get
        // before the slider takes them.
        const Ref<Sprite> progress = Sprite::createSolid({150, 8});
        progress->setColor(kGold);
        const Ref<Sprite> track = Sprite::createSolid({150, 8});
        track->setColor(kNavy);
        Slider* slider =
            scene().addChild(Slider::create(track, progress, Sprite::create("chips_white.png")), {340, 130});
        slider->setValue(0.6f);

        ControlButton* ok = scene().addChild(
            ControlButton::create(NineSlice::create("btn_style_02_on.png"), "OK", {.size = 13}), {300, 85});
        ok->setBackground(ControlState::Highlighted, NineSlice::create("btn_style_02_down.png"));
        ok->setPreferredSize({80, 30});
        ControlButton* cancel = scene().addChild(
            ControlButton::create(NineSlice::create("btn_style_02_on.png"), "Cancel", {.size = 13}), {390, 85});
        cancel->setBackground(ControlState::Highlighted, NineSlice::create("btn_style_02_down.png"));
        cancel->setPreferredSize({80, 30});
        // The touch is never ended, so Cancel is drawn held down with its highlighted background,
        // while OK beside it shows its normal one.
        touch(TouchPhase::Began, {390, 85});

        Menu* menu = scene().addChild(Menu::create());
        menu->addChild(MenuButton::create({Sprite::create("btn_close_on.png"), Sprite::create("btn_close_down.png")}),
                       Point{418, 250});
        menu->addChild(MenuToggle::create({MenuButton::create({Sprite::create("game_ui_box_on.png")}),
                                           MenuButton::create({Sprite::create("game_ui_box_down.png")})}),
                       Point{280, 110});
        wait(0.2f);
    }

    TableView* list = nullptr;
};

TEST_F(WidgetDrawingTest, DrawsAFormOfWidgetsAndClipsItsList) {
    build();
    // Half a row stands out past the window's lower edge.
    list->setContentOffset({0, list->getContentOffset().y + 16});
    render();
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(platform.missing.empty()) << platform.missing.front();

    // The rows go on past the list's window, but nothing of them shows there.
    const Rect window = list->getViewRect();
    const Point below{window.left() + 50, window.bottom() - 3};
    // The list starts at offset 120 - 384 = -264 and now stands at -248. The row with index 4
    // spans 224 to 256 in the content, so both points, at 245 and 252, lie on it, one on each side
    // of the edge.
    const Point inside{window.left() + 50, window.bottom() + 4};
    const support::Pixel withRows = pixelAt(below);
    const support::Pixel row = pixelAt(inside);
    // With the list hidden, the pixel below must stay the same, as no row was drawn there. The one
    // inside must change, which proves that the row was drawn and that the first comparison means
    // something.
    list->setVisible(false);
    render();
    EXPECT_EQ(pixelAt(below), withRows);
    EXPECT_NE(pixelAt(inside), row);
}

}  // namespace
