// The molecule beside its matrices, driven as a user drives it: the docked molecule
// list, the molecule view, the matrix table and the entry selected in it, marked on
// the drawing with the path or fragment the core found for it.

#include "AppFixture.h"
#include "app/MatrixGridWindow.h"
#include "app/MoleculeViewWindow.h"
#include "app/MoleculeViews.h"
#include "app/TFormMatrMng.h"
#include "app/TFormMolMng.h"
#include "literal/LiteralTopology.h"
#include "topology/BasicMatrices.h"
#include "workspace/depicting/MoleculeOverview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace grafida::app::testing {
namespace {

// Fixture for the linked molecule and matrix views; its helpers always reach widgets through
// Main(), so each call sees the current state rather than a copy taken earlier.
class MoleculeViewsTest : public App {
protected:
    // The table inside the molecule views dock, looked up again on every call.
    QTableWidget& List() { return Main().Views().List(); }
    // Collects every cell's text row by row; item(r, c) is dereferenced, so every cell must hold
    // an item. After opening propane and ethanol this yields rows like {"propane", "3", "2",
    // "C3H8", "propane.hin"}.
    std::vector<QStringList> Rows() {
        std::vector<QStringList> rows;
        for (int r = 0; r < List().rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < List().columnCount(); ++c)
                cells << List().item(r, c)->text();
            rows.push_back(cells);
        }
        return rows;
    }
    // Keeps only MDI sub-windows whose widget is a MoleculeViewWindow, so matrix tables and text
    // windows in the same area are skipped; order follows subWindowList.
    std::vector<MoleculeViewWindow*> Views() {
        std::vector<MoleculeViewWindow*> views;
        for (QMdiSubWindow* window : Main().MdiArea().subWindowList())
            if (auto* view = qobject_cast<MoleculeViewWindow*>(window->widget()))
                views.push_back(view);
        return views;
    }
    // Triggers the menu action, then takes the last TFormMolMng child found, so a second call in
    // one test (as the display test does) works on the last one found, not the first.
    TFormMolMng& OpenMoleculeManager() {
        Trigger("MoleculeListItem");
        return *Main().findChildren<TFormMolMng*>().back();
    }
    // The basic matrix of a loaded molecule, stored in the matrix list as a command would.
    const TFLOATARRAY& StoreBasic(const std::string& molecule, BasicMatrix which) {
        // Value-initialised, so every other flag is false and only the chosen matrix is computed.
        BasicMatrixSelection selection{};
        selection[static_cast<size_t>(which)] = true;
        BasicMatrixResults results = CalcBasicMatrices(*ListedMolecule(Work(), molecule), selection);
        // The result is moved into the workspace list, and the reference returned is to the item
        // at Count() - 1 right after adding.
        Work().matrices.Add(std::move(results[static_cast<size_t>(which)]));
        return Work().matrices.Item(Work().matrices.Count() - 1);
    }
    // Ticks the matrix in the matrix manager and presses Table.
    MatrixGridWindow& OpenTable(const std::string& name) {
        // Every row whose text equals name is ticked, so duplicate names would all be ticked.
        Trigger("MatrixListItem");
        TFormMatrMng& manager = *Main().findChildren<TFormMatrMng*>().back();
        for (int row = 0; row < manager.Matrices().count(); ++row)
            if (manager.Matrices().item(row)->text().toStdString() == name)
                manager.Matrices().item(row)->setCheckState(Qt::Checked);
        // EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a
        // reference; the click still happens.
        EXPECT_TRUE(manager.TableButton().isEnabled());
        // Counting grids before the click lets the check see exactly one new table, which is then
        // taken as the last one found.
        const auto before = Main().findChildren<MatrixGridWindow*>().size();
        manager.TableButton().click();
        const auto grids = Main().findChildren<MatrixGridWindow*>();
        EXPECT_EQ(grids.size(), before + 1);
        return *grids.back();
    }
};

