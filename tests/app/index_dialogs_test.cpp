// "Select indices" and "Walk operator options" driven through clicks, ticks, keys and drops.
#include "AppFixture.h"
#include "app/DialogChoices.h"
#include "app/TFGetIng.h"
#include "app/TFWalkOpt.h"
#include "indices/IndexTable.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace grafida::app::testing {
namespace {

using Lines = std::vector<std::string>;

// Replaces the current selection instead of adding to it. The dialogs react to the selection
// change as they would to a click: selecting group 0 fills the index list.
void Select(QListWidget& list, std::initializer_list<int> rows) {
    list.clearSelection();
    for (int row : rows)
        list.item(row)->setSelected(true);
}

// Sets the check state directly, as a user's tick would; row must exist in the list.
void Tick(QListWidget& list, int row, bool on = true) {
    list.item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Runs action on the modal dialog of type D as soon as it shows.
template <class D> void WhenShown(std::function<void(D&)> action) {
    // The zero timer defers the action until the caller has started the dialog's modal loop.
    // WaitUntil then allows up to two seconds for a dialog of type D to become the active modal
    // widget. When it does not, the action is skipped.
    QTimer::singleShot(0, [action] {
        WaitUntil([] { return qobject_cast<D*>(QApplication::activeModalWidget()) != nullptr; });
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget()))
            action(*dialog);
    });
}

using IndexDialog = App;

