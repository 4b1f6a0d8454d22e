/*
 * Opens the two dialogs that ask how many coins to bring to the table and works them by taps,
 * drags, the back key and time. Each answer goes out as a notification, which the fixture's
 * listeners turn into text in `heard`: the choice when confirmed, "none" when cancelled. The rule
 * behind most tests is that a dialog answers once at most, however many inputs follow. The amounts
 * rest on the table set in SetUp: 2,000 to 200,000, for a player with 50,000 coins.
 */
#include "lobby/LobbyDialogLayer.h"
#include "table/sitting/BringMoneyLayer.h"
#include "table/sitting/BuyInLayer.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Places of the 432 x 288 screen.
constexpr Point kConfirm{216, 69};
// The points on the dialog are in design coordinates and go through place() before a tap.
constexpr Point kPlus{340, 167};
constexpr Point kClose{359, 232};
constexpr Point kCheckBoxRow{150, 100};
constexpr Point kSlider{216, 167};
// This one is tapped as it stands, since it lies outside the frame.
constexpr Point kOutside{8, 8};

class BringInDialogsTest : public table_test::TableLayerTest {
protected:
    void SetUp() override {
        TableLayerTest::SetUp();
        setTable(0, 2'000, 200'000, 50'000);
        // The text holds amount, automatic buy-in and seat, so one comparison covers the whole
        // choice.
        listen(BuyInDone, [](const BuyInParam& choice) {
            return fmt::format("{} {} {}", choice.amount, choice.autoBuyIn, choice.sitPos);
        });
        listen(BringInDone,
               [](const BringMoneyParam& choice) { return fmt::format("{} {}", choice.amount, choice.autoBringIn); });
    }

    template <class Dialog>
    Ref<Dialog> open(int zOrder) {
        Ref<Dialog> dialog = Dialog::create();
        // The other dialog type takes no seat here; `if constexpr` drops the call for it at
        // compile time.
        if constexpr (std::is_same_v<Dialog, BuyInLayer>) dialog->setSitPos(4);
        stack->addChild(dialog, zOrder);
        // The opening has to finish first, as places on the panel are worked out from where it
        // stands at that moment.
        wait(ModalDialog::kOpenSeconds + support::kFrame);
        return dialog;
    }

    static Point place(const BringInDialog& dialog, Point design) {
        return dialog.getPanel()->convertToWorldSpace(BringInDialog::onFrame(design));
    }

    /// The check box stands left of its text, centred with it as a pair.
    static Point checkBox(const BringInDialog& dialog) {
        // The box moves sideways with the width of its text, so it is found by its row: the first
        // menu item whose height is within 1 of it.
        for (const Ref<Node>& item : dialog.getMenu()->getChildren()) {
            if (std::abs(item->getPosition().y - BringInDialog::onFrame(kCheckBoxRow).y) < 1) {
                return dialog.getPanel()->convertToWorldSpace(item->getPosition());
            }
        }
        return {};
    }
};

TEST_F(BringInDialogsTest, BuyInOpensInTheMiddleAndConfirmsTheChosenAmountOnce) {
    Ref<BuyInLayer> dialog = open<BuyInLayer>(BuyInLayer::kZOrder);
    EXPECT_EQ(dialog->getTag(), BuyInLayer::kTag);
    // The middle of the range: (2,000 + 50,000) / 2.
    EXPECT_EQ(dialog->getAmountLabel()->getString(), "26,000");
    tap(place(*dialog, kPlus));
    EXPECT_EQ(dialog->getAmountLabel()->getString(), "26,100");
    // The box starts ticked, so one tap makes the answer "false".
    tap(checkBox(*dialog));
    tap(place(*dialog, kConfirm));
    // The second confirm and the back key arrive while the dialog is closing and must not add
    // another answer.
    tap(place(*dialog, kConfirm));
    runtime::pressKey(Key::Back);
    EXPECT_THAT(heard, ElementsAre("NotifyBuyInDone 26100 false 4"));
    wait(ModalDialog::kCloseSeconds + support::kFrame);
    // The Ref keeps the dialog alive after its removal, so its parent can still be read.
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(BringInDialogsTest, BuyInCancelsByItsCloseButtonTheBackKeyOrATapOutside) {
    const std::function<void(const BuyInLayer&)> ways[] = {
        [](const BuyInLayer& dialog) { tap(place(dialog, kClose)); },
        [](const BuyInLayer&) { runtime::pressKey(Key::Back); },
        [](const BuyInLayer&) { tap(kOutside); },
    };
    for (const auto& cancel : ways) {
        heard.clear();
        Ref<BuyInLayer> dialog = open<BuyInLayer>(BuyInLayer::kZOrder);
        cancel(*dialog);
        // The dialog is closing and has answered at once, before the closing animation has run.
        EXPECT_TRUE(dialog->isClosing());
        EXPECT_THAT(heard, ElementsAre("NotifyBuyInDone none"));
        wait(ModalDialog::kCloseSeconds + support::kFrame);
    }
}

TEST_F(BringInDialogsTest, BuyInStaysOpenAfterADragOutsideItsFrame) {
    Ref<BuyInLayer> dialog = open<BuyInLayer>(BuyInLayer::kZOrder);
    // A move of 11 points makes this a drag, not a tap, so it must not cancel although it starts
    // and ends outside.
    drag(kOutside, kOutside + Point{11, 0});
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(BringInDialogsTest, AFingerOnTheSliderPicksRoundAmountsAndTheButtonsStepFromThem) {
    Ref<BuyInLayer> dialog = open<BuyInLayer>(BuyInLayer::kZOrder);
    const Point slider = place(*dialog, kSlider);
    drag(slider, slider + Point{13, 0});
    // Between 26,000 and 50,000, rounding to two digits gives whole thousands.
    EXPECT_EQ(dialog->getAmount() % 1'000, 0) << dialog->getAmount();
    EXPECT_GT(dialog->getAmount(), 26'000);
    const Money rounded = dialog->getAmount();
    tap(place(*dialog, kPlus));
    // The button adds its step of 100 to the rounded amount without rounding again, or the step
    // would be lost.
    EXPECT_EQ(dialog->getAmount(), rounded + 100);
}

TEST_F(BringInDialogsTest, BringMoneyOpensAtTheDefaultAndClosesTheTablesOtherDialogs) {
    setTable(0, 2'000, 100'000, 60'000);
    data().processKeyValue(SocketKey::TableBringInRequest, "0 80000 15");
    // Listening starts before the dialog opens, because the opening itself sends this
    // notification.
    listen(CloseGameDialog, [](const Object&) { return ""; });
    Ref<BringMoneyLayer> dialog = open<BringMoneyLayer>(BringMoneyLayer::kZOrder);
    // The request asks for 80,000, but the player has 60,000 coins, which is the upper end here.
    EXPECT_EQ(dialog->getAmount(), 60'000);
    EXPECT_THAT(heard, ElementsAre("NotifyCloseGameDialog none"));
}

TEST_F(BringInDialogsTest, BringMoneyCountsDownTheServersTimeAndThenCancels) {
    data().processKeyValue(SocketKey::TableBringInRequest, "0 20000 15");
    Ref<BringMoneyLayer> dialog = open<BringMoneyLayer>(BringMoneyLayer::kZOrder);
    EXPECT_EQ(dialog->getAmount(), 20'000);
    // (20,000 - 2,000) / (50,000 - 2,000) = 0.375.
    EXPECT_FLOAT_EQ(dialog->getSlider()->getValue(), 0.375f);
    EXPECT_EQ(dialog->getSecondsLeft(), 15);
    wait(1);
    EXPECT_EQ(dialog->getSecondsLeft(), 14);
    // A tap outside the frame closes nothing.
    tap(kOutside);
    wait(14);
    EXPECT_EQ(dialog->getSecondsLeft(), 0);
    EXPECT_THAT(heard, IsEmpty());
    // Reaching 0 does not cancel yet; the answer comes one second later, 16 seconds after the
    // opening for a limit of 15.
    wait(1);
    EXPECT_THAT(heard, ElementsAre("NotifyBringInDone none"));

    data().processKeyValue(SocketKey::TableBringInRequest, "0 20000 4.7");
    // A fraction of a second is cut off, not rounded: 4.7 gives 4.
    EXPECT_EQ(open<BringMoneyLayer>(BringMoneyLayer::kZOrder)->getSecondsLeft(), 4);
}

TEST_F(BringInDialogsTest, AConfirmJustBeforeTheTimeOutIsTheOnlyAnswer) {
    data().processKeyValue(SocketKey::TableBringInRequest, "0 20000 1");
    Ref<BringMoneyLayer> dialog = open<BringMoneyLayer>(BringMoneyLayer::kZOrder);
    wait(1.7f);
    tap(place(*dialog, kConfirm));
    // Waits past the point where the countdown would have cancelled, to show that the confirm has
    // stopped it.
    wait(2);
    EXPECT_THAT(heard, ElementsAre("NotifyBringInDone 20000 true"));
}

TEST_F(BringInDialogsTest, BringMoneyCancelsByTheBackKeyAndClosesSilentlyWhenAsked) {
    data().processKeyValue(SocketKey::TableBringInRequest, "0 20000 15");
    open<BringMoneyLayer>(BringMoneyLayer::kZOrder);
    runtime::pressKey(Key::Back);
    EXPECT_THAT(heard, ElementsAre("NotifyBringInDone none"));

    heard.clear();
    Ref<BringMoneyLayer> silent = open<BringMoneyLayer>(BringMoneyLayer::kZOrder);
    post(BringMoneyClose);
    // Longer than the 15 seconds and the one after them, so a countdown still running would have
    // been heard as "none".
    wait(16);
    EXPECT_TRUE(silent->isClosing());
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
