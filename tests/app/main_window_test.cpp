// The main window: menus, hints, opening and dropping files, New and Close, shutdown.
#include "AppFixture.h"
#include "DialogDriver.h"
#include "molecule/Molecula.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <set>

namespace grafida::app::testing {
namespace {

using grafida::testing::ReadFile;
namespace fs = std::filesystem;

// Builds HyperChem text for a molecule of two carbon atoms, one unit apart and bonded to each
// other, with CRLF line ends. The name inside the text is not what the list shows: the names come
// from the file names, as the B.HIN file below, written with "b" inside, is listed as "B".
std::string Chain(const std::string& name) {
    return "mol 1 \"" + name +
           "\"\r\natom 1 - C CT - 0 0 0 0 1 2 s\r\natom 2 - C CT - 0 1 0 0 1 1 s\r\nendmol 1\r\n";
}

// Text, shortcut and status-bar hint of every entry, "-" for a separator.
QStringList Entries(const QMenu& menu) {
    // Each entry reads "text|shortcut|status tip", so an action without a shortcut gives an empty
    // middle field, as in "&Basic matrices ...||Calculate base matrices". Separators are listed
    // whether visible or not, while hidden actions are left out, so an entry the window hides does
    // not count against the expected lists.
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->isVisible())
            entries << action->text() + QLatin1Char('|') + action->shortcut().toString() + QLatin1Char('|') +
                           action->statusTip();
    }
    return entries;
}

// findChild searches all descendants by object name; throwing instead of returning null makes a
// renamed or missing menu fail the test with its name rather than crash on a null reference.
QMenu& Menu(TFMain& main, const char* name) {
    auto* menu = main.findChild<QMenu*>(QString::fromLatin1(name));
    if (!menu)
        throw std::runtime_error(std::string("no menu ") + name);
    return *menu;
}

// Only visible menu-bar entries count, which is how the tests see a text window's own File and
// Edit menus take part in the bar.
QStringList VisibleMenuTitles(TFMain& main) {
    QStringList titles;
    for (QAction* action : main.menuBar()->actions())
        if (action->isVisible())
            titles << action->text();
    return titles;
}

