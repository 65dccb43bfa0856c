/*
 * Tests the basic-matrices and properties commands on small sample molecules loaded into the
 * shared command fixture. Each test loads samples, runs a command, and collects its output windows
 * in RecordedWindows. It then checks the printed blocks, the names kept in the workspace matrix
 * store, the reported errors and, for properties, the property files written. Progress sinks
 * installed with ProgressSinkScope watch or cancel a run; a cancelled run throws
 * ComputationCancelled and must leave the store and files as they were. The properties command
 * reads distance matrices that an earlier basic-matrices run stored.
 */
#include "CommandTesting.h"
#include "molecule/PropertyFile.h"
#include "numeric/Progress.h"
#include "workspace/commands/MoleculeCommands.h"

#include <filesystem>

namespace grafida {
namespace {

using testing::Lines;
using testing::PlainBlock;
using testing::RecordedWindows;

using BasicMatricesCommand = testing::CommandTest;
using PropertiesCommand = testing::CommandTest;

// The propane skeleton is the path 1-2-3.
const Lines kPropaneAD =
    PlainBlock("propane_AD", "3 3", {"0.00 1.00 0.00 ", "1.00 0.00 1.00 ", "0.00 1.00 0.00 "});
// Atoms 1 and 3 are two bonds apart through atom 2, so the corner entries are 2.
const Lines kPropaneDI =
    PlainBlock("propane_DI", "3 3", {"0.00 1.00 2.00 ", "1.00 0.00 1.00 ", "2.00 1.00 0.00 "});

// Adjacency is listed with Distance because a distance request fails with "Distance need
// Adjacency" when no adjacency matrix is stored.
const std::vector<BasicMatrix> kAdjacencyAndDistance = {BasicMatrix::Adjacency, BasicMatrix::Distance};

// All nine, listed backwards: the command still builds them in the fixed order.
std::vector<BasicMatrix> AllNineBackwards() {
    // Built by casting each index from kBasicMatrixCount - 1 down to 0, so the enum values must
    // run from 0 to kBasicMatrixCount - 1.
    std::vector<BasicMatrix> all;
    for (int k = kBasicMatrixCount - 1; k >= 0; --k)
        all.push_back(static_cast<BasicMatrix>(k));
    return all;
}

TEST_F(BasicMatricesCommand, AdjacencyAndDistanceKeptOnceOverTwoRuns) {
    LoadSample("propane");
    LoadSample("cyclobutane");
    RecordedWindows windows;
    // Two molecules give two windows, captioned with the molecule name plus ".M", in load order.
    const BasicMatricesResult first = RunBasicMatrices(workspace, {kAdjacencyAndDistance, true}, windows);
    EXPECT_FALSE(first.failed);
    ASSERT_EQ(windows.windows.size(), 2u);
    EXPECT_EQ(windows.windows[0]->caption, "propane.M");
    EXPECT_EQ(windows.windows[1]->caption, "cyclobutane.M");
    // Blocks come in the order AD then DI, each headed by its molecule_code name.
    EXPECT_EQ(windows.windows[0]->text.lines, testing::Joined({kPropaneAD, kPropaneDI}));
    // The 4-cycle: neighbours at 1, the opposite corner at 2.
    EXPECT_EQ(windows.windows[1]->text.lines,
              testing::Joined({PlainBlock("cyclobutane_AD", "4 4",
                                          {"0.00 1.00 0.00 1.00 ", "1.00 0.00 1.00 0.00 ",
                                           "0.00 1.00 0.00 1.00 ", "1.00 0.00 1.00 0.00 "}),
                               PlainBlock("cyclobutane_DI", "4 4",
                                          {"0.00 1.00 2.00 1.00 ", "1.00 0.00 1.00 2.00 ",
                                           "2.00 1.00 0.00 1.00 ", "1.00 2.00 1.00 0.00 "})}));
    // Kept names follow molecule order first, then the matrix order within each molecule.
    const std::vector<std::string> kept = {"propane_AD", "propane_DI", "cyclobutane_AD", "cyclobutane_DI"};
    EXPECT_EQ(first.kept, kept);
    EXPECT_EQ(StoredNames(), kept);

    // Again: printed again, but the store keeps the first ones.
    RecordedWindows again;
    // The second run prints the same blocks, but each name is already stored, so nothing new is
    // kept.
    const BasicMatricesResult second = RunBasicMatrices(workspace, {kAdjacencyAndDistance, true}, again);
    EXPECT_EQ(again.windows[0]->text.lines, testing::Joined({kPropaneAD, kPropaneDI}));
    // An empty kept list means the store refused every duplicate name rather than replacing it.
    EXPECT_TRUE(second.kept.empty());
    EXPECT_EQ(StoredNames(), kept);
    EXPECT_TRUE(messages.errors().empty());
}

TEST_F(BasicMatricesCommand, DistanceAloneWithoutStoredAdjacencyEndsWithItsWindowOpen) {
    LoadSample("propane");
    LoadSample("cyclobutane");
    RecordedWindows windows;
    const BasicMatricesResult result = RunBasicMatrices(workspace, {{BasicMatrix::Distance}, false}, windows);
    // The first molecule has no stored adjacency matrix, so the command stops on it.
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"Distance need Adjacency"}));
    ASSERT_EQ(windows.windows.size(), 1u); // the second molecule is not reached
    // The window of the failing molecule stays open even though it is empty, unlike a missing work
    // file, whose window is discarded.
    EXPECT_FALSE(windows.windows[0]->discarded);
    EXPECT_TRUE(windows.windows[0]->text.lines.empty());
    // Nothing is stored, because the only requested matrix could not be built.
    EXPECT_EQ(workspace.matrices.Count(), 0);
}

