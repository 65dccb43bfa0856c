// Calculate › Indices ...: the selection dialog answered as a user would, the table
// window it opens (cells, sorting, notes), saving it as CSV and as a matrix file,
// copying it, and the plot of one index against another. The cells are compared
// with the table the workspace computes for the same request, so these tests hold
// whichever columns an index gives.
#include "AppFixture.h"
#include "DialogDriver.h"
#include "app/IndexPlotWindow.h"
#include "app/IndexTableWindow.h"
#include "app/TFGetIng.h"
#include "app/TFWalkOpt.h"
#include "app/TFormMolMng.h"
#include "indices/IndexCatalogue.h"
#include "numeric/MatrixText.h"
#include "numeric/TextFile.h"
#include "workspace/IndexTableFiles.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>

namespace grafida::app::testing {
namespace {

using dlgpack::testing::WhenDialogShows;
using Lines = std::vector<std::string>;

// Randić (flag 0) and the half sum of the distance matrix (flag 3).
const std::vector<int> kTicked = {0, 3};

// The same two by the keys they travel by once the dialog's flags are read.
IndexRequest TickedRequest() {
    // Designated initializer: only indices is set, so families, walk lines and elongation keep
    // their defaults.
    return IndexRequestFromChoices({.indices = {"randic", "wiener"}});
}

// Ticks the indices of kTicked through the group and index lists.
void TickIndices(TFGetIng& dialog) {
    for (int flag : kTicked) {
        // Flags 0 to 2 sit in group 0 and flags 3 to 7 in group 1, and the row is the flag minus
        // the group's first flag: flag 0 is group 0 row 0, flag 3 is group 1 row 0.
        const int group = flag < 3 ? 0 : 1;
        // Changing the current group refills the index list before the tick below.
        dialog.Groups().setCurrentRow(group);
        dialog.Indices().item(flag - (group == 0 ? 0 : 3))->setCheckState(Qt::Checked);
    }
}

// A table made by hand: two numbers and an empty cell, for what must not depend on
// the index definitions.
IndexTable HandMadeTable() {
    IndexTable table;
    // The second string of each column is the title shown in headers and plot axes (the plot test
    // reads "Index a").
    table.columns = {{"molecule", "molecule", "the molecule"},
                     {"a", "Index a", "a count"},
                     {"b", "Index b", "a value, in units of b"}};
    // monostate marks an empty cell: m2 lacks a and m4 lacks b. Such cells sort last and keep
    // their molecules out of matrix files and plots.
    table.rows = {{std::string("m1"), 3, 1.5},
                  {std::string("m2"), std::monostate{}, 0.25},
                  {std::string("m3"), 1, 2.75},
                  {std::string("m4"), 2, std::monostate{}}};
    table.notes = {"m2: a is undefined", "m4: b is undefined"};
    return table;
}

class IndicesCommand : public App {
protected:
    // Runs the command, ticking the indices of kTicked and accepting.
    void RunIndices() {
        // Registered before Trigger, so it runs when the command opens the dialog whose object
        // name is FGetIng.
        WhenDialogShows(QStringLiteral("FGetIng"), [](QDialog& dialog) {
            auto& select = static_cast<TFGetIng&>(dialog);
            TickIndices(select);
            select.OkButton().click();
        });
        Trigger("IndicesItem");
    }
    std::vector<IndexTableWindow*> Tables() {
        const auto tables = Main().MdiArea().findChildren<IndexTableWindow*>();
        return {tables.begin(), tables.end()};
    }
    IndexTableWindow& Table() {
        const auto tables = Tables();
        // Throws instead of asserting so it can be used inside an expression; an uncaught
        // exception fails the test.
        if (tables.size() != 1)
            throw std::runtime_error("not one table window");
        return *tables.front();
    }
    // Opens a table window of a table made by hand.
    IndexTableWindow& Show(IndexTable table) {
        auto* window = new IndexTableWindow(Main(), std::move(table), "T");
        // AddDocument puts it in the MDI area, where Tables finds it.
        Main().AddDocument(window);
        return *window;
    }
    std::string Cell(IndexTableWindow& window, int row, int column) {
        // The displayed text, which may be shorter than the full value kept in the tooltip.
        return window.View().model()->index(row, column).data().toString().toStdString();
    }
};

TEST_F(IndicesCommand, EnabledExactlyWhileAMoleculeIsLoadedAndNoCommandRuns) {
    EXPECT_FALSE(Item("IndicesItem").isEnabled());
    OpenSamples({"propane"});
    EXPECT_TRUE(Item("IndicesItem").isEnabled());
    bool enabledMeanwhile = true;
    // The lambda runs while a command counts as running, so the item must read disabled inside it
    // and enabled again after it returns.
    Main().RunCommand([&] { enabledMeanwhile = Item("IndicesItem").isEnabled(); });
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(Item("IndicesItem").isEnabled());
    // Deleting the last molecule in the molecule manager disables it again.
    Trigger("MoleculeListItem");
    // back() picks the molecule manager created last.
    TFormMolMng& manager = *Main().findChildren<TFormMolMng*>().back();
    manager.Molecules().item(0)->setSelected(true);
    manager.DeleteButton().click();
    EXPECT_TRUE(Work().molecules.Names().empty());
    EXPECT_FALSE(Item("IndicesItem").isEnabled());
}

TEST_F(IndicesCommand, TheWindowShowsTheTableOfEveryMoleculeInListOrder) {
    OpenSamples({"propane", "benzene", "ethene-water"});
    RunIndices();
    const IndexTable expected = CalcIndexTable(Work(), TickedRequest());
    IndexTableWindow& window = Table();
    // The first index table window of the run is numbered 1.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Indices1"));
    const QAbstractItemModel& model = *window.View().model();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), static_cast<int>(expected.columns.size()));
    for (int column = 0; column < model.columnCount(); ++column) {
        const IndexColumn& index = expected.columns[static_cast<size_t>(column)];
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString().toStdString(), index.title);
        // The header's hint: name, definition and, where the catalogue has one, the reference.
        const std::string hint =
            model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString();
        EXPECT_EQ(hint, ColumnHint(index));
        EXPECT_THAT(hint, ::testing::HasSubstr(index.description));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Cell(window, row, column),
                      ShownIndexCell(expected.rows[static_cast<size_t>(row)][static_cast<size_t>(column)]))
                << "row " << row << ", column " << index.name;
        // Every digit stays reachable: a value's tooltip holds what the files hold.
        for (int row = 0; row < 3; ++row)
            if (const auto& cell = expected.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
                std::holds_alternative<double>(cell))
                EXPECT_EQ(model.index(row, column).data(Qt::ToolTipRole).toString().toStdString(),
                          FormatIndexCell(cell));
    }
    EXPECT_EQ(Cell(window, 0, 0), "propane");
    EXPECT_EQ(Cell(window, 2, 0), "ethene-water");
    std::string notes;
    for (const std::string& note : expected.notes)
        notes += (notes.empty() ? "" : "\n") + note;
    EXPECT_EQ(window.Notes().text().toStdString(), notes);
    EXPECT_EQ(window.Notes().isVisible(), !notes.empty());

    // Its File menu and the Edit menu stand in the menu bar; Save as and Copy apply.
    EXPECT_TRUE(Main().findChild<QMenu*>(QStringLiteral("ChildFileMenu"))->menuAction()->isVisible());
    EXPECT_TRUE(Main().findChild<QMenu*>(QStringLiteral("EditMenu"))->menuAction()->isVisible());
    EXPECT_TRUE(Item("SaveAsItem").isEnabled());
    // Loading matrices and pasting do not apply to a table window, so both stay off.
    EXPECT_FALSE(Item("LoadMatricesItem").isEnabled());
    EXPECT_FALSE(Item("PasteItem").isEnabled());
    EXPECT_TRUE(Item("CopyItem").isEnabled());
}

