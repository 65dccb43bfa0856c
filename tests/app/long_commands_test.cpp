// Long computations: the bar with Cancel, Esc, other commands disabled meanwhile, and
// a cancelled command leaving the stores as they were.
#include "AppFixture.h"
#include "molecule/Molecula.h"
#include "numeric/Progress.h"
#include "topology/Detour.h"
#include "topology/ElementaryMatrices.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace grafida::app::testing {
namespace {

// The adjacency matrix of a random cubic graph without symmetry: its detour matrix
// takes seconds, far longer than the test waits before it cancels.
std::unique_ptr<TFLOATARRAY> SlowCage() {
    TMolecula cage;
    EXPECT_TRUE(cage.LoadFromHIN(std::string(GRAFIDA_TEST_DATA_DIR) + "/slow/random-cubic-64.hin"));
    auto matrix = CalcAdjacency(cage);
    matrix->SetName("cage_AD");
    return matrix;
}

struct Before {
    std::vector<std::string> molecules;
    std::vector<std::string> matrices;
    Settings settings;
};

Before Take(const Workspace& work) {
    Before before{work.molecules.Names(), {}, work.settings};
    for (int i = 0; i < work.matrices.Count(); ++i)
        before.matrices.push_back(work.matrices.Item(i).Name());
    return before;
}

void ExpectUnchanged(const Workspace& work, const Before& before) {
    const Before now = Take(work);
    EXPECT_EQ(now.molecules, before.molecules);
    EXPECT_EQ(now.matrices, before.matrices);
    EXPECT_EQ(now.settings, before.settings);
}

class LongCommands : public App {
protected:
    void SetUp() override {
        Work().molecules.Append("cage");
        Work().matrices.Add(SlowCage());
        before_ = Take(Work());
    }
    Before before_;
};

// The detour matrix of the cage, kept when done: Cancel stops it and nothing is kept.
TEST_F(LongCommands, CancelButtonStopsARealComputation) {
    bool sawBar = false;
    bool otherCommandsDisabled = false;
    bool secondCommandRefused = false;
    QTimer::singleShot(150, [&] {
        sawBar = Main().Progress().Bar().isVisible();
        otherCommandsDisabled = !Item("OpenItem").isEnabled() && !Item("NewItem").isEnabled();
        secondCommandRefused = !Main().RunCommand([] {});
        QTest::mouseClick(&Main().Progress().CancelButton(), Qt::LeftButton);
    });
    const auto start = std::chrono::steady_clock::now();
    Main().RunCommand([this] {
        Work().settings.Decimals = 9;
        auto detour = CalcDetour(&Work().matrices.Item(0));
        Work().matrices.Add(std::move(detour));
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(sawBar);
    EXPECT_TRUE(otherCommandsDisabled);
    EXPECT_TRUE(secondCommandRefused);
    ExpectUnchanged(Work(), before_);
    EXPECT_EQ(Main().HintPanel().text(), "Cancelled: nothing was kept");
    EXPECT_FALSE(Main().Progress().Bar().isVisible());
    EXPECT_TRUE(Item("OpenItem").isEnabled());
    EXPECT_FALSE(Main().CommandRunning());
}

// A command that changed the stores before it was stopped with Esc: every change undone.
TEST_F(LongCommands, EscStopsACommandAndUndoesWhatItChanged) {
    QTimer::singleShot(100, [&] { QTest::keyClick(&Main(), Qt::Key_Escape); });
    Main().RunCommand([this] {
        Work().molecules.Clear();
        Work().matrices.Clear();
        Work().matrices.Add(std::make_unique<TFLOATARRAY>("partial", std::vector<std::vector<double>>{{1}}));
        Work().settings.WorkDir = "/elsewhere";
        ProgressGuard progress(1'000'000);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit)
            progress.Step();
    });
    ExpectUnchanged(Work(), before_);
    ASSERT_EQ(Work().matrices.Count(), 1);
    const auto cage = SlowCage();
    for (int i = 1; i <= static_cast<int>(cage->Rows()); ++i)
        for (int j = 1; j <= static_cast<int>(cage->Rows()); ++j)
            ASSERT_EQ(Work().matrices.Item(0).Get(i, j), cage->Get(i, j)) << i << " " << j;
}

// An error raised inside a command is shown, and the stores are as before.
TEST_F(LongCommands, AnErrorIsShownAndChangesNothing) {
    Main().RunCommand([this] {
        Work().molecules.Clear();
        Work().matrices.Item(0).Get(99, 1);
    });
    ASSERT_EQ(reporter_.errors.size(), 1u);
    EXPECT_NE(reporter_.errors[0].find("99"), std::string::npos) << reporter_.errors[0];
    ExpectUnchanged(Work(), before_);
}

// A text window cannot go while a command may print into it.
TEST_F(LongCommands, TextWindowsStayWhileACommandRuns) {
    TFormMDIChild& window = NewWindow();
    bool closed = true;
    QTimer::singleShot(50, [&] {
        closed = window.parentWidget()->close();
        Main().Progress().RequestCancel();
    });
    Main().RunCommand([] {
        ProgressGuard progress(1'000'000);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit)
            progress.Step();
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(Main().TextWindows().size(), 1u);
}

// Reading runs on a worker: a step that cannot be interrupted (a 3D embedding) does
// not hold the window. Cancel ends the command while the worker is still stuck, and
// what the worker delivers after that is dropped.
TEST_F(App, CancelStopsAReadingThatCannotBeInterrupted) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    Main().SetMoleculeReadWork([release, finished](const std::vector<std::string>&, MoleculeList,
                                                   const std::function<void(TMolecula &&)>& onMolecule,
                                                   const ShowDetails&) {
        ProgressGuard progress(2);
        TMolecula first;
        first.SetName("first");
        first.SetSourceFile("chain.smi");
        onMolecule(std::move(first));
        while (!*release) // deaf to Cancel, as an embedding is
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        TMolecula late;
        late.SetName("late");
        onMolecule(std::move(late));
        *finished = true;
    });
    dialogs_.openAnswers = {{Write("chain.smi", "CCCC chain\n")}};
    bool clockRan = false;
    bool sawBar = false;
    QTimer::singleShot(150, [&] {
        clockRan = true; // the window handles its events while the worker reads
        sawBar = Main().Progress().Bar().isVisible();
        QTest::mouseClick(&Main().Progress().CancelButton(), Qt::LeftButton);
    });
    Trigger("OpenItem");
    EXPECT_FALSE(*release) << "the command waited for the worker";
    EXPECT_TRUE(clockRan);
    EXPECT_TRUE(sawBar);
    EXPECT_TRUE(Work().molecules.Empty());
    EXPECT_TRUE(Work().moleculeSources.empty()) << "a cancelled load names no source";
    EXPECT_EQ(Main().HintPanel().text(), "Cancelled: nothing was kept");
    EXPECT_FALSE(Main().Progress().Bar().isVisible());
    EXPECT_FALSE(Main().CommandRunning());

    *release = true;
    ASSERT_TRUE(WaitUntil([&] { return finished->load(); }));
    QApplication::processEvents();
    EXPECT_TRUE(Work().molecules.Empty());
}

// Files read on the worker list their molecules in file order, every time: storing
// one molecule lets events run, and must not let the next one overtake it.
TEST_F(App, MoleculeFilesAreReadOnAWorkerAndListedInOrder) {
    dialogs_.openAnswers = {{Write("two.smi", "CCO ethanol\nCC ethane\n")}};
    Trigger("OpenItem");
    EXPECT_EQ(Work().molecules.Names(), (std::vector<std::string>{"ethanol", "ethane"}));
    EXPECT_TRUE(reporter_.errors.empty());
    for (int run = 0; run < 20; ++run) {
        OpenSamples({"propane", "benzene", "ethene-water"});
        ASSERT_EQ(Work().molecules.Names(), (std::vector<std::string>{"propane", "benzene", "ethene-water"}))
            << "run " << run;
    }
}

// A file of many bad records gives one box saying how many, and a window with every
// message; a file with one bad record just its message.
TEST_F(App, ManyBadRecordsGiveOneSummaryAndADetailsWindow) {
    const std::string many = Write("many.smi", "C1CC ring\nXq nonsense\nCCO ethanol\nC(( open\n");
    const std::string one = Write("one.smi", "CC ethane\nXq nonsense\n");
    dialogs_.openAnswers = {{many, one}};
    Trigger("OpenItem");
    EXPECT_EQ(Work().molecules.Names(), (std::vector<std::string>{"ethanol", "ethane"}));
    ASSERT_EQ(reporter_.errors.size(), 2u);
    EXPECT_EQ(reporter_.errors[0].rfind("3 of 4 records could not be read from " + many +
                                            "; first: Can not read record 1 of " + many,
                                        0),
              0u)
        << reporter_.errors[0];
    EXPECT_NE(reporter_.errors[0].find("many.smi-unread.txt"), std::string::npos);
    EXPECT_EQ(reporter_.errors[1].rfind("Can not read record 2 of " + one, 0), 0u) << reporter_.errors[1];
    ASSERT_EQ(Captions(), std::vector<std::string>{"many.smi-unread.txt"});
    const std::string details = Main().TextWindows().front()->Text();
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 2) << details;
    EXPECT_NE(details.find("record 4 of"), std::string::npos);
}

// Computations inside a command move nothing: the bar does not restart for each,
// and its text says what the command is doing.
TEST_F(App, OneBarPerCommandWithWhatItIsDoing) {
    StatusProgress& progress = Main().Progress();
    progress.Start(3);
    progress.Describe("Detour matrix of coronene, 2 of 3 molecules");
    progress.Step();
    progress.Start(100); // the detour matrix's own computation
    for (int i = 0; i < 50; ++i)
        progress.Step();
    progress.Done();
    EXPECT_EQ(progress.Bar().maximum(), 3);
    EXPECT_EQ(progress.Bar().value(), 1);
    EXPECT_TRUE(progress.Bar().isVisible() || !Main().isVisible());
    EXPECT_EQ(progress.Bar().text(), "Detour matrix of coronene, 2 of 3 molecules  33%");
    progress.Done();
    EXPECT_FALSE(progress.IsShown());
}

} // namespace
} // namespace grafida::app::testing