TEST_F(App, MenusItemsShortcutsHintsAndSeparators) {
    EXPECT_EQ(Main().windowTitle(), "GRAFIDA");
    // With no text window open, five menus are visible, and Edit is not among them.
    EXPECT_EQ(VisibleMenuTitles(Main()),
              (QStringList{"&File", "&Calculate", "&Operation", "&Window", "&Help"}));
    EXPECT_EQ(Entries(Menu(Main(), "FileMenu")),
              (QStringList{"&New|Ctrl+N|Create a new matrices file", "&Open|Ctrl+O|Open a file or files", "-",
                           "&Preferences ...|Ctrl+P|Modify general options", "-", "E&xit|F10|Exit program"}));
    EXPECT_EQ(Entries(Menu(Main(), "CalculateMenu")),
              (QStringList{"&Basic matrices ...||Calculate base matrices",
                           "P&roperties ...||Calculate some properties",
                           "Indices ...||Calculate topological indices"}));
    EXPECT_EQ(Entries(Menu(Main(), "MathematicalOperationsMenu")),
              (QStringList{
                  "Matrix &sum||Calculate matrix sum", "Matrix &difference||Calculate matrix difference", "-",
                  "&Reciprocal||Calculate matrix reciprocal", "&Cramer product||Calculate Cramer product",
                  "&Hadamard product||Calculate Hadamard product", "-",
                  "&Eigen values and vectors||Calculate eigen values and vectors",
                  "Com&binatorial matrix||Calculate combinatorial matrix"}));
    // mid(2) skips the first two entries of the Operation menu, which this test does not pin down.
    const QStringList operation = Entries(Menu(Main(), "OperationMenu"));
    EXPECT_EQ(operation.mid(2),
              (QStringList{
                  "Mathematical o&perations||Basic mathematical operation on matrices", "-",
                  "&W matrix||Calculate W matrix", "Wal&k operator||Calculate matrix based on Walk operator",
                  "-", "La&yer matrix||Calculate layer matrix", "S&hell matrix||Calculate shell matrix"}));
    EXPECT_EQ(
        Entries(Menu(Main(), "WindowMenu")),
        (QStringList{"&Cascade||Cascade", "&Tile||Tile horizontally", "&Arrange Icons||Arrange Icons"}));
    EXPECT_EQ(Entries(Menu(Main(), "HelpMenu")),
              (QStringList{"&About ...||Displays program information, version number, and copyright"}));
    // On a fresh workspace Indices is off while Basic matrices is on.
    EXPECT_FALSE(Item("IndicesItem").isEnabled());
    EXPECT_TRUE(Item("BasematricesItem").isEnabled());

    // A text window brings its own File menu and the Edit menu.
    NewWindow();
    // The File title is still "&File" here, but the entries checked next show that it is the child
    // window's menu, with Save, Close and Close all.
    EXPECT_EQ(VisibleMenuTitles(Main()),
              (QStringList{"&File", "&Edit", "&Calculate", "&Operation", "&Window", "&Help"}));
    EXPECT_EQ(Entries(Menu(Main(), "ChildFileMenu")),
              (QStringList{"&New|Ctrl+N|Create new matrices file", "&Open|Ctrl+O|Open a file or files",
                           "&Save|Ctrl+S|Save current file",
                           "Save &as ...|Ctrl+A|Save current file with different name", "-",
                           "&Close|Ctrl+F4|Close current file", "Clo&se all ...||Close all open files", "-",
                           "&Preferences ...|Ctrl+P|Modify general options", "-", "E&xit|F10|Exit program"}));
    EXPECT_EQ(
        Entries(Menu(Main(), "EditMenu")),
        (QStringList{
            "Cu&t||Cuts the selection and puts it on the Clipboard",
            "&Copy||Copies the selection and puts it on the Clipboard", "&Paste||Inserts Clipboard contents",
            "-", "Sellect &all||Sellect all contents", "&Fonts ...||Select font size type ...", "-",
            "Load matrices to l&ist||Load current content of the window to matrices list in memory"}));
    EXPECT_EQ(Item("CutItem").toolTip(), "Cut");
    // Once every window is closed, the main window's own File menu action is visible again and
    // leads the bar.
    Main().CloseAllItemClick();
    EXPECT_EQ(VisibleMenuTitles(Main()).front(), "&File");
    EXPECT_TRUE(Menu(Main(), "FileMenu").menuAction()->isVisible());
}

TEST_F(App, HintsToolsAndClockShowInTheStatusBar) {
    // showStatusText sends the status tip to the main window, which shows it in the hint panel;
    // that panel sits in a parent 400 pixels wide.
    Item("OpenItem").showStatusText(&Main());
    EXPECT_EQ(Main().HintPanel().text(), "Open a file or files");
    EXPECT_EQ(Main().HintPanel().parentWidget()->width(), 400);
    const auto buttons = Main().Tools().Buttons();
    // Six tool buttons, each with a tooltip and a 16 by 16 icon.
    ASSERT_EQ(buttons.size(), 6u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_FALSE(buttons[i]->toolTip().isEmpty());
        EXPECT_EQ(buttons[i]->iconSize(), QSize(16, 16));
        // A missing tool says so and starts nothing.
        if (Main().Tools().Programs()[i].empty()) {
            EXPECT_TRUE(buttons[i]->toolTip().contains("not installed"));
        }
    }
    // The locale's own time format, without the time zone that would not fit.
    const QString clock = Main().ClockPanel().text();
    // Pads the minute to two digits, so 7 becomes "07" as the clock shows it.
    const auto minute = [](const QTime& time) {
        return QString::number(time.minute()).rightJustified(2, '0');
    };
    const QTime now = QTime::currentTime();
    // Either the current minute or the one five seconds earlier passes, so a clock drawn just
    // before the minute turned still matches: at 10:05:02 both "05" and "04" are accepted.
    EXPECT_TRUE(clock.contains(minute(now)) || clock.contains(minute(now.addSecs(-5))))
        << clock.toStdString();
    EXPECT_FALSE(clock.contains(QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime())));
}