TEST_F(BasicMatricesCommand, CalculateAllGivesTheNineInTableOrderForEveryMolecule) {
    LoadSample("propane");
    LoadSample("ethene-water");
    RecordedWindows windows;
    const BasicMatricesResult result = RunBasicMatrices(workspace, {AllNineBackwards(), true}, windows);
    EXPECT_FALSE(result.failed);
    std::vector<std::string> expected;
    for (const char* molecule : {"propane", "ethene-water"})
        for (const char* code : {"AD", "CON", "DI", "D3D", "DE", "CjDi", "CjDe", "CFDi", "CFDe"})
            expected.push_back(std::string(molecule) + "_" + code);
    // The printed order is the fixed table order for each molecule, even though AllNineBackwards
    // asks in reverse.
    EXPECT_EQ(result.printed, expected);
    EXPECT_EQ(StoredNames(), expected);
    EXPECT_EQ(windows.windows[1]->caption, "ethene-water.M");
}

TEST_F(BasicMatricesCommand, AMissingWorkFileEndsTheCommandWithoutAnEmptyWindow) {
    LoadSample("propane");
    // "ghost" is in the molecule list but has no work file, so it fails when the command reaches
    // it after propane.
    workspace.molecules.Append("ghost");
    RecordedWindows windows;
    const BasicMatricesResult result = RunBasicMatrices(workspace, {{BasicMatrix::Adjacency}, true}, windows);
    EXPECT_TRUE(result.failed);
    ASSERT_EQ(windows.windows.size(), 2u);
    // Propane's finished window stays, while the window opened for the unreadable molecule is
    // discarded.
    EXPECT_FALSE(windows.windows[0]->discarded);
    EXPECT_TRUE(windows.windows[1]->discarded);
    EXPECT_EQ(messages.errors(),
              (std::vector<std::string>{"Can't read molecule from " + workspace.WorkFilePath("ghost")}));
    // What was complete before the failure is kept.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"propane_AD"}));
}