TEST_F(IndicesCommand, CancelInEitherDialogComputesNothing) {
    OpenSamples({"propane"});
    WhenDialogShows(QStringLiteral("FGetIng"), [](QDialog& dialog) {
        auto& select = static_cast<TFGetIng&>(dialog);
        // Group 5 row 1 is flag 23, the walk operator. The walk dialog gets all three lists filled
        // and is then cancelled, and the select dialog is cancelled after it.
        select.Groups().setCurrentRow(5);
        select.Indices().item(1)->setCheckState(Qt::Checked); // Walk operator
        WhenDialogShows(QStringLiteral("FWalkOpt"), [](QDialog& walk) {
            auto& options = static_cast<TFWalkOpt&>(walk);
            options.BaseList().item(0)->setSelected(true);
            for (int k = 0; k < 3; ++k)
                options.Include(k).click();
            options.CancelButton().click();
        });
        select.WalkDetails().click();
        select.CancelButton().click();
    });
    Trigger("IndicesItem");
    EXPECT_TRUE(Tables().empty());
    EXPECT_TRUE(Main().MdiArea().subWindowList().isEmpty());
    EXPECT_TRUE(reporter_.errors.empty());
}

// The detour index of a random cubic cage takes seconds: Cancel stops it, and no
// window opens.
TEST_F(IndicesCommand, CancelWhileComputingOpensNoWindow) {
    const std::string cage = Path("work/cage.hin");
    // No overwrite option: the scratch folder is new for each test, so the target does not exist
    // yet.
    std::filesystem::copy_file(std::string(GRAFIDA_TEST_DATA_DIR) + "/slow/random-cubic-64.hin", cage);
    dialogs_.openAnswers = {{cage}};
    Trigger("OpenItem");
    TFMain* main = &Main();
    WhenDialogShows(QStringLiteral("FGetIng"), [main](QDialog& dialog) {
        auto& select = static_cast<TFGetIng&>(dialog);
        select.Groups().setCurrentRow(1);
        select.Indices().item(2)->setCheckState(Qt::Checked); // 1/2Sum Detour
        select.OkButton().click();
        // The click is due 150 ms after Ok, while the detour computation runs; it only lands if
        // the running command keeps processing events.
        QTimer::singleShot(150,
                           [main] { QTest::mouseClick(&main->Progress().CancelButton(), Qt::LeftButton); });
    });
    const auto start = std::chrono::steady_clock::now();
    Trigger("IndicesItem");
    // The 20 s bound covers the whole command, so a cancel that does not stop the work shows up as
    // a failure here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(Tables().empty());
    EXPECT_EQ(Main().HintPanel().text(), "Cancelled: nothing was kept");
    // The molecule stays loaded; only the computed result is dropped.
    EXPECT_EQ(Work().molecules.Names(), Lines{"cage"});
}