TEST_F(App, OpenTakesTheDialogsFilesAndTheNextOpenStartsInTheirFolder) {
    // Both files sit in "other", and the second has an upper-case extension, which Open still
    // reads as a HyperChem file.
    const std::string a = Write("other/a.hin", Chain("a"));
    const std::string b = Write("other/B.HIN", Chain("b"));
    dialogs_.openAnswers = {{a, b}};
    Trigger("OpenItem");
    EXPECT_EQ(Work().molecules.Names(), (std::vector<std::string>{"a", "B"}));
    // Open moves the work folder to the folder of the chosen files.
    EXPECT_EQ(Work().WorkDir(), Path("other"));
    EXPECT_TRUE(reporter_.errors.empty());
    // No answer is queued for this second dialog, so it is cancelled. openFolders records where
    // each dialog started: first the original work folder, then "other".
    Trigger("SpeedButtonOpen");
    EXPECT_EQ(dialogs_.openFolders, (std::vector<QString>{QString::fromStdString(WorkDir()),
                                                          QString::fromStdString(Path("other"))}));
    // The second Open was cancelled: what the first one loaded stays.
    EXPECT_EQ(Work().molecules.Names(), (std::vector<std::string>{"a", "B"}));
}

// A cancelled Open keeps both lists whatever ClearPrevious says; with it on, chosen
// files replace them.
TEST_F(App, OpenCancelledKeepsTheListsAndChosenFilesReplaceThem) {
    // Each pass resets both stores to one "kept" item. The first Open has no queued answer, so it
    // is cancelled and must leave them alone whatever ClearPrevious says.
    for (const bool clear : {true, false}) {
        Work().settings.ClearPrevious = clear;
        Work().molecules.Clear();
        Work().molecules.Append("kept");
        Work().matrices.Clear();
        Work().matrices.Add(std::make_unique<TFLOATARRAY>("kept_AD", std::vector<std::vector<double>>{{0}}));
        Trigger("OpenItem");
        EXPECT_EQ(Work().molecules.Names(), std::vector<std::string>{"kept"}) << clear;
        EXPECT_EQ(Work().matrices.Count(), 1) << clear;

        dialogs_.openAnswers = {{Write("other/c.hin", Chain("c"))}};
        Trigger("OpenItem");
        // With ClearPrevious on, c.hin replaces both lists, which leaves no matrices; with it off,
        // the molecule is appended and the one matrix stays.
        const std::vector<std::string> expected =
            clear ? std::vector<std::string>{"c"} : std::vector<std::string>{"kept", "c"};
        EXPECT_EQ(Work().molecules.Names(), expected);
        EXPECT_EQ(Work().matrices.Count(), clear ? 0 : 1) << clear;
    }
}

// What the user sees of the Open dialog's filters: every name with its patterns,
// .hin among the molecule files, and all files last; each matches in any letter case.
TEST_F(App, OpenFiltersShowTheirPatternsAndMatchAnyLetterCase) {
    Trigger("OpenItem");
    ASSERT_EQ(dialogs_.openFilters.size(), 1u);
    // Builds a real, non-native QFileDialog from the filter string the app handed to its dialog,
    // so the combo box shows the entries exactly as a user would see them with filter details
    // hidden.
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(WorkDir()), dialogs_.openFilters.front());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("HyperChem files (*.hin)"), QStringLiteral("Matrices files (*.M)"),
                           QStringLiteral("Molecule files (*.hin *.sdf *.sd *.mol *.mol2 *.smi *.smiles)"),
                           QStringLiteral("All files (*)")}));
    // The patterns behind the names spell every letter case.
    EXPECT_TRUE(dialog.nameFilters()[2].contains(QStringLiteral("*.[Hh][Ii][Nn]")));
}

TEST_F(App, OpeningMatrixFilesTellsHowManyWereLoaded) {
    // two.M holds two arrays, none.m is empty and three.M holds three, so one message reports 2 +
    // 0 + 3 = 5. The lower-case .m file is opened too.
    const std::string two = Write("other/two.M", "$TFLOATARRAY\nx_AD\n1 1\n1\n$TFLOATARRAY\nx_DI\n1 1\n2\n");
    const std::string none = Write("other/none.m", "");
    const std::string three = Write("other/three.M", "$TFLOATARRAY\ny_1\n1 1\n1\n$TFLOATARRAY\ny_2\n1 1\n1\n"
                                                     "$TFLOATARRAY\ny_3\n1 1\n1\n");
    dialogs_.openAnswers = {{two, none, three}};
    Trigger("OpenItem");
    EXPECT_EQ(reporter_.informations, std::vector<std::string>{"5 matrices loaded"});
    EXPECT_EQ(Work().matrices.Count(), 5);
}