TEST_F(MoleculeViewsTest, TheListIsThereFromStartFillsOnOpenAndEmptiesOnDelete) {
    // The dock is checked before any molecule is opened and the list starts empty.
    EXPECT_TRUE(Main().Views().Dock().isVisibleTo(&Main()));
    EXPECT_EQ(List().rowCount(), 0);
    OpenSamples({"propane", "ethanol"});
    EXPECT_EQ(Rows(), (std::vector<QStringList>{{"propane", "3", "2", "C3H8", "propane.hin"},
                                                {"ethanol", "3", "2", "C2H6O", "ethanol.hin"}}));
    // The file column shows only the file name; its tooltip carries the full path under work.
    EXPECT_EQ(List().item(1, 4)->toolTip().toStdString(), Path("work/ethanol.hin"));

    TFormMolMng& manager = OpenMoleculeManager();
    // Deleting row 0 in the manager removes propane, and the dock list follows without any other
    // call.
    manager.Molecules().item(0)->setSelected(true);
    QTest::keyClick(&manager.Molecules(), Qt::Key_Delete);
    EXPECT_EQ(Rows(), (std::vector<QStringList>{{"ethanol", "3", "2", "C2H6O", "ethanol.hin"}}));
    // After the first deletion ethanol has moved up to row 0.
    manager.Molecules().item(0)->setSelected(true);
    QTest::keyClick(&manager.Molecules(), Qt::Key_Delete);
    EXPECT_EQ(List().rowCount(), 0);
}

TEST_F(MoleculeViewsTest, DoubleClickOpensTheNumberedViewOnceAndItSavesPngAndSvg) {
    OpenSamples({"ethanol"});
    // The window must be shown and exposed so visualItemRect and the mouse positions refer to real
    // geometry.
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    const QRect cell = List().visualItemRect(List().item(0, 0));
    // An item view takes a double click as the second press on the item pressed first.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(Views().size(), 1u);
    MoleculeViewWindow& view = *Views().front();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("ethanol"));
    // The third atom's label joins its element with its number, here O3.
    ASSERT_EQ(view.Drawing().atoms.size(), 3u);
    EXPECT_EQ(view.Drawing().atoms[2].label, "O3");
    // A second double click on the same row must bring the open view forward, not open another.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Views().size(), 1u); // the open view comes forward

    const QString svg = QString::fromStdString(Path("ethanol.svg"));
    const QString png = QString::fromStdString(Path("ethanol.png"));
    // One method writes both formats; the only difference between the two calls is the file
    // suffix.
    ASSERT_TRUE(view.SaveTo(svg));
    ASSERT_TRUE(view.SaveTo(png));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    const QImage picture(png);
    EXPECT_GT(picture.width(), 50);
    view.CopyToClipboard();
    // The clipboard image must match the saved PNG's size.
    EXPECT_EQ(QApplication::clipboard()->image().size(), picture.size());
    // Saving into a folder that does not exist reports failure instead of claiming success.
    EXPECT_FALSE(view.SaveTo(QString::fromStdString(Path("no/such/folder/x.svg"))));
}

TEST_F(MoleculeViewsTest, DisplayWithoutAViewerOpensTheBuiltInViewAndAMissingOneIsNamed) {
    OpenSamples({"propane", "benzene"});
    // PATH is kept to restore later; a missing PATH is kept as an empty string.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // With PATH pointing only at a folder under the run's base, no external viewer can be found,
    // and V opens the built-in view without any information message.
    setenv("PATH", Path("nowhere").c_str(), 1);
    TFormMolMng& manager = OpenMoleculeManager();
    manager.Molecules().item(1)->setSelected(true);
    QTest::keyClick(&manager.Molecules(), Qt::Key_V);
    ASSERT_EQ(Views().size(), 1u);
    EXPECT_EQ(Views().front()->MoleculeName(), "benzene");
    EXPECT_TRUE(reporter_.informations.empty());

    // The settings ask for HyperChem, whose program is not there: the message names the entry.
    Write(Work().SettingsFilePath().substr(RunBase().size() + 1),
          "[\\Software\\Hypercube\\HyperChem Pro\\6.0\\Path]\r\nChemExePath=" + Path("gone") + "/\r\n");
    TFormMolMng& again = OpenMoleculeManager();
    again.Molecules().item(0)->setSelected(true);
    QTest::keyClick(&again.Molecules(), Qt::Key_V);
    // PATH is restored before the assertions below, so a failing ASSERT cannot leave it changed
    // for later tests.
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(reporter_.informations.size(), 1u);
    EXPECT_NE(reporter_.informations[0].find("HyperChem version 6.0 or higher required"), std::string::npos);
    EXPECT_NE(reporter_.informations[0].find("ChemExePath"), std::string::npos);
    // After the message naming the missing program, the built-in view still opens for propane,
    // making two views.
    EXPECT_EQ(Views().size(), 2u);
}