// Asks every running computation to stop.
class StopEverything final : public ProgressSink {
public:
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override {}
    // Returning true on every poll makes the first cancellation check in a command throw.
    bool CancelRequested() override { return true; }
};

// Remembers what the command said it was doing, and how deep the bars went.
class DescribedProgress final : public ProgressSink {
public:
    // depth counts nested Start/Done pairs. Only the outermost Start records its maximum, so the
    // per-matrix bars inside do not overwrite it.
    void Start(std::int64_t maximum) override {
        if (depth++ == 0)
            outerMaximum = maximum;
    }
    void Step() override {}
    void Done() override { --depth; }
    // Each description is appended in call order, so the test can compare the full sequence.
    void Describe(const std::string& what) override { said.push_back(what); }
    std::vector<std::string> said;
    // -1 stays if Start is never called.
    std::int64_t outerMaximum = -1;
    int depth = 0;
};

// One bar for the run, a step per molecule, and words for what is being built.
TEST_F(BasicMatricesCommand, TheBarCountsMoleculesAndSaysWhichMatrixOfWhich) {
    LoadSample("propane");
    LoadSample("cyclobutane");
    DescribedProgress progress;
    {
        ProgressSinkScope scope(progress);
        RecordedWindows windows;
        RunBasicMatrices(workspace, {{BasicMatrix::Adjacency, BasicMatrix::Detour}, true}, windows);
    }
    // The outer bar's maximum is the molecule count, 2, with one step per molecule.
    EXPECT_EQ(progress.outerMaximum, 2);
    // One description per requested matrix per molecule, as "<matrix> matrix of <molecule>, i of n
    // molecules".
    EXPECT_EQ(progress.said, (std::vector<std::string>{"Adjacency matrix of propane, 1 of 2 molecules",
                                                       "Detour matrix of propane, 1 of 2 molecules",
                                                       "Adjacency matrix of cyclobutane, 2 of 2 molecules",
                                                       "Detour matrix of cyclobutane, 2 of 2 molecules"}));
}

TEST_F(BasicMatricesCommand, ACancelledRunLeavesTheStoreAsItWas) {
    LoadSample("propane");
    // A matrix stored before the run, to show that cancelling neither removes old entries nor adds
    // new ones.
    Store("kept_AD", {{0}});
    StopEverything stop;
    // The scope lasts to the end of the test, so every computation in the run sees the stop
    // request.
    ProgressSinkScope scope(stop);
    RecordedWindows windows;
    EXPECT_THROW(RunBasicMatrices(workspace, {AllNineBackwards(), true}, windows), ComputationCancelled);
    // Matrices finished before the cancel are not kept either; only the pre-existing entry
    // remains.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"kept_AD"}));
}

TEST_F(PropertiesCommand, ChargesOfTwoMoleculesGiveTwoMatricesAndPropertyFiles) {
    LoadSample("propane");
    LoadSample("cyclobutane");
    RecordedWindows windows;
    // Stores the distance matrices that charges need; without them the properties command fails.
    RunBasicMatrices(workspace, {kAdjacencyAndDistance, true}, windows);
    // All three flags are set; each molecule's property file then holds SGI, atomic charge and
    // group mass.
    const CommandResult result = RunProperties(workspace, {true, true, true});
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(messages.errors().empty());
    // One charge matrix per molecule is kept, named molecule_CH.
    EXPECT_EQ(result.kept, (std::vector<std::string>{"propane_CH", "cyclobutane_CH"}));
    for (const char* molecule : {"propane", "cyclobutane"}) {
        TAtomProperties properties;
        ASSERT_EQ(LoadProperties(properties, workspace.PropertyFilePath(molecule)), kPropertiesLoaded);
        for (const char* name : {"SGI", "atomic charge", "Group mass"})
            EXPECT_TRUE(properties.FindByName(name)) << molecule << " " << name;
    }
    // A propane CH3 group weighs 12.011 + 3 · 1 (one per hydrogen), its CH2 12.011 + 2.
    TAtomProperties propane;
    LoadProperties(propane, workspace.PropertyFilePath("propane"));
    // The 0.006 tolerance covers 15.011 against 15.01, and 14.011 against 14.01.
    EXPECT_NEAR(propane.FindByName("Group mass")->Values[0], 15.01, 0.006);
    EXPECT_NEAR(propane.FindByName("Group mass")->Values[1], 14.01, 0.006);
}