TEST_F(App, DroppedFilesLoadLikeOpenWithoutFoldersOrMessages) {
    const std::string a = Write("other/a.hin", Chain("a"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Path("work"))),
                  QUrl::fromLocalFile(QString::fromStdString(a))});
    // The drag carries a folder and a file; entering is accepted, and the drop loads only the
    // file, skipping the folder without a message.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &drop);
    // The drop loads asynchronously, so the test polls until the molecule appears.
    ASSERT_TRUE(WaitUntil([this] { return Work().molecules.Count() == 1; }));
    EXPECT_EQ(Work().molecules.Name(0), "a");
    EXPECT_EQ(Work().WorkDir(), Path("other"));
    EXPECT_TRUE(reporter_.informations.empty());
    // The command line goes the same way, except that a path naming no file is reported.
    Main().OpenCommandLine({Write("b.hin", Chain("b")), Path("missing.hin"), Path("gone.M"), Path("work")});
    EXPECT_EQ(Work().molecules.Names(), std::vector<std::string>{"b"});
    EXPECT_EQ(reporter_.errors,
              (std::vector<std::string>{"Can not read molecule from HIN file " + Path("missing.hin"),
                                        "Can't read matrix from " + Path("gone.M") + " file",
                                        "Can not read molecule file " + Path("work")}));
}

TEST_F(App, NewNumbersWindowsAndTheCloseButtonFollowsItsRules) {
    QAction& closeButton = Item("SpeedButtonClose");
    // With no window open the Close button starts off.
    EXPECT_FALSE(closeButton.isEnabled());
    NewWindow();
    NewWindow();
    EXPECT_TRUE(closeButton.isEnabled());
    NewWindow();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"NONAME1", "NONAME2", "NONAME3"}));
    // Close with three open keeps the button; with one open it goes off.
    Trigger("SpeedButtonClose");
    EXPECT_EQ(Captions().size(), 2u);
    EXPECT_TRUE(closeButton.isEnabled());
    Trigger("CloseItem");
    EXPECT_TRUE(closeButton.isEnabled());
    Trigger("CloseItem");
    EXPECT_TRUE(Captions().empty());
    EXPECT_FALSE(closeButton.isEnabled());
    // A window closed by its own close box disables the button when it was the last one.
    NewWindow();
    EXPECT_TRUE(closeButton.isEnabled());
    // A window closed through its own sub-window close is seen later, through events, so the test
    // waits for the button to go off.
    Main().MdiArea().activeSubWindow()->close();
    EXPECT_TRUE(WaitUntil([&closeButton] { return !closeButton.isEnabled(); }));
    EXPECT_EQ(Main().findChild<QToolButton*>("SpeedButtonClose")->size(), QSize(24, 24));
}

// Windows that commands make leave the button alone; Open turns it on when more than
// two windows are open, even when its dialog is cancelled.
TEST_F(App, OpenEnablesCloseWithMoreThanTwoWindows) {
    QAction& closeButton = Item("SpeedButtonClose");
    Main().CreateTextWindow("a_AD.M");
    Main().CreateTextWindow("b_AD.M");
    Trigger("OpenItem");
    // Two windows made by commands, plus a cancelled Open, leave the button off; with a third, the
    // next cancelled Open turns it on.
    EXPECT_FALSE(closeButton.isEnabled());
    Main().CreateTextWindow("c_AD.M");
    EXPECT_FALSE(closeButton.isEnabled());
    Trigger("OpenItem");
    EXPECT_TRUE(closeButton.isEnabled());
}