// Every pair of each sample: the path marked for DE[i,j] is one of the literal
// enumeration's simple paths of the entry's length, and the status says it.
TEST_F(MoleculeViewsTest, SelectingADetourEntryMarksALongestPathOfTheEntrysLength) {
    OpenSamples({"propane", "benzene", "naphthalene"});
    for (const std::string molecule : {"propane", "benzene", "naphthalene"}) {
        SCOPED_TRACE(molecule);
        // Stored once per molecule, so each pass opens a fresh table for that molecule's detour
        // matrix.
        const TFLOATARRAY& detour = StoreBasic(molecule, BasicMatrix::Detour);
        const auto adjacency =
            CalcBasicMatrix(BasicMatrix::Adjacency, *ListedMolecule(Work(), molecule), nullptr, nullptr);
        MatrixGridWindow& grid = OpenTable(detour.Name());
        EXPECT_EQ(grid.Table().horizontalHeaderItem(0)->text(), QStringLiteral("C1"));
        // Matrix and literal indices run from 1 while table cells run from 0, hence the i - 1 and
        // j - 1 below.
        const int n = static_cast<int>(detour.Rows());
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                if (i == j)
                    continue;
                SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
                // Moving the current cell is all it takes; the linked view of that molecule
                // updates its highlight and status.
                grid.Table().setCurrentCell(i - 1, j - 1);
                MoleculeViewWindow* view = Main().Views().FindView(molecule);
                ASSERT_NE(view, nullptr);
                const std::vector<int> path = MarkedAtoms(view->Highlight(), TMarkKind::Path);
                // The entry is a float and is rounded to get the path length.
                const int length = static_cast<int>(std::lround(detour.Get(i, j)));
                TListIntList paths;
                // Several paths can share the longest length, so the marked path need only match
                // one of those enumerated.
                literal::FindPathsOfLength(*adjacency, i, j, length, paths);
                EXPECT_TRUE(std::any_of(paths.Lists().begin(), paths.Lists().end(),
                                        [&](const TIntList& p) { return p.Values() == path; }));
                // The end marks are exactly the two atoms of the entry, i first and then j.
                EXPECT_EQ(MarkedAtoms(view->Highlight(), TMarkKind::End), (std::vector<int>{i, j}));
                // For propane's DE[1,3] this builds "DE[1,3] = 2: path 1-2-3".
                std::string words = "DE[" + std::to_string(i) + "," + std::to_string(j) +
                                    "] = " + std::to_string(length) + ": path ";
                for (size_t k = 0; k < path.size(); ++k)
                    words += (k ? "-" : "") + std::to_string(path[k]);
                EXPECT_EQ(view->StatusText().toStdString(), words);
                // The grid's status must repeat the view's status word for word.
                EXPECT_EQ(grid.StatusText(), view->StatusText());
            }
    }
}

TEST_F(MoleculeViewsTest, ClujEntryMarksTheFragmentTheDefinitionCounts) {
    OpenSamples({"naphthalene"});
    const TFLOATARRAY& cluj = StoreBasic("naphthalene", BasicMatrix::ClujDistance);
    const TMolecula molecule = *ListedMolecule(Work(), "naphthalene");
    const auto adjacency = CalcBasicMatrix(BasicMatrix::Adjacency, molecule, nullptr, nullptr);
    const TFLOATARRAY distance = literal::CalcDistance(*adjacency);
    MatrixGridWindow& grid = OpenTable(cluj.Name());
    // The loops assume naphthalene's ten atoms.
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            if (i == j)
                continue;
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            grid.Table().setCurrentCell(i - 1, j - 1);
            const THighlight& highlight = Main().Views().FindView("naphthalene")->Highlight();
            const std::vector<int> fragment = MarkedAtoms(highlight, TMarkKind::FirstFragment);
            // The number of atoms marked as the first fragment must equal the Cluj entry.
            EXPECT_EQ(static_cast<int>(fragment.size()), static_cast<int>(std::lround(cluj.Get(i, j))));
            // The path marked, and the set the definition counts along it.
            TIntList path;
            // The path is rebuilt from the bond marks: the first atom of the first bond, then the
            // second atom of each Path bond. This needs at least one bond, listed in path order
            // starting at i.
            path.Add(highlight.bonds.front().first);
            for (const TBondMark& bond : highlight.bonds)
                if (bond.kind == TMarkKind::Path)
                    path.Add(bond.second);
            std::vector<int> expected;
            for (int k = 1; k <= 10; ++k) {
                TListIntList found;
                literal::FindPathsAvoiding(*adjacency, i, k, path, found);
                // The expected set is i itself, plus every k other than j that is strictly closer
                // to i than to j and from which FindPathsAvoiding finds at least one path from i.
                // It is built in ascending k, so the fragment must come in that order too.
                if (k == i || (k != j && distance.Get(i, k) < distance.Get(j, k) && found.Count() > 0))
                    expected.push_back(k);
            }
            EXPECT_EQ(fragment, expected);
        }
}