TEST_F(IndicesCommand, UnavailableIndicesAreShownDisabledWithTheirReason) {
    TFGetIng dialog(Work(), kIndexFlagCount, &Main());
    // The groups' first flags. Group g holds flags firstFlags[g] up to firstFlags[g+1] - 1; group
    // 1, for example, holds flags 3 to 7, five rows.
    const int firstFlags[] = {0, 3, 8, 16, 19, 22, kIndexFlagCount};
    for (int group = 0; group < 6; ++group) {
        dialog.Groups().setCurrentRow(group);
        ASSERT_EQ(dialog.Indices().count(), firstFlags[group + 1] - firstFlags[group]);
        for (int k = 0; k < dialog.Indices().count(); ++k) {
            QListWidgetItem& item = *dialog.Indices().item(k);
            const int flag = firstFlags[group] + k;
            const std::string reason = IndexUnavailableReason(flag);
            // An item is enabled exactly when IndexUnavailableReason gives no reason for its flag,
            // and its tooltip is that reason.
            EXPECT_EQ(item.flags().testFlag(Qt::ItemIsEnabled), reason.empty()) << item.text().toStdString();
            EXPECT_EQ(item.toolTip().toStdString(), reason);
            if (!reason.empty()) {
                // Ticking a disabled item in code must still leave its flag clear.
                item.setCheckState(Qt::Checked);
                EXPECT_FALSE(dialog.Flags().testBit(flag));
            }
        }
    }
}

TEST_F(IndicesCommand, HeadersSortNumbersByValueWithEmptyCellsLast) {
    IndexTableWindow& window = Show(HandMadeTable());
    EXPECT_EQ(window.RowsShown(), (std::vector<size_t>{0, 1, 2, 3})); // list order at first
    QHeaderView& header = *window.View().horizontalHeader();
    const auto click = [&](int column) {
        // Clicks the middle of the column's header section, as a user would.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                                 header.height() / 2));
    };
    click(1);
    const auto first = window.RowsShown();
    click(1);
    const auto second = window.RowsShown();
    // One click sorts up, the next down; either way m2, whose cell is empty, comes last.
    const std::vector<size_t> up = {2, 3, 0, 1};
    // Column a is m1 3, m2 empty, m3 1, m4 2. Upwards that gives m3, m4, m1, then the empty m2;
    // downwards m1, m4, m3, then m2 again.
    const std::vector<size_t> down = {0, 3, 2, 1};
    EXPECT_TRUE((first == up && second == down) || (first == down && second == up));
    window.View().sortByColumn(2, Qt::AscendingOrder);
    // Column b is m1 1.5, m2 0.25, m3 2.75, m4 empty, so ascending gives m2, m1, m3 and then m4.
    EXPECT_EQ(window.RowsShown(), (std::vector<size_t>{1, 0, 2, 3}));
    window.View().sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(window.RowsShown(), (std::vector<size_t>{3, 2, 1, 0}));
    // Sorting does not reorder or change the notes.
    EXPECT_EQ(window.Notes().text(), QStringLiteral("m2: a is undefined\nm4: b is undefined"));
}