// Close and Close all ask about modified windows: Yes saves (a NONAME window through
// Save as), No discards, Cancel keeps the window and Close all goes on with the others.
TEST_F(App, CloseQuestionsAnsweredYesNoCancel) {
    // Each case gives the answer to the Save question, then what Save as answers after Yes, and
    // whether the window should be gone.
    const struct {
        Answer answer;
        std::optional<std::string> saveAs; // what the Save as dialog answers after Yes
        bool closes;
    } cases[] = {
        {Answer::No, std::nullopt, true},
        {Answer::Cancel, std::nullopt, false},
        {Answer::Yes, "other/kept.M", true},
        {Answer::Yes, std::nullopt, false},
    };
    for (const auto& c : cases) {
        TFormMDIChild& window = NewWindow("edited");
        const std::string caption = window.Caption();
        reporter_.answers = {c.answer};
        if (c.answer == Answer::Yes)
            dialogs_.saveAnswers = {c.saveAs ? std::optional(Path(*c.saveAs)) : std::nullopt};
        Trigger("CloseItem");
        QApplication::processEvents();
        EXPECT_EQ(reporter_.questions.back(), "File '" + caption + "' was modified.Save ?");
        const auto captions = Captions();
        // A window saved through Save as takes the caption kept.M, so "closes" needs both the old
        // caption and kept.M to be gone; this catches a window that was saved but left open.
        EXPECT_EQ(std::find(captions.begin(), captions.end(), caption) == captions.end() &&
                      std::find(captions.begin(), captions.end(), "kept.M") == captions.end(),
                  c.closes)
            << static_cast<int>(c.answer);
        if (c.saveAs) {
            // The saved text ends with CRLF.
            EXPECT_EQ(ReadFile(Path(*c.saveAs)), "edited\r\n");
        }
        // Clears the windows without questions, so each case starts alone. Captions start again at
        // NONAME1 after that, as questions[4] below shows.
        for (TFormMDIChild* left : Main().TextWindows())
            left->CloseWithoutQuestion();
        QApplication::processEvents();
    }

    // Close all: last to first; the middle one answers Cancel and stays.
    NewWindow("one");
    NewWindow("two");
    NewWindow("three");
    // Close all asks from the last window to the first: NONAME3 gets No, NONAME2 Cancel and stays,
    // NONAME1 No. Four questions from the cases plus three here make seven.
    reporter_.answers = {Answer::No, Answer::Cancel, Answer::No};
    Trigger("CloseAllItem");
    QApplication::processEvents();
    EXPECT_EQ(reporter_.questions.size(), 7u);
    EXPECT_EQ(reporter_.questions[4], "File 'NONAME3' was modified.Save ?");
    EXPECT_EQ(Captions(), std::vector<std::string>{"NONAME2"});
    // With the one window left after Close all, the Close button is off.
    EXPECT_FALSE(Item("SpeedButtonClose").isEnabled());
    Main().TextWindows().front()->CloseWithoutQuestion();
}

TEST_F(App, ShutdownAsksWritesTheSettingsAndRemovesOnlyTheRunFolder) {
    const std::string runFolder = Work().WorkFolder();
    Write("work/old.TOP", "another program's file");
    // The changed Width must reach GRAFIDA.INI when the program exits.
    Work().settings.Width = 9;

    // Nothing unsaved: the exit question alone; No keeps everything.
    NewWindow();
    reporter_.answers = {Answer::No};
    // The new window is empty, so only the exit question is asked, and No makes close() return
    // false with the run folder still in place.
    EXPECT_FALSE(Main().close());
    EXPECT_EQ(reporter_.questions, std::vector<std::string>{"Exit program ?"});
    EXPECT_TRUE(fs::exists(runFolder));

    reporter_.answers = {Answer::Yes};
    EXPECT_TRUE(Main().close());
    // Yes removes the run folder, while another program's file in the work folder stays as it was.
    EXPECT_FALSE(fs::exists(runFolder));
    EXPECT_EQ(ReadFile(Path("work/old.TOP")), "another program's file");
    EXPECT_NE(ReadFile(Path("bin/GRAFIDA.INI")).find("Width=9"), std::string::npos);
    EXPECT_TRUE(Main().TextWindows().empty());
}