TEST_F(MoleculeViewsTest, TableShowsTheDecimalsHeatAndCopiesTabSeparatedText) {
    OpenSamples({"ethanol"});
    // Set before the table opens, so the entries are shown with one decimal, as in "2.0".
    Work().settings.Decimals = 1;
    const TFLOATARRAY& distance = StoreBasic("ethanol", BasicMatrix::Distance);
    MatrixGridWindow& grid = OpenTable(distance.Name());
    EXPECT_EQ(grid.Table().horizontalHeaderItem(2)->text(), QStringLiteral("O3"));
    EXPECT_EQ(grid.Table().item(0, 2)->text(), QStringLiteral("2.0"));
    grid.HeatBox().setChecked(true);
    // With heat on, the distance-2 cell gets a different background from the zero on the diagonal.
    EXPECT_NE(grid.Table().item(0, 2)->background().color(), grid.Table().item(0, 0)->background().color());
    grid.HeatBox().setChecked(false);
    // Turning heat off removes the brush entirely instead of painting a neutral colour.
    EXPECT_EQ(grid.Table().item(0, 2)->background().style(), Qt::NoBrush);
    grid.CopyToClipboard();
    // The copied text starts its header row with a tab, separates cells with tabs and ends every
    // row with a newline.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\tC1\tC2\tO3\nC1\t0.0\t1.0\t2.0\nC2\t1.0\t0.0\t1.0\nO3\t2.0\t1.0\t0.0\n"));
}

} // namespace
} // namespace grafida::app::testing

namespace grafida::app::testing {
namespace {

TEST_F(MoleculeViewsTest, AMatrixPrintedInATextWindowOpensAsALinkedTable) {
    OpenSamples({"propane"});
    // The text holds a matrix as printed: a type line, the name, the dimensions, then the rows.
    TFormMDIChild& window = NewWindow("$TFLOATARRAY\r\npropane_DI\r\n3 3\r\n0 1 2\r\n1 0 1\r\n2 1 0\r\n");
    // ShowTables reads matrices out of the text window's contents and opens a table for each one.
    Main().Views().ShowTables(window);
    ASSERT_EQ(Main().findChildren<MatrixGridWindow*>().size(), 1);
    MatrixGridWindow* grid = Main().findChildren<MatrixGridWindow*>().front();
    EXPECT_EQ(grid->windowTitle(), QStringLiteral("propane_DI"));
    grid->Table().setCurrentCell(0, 2);
    // The status names the entry DI[1,3] and marks the path along propane's chain, so a table read
    // from text is linked like a stored one.
    EXPECT_EQ(grid->StatusText(), QStringLiteral("DI[1,3] = 2: path 1-2-3"));
}

} // namespace
} // namespace grafida::app::testing

namespace grafida::app::testing {
namespace {

// The README's picture of a detour table linked to naphthalene's view, taken only when
// GRAFIDA_VIEW_SHOTS names a folder to write it to (run under Xvfb for real fonts).
TEST_F(MoleculeViewsTest, Picture) {
    const QString folder = qEnvironmentVariable("GRAFIDA_VIEW_SHOTS");
    // Without the folder the test is skipped rather than failed.
    if (folder.isEmpty())
        GTEST_SKIP() << "GRAFIDA_VIEW_SHOTS is not set";
    QDir().mkpath(folder);
    OpenSamples({"naphthalene", "propane", "ethanol"});
    // A fixed window size keeps the picture the same from run to run.
    Main().resize(1180, 640);
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    MatrixGridWindow& grid = OpenTable(StoreBasic("naphthalene", BasicMatrix::Detour).Name());
    grid.HeatBox().setChecked(true);
    // Cell (2, 6) is DE[3,7], whose path is drawn in naphthalene's view.
    grid.Table().setCurrentCell(2, 6);
    MoleculeViewWindow* view = Main().Views().FindView("naphthalene");
    ASSERT_NE(view, nullptr);
    // Geometry belongs to the QMdiSubWindow frames, not to the inner widgets; they are placed side
    // by side, with the view starting where the 470-pixel-wide table ends.
    QMdiSubWindow* gridWindow = qobject_cast<QMdiSubWindow*>(grid.parentWidget());
    QMdiSubWindow* viewWindow = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    gridWindow->setGeometry(0, 0, 470, 400);
    viewWindow->setGeometry(470, 0, 300, 400);
    view->SetZoom(1.3);
    // The short wait lets layout and painting finish before the grab.
    QTest::qWait(200);
    EXPECT_TRUE(Main().grab().save(folder + "/grafida-matrix-grid-linked.png"));
}

} // namespace
} // namespace grafida::app::testing