TEST_F(IndicesCommand, SaveAsWritesCsvOrTheNumericBlockAsAMatrixFile) {
    OpenSamples({"propane", "benzene", "cyclobutane"});
    RunIndices();
    const IndexTable& table = Table().Table();

    // One answer for each of the two Save as calls below; the extension chooses the format, CSV
    // text or a matrix file.
    dialogs_.saveAnswers = {Path("other/indices.csv"), Path("other/indices.M")};
    Trigger("SaveAsItem");
    // The proposed file is the window title with a .csv extension, in WorkDir.
    EXPECT_EQ(dialogs_.saveProposals.back(), QString::fromStdString(WorkDir() + "/Indices1.csv"));
    EXPECT_EQ(ReadWholeFile(Path("other/indices.csv")).bytes, IndexTableCsv(table));

    Trigger("SaveAsItem");
    TContainer read;
    ASSERT_EQ(LoadMatrices(Path("other/indices.M"), read), 0);
    ASSERT_EQ(read.Count(), 1);
    const auto& matrix = *read.ItemAs<TFLOATARRAY>(0);
    EXPECT_EQ(matrix.Name(), kIndexMatrixName);
    // The matrix has one column for each numeric column of the table, in the same order.
    const auto numeric = NumericIndexColumns(table);
    ASSERT_EQ(matrix.Rows(), 3u);
    ASSERT_EQ(matrix.Cols(), numeric.size());
    for (size_t row = 0; row < 3; ++row)
        for (size_t k = 0; k < numeric.size(); ++k) {
            const std::string text = FormatIndexCell(table.rows[row][numeric[k]]);
            double cell = 0; // read with "." whatever the locale
            std::from_chars(text.data(), text.data() + text.size(), cell);
            // Matrix indices start at 1. The tolerance is 1e-9 relative to the value, and absolute
            // for values below 1.
            EXPECT_NEAR(matrix.Get(row + 1, k + 1), cell, 1e-9 * std::max(1.0, std::abs(cell)));
        }
    EXPECT_TRUE(reporter_.errors.empty());
}

TEST_F(IndicesCommand, AMatrixFileLeavesOutMoleculesWithAnEmptyCellAndAFailedWriteLosesNothing) {
    Show(HandMadeTable());
    dialogs_.saveAnswers = {Path("other/hand.m")};
    Trigger("SaveAsItem");
    // Only m1 (3, 1.5) and m3 (1, 2.75) have both cells, so the matrix is 2 by 2 with ten
    // decimals; a lower-case .m also writes a matrix file.
    EXPECT_EQ(ReadWholeFile(Path("other/hand.m")).bytes,
              "$TFLOATARRAY\r\nIndexTable\r\n2 2\r\n3.0000000000 1.5000000000 \r\n"
              "1.0000000000 2.7500000000 \r\n");
    EXPECT_EQ(reporter_.informations,
              Lines{"m2, m4 left out of " + Path("other/hand.m") + ": an index of it could not be computed"});

    // Sorted by b downwards, both files follow the order shown.
    Tables().front()->View().sortByColumn(2, Qt::DescendingOrder);
    dialogs_.saveAnswers = {Path("other/sorted.m"), Path("other/sorted.csv")};
    Trigger("SaveAsItem");
    // By b downwards the order is m3 2.75, m1 1.5, m2 0.25, then m4. The matrix again drops m2 and
    // m4, while the CSV keeps every row in that order.
    EXPECT_EQ(ReadWholeFile(Path("other/sorted.m")).bytes,
              "$TFLOATARRAY\r\nIndexTable\r\n2 2\r\n1.0000000000 2.7500000000 \r\n"
              "3.0000000000 1.5000000000 \r\n");
    Trigger("SaveAsItem");
    const std::string csv = ReadWholeFile(Path("other/sorted.csv")).bytes;
    EXPECT_LT(csv.find("m3"), csv.find("m1"));
    EXPECT_LT(csv.find("m1"), csv.find("m2"));
    reporter_.informations.clear();

    // A folder where the file should go: the user is told, and the folder keeps its file.
    std::filesystem::create_directories(Path("other/taken.csv"));
    Write("other/taken.csv/inside.txt", "old");
    dialogs_.saveAnswers = {Path("other/taken.csv")};
    Trigger("SaveAsItem");
    // The save fails with one error and the folder's content stays as it was.
    EXPECT_EQ(reporter_.errors, Lines{"Can't write file " + Path("other/taken.csv")});
    EXPECT_EQ(ReadWholeFile(Path("other/taken.csv/inside.txt")).bytes, "old");
}