// An edited window and a printed result never saved are listed in one question:
// Cancel stays, Yes saves them all (a cancelled Save as stays too), No discards.
TEST_F(App, ExitAsksOnceListingEveryUnsavedWindow) {
    NewWindow("edited");
    TFormMDIChild& result = *Main().CreateTextWindow("propane.M");
    result.AddLine("propane_AD");
    // An empty window is not listed in the question, so only NONAME1 and propane.M are named.
    NewWindow(); // empty: nothing to lose
    const std::string question = "Exit program ?\n\nThese windows are not saved:\n  NONAME1\n  propane.M\n\n"
                                 "Yes: save them all, No: discard them, Cancel: stay.";

    reporter_.answers = {Answer::Cancel};
    EXPECT_FALSE(Main().close());
    EXPECT_EQ(reporter_.questions, std::vector<std::string>{question});

    reporter_.answers = {Answer::Yes};
    // After Yes, the Save as for NONAME1 is cancelled, so the exit stops and all three windows
    // stay.
    dialogs_.saveAnswers = {std::nullopt};
    EXPECT_FALSE(Main().close());
    EXPECT_EQ(Main().TextWindows().size(), 3u);

    reporter_.answers = {Answer::Yes};
    // Only one Save as answer is queued: NONAME1 goes there, while propane.M is written into the
    // work folder under its caption without a dialog. One question per close attempt makes three.
    dialogs_.saveAnswers = {Path("other/edited.M")};
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(reporter_.questions.size(), 3u);
    EXPECT_EQ(ReadFile(Path("other/edited.M")), "edited\r\n");
    EXPECT_EQ(ReadFile(WorkDir() + "/propane.M"), "propane_AD\r\n");
    EXPECT_TRUE(Main().TextWindows().empty());
}

TEST_F(App, ExitDiscardingUnsavedWindowsWritesNothing) {
    NewWindow("edited");
    reporter_.answers = {Answer::No};
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(reporter_.questions.size(), 1u);
    // After No, no Save as is offered and nothing is written for NONAME1.
    EXPECT_TRUE(dialogs_.saveProposals.empty());
    EXPECT_FALSE(fs::exists(WorkDir() + "/NONAME1"));
}

TEST_F(App, TileAndCascadeArrangeTheWindows) {
    NewWindow();
    NewWindow();
    Trigger("TileItem");
    const auto windows = Main().MdiArea().subWindowList(QMdiArea::CreationOrder);
    const int width = Main().MdiArea().viewport()->width();
    // Tile stacks the windows: the first spans the viewport's width and the second starts one
    // pixel below the first one's bottom, since QRect::bottom() is inclusive.
    EXPECT_EQ(windows[0]->geometry().width(), width);
    EXPECT_EQ(windows[1]->geometry().top(), windows[0]->geometry().bottom() + 1);
    Trigger("CascadeItem");
    EXPECT_NE(windows[0]->geometry().topLeft(), windows[1]->geometry().topLeft());
}

} // namespace
} // namespace grafida::app::testing