// Asks to stop once the given number of computations has started.
class StopAtStart final : public ProgressSink {
public:
    // left_ starts at the number of computations allowed to begin.
    explicit StopAtStart(int starts) : left_(starts) {}
    void Start(std::int64_t) override { --left_; }
    void Step() override {}
    void Done() override {}
    // Becomes true only after more Starts than allowed: with 1, the first Start leaves 0, and the
    // second leaves -1 and cancels.
    bool CancelRequested() override { return left_ < 0; }

private:
    int left_;
};

// The user's property file of the same name in WorkDir is never replaced, and a
// cancelled run takes back the files it wrote (the first molecule's here).
TEST_F(PropertiesCommand, WritesInTheRunFolderAndACancelledRunLeavesNoFile) {
    LoadSample("propane");
    LoadSample("cyclobutane");
    const std::string users =
        scratch.write("propane.prp", "number of atoms\r\n3\r\naproperty MASS\r\n1\r\n2\r\n3\r\n");
    // While the run folder has no propane file, PropertyFilePath resolves to the user's file in
    // WorkDir.
    ASSERT_EQ(workspace.PropertyFilePath("propane"), users);
    {
        StopAtStart stop(1); // propane done, cyclobutane stopped
        ProgressSinkScope scope(stop);
        EXPECT_THROW(RunProperties(workspace, {true, false, false}), ComputationCancelled);
    }
    // Propane's file was finished before the cancel, yet it is removed from the run folder.
    EXPECT_FALSE(std::filesystem::exists(workspace.RunPropertyFilePath("propane")));
    EXPECT_EQ(workspace.PropertyFilePath("propane"), users);

    // An uncancelled run now writes propane's file into the run folder.
    EXPECT_FALSE(RunProperties(workspace, {true, false, false}).failed);
    // The user's file keeps its exact bytes.
    EXPECT_EQ(testing::ReadFile(users), "number of atoms\r\n3\r\naproperty MASS\r\n1\r\n2\r\n3\r\n");
    // Once the run folder holds a file, PropertyFilePath prefers it over the user's.
    EXPECT_EQ(workspace.PropertyFilePath("propane"), workspace.RunPropertyFilePath("propane"));
    TAtomProperties properties;
    ASSERT_EQ(LoadProperties(properties, workspace.PropertyFilePath("propane")), kPropertiesLoaded);
    EXPECT_TRUE(properties.FindByName("SGI"));
}

TEST_F(PropertiesCommand, Failures) {
    LoadSample("propane");
    // Charges without a stored distance matrix.
    EXPECT_TRUE(RunProperties(workspace, {true, true, false}).failed);
    // Only the missing-distance error is reported, and no property file is created.
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"charges need distance matrix"}));
    EXPECT_FALSE(std::filesystem::exists(workspace.PropertyFilePath("propane")));

    // Charges alone: a molecule read from its work file has no SGI.
    messages.reporter.errors.clear();
    // Supplies the distance matrix so the second run gets past the first failure.
    Store("propane_DI", {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}});
    EXPECT_TRUE(RunProperties(workspace, {false, true, false}).failed);
    EXPECT_EQ(messages.errors(),
              (std::vector<std::string>{"CALCULATE SGI FIRST", "ERROR DIURING CALCULATING charges"}));
    // The failed run adds no charge matrix; the single entry is the stored propane_DI.
    EXPECT_EQ(workspace.matrices.Count(), 1);
}

} // namespace
} // namespace grafida