TEST_F(IndicesCommand, CopyPutsTheSelectedRowsOrTheWholeTableOnTheClipboard) {
    IndexTableWindow& window = Show(HandMadeTable());
    Trigger("CopyItem");
    // With no selection the whole table is copied as tab-separated lines ending in CR LF, an empty
    // cell giving nothing between its tabs.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "molecule\ta\tb\r\nm1\t3\t1.5\r\nm2\t\t0.25\r\nm3\t1\t2.75\r\nm4\t2\t\r\n");
    // Rows are counted in view order: a upwards gives m3, m4, m1, m2, so rows 0 and 2 are m3 and
    // m1.
    window.View().sortByColumn(1, Qt::AscendingOrder);
    window.View().selectRow(0); // m3
    window.View().selectionModel()->select(window.View().model()->index(2, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows); // m1
    Trigger("CopyItem");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "molecule\ta\tb\r\nm3\t1\t2.75\r\nm1\t3\t1.5\r\n");
    // Ctrl+C in the table copies the same, header included, not just the current cell.
    QApplication::clipboard()->clear();
    QTest::keySequence(&window.View(), QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "molecule\ta\tb\r\nm3\t1\t2.75\r\nm1\t3\t1.5\r\n");
}

TEST_F(IndicesCommand, ThePlotShowsTheChosenIndicesAndSavesAsPngAndSvg) {
    OpenSamples({"propane", "benzene", "cyclobutane"});
    RunIndices();
    const IndexTable table = Table().Table();
    Table().PlotButton().click();
    auto* plot = Main().MdiArea().findChild<IndexPlotWindow*>();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(Main().ActiveDocument(), static_cast<ResultDocument*>(plot));
    const auto numeric = NumericIndexColumns(table);
    ASSERT_GE(numeric.size(), 2u);
    ASSERT_EQ(plot->XIndex().count(), static_cast<int>(numeric.size()));
    // X takes the second numeric column and Y the first; the expected points are built from the
    // same two table columns.
    plot->XIndex().setCurrentIndex(1);
    plot->YIndex().setCurrentIndex(0);
    const IndexPlotPoints expected = PlotPoints(table, numeric[1], numeric[0]);
    EXPECT_EQ(plot->Points().names, (Lines{"propane", "benzene", "cyclobutane"}));
    EXPECT_EQ(plot->Points().x, expected.x);
    EXPECT_EQ(plot->Points().y, expected.y);
    EXPECT_EQ(plot->windowTitle().toStdString(), IndexPlotCaption(table, numeric[1], numeric[0]));

    dialogs_.saveAnswers = {Path("other/plot.png"), Path("other/plot.svg")};
    // Two saves, one for each queued answer; the extension chooses PNG or SVG.
    Trigger("SaveAsItem");
    Trigger("SaveAsItem");
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(Path("other/plot.png")), "PNG"));
    // A loose size check that a real picture was written, not an empty image.
    EXPECT_GT(picture.width(), 100);
    const std::string svg = ReadWholeFile(Path("other/plot.svg")).bytes;
    ASSERT_NE(svg.find("<svg"), std::string::npos);
    for (const char* name : {"propane", "benzene", "cyclobutane"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;
    EXPECT_TRUE(reporter_.errors.empty());
}

TEST_F(IndicesCommand, APlotLeavesOutMoleculesWithAnEmptyCellAndSaysSo) {
    // The plot starts with a on X and b on Y.
    Show(HandMadeTable()).OpenPlot();
    auto* plot = Main().MdiArea().findChild<IndexPlotWindow*>();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->XIndex().currentText(), QStringLiteral("Index a"));
    EXPECT_EQ(plot->YIndex().currentText(), QStringLiteral("Index b"));
    // m2 lacks a and m4 lacks b, so only m1 and m3 are plotted.
    EXPECT_EQ(plot->Points().names, (Lines{"m1", "m3"}));
    EXPECT_EQ(plot->Note().text(), QStringLiteral("Left out, an index could not be computed: m2, m4"));
    plot->XIndex().setCurrentIndex(1); // b against b: only m4 lacks it
    EXPECT_EQ(plot->Points().names, (Lines{"m1", "m2", "m3"}));
    EXPECT_EQ(plot->Note().text(), QStringLiteral("Left out, an index could not be computed: m4"));
}

