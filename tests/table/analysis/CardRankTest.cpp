/*
 * Drives the hand-rank panel as the game does, by posted notifications and by taps. One test
 * checks which row is marked for a given rank, the other how the panel slides in and out. Both use
 * the panel that SetUp adds to the scene, which starts out hidden.
 */
#include "table/analysis/UICardRankLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/scene/TableFixture.h"

using namespace morvo;

namespace {

class CardRankTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        SpriteSheet::keepLoaded("game/gameLayer.plist");
        ranks = UICardRankLayer::create();
        scene().addChild(ranks);
    }

    void TearDown() override {
        ranks = nullptr;
        TableTest::TearDown();
    }

    /// The rows that are marked as the own hand's.
    std::vector<int> markedRows() const {
        std::vector<int> rows;
        // A marked row shows it in three ways: a visible box, a gold name and an untinted first
        // card. The three must agree; the box alone decides which rows are returned, so a
        // disagreement is reported here with its row.
        for (int row = 0; row < UICardRankLayer::kRows; ++row) {
            const bool boxed = ranks->getBox(row)->isVisible();
            const bool gold = ranks->getName(row)->getColor() == Color{251, 226, 56};
            const bool lit = ranks->getCard(row, 0)->getColor() == kWhite;
            EXPECT_EQ(boxed, gold) << "row " << row;
            EXPECT_EQ(boxed, lit) << "row " << row;
            if (boxed) rows.push_back(row);
        }
        return rows;
    }

    Ref<UICardRankLayer> ranks;
};

TEST_F(CardRankTest, TheOwnHandsCategoryIsMarkedAndAnythingElseDimsEveryRow) {
    EXPECT_EQ(ranks->getCard(4, 2)->getColor(), kWhite) << "untinted until the first hand";
    struct Case {
        const char* rank;
        std::vector<int> rows;
    };
    // Ranks count from one and rows from zero, so "3" marks row 2 and "9" row 8. "0", "10" and
    // "-2" lie outside and mark nothing. The order matters: "1" comes last and leaves row 0
    // marked, so that the post without a payload has a mark to clear.
    for (const Case& c :
         {Case{"3", {2}}, Case{"9", {8}}, Case{"0", {}}, Case{"10", {}}, Case{"-2", {}}, Case{"1", {0}}}) {
        post(CardRank, c.rank);
        EXPECT_EQ(markedRows(), c.rows) << c.rank;
    }
    post(CardRank);
    EXPECT_TRUE(markedRows().empty()) << "a hand that ends dims every row";
    EXPECT_EQ(ranks->getCard(0, 0)->getColor(), (Color{150, 150, 150}));
    EXPECT_EQ(ranks->getName(0)->getOpacity(), 180);
}

TEST_F(CardRankTest, ItSlidesInAndATapOutsideOrTheCloseNoticeSlidesItOut) {
    EXPECT_FALSE(ranks->isVisible());
    // Closed, the panel waits one panel width to the left of the screen; open, it stands at 0,
    // which puts a tap at x 10 on it.
    EXPECT_FLOAT_EQ(ranks->getPosition().x, -UICardRankLayer::panelWidth());
    post(ShowCardRankLayer);
    wait(0.3f);
    EXPECT_FLOAT_EQ(ranks->getPosition().x, 0);
    tap({10, 100});
    wait(0.3f);
    EXPECT_TRUE(ranks->isVisible()) << "a tap on the panel keeps it";
    tap({visibleSize().width - 5, 100});
    wait(0.3f);
    EXPECT_FALSE(ranks->isVisible());
    post(ShowCardRankLayer);
    wait(0.3f);
    post(CloseCardRankLayer);
    wait(0.3f);
    EXPECT_FALSE(ranks->isVisible());
}

}  // namespace
