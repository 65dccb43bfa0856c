// The matrix and molecule managers driven as a user drives them: ticks, keys, drops,
// and a stub viewer that records how it was started.
#include "AppFixture.h"
#include "app/QtReporter.h"
#include "app/TFormMatrMng.h"
#include "app/TFormMolMng.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace grafida::app::testing {
namespace {

using Names = std::vector<std::string>;

// Fixture that fills the work store and opens a manager window from the main window's action, then
// reads the resulting list back as names and tick states, so each test can act on the window and
// check both the widget and the store.
class Managers : public App {
protected:
    // Wraps the rows in a new matrix under the given name and appends it to the store, so list
    // rows follow the order of the Store calls.
    void Store(const std::string& name, const std::vector<std::vector<double>>& rows) {
        Work().matrices.Add(std::make_unique<TFLOATARRAY>(name, rows));
    }
    // Names in store order, which tests compare against list order after moves and deletes.
    Names Stored() {
        Names names;
        for (int i = 0; i < Work().matrices.Count(); ++i)
            names.push_back(Work().matrices.Item(i).Name());
        return names;
    }
    // Each trigger may add another manager child to the main window, so the newest is taken from
    // the back; the expectation reports a trigger that opened nothing before back() is used.
    TFormMatrMng& OpenMatrixManager() {
        Trigger("MatrixListItem");
        const auto managers = Main().findChildren<TFormMatrMng*>();
        EXPECT_FALSE(managers.isEmpty());
        return *managers.back();
    }
    // Same as OpenMatrixManager, but no check is made before back().
    TFormMolMng& OpenMoleculeManager() {
        Trigger("MoleculeListItem");
        return *Main().findChildren<TFormMolMng*>().back();
    }
    // The text of every row, including the trailing "Select all" row when the manager adds one.
    static Names Entries(QListWidget& list) {
        Names names;
        for (int i = 0; i < list.count(); ++i)
            names.push_back(list.item(i)->text().toStdString());
        return names;
    }
    static std::vector<bool> Ticks(QListWidget& list) {
        std::vector<bool> ticks;
        for (int i = 0; i < list.count(); ++i)
            ticks.push_back(list.item(i)->checkState() == Qt::Checked);
        return ticks;
    }
    // A click on an entry's box: it ticks or unticks the entry.
    static void Tick(QListWidget& list, int row) {
        QListWidgetItem* item = list.item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    // True only when all three buttons are on, so EXPECT_FALSE on it means at least one is off,
    // not that all are.
    static bool ButtonsEnabled(TFormMatrMng& manager) {
        return manager.DisplayButton().isEnabled() && manager.DeleteButton().isEnabled() &&
               manager.SaveButton().isEnabled();
    }
};

// With one matrix there is no "Select all" row and nothing is ticked, so the buttons stay off.
TEST_F(Managers, SelectAllOnlyWithTwoMatricesAndDeleteEmptiesTheStore) {
    Store("A_AD", {{0, 1}, {1, 0}});
    TFormMatrMng& one = OpenMatrixManager();
    EXPECT_EQ(one.windowTitle(), QStringLiteral("List all matrices stored in memory"));
    EXPECT_EQ(Entries(one.Matrices()), Names{"A_AD"});
    EXPECT_FALSE(ButtonsEnabled(one));
    one.close();

    // Three matrices give the list its "Select all" row; A and B own matrices through the name
    // prefixes, C owns none.
    Store("A_DI", {{0, 1}, {1, 0}});
    Store("B_AD", {{0}});
    Work().molecules.Append("A");
    Work().molecules.Append("B");
    Work().molecules.Append("C");
    TFormMatrMng& manager = OpenMatrixManager();
    EXPECT_EQ(Entries(manager.Matrices()), (Names{"A_AD", "A_DI", "B_AD", "Select all"}));
    // Row 3 is "Select all" here, and ticking it ticks every matrix too.
    Tick(manager.Matrices(), 3);
    EXPECT_EQ(Ticks(manager.Matrices()), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(ButtonsEnabled(manager));
    // Delete removes every ticked matrix at once, empties the list and turns the buttons off
    // again.
    QTest::keyClick(&manager.Matrices(), Qt::Key_Delete);
    EXPECT_TRUE(Work().matrices.Empty());
    EXPECT_EQ(manager.Matrices().count(), 0);
    EXPECT_FALSE(ButtonsEnabled(manager));
    // A and B lost their matrices; C, loaded but never worked on, stays.
    EXPECT_EQ(Work().molecules.Names(), Names{"C"});
}

// The list is filled anew after an operation, but the matrices ticked before stay
// ticked; "Select all" only while every matrix is.
TEST_F(Managers, TicksOutliveTheRefreshOfAnOperation) {
    Store("M_A", {{1, 2}, {3, 4}});
    Store("M_B", {{0, 1}, {1, 0}});
    TFormMatrMng& manager = OpenMatrixManager();
    // Row 2 is "Select all" with two matrices, so both M_A and M_B get ticked before Ctrl+T.
    Tick(manager.Matrices(), 2);
    QTest::keyClick(&manager.Matrices(), Qt::Key_T, Qt::ControlModifier);
    // Each transpose is added under the source name with TRANS inserted after the prefix, e.g. M_A
    // gives M_TRANS_A; the new rows come in unticked, so "Select all" drops.
    EXPECT_EQ(Entries(manager.Matrices()), (Names{"M_A", "M_B", "M_TRANS_A", "M_TRANS_B", "Select all"}));
    EXPECT_EQ(Ticks(manager.Matrices()), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(ButtonsEnabled(manager));
    // Coming back to the window keeps them as well.
    manager.Refresh();
    EXPECT_EQ(Ticks(manager.Matrices()), (std::vector<bool>{true, true, false, false, false}));
    // Row 4 is now "Select all"; ticking it ticks the two new transposes as well.
    Tick(manager.Matrices(), 4);
    EXPECT_EQ(Ticks(manager.Matrices()), std::vector<bool>(5, true));
    // Unticking one matrix also unticks "Select all".
    Tick(manager.Matrices(), 0);
    EXPECT_EQ(Ticks(manager.Matrices()), (std::vector<bool>{false, true, true, true, false}));
    // All of them again, then a refresh with all still there: "Select all" still governs.
    Tick(manager.Matrices(), 0);
    Tick(manager.Matrices(), 4);
    manager.Refresh();
    EXPECT_EQ(Ticks(manager.Matrices()), std::vector<bool>(5, true));
    // Unticking "Select all" clears every matrix tick and leaves nothing for the buttons to act
    // on.
    Tick(manager.Matrices(), 4);
    EXPECT_EQ(Ticks(manager.Matrices()), std::vector<bool>(5, false));
    EXPECT_FALSE(ButtonsEnabled(manager));
    // Ctrl with Shift is not Ctrl only: nothing happens.
    Tick(manager.Matrices(), 0);
    QTest::keyClick(&manager.Matrices(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Work().matrices.Count(), 4);
}

// Save and Delete end without a box: the status bar says what they did.
TEST_F(Managers, SaveAndDeleteSayInTheStatusBarWhatTheyDid) {
    Store("A_AD", {{0}});
    Store("A_DI", {{0}});
    Store("B_AD", {{0}});
    TFormMatrMng& manager = OpenMatrixManager();
    // Row 3 is "Select all", so all three matrices go to disk.
    Tick(manager.Matrices(), 3);
    QTest::mouseClick(&manager.SaveButton(), Qt::LeftButton);
    EXPECT_EQ(Main().HintPanel().text(), "3 matrices saved");
    // Each saved matrix becomes <name>.M in the work folder.
    EXPECT_TRUE(std::filesystem::exists(WorkDir() + "/B_AD.M"));
    // Save left nothing ticked, so these two ticks mark only A_AD and B_AD for deletion.
    Tick(manager.Matrices(), 0);
    Tick(manager.Matrices(), 2);
    QTest::keyClick(&manager.Matrices(), Qt::Key_Delete);
    EXPECT_EQ(Main().HintPanel().text(), "2 matrices deleted");
    EXPECT_EQ(Stored(), Names{"A_DI"});
    // Neither command raised an information box through the reporter.
    EXPECT_TRUE(reporter_.informations.empty());
}

TEST_F(Managers, CopyAndKeypadMultiplyAskForTheirValues) {
    Store("A_DI", {{0, 1}, {1, 0}});
    TFormMatrMng& manager = OpenMatrixManager();
    Tick(manager.Matrices(), 0);
    // The stub answers the next input box with this text; a_di clashes with the stored A_DI even
    // though the case differs.
    dialogs_.inputAnswers = {"a_di"};
    QTest::keyClick(&manager.Matrices(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(reporter_.informations, Names{"Matrix with name a_di already exists"});

    // The tick outlives each command.
    dialogs_.inputAnswers = {"2.5"};
    QTest::keyClick(&manager.Matrices(), Qt::Key_Asterisk, Qt::KeypadModifier);
    dialogs_.inputAnswers = {"2,5"};
    QTest::keyClick(&manager.Matrices(), Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(Stored(), (Names{"A_DI", "A_DI_MUL2.50"}));
    EXPECT_EQ(reporter_.informations.back(), "2,5 not a number");
    // The copy prompt proposes the ticked matrix's name, while the number prompt starts empty.
    EXPECT_EQ(dialogs_.inputBoxes.front(), QStringLiteral("Enter new matrix name|Name|A_DI"));
    EXPECT_EQ(dialogs_.inputBoxes.back(), QStringLiteral("Enter number|Value|"));
    // The * of the main keyboard is not the keypad's.
    QTest::keyClick(&manager.Matrices(), Qt::Key_Asterisk);
    EXPECT_EQ(Work().matrices.Count(), 2);
}

// Save writes WorkDir/<name>.M only for a new file under a plain name; a name read
// from a file that would leave WorkDir, or a file that exists, goes through Save as.
TEST_F(Managers, SaveNeverWritesOutsideWorkDirOrOverAFileUnasked) {
    // A file outside the work folder that a name with ".." could reach.
    std::filesystem::create_directories(Path("outside"));
    const std::string outside = Write("outside/x.M", "the user's file");
    // Rows 0, 1 and 2 are this name, A_AD and B_AD, in that order.
    Store("../outside/x", {{1}});
    Store("A_AD", {{0}});
    Store("B_AD", {{0}});
    // An existing B_AD.M in the work folder, so saving B_AD must not write over it unasked.
    Write("work/B_AD.M", "kept");
    TFormMatrMng& manager = OpenMatrixManager();
    for (int row : {0, 1, 2})
        Tick(manager.Matrices(), row);
    // Both Save-as dialogs are cancelled, so only the plain new file may be written.
    dialogs_.saveAnswers = {std::nullopt, std::nullopt};
    QTest::mouseClick(&manager.SaveButton(), Qt::LeftButton);
    // The unsafe name is offered with its slashes turned into underscores, and B_AD with its
    // existing path; A_AD never reaches a dialog.
    EXPECT_EQ(dialogs_.saveProposals,
              (std::vector<QString>{QString::fromStdString(WorkDir() + "/.._outside_x.M"),
                                    QString::fromStdString(WorkDir() + "/B_AD.M")}));
    EXPECT_EQ(grafida::testing::ReadFile(outside), "the user's file");
    EXPECT_EQ(grafida::testing::ReadFile(Path("work/B_AD.M")), "kept");
    // A_AD alone was written directly, and its file holds its name.
    EXPECT_NE(grafida::testing::ReadFile(Path("work/A_AD.M")).find("A_AD"), std::string::npos);
}

// The program's own message boxes, answered as they show; records each box's parent.
class AnsweredBoxes {
public:
    // A timer polls every 10 ms for a modal message box, records its parent and text, and closes
    // it with Ok so the test never blocks on it.
    AnsweredBoxes() {
        reporter_.SetOwner(nullptr);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parents.push_back(box->parentWidget());
                texts.push_back(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(10);
    }
    // The parent of each box, in the order the boxes showed.
    std::vector<QWidget*> parents;
    QStringList texts;

private:
    // The reporter is declared before scope_, which binds it, so it is built first and torn down
    // last.
    QtReporter reporter_;
    ReporterScope scope_{reporter_};
    // Declared last, so it is stopped first and its callback cannot run on members already
    // destroyed.
    QTimer timer_;
};

// A box raised from a manager that stays on top opens over it, not behind it.
TEST_F(Managers, MessageBoxesComeUpOverTheManagerThatRaisedThem) {
    Store("A_DI", {{0, 1}, {1, 0}});
    TFormMatrMng& manager = OpenMatrixManager();
    manager.activateWindow();
    // Activation is asynchronous, so the test waits until the manager is really the active window
    // before anything raises a box.
    ASSERT_TRUE(WaitUntil([&manager] { return QApplication::activeWindow() == &manager; }));
    AnsweredBoxes boxes;
    Tick(manager.Matrices(), 0);
    // "2,5" is refused as a number, which raises the one box this test looks at.
    dialogs_.inputAnswers = {"2,5"};
    QTest::keyClick(&manager.Matrices(), Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(boxes.texts, QStringList{QStringLiteral("2,5 not a number")});
    EXPECT_EQ(boxes.parents.front(), &manager);
}

// Sixty matrices: the window can grow, keeps its place in the list after an
// operation, and Save leaves the buttons off once nothing is ticked.
TEST_F(Managers, ALongListIsResizableAndKeepsItsPlace) {
    // Sixty rows are more than the small window below can show, which forces a scroll bar.
    for (int i = 0; i < 60; ++i)
        Store("m" + std::to_string(i) + "_AD", {{0}});
    TFormMatrMng& manager = OpenMatrixManager();
    EXPECT_LT(manager.minimumWidth(), manager.maximumWidth());
    manager.resize(500, 700);
    EXPECT_EQ(manager.size(), QSize(500, 700));
    // Shrinking and then processing events lays the list out again, so the scroll bar range is
    // known.
    manager.resize(360, 300);
    QApplication::processEvents();
    QScrollBar& bar = *manager.Matrices().verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    // Scrolled to the end so the refresh after Ctrl+T can show whether the list keeps its place.
    bar.setValue(bar.maximum());
    // Row 59 is the last matrix, m59_AD; its transpose makes 61 matrices.
    Tick(manager.Matrices(), 59);
    QTest::keyClick(&manager.Matrices(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Work().matrices.Count(), 61);
    EXPECT_GT(bar.value(), 0);

    // m59_AD is still ticked, so Save writes two matrices and then leaves none ticked.
    Tick(manager.Matrices(), 0);
    QTest::mouseClick(&manager.SaveButton(), Qt::LeftButton);
    EXPECT_FALSE(ButtonsEnabled(manager));
    EXPECT_FALSE(manager.SaveButton().isEnabled());
}

TEST_F(Managers, DisplayNamesTheWindowAfterTheOneMatrixShown) {
    Store("A_AD", {{0, 1}, {1, 0}});
    Store("A_DI", {{0, 1}, {1, 0}});
    TFormMatrMng& manager = OpenMatrixManager();
    // Rows are A_AD, A_DI and "Select all".
    manager.DisplayButton().click(); // nothing ticked: the button is disabled
    Tick(manager.Matrices(), 1);
    // V shows the one ticked matrix in a window named <name>.M and hides the manager.
    QTest::keyClick(&manager.Matrices(), Qt::Key_V);
    EXPECT_EQ(Captions(), Names{"A_DI.M"});
    EXPECT_FALSE(manager.isVisible());

    TFormMatrMng& again = OpenMatrixManager();
    // Row 2 is "Select all": two matrices shown together give a caption starting with NONAME.
    Tick(again.Matrices(), 2);
    again.DisplayButton().click();
    ASSERT_EQ(Captions().size(), 2u);
    EXPECT_EQ(Captions()[1].rfind("NONAME", 0), 0u);

    TFormMatrMng& none = OpenMatrixManager();
    // Ticked and then unticked, so V finds nothing to show and no third window may appear.
    Tick(none.Matrices(), 0);
    Tick(none.Matrices(), 0);
    QTest::keyClick(&none.Matrices(), Qt::Key_V);
    EXPECT_TRUE(WaitUntil([&] { return Captions().size() == 2; })) << ::testing::PrintToString(Captions());
}

TEST_F(Managers, EigenvaluesAndCharacteristicPolynomialKeys) {
    Store("A_AD", {{0, 1}, {1, 0}});
    Store("A_U", {{0, 1}, {0, 0}});
    // Rows are A_AD, A_U and A_ROT in this order.
    Store("A_ROT", {{0, -1}, {1, 0}}); // eigenvalues ±i
    TFormMatrMng& manager = OpenMatrixManager();
    Tick(manager.Matrices(), 0);
    Tick(manager.Matrices(), 1);
    // Only A_AD produces eigenvalues here; A_U yields no text window, so the count is 1.
    QTest::keyClick(&manager.Matrices(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(reporter_.informations, Names{"Eigenvalues for 1 matrices computed"});
    ASSERT_EQ(Main().TextWindows().size(), 1u);
    // For the swap matrix the two eigenvalues are 1 and -1, listed with their index and two
    // decimals.
    EXPECT_EQ(Main().TextWindows()[0]->Text(), "A_AD\n- Eigenvalues are -\n1  1.00\n2 -1.00");
    EXPECT_EQ(Main().TextWindows()[0]->Caption(), "A_AD_eigenvalues");
    // Computing hides the manager, so it is opened again for the next key.
    EXPECT_FALSE(manager.isVisible());

    TFormMatrMng& again = OpenMatrixManager();
    Tick(again.Matrices(), 2);
    // Ctrl+X writes the characteristic polynomial coefficients of the ticked A_ROT into a second
    // text window.
    QTest::keyClick(&again.Matrices(), Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(Main().TextWindows().size(), 2u);
    EXPECT_EQ(Main().TextWindows()[1]->Text(),
              "Coeficients for characteristic polynomial for matrix A_ROT is:\n1.00 0.00 0.00 ");
}

TEST_F(Managers, DroppingTheFirstEntryOnSelectAllMovesItLast) {
    Store("A", {{0}});
    Store("B", {{0}});
    Store("C", {{0}});
    TFormMatrMng& manager = OpenMatrixManager();
    QListWidget& list = manager.Matrices();
    // Item rectangles are empty until the list has been laid out, so the test waits before picking
    // the drop point.
    ASSERT_TRUE(WaitUntil([&] { return list.visualItemRect(list.item(3)).height() > 0; }));
    const QPoint onSelectAll = list.visualItemRect(list.item(3)).center();
    // The list's own drag payload for row 0, which the drop recognises as a move of matrix A.
    std::unique_ptr<QMimeData> data(static_cast<MatrixCheckList&>(list).DragData(0));
    QDragEnterEvent enter(onSelectAll, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Dropped on "Select all", the entry goes after the last matrix, and the store is reordered to
    // match the list.
    QDropEvent drop(onSelectAll, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Stored(), (Names{"B", "C", "A"}));
    EXPECT_EQ(Entries(list), (Names{"B", "C", "A", "Select all"}));

    // Data from anywhere else is refused.
    QMimeData foreign;
    foreign.setText(QStringLiteral("A"));
    QDropEvent other(onSelectAll, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &other);
    EXPECT_EQ(Stored(), (Names{"B", "C", "A"}));
}

// A viewer that writes how many arguments it got, and each, into a file named after its
// process number.
class Viewer : public Managers {
protected:
    // The script writes its argument count and then each argument on its own line, into run.<pid>
    // in the viewer folder, so every start leaves a separate file.
    Viewer() {
        std::filesystem::create_directories(Path("viewer"));
        const std::string script = Write("viewer/Chem.exe", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                                                                Path("viewer") + "/run.$$\"\n");
        // Owner read, write and execute, so the script can be started.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    // Write takes a path below the run folder, so the base and its separator are cut off the
    // settings path; the entry points the viewer lookup at the script's folder, with a trailing
    // slash and CRLF line ends.
    void RegisterViewer() {
        Write(Work().SettingsFilePath().substr(RunBase().size() + 1),
              "[\\Software\\Hypercube\\HyperChem Pro\\6.0\\Path]\r\nChemExePath=" + Path("viewer") + "/\r\n");
    }
    // What each started viewer recorded, in the order the processes were started.
    std::vector<std::string> Runs() {
        // The map sorts the runs by numeric process number, which is the order the test uses for
        // start order.
        std::map<long, std::string> runs;
        for (const auto& entry : std::filesystem::directory_iterator(Path("viewer"))) {
            const std::string file = entry.path().filename().string();
            if (file.rfind("run.", 0) == 0)
                runs[std::stol(file.substr(4))] = grafida::testing::ReadFile(entry.path().string());
        }
        std::vector<std::string> ordered;
        for (const auto& [pid, text] : runs)
            ordered.push_back(text);
        return ordered;
    }
};

TEST_F(Viewer, ThreeMoleculesStartThreeViewersInListOrder) {
    // Quotes, a semicolon and a $(...) in a name: if any of them reached a shell, a file named
    // pwned would appear.
    const std::string odd = "it's \"odd\"; $(touch pwned) x";
    for (const std::string& name : {std::string("first"), odd, std::string("third")})
        Work().molecules.Append(name);
    RegisterViewer();
    TFormMolMng& manager = OpenMoleculeManager();
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Molecules stored in memory"));
    ASSERT_EQ(manager.Molecules().count(), 3);
    EXPECT_FALSE(manager.DisplayButton().isEnabled());
    // Selected out of order on purpose; the viewers still start in list order.
    for (int row : {2, 0, 1})
        manager.Molecules().item(row)->setSelected(true);
    // Display is on only while at least one molecule is selected.
    EXPECT_TRUE(manager.DisplayButton().isEnabled());
    QTest::keyClick(&manager.Molecules(), Qt::Key_V);
    // The third file must exist and hold a line before its contents are trusted.
    ASSERT_TRUE(
        WaitUntil([&] { return Runs().size() == 3 && Runs().back().find('\n') != std::string::npos; }));
    QTest::qWait(200); // the last one may still be writing
    const std::string dir = Work().WorkDir();
    // Each viewer got exactly one argument, the molecule's .hin file in the work folder, with the
    // odd name passed through whole.
    EXPECT_EQ(Runs(),
              (std::vector<std::string>{"1\n" + dir + "/first.hin\n", "1\n" + dir + "/" + odd + ".hin\n",
                                        "1\n" + dir + "/third.hin\n"}));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

// Without any viewer the program's own view serves (see molecule_views_test): no message.
TEST_F(Viewer, NoViewerIsNoMessageAndDeleteKeepsTheWorkFiles) {
    Work().molecules.Append("A");
    Work().molecules.Append("B");
    // PATH is saved and pointed at a folder that does not exist, so no viewer can be found, and it
    // is restored right after the key.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", Path("viewer/none").c_str(), 1);
    TFormMolMng& manager = OpenMoleculeManager();
    // With nothing selected V starts nothing and reports nothing.
    QTest::keyClick(&manager.Molecules(), Qt::Key_V); // nothing selected
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(reporter_.informations.empty());
    EXPECT_TRUE(reporter_.errors.empty());

    // Delete removes only the selected molecule and shrinks the list.
    manager.Molecules().item(0)->setSelected(true);
    QTest::keyClick(&manager.Molecules(), Qt::Key_Delete);
    EXPECT_EQ(Work().molecules.Names(), Names{"B"});
    EXPECT_EQ(manager.Molecules().count(), 1);
    // After the delete nothing is selected, so Delete is off again.
    EXPECT_FALSE(manager.DeleteButton().isEnabled());
    // Escape closes the manager.
    QTest::keyClick(&manager.Molecules(), Qt::Key_Escape);
    EXPECT_FALSE(manager.isVisible());
}

} // namespace
} // namespace grafida::app::testing

namespace grafida::app::testing {
namespace {

// Pictures of both managers over a realistic store, taken only when
// GRAFIDA_MANAGER_SHOTS names a folder to write them to (run under Xvfb for real fonts).
TEST_F(Managers, Pictures) {
    const QString folder = qEnvironmentVariable("GRAFIDA_MANAGER_SHOTS");
    // Without the variable the test is skipped rather than failed.
    if (folder.isEmpty())
        GTEST_SKIP() << "GRAFIDA_MANAGER_SHOTS is not set";
    QDir().mkpath(folder);
    // Three molecules with four matrices each, so the matrix list has twelve rows plus "Select
    // all".
    for (const char* molecule : {"benzene", "propane", "ethanol"}) {
        Work().molecules.Append(molecule);
        for (const char* code : {"_AD", "_DI", "_CjDi", "_DE"})
            Store(std::string(molecule) + code, {{0, 1}, {1, 0}});
    }
    TFormMatrMng& matrices = OpenMatrixManager();
    // Two rows ticked and, below, two molecules selected, so the pictures show both states.
    Tick(matrices.Matrices(), 2);
    Tick(matrices.Matrices(), 5);
    // grab renders the window to an image; save reports whether the file was written.
    EXPECT_TRUE(matrices.grab().save(folder + "/matrix-manager.png"));
    TFormMolMng& molecules = OpenMoleculeManager();
    molecules.Molecules().item(0)->setSelected(true);
    molecules.Molecules().item(2)->setSelected(true);
    EXPECT_TRUE(molecules.grab().save(folder + "/molecule-manager.png"));
}

} // namespace
} // namespace grafida::app::testing