// Values that cannot be negative get no negative axis, and every name stands next to
// its own point, nearer to it than to any other, even where points crowd.
TEST_F(IndicesCommand, PlotAxesStartNearTheDataAndNamesStayByTheirPoints) {
    IndexTable table;
    table.columns = {{"molecule", "molecule", ""}, {"W", "Wiener", ""}, {"R", "Randic", ""}};
    // Four close pairs of points: (10, 1.0) with (20, 1.3), (30, 1.0) with (40, 1.3), (120, 4.0)
    // with (130, 4.3), and (400, 9.0) with (410, 9.3). They crowd the labels, and every value is
    // positive.
    const double wiener[] = {10, 20, 30, 40, 400, 410, 120, 130};
    const double randic[] = {1.0, 1.3, 1.0, 1.3, 9.0, 9.3, 4.0, 4.3};
    for (int i = 0; i < 8; ++i)
        table.rows.push_back({std::string("molecule-") + std::to_string(i), wiener[i], randic[i]});
    Show(table).OpenPlot();
    auto* plot = Main().MdiArea().findChild<IndexPlotWindow*>();
    ASSERT_NE(plot, nullptr);
    // Lets the chart lay out before axes and label positions are read.
    QApplication::processEvents();
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        ASSERT_NE(plot->Axis(orientation), nullptr);
        EXPECT_GE(plot->Axis(orientation)->min(), 0.0);
    }
    const auto placed = plot->LabelsAndAnchors();
    ASSERT_EQ(placed.size(), 8u);
    for (size_t k = 0; k < placed.size(); ++k) {
        const double own = LabelDistance(placed[k].first, placed[k].second);
        // Each label lies within 12 units of its own point and no nearer to any other point than
        // to its own.
        EXPECT_LE(own, 12.0) << k;
        for (size_t other = 0; other < placed.size(); ++other)
            if (other != k) {
                EXPECT_LE(own, LabelDistance(placed[k].first, placed[other].second)) << k << " by " << other;
            }
    }
}

// With forty columns the molecule names stay in sight while the others scroll.
TEST_F(IndicesCommand, TheMoleculeColumnStaysWhileTheOthersScroll) {
    IndexTable table;
    table.columns.push_back({"molecule", "molecule", ""});
    // Forty columns, enough to need horizontal scrolling.
    for (int c = 1; c <= 40; ++c)
        table.columns.push_back({"i" + std::to_string(c), "Index " + std::to_string(c), ""});
    for (int r = 0; r < 5; ++r) {
        std::vector<IndexCell> row = {std::string("m") + std::to_string(r)};
        for (int c = 1; c <= 40; ++c)
            row.push_back(r * 1000.5 + c);
        table.rows.push_back(row);
    }
    IndexTableWindow& window = Show(table);
    window.show();
    QApplication::processEvents();
    QTableView& view = window.View();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
    // After scrolling to the far right, column 0 of the main view lies left of its viewport.
    EXPECT_LT(view.columnViewportPosition(0), 0); // the main view scrolled it away
    QTableView& frozen = window.FrozenColumn();
    EXPECT_TRUE(frozen.isVisible());
    // The frozen view sits at the left edge, just inside the main view's frame, and shows the
    // molecule column unscrolled.
    EXPECT_EQ(frozen.geometry().left(), view.frameWidth());
    EXPECT_EQ(frozen.columnViewportPosition(0), 0);
    EXPECT_EQ(frozen.model()->index(1, 0).data().toString(), QStringLiteral("m1"));
    // It follows the sort of the table.
    view.sortByColumn(0, Qt::DescendingOrder);
    // Sorting the main view by name downwards puts m4 first in the frozen column too.
    EXPECT_EQ(frozen.model()->index(0, 0).data().toString(), QStringLiteral("m4"));
}

} // namespace
} // namespace grafida::app::testing