namespace grafida::app::testing {
namespace {

using dlgpack::testing::WhenDialogShows;

// Loading a molecule under a name already loaded replaces the first one's work file:
// the user is told in the status bar, and the name keeps the spelling listed first.
TEST_F(App, AMoleculeReadAgainUnderItsNameIsSaidToReplaceTheFirst) {
    // With ClearPrevious off the second Open appends. One answer is queued for each Open, and the
    // file names differ only in letter case.
    Work().settings.ClearPrevious = false;
    dialogs_.openAnswers = {{Write("caffeine.smi", "CCC caffeine\n")}, {Write("Caffeine.hin", Chain("x"))}};
    Trigger("OpenItem");
    EXPECT_EQ(Work().molecules.Names(), std::vector<std::string>{"caffeine"});
    // The first load leaves the hint panel empty.
    EXPECT_EQ(Main().HintPanel().text(), "");
    Trigger("OpenItem");
    EXPECT_EQ(Work().molecules.Names(), std::vector<std::string>{"caffeine"});
    EXPECT_EQ(Main().HintPanel().text(), "Loaded already, now replaced by the one read last: caffeine");
    TMolecula stored;
    // The stored work file now holds the two-atom molecule from Caffeine.hin, not the three
    // carbons of "CCC", so its two vertices show that the second read replaced the first.
    ASSERT_TRUE(stored.LoadFromFile(Work().WorkFilePath("caffeine")));
    EXPECT_EQ(stored.VertexCount(), 2);
    EXPECT_TRUE(reporter_.errors.empty());
}

// A run over more molecules than the Window menu can list asks first: all into one
// window, a window each, or nothing; the menu then lists a screenful and a way to the rest.
TEST_F(App, BasicMatricesOverManyMoleculesAskAndTheWindowMenuStaysOnScreen) {
    // Two more molecules than the Window menu can list. The files are named m0, m1 and so on, and
    // the names follow those file names.
    const int many = Main().WindowsOnScreen() + 2;
    std::vector<std::string> files;
    fs::create_directories(Path("many"));
    for (int i = 0; i < many; ++i)
        files.push_back(Write("many/m" + std::to_string(i) + ".hin", Chain("m")));
    dialogs_.openAnswers = {files};
    Trigger("OpenItem");
    ASSERT_EQ(Work().molecules.Count(), many) << (reporter_.errors.empty() ? "" : reporter_.errors.front());
    // Queues the answer to the many-molecules question, then ticks the first entry in the dialog's
    // matrix list, clicks OK, and starts Basic matrices.
    const auto adjacency = [&](Answer answer) {
        reporter_.answers = {answer};
        WhenDialogShows("TFormBaseMatrices", [](QDialog& dialog) {
            dlgpack::testing::ToggleTick(dlgpack::testing::Child<QListWidget>(dialog, "chbMatrices"), 0);
            dlgpack::testing::Click(dlgpack::testing::Child<QPushButton>(dialog, "BitBtnOK"));
        });
        Trigger("BasematricesItem");
    };
    // Cancel asks once and opens no window.
    adjacency(Answer::Cancel);
    EXPECT_TRUE(Main().TextWindows().empty());
    ASSERT_EQ(reporter_.questions.size(), 1u);
    EXPECT_EQ(reporter_.questions.front(),
              "Basic matrices of " + std::to_string(many) +
                  " molecules open a window for each.\n\nYes: print them all into one window, No: a "
                  "window for each molecule, Cancel: stop.");

    // Yes prints every molecule's matrix into one BasicMatrices.M window, from m0_AD through the
    // last molecule's.
    adjacency(Answer::Yes);
    ASSERT_EQ(Captions(), std::vector<std::string>{"BasicMatrices.M"});
    const std::string text = Main().TextWindows().front()->Text();
    EXPECT_NE(text.find("m0_AD"), std::string::npos);
    EXPECT_NE(text.find("m" + std::to_string(many - 1) + "_AD"), std::string::npos);

    // No opens a window for each molecule, beside the BasicMatrices.M window that is already open:
    // many + 1 in all.
    adjacency(Answer::No);
    ASSERT_EQ(Main().TextWindows().size(), static_cast<size_t>(many + 1));
    QMenu& menu = Menu(Main(), "WindowMenu");
    // Sends aboutToShow so the menu rebuilds its window list as it does when the user opens it.
    emit menu.aboutToShow();
    QStringList windowEntries;
    // Window entries carry no object name, unlike the fixed items such as Cascade, so this keeps
    // only the listed windows; there are exactly a screenful, starting with BasicMatrices.M.
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && action->objectName().isEmpty())
            windowEntries << action->text();
    EXPECT_EQ(windowEntries.size(), Main().WindowsOnScreen());
    EXPECT_TRUE(windowEntries.front().endsWith("BasicMatrices.M"));
    EXPECT_LE(menu.sizeHint().height(), Main().screen()->availableGeometry().height());
    QAction* more = menu.findChild<QAction*>("MoreWindowsItem");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), QStringLiteral("More windows…"));
    EXPECT_EQ(menu.actions().back(), more);
    // The list offers every window; the one picked becomes the active one.
    const QString last = QString::fromStdString("m" + std::to_string(many - 1) + ".M");
    // The chooser offers all many + 1 windows; picking the last one makes that molecule's window
    // the active one.
    WhenDialogShows("WindowChoice", [&](QDialog& dialog) {
        auto& choice = static_cast<QInputDialog&>(dialog);
        EXPECT_EQ(choice.comboBoxItems().size(), many + 1);
        choice.setTextValue(choice.comboBoxItems().back());
        choice.accept();
    });
    more->trigger();
    ASSERT_NE(Main().ActiveTextWindow(), nullptr);
    EXPECT_EQ(QString::fromStdString(Main().ActiveTextWindow()->Caption()), last);
}