TEST_F(IndexDialog, GroupsIndicesElongationAndOk) {
    // Built directly and never executed, so its lists can be driven step by step without a modal
    // loop.
    TFGetIng dialog(Work(), 24, &Main());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select indices"));
    EXPECT_EQ(dialog.Indices().count(), 0); // nothing until a group is clicked
    EXPECT_FALSE(dialog.OkButton().isEnabled());

    Select(dialog.Groups(), {0});
    ASSERT_EQ(dialog.Indices().count(), 3);
    EXPECT_EQ(dialog.Indices().item(1)->text(), QStringLiteral("Razinger -- Elongation = "));
    EXPECT_FALSE(dialog.Elongation().isHidden());
    EXPECT_FALSE(dialog.Elongation().isEnabled());
    // The elongation index has no definition the program computes: its item stays
    // unticked and disabled, so the elongation can never be enabled.
    EXPECT_FALSE(dialog.Indices().item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(dialog.Elongation().isEnabled());
    Tick(dialog.Indices(), 0);
    EXPECT_TRUE(dialog.OkButton().isEnabled());
    Tick(dialog.Indices(), 0, false);
    EXPECT_FALSE(dialog.OkButton().isEnabled());

    // Switching groups keeps the flags of the group left behind.
    Tick(dialog.Indices(), 0);
    // Group 2 begins at flag 8, so its row 4, ticked below, is flag 8 + 4 = 12.
    Select(dialog.Groups(), {2});
    EXPECT_TRUE(dialog.Elongation().isHidden());
    Tick(dialog.Indices(), 4); // IP Szeged Distance, flag 12
    Select(dialog.Groups(), {0});
    EXPECT_EQ(dialog.Indices().item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(dialog.Flags().testBit(0));
    EXPECT_TRUE(dialog.Flags().testBit(12));
    // Exactly flags 0 and 12: the ticks made in groups 0 and 2 both survived the switches between
    // groups.
    EXPECT_EQ(dialog.Flags().count(true), 2);
}

TEST_F(IndexDialog, WalkOperatorBlocksAndTheValuesReturned) {
    QBitArray flags(24);
    std::vector<int> numbers;
    Lines lines = {"old line"};
    // Nested scripts: this one drives TFGetIng once GetIndices opens it modally, and each
    // WalkDetails click inside it opens a TFWalkOpt whose script is queued just before that click.
    WhenShown<TFGetIng>([](TFGetIng& dialog) {
        Select(dialog.Groups(), {0});
        dialog.Elongation().setValue(7); // returned even with flag 1 off
        // Group 5 begins at flag 22, so the row 1 ticked next is flag 23, the only bit set in the
        // result.
        Select(dialog.Groups(), {5});
        EXPECT_FALSE(dialog.WalkDetails().isHidden());
        EXPECT_FALSE(dialog.WalkDetails().isEnabled());
        Tick(dialog.Indices(), 1);
        EXPECT_TRUE(dialog.WalkDetails().isEnabled());
        for (int secondRow : {0, 2}) { // AD, then DI for M2
            WhenShown<TFWalkOpt>([secondRow](TFWalkOpt& walk) {
                // One name goes into each of the three include lists: AD into the first and third,
                // the row chosen by secondRow into the second, giving AD, AD, AD and then AD, DI,
                // AD.
                for (int k = 0; k < 3; ++k) {
                    Select(walk.BaseList(), {k == 1 ? secondRow : 0});
                    walk.Include(k).click();
                }
                walk.OkButton().click();
            });
            dialog.WalkDetails().click();
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // The scripts above run inside this modal call, so the dialog has been answered by the time it
    // returns.
    ASSERT_TRUE(GetIndices(Work(), &Main(), flags, numbers, lines));
    EXPECT_TRUE(flags.testBit(23));
    EXPECT_EQ(flags.count(true), 1);
    EXPECT_EQ(numbers, std::vector<int>{7});
    // One block for each time the walk dialog was accepted, in that order; "," separates the three
    // include lists inside a block.
    const Lines block = {"begin walk matrices", "AD", ",", "AD", ",", "AD", "end walk matrices",
                         "begin walk matrices", "AD", ",", "DI", ",", "AD", "end walk matrices"};
    EXPECT_EQ(lines, block);
    // Group 5 was the one left selected when the dialog closed.
    EXPECT_EQ(IndexGroupOnShow(), 5);
    const IndexChoices choices = IndexChoicesOf(flags, numbers, lines);
    EXPECT_EQ(choices.indices, Lines{"WO"});
    EXPECT_EQ(choices.elongation, 7);
    EXPECT_EQ(choices.walkLines, block);
}

// The dialog's answer read once into names: every ticked flag becomes its item's key in
// the dialog's order, the families block leaves the walk option blocks.
TEST(IndexChoicesOf, FlagsBecomeKeysAndTheFamiliesLeaveTheWalkLines) {
    QBitArray flags(kIndexFlagCount);
    // Flag 0 becomes randic, 3 wiener, 12 IP_SZD, 16 ad_poly, 21 layer_poly and 23 WO, in flag
    // order.
    for (int flag : {0, 3, 12, 16, 21, 23})
        flags.setBit(flag);
    const Lines walk = {"begin walk matrices", "AD", ",", "DI", ",", "AD", "end walk matrices"};
    Lines lines = walk;
    // The families block is appended after the walk block, and IndexChoicesOf must split it off.
    for (const char* line : {"begin index families", "chi", "spectral", "end index families"})
        lines.emplace_back(line);
    // With no numbers passed, the elongation comes back as 0.
    const IndexChoices choices = IndexChoicesOf(flags, {}, lines);
    EXPECT_EQ(choices.indices, (Lines{"randic", "wiener", "IP_SZD", "ad_poly", "layer_poly", "WO"}));
    EXPECT_EQ(choices.families, (Lines{"chi", "spectral"}));
    EXPECT_EQ(choices.walkLines, walk);
    EXPECT_EQ(choices.elongation, 0);
}

TEST_F(IndexDialog, DescriptorFamiliesAreTickedAloneAndAskForTheirColumns) {
    QBitArray flags(24);
    std::vector<int> numbers;
    Lines lines;
    WhenShown<TFGetIng>([](TFGetIng& dialog) {
        QListWidget& families = dialog.Families();
        // An ASSERT inside the script returns from the lambda only, so the Return key below is
        // then not sent.
        ASSERT_GT(families.count(), 0);
        int eigenFamily = -1;
        for (int k = 0; k < families.count(); ++k) {
            // The hint lists columns with their definitions.
            EXPECT_TRUE(families.item(k)->toolTip().contains(QStringLiteral(": "))) << k;
            if (families.item(k)->text() == QStringLiteral("spectral"))
                eigenFamily = k;
        }
        ASSERT_GE(eigenFamily, 0);
        // The spectral family's hint begins with its first column, SpAbs_A.
        EXPECT_TRUE(families.item(eigenFamily)->toolTip().startsWith(QStringLiteral("SpAbs_A: ")));
        EXPECT_FALSE(dialog.OkButton().isEnabled());
        Tick(families, eigenFamily);
        EXPECT_TRUE(dialog.OkButton().isEnabled()); // a family alone is a choice
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(GetIndices(Work(), &Main(), flags, numbers, lines));
    // A family alone sets no flag; it is passed only through the lines.
    EXPECT_EQ(flags.count(true), 0);
    EXPECT_EQ(lines, (Lines{"begin index families", "spectral", "end index families"}));
    const IndexChoices choices = IndexChoicesOf(flags, numbers, lines);
    EXPECT_TRUE(choices.indices.empty());
    EXPECT_EQ(choices.families, Lines{"spectral"});
    EXPECT_TRUE(choices.walkLines.empty());
    const auto columns = IndexColumns(IndexRequestFromChoices(choices));
    ASSERT_EQ(columns.size(), 3u + 255u); // molecule, vertices, edges, the eigenvalues
    // Index 3 is the first column after the three fixed ones.
    EXPECT_EQ(columns[3].name, "SpAbs_A");
}

// Escape rejects the dialog: GetIndices returns false with the lines cleared, and the tick made in
// group 1 never reaches flags.
TEST_F(IndexDialog, CancelOnlyClearsTheLines) {
    QBitArray flags(24);
    std::vector<int> numbers;
    Lines lines = {"old line"};
    WhenShown<TFGetIng>([](TFGetIng& dialog) {
        Select(dialog.Groups(), {1});
        Tick(dialog.Indices(), 0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(GetIndices(Work(), &Main(), flags, numbers, lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(flags.count(true), 0);
    EXPECT_TRUE(numbers.empty());
}

using WalkDialog = App;

TEST_F(WalkDialog, ANameIncludedTwiceAppearsTwiceAndCancelChangesNothing) {
    TFWalkOpt walk(Work(), &Main());
    EXPECT_EQ(walk.windowTitle(), QStringLiteral("Walk operator options"));
    // The dialog offers nine base matrix names before any are added from files.
    EXPECT_EQ(walk.BaseList().count(), 9);
    EXPECT_FALSE(walk.OkButton().isEnabled());
    EXPECT_FALSE(walk.Exclude(0).isEnabled());
    Select(walk.BaseList(), {2, 0}); // DI and AD: appended in list order
    walk.Include(0).click();
    Select(walk.BaseList(), {0});
    // The first include list now reads AD, DI, AD: a name included again is appended again, not
    // merged.
    walk.Include(0).click();
    walk.Include(1).click();
    // Ok stays off until all three include lists hold at least one name.
    EXPECT_FALSE(walk.OkButton().isEnabled());
    walk.Include(2).click();
    EXPECT_TRUE(walk.OkButton().isEnabled());
    EXPECT_EQ(walk.Block(),
              (Lines{"begin walk matrices", "AD", "DI", "AD", ",", "AD", ",", "AD", "end walk matrices"}));
    // Delete in a selection list removes its selected names.
    Select(walk.Selection(2), {0});
    QTest::keyClick(&walk.Selection(2), Qt::Key_Delete);
    EXPECT_EQ(walk.Selection(2).count(), 0);
    // Emptying list 2 turns Ok off again, and its Exclude button with it, as it was for the empty
    // list 0 at the start.
    EXPECT_FALSE(walk.OkButton().isEnabled());
    EXPECT_FALSE(walk.Exclude(2).isEnabled());

    Lines lines = {"kept"};
    WhenShown<TFWalkOpt>([](TFWalkOpt& dialog) {
        Select(dialog.BaseList(), {1});
        for (int k = 0; k < 3; ++k)
            dialog.Include(k).click();
        dialog.CancelButton().click();
    });
    // Cancel returns false and leaves the caller's lines as they were, unlike GetIndices, which
    // clears them.
    EXPECT_FALSE(GetWalkOptions(Work(), &Main(), lines));
    EXPECT_EQ(lines, Lines{"kept"});
}

TEST_F(WalkDialog, AddMatrixFromFilesOffersTheNamesCommonToAllMolecules) {
    Work().molecules.Append("X");
    Work().molecules.Append("Y");
    std::filesystem::create_directories(WorkDir());
    Work().settings.WorkDir = WorkDir();
    // X.M holds X_W3_DI, X_W2_DI and an incomplete X_DI entry; Y.M, with bare LF line ends, holds
    // Y_W3_DI and a Y_W2_DI of another type.
    Write("work/X.M",
          "$Single\r\nX_W3_DI\r\n1 1\r\n0\r\n$Single\r\nX_W2_DI\r\n1 1\r\n0\r\n$Single\r\nX_DI\r\n");
    Write("work/Y.M", "$Single\nY_W3_DI\n1 1\n0\n$TFLOATARRAY\nY_W2_DI\n1 1\n0\n");
    TFWalkOpt walk(Work(), &Main());
    walk.AddMatrices().click();
    EXPECT_EQ(reporter_.informations, Lines{"1 matrices found in " + WorkDir()});
    // Only W3_DI is counted, so the list grows from 9 to 10 names with it last.
    ASSERT_EQ(walk.BaseList().count(), 10);
    EXPECT_EQ(walk.BaseList().item(9)->text(), QStringLiteral("W3_DI"));

    Work().molecules.Clear();
    walk.AddMatrices().click();
    // With no molecules loaded, the search reports the folder and a molecule count of 0 instead of
    // a match count.
    EXPECT_EQ(reporter_.informations.back(), "Working directory is " + WorkDir() + ", 0 molecules loaded");
}

} // namespace
} // namespace grafida::app::testing