// Each tool shows a picture of its own; every missing one is grey and faint, a
// found one is not.
TEST_F(App, EveryMissingToolLooksGreyedAndEachHasItsOwnPicture) {
    // Renders each icon at 16 by 16 in ARGB32, so pixels and raw bytes compare alike across
    // buttons.
    const auto image = [](const QToolButton& button) {
        return button.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto strongestAlpha = [](const QImage& picture) {
        int strongest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                strongest = std::max(strongest, qAlpha(picture.pixel(x, y)));
        return strongest;
    };
    // With an empty program folder no tool is found, so every button shows its missing look.
    StatusTools none("");
    std::set<QByteArray> pictures;
    for (QToolButton* button : none.Buttons()) {
        const QImage picture = image(*button);
        SCOPED_TRACE(button->toolTip().toStdString());
        // The strongest alpha between 1 and 110 means the picture is drawn but faint.
        EXPECT_GT(strongestAlpha(picture), 0);
        EXPECT_LE(strongestAlpha(picture), 110);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Every pixel that is not fully transparent has equal red, green and blue, which
                // makes it grey.
                if (qAlpha(pixel) > 0)
                    ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
            }
        // The raw bytes go into a set, so six distinct entries mean no two buttons share a
        // picture.
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 6u);

    // An executable named xterm in bin is found as the sixth tool, index 5; its icon is strong,
    // above 200, while the first tool, still missing, stays faint.
    const std::string terminal = Write("bin/xterm", "#!/bin/sh\n");
    fs::permissions(terminal, fs::perms::owner_all);
    StatusTools one(Path("bin"));
    EXPECT_EQ(one.Programs()[5], terminal);
    EXPECT_GT(strongestAlpha(image(*one.Buttons()[5])), 200);
    EXPECT_LE(strongestAlpha(image(*one.Buttons()[0])), 110);
}

} // namespace
} // namespace grafida::app::testing

namespace grafida::app::testing {
namespace {

// The README's picture of the main window, taken only when GRAFIDA_MAIN_WINDOW_SHOTS
// names a folder to write it to (run under Xvfb for real fonts and the icon theme).
TEST_F(App, Pictures) {
    const QString folder = qEnvironmentVariable("GRAFIDA_MAIN_WINDOW_SHOTS");
    // Without the variable the test is skipped, so ordinary runs write no picture.
    if (folder.isEmpty())
        GTEST_SKIP() << "GRAFIDA_MAIN_WINDOW_SHOTS is not set";
    QDir().mkpath(folder);
    // The program's own icon, as the program sets it from its resources.
    QApplication::setWindowIcon(QIcon(QFileInfo(QStringLiteral(GRAFIDA_SPLASH_JPEG)).absolutePath() +
                                      QStringLiteral("/grafida.png")));
    OpenSamples({"naphthalene", "propane"});
    // Ticks the first and third matrices and the Keep box before confirming.
    WhenDialogShows("TFormBaseMatrices", [](QDialog& dialog) {
        auto& list = dlgpack::testing::Child<QListWidget>(dialog, "chbMatrices");
        dlgpack::testing::ToggleTick(list, 0);
        dlgpack::testing::ToggleTick(list, 2);
        dlgpack::testing::Click(dlgpack::testing::Child<QCheckBox>(dialog, "CheckBoxKeep"));
        dlgpack::testing::Click(dlgpack::testing::Child<QPushButton>(dialog, "BitBtnOK"));
    });
    Trigger("BasematricesItem");
    // A fixed size keeps the picture the same from run to run. Tiling happens after show, and the
    // events are processed so the Save as hint and the windows are painted before grab.
    Main().resize(652, 480);
    Main().show();
    Main().TileHorizontally();
    Item("SaveAsItem").showStatusText(&Main());
    QApplication::processEvents();
    EXPECT_TRUE(Main().grab().save(folder + "/grafida-main-window.png"));
}

} // namespace
} // namespace grafida::app::testing
