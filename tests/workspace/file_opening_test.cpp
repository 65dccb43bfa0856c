// Opening molecule and matrix files: the Open command, drops and the command line.
#include "molecule/ElementData.h"
#include "support/RecordingReporter.h"
#include "workspace/files/FileOpening.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grafida {
namespace {

using grafida::testing::RecordedMessages;
using grafida::testing::ScratchDir;
namespace fs = std::filesystem;

// The information shown when one choice mixes molecule files with matrix files.
constexpr const char* kMixed = "Molecule or Matrices list not omogen !";

// A propane skeleton: three carbons in a chain, hydrogens left out.
std::string Chain(const std::string& name) {
    // HIN text with CRLF line ends. Three carbons sit at x = 0, 1 and 2, bonded 1-2 and 2-3 by
    // single bonds.
    return "mol 1 \"" + name +
           "\"\r\n"
           "atom 1 - C CT - 0 0 0 0 1 2 s\r\n"
           "atom 2 - C CT - 0 1 0 0 2 1 s 3 s\r\n"
           "atom 3 - C CT - 0 2 0 0 1 2 s\r\n"
           "endmol 1\r\n";
}

// count square 1x1 matrices named prefix1, prefix2, ... in the matrix text format.
std::string Matrices(const std::string& prefix, int count) {
    // Each block is the marker, the name, the size 1 1 and one value equal to the block's number.
    std::string text;
    for (int i = 1; i <= count; ++i)
        text +=
            "$TFLOATARRAY\r\n" + prefix + std::to_string(i) + "\r\n1 1\r\n" + std::to_string(i) + ".00\r\n";
    return text;
}

struct Fixture {
    // Element data must be found for molecule files to load. The destructor clears the folder
    // again, so later tests do not inherit it.
    Fixture() {
        SetElementDataDir(GRAFIDA_DATA_DIR);
        fs::create_directories(scratch.path() / "bin");
        fs::create_directories(scratch.path() / "in");
        fs::create_directories(scratch.path() / "other");
    }
    ~Fixture() { SetElementDataDir({}); }
    std::string In(const std::string& name, const std::string& text) const {
        return scratch.write("in/" + name, text);
    }

    ScratchDir scratch;
    // The workspace keeps its settings in the scratch bin folder and starts with the scratch
    // folder as its work folder.
    Workspace workspace{SettingsLocation{scratch.file("bin"), "", [](const std::string&) { return true; }},
                        scratch.path().string()};
    RecordedMessages messages;
};

TEST(ClassifyFiles, ComparesExtensionsWithoutRegardToCase) {
    const struct {
        std::vector<std::string> paths;
        FileKind kind;
    } cases[] = {
        {{"a.hin", "/x/B.HIN", "c.Hin"}, FileKind::Molecules},
        {{"a.M", "b.m"}, FileKind::Matrices},
        {{"a.HIN", "b.M"}, FileKind::Mixed},
        {{"x.M", "y.HIN"}, FileKind::Mixed},
        {{"ring.a.hin"}, FileKind::Molecules},
        {{"notes.txt"}, FileKind::Mixed},
        {{"noextension"}, FileKind::Mixed},
        {{}, FileKind::Mixed},
        // Molecule files of every format mix freely.
        {{"a.hin", "lib.SDF", "b.mol", "c.Mol2", "d.smi", "e.SMILES"}, FileKind::Molecules},
        {{"lib.sdf", "b.M"}, FileKind::Mixed},
        {{"b.m", "d.smi"}, FileKind::Mixed},
    };
    // The last extension decides, whatever its case. An empty choice, unknown extensions and mixed
    // kinds all classify as Mixed.
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyFiles(c.paths), c.kind) << ::testing::PrintToString(c.paths);
}

TEST(OpenFiles, LoadsMoleculesIntoTheRunFolderAndTakesTheFirstFilesFolder) {
    Fixture f;
    // Keeps the stores as they are, so only what this opening adds is seen.
    f.workspace.settings.ClearPrevious = false;
    const std::string a = f.In("a.hin", Chain("a"));
    const std::string b = f.scratch.write("other/B.HIN", Chain("b"));
    // A file of another kind in the input folder must be left untouched by opening.
    f.scratch.write("in/a.TOP", "the user's own file");
    EXPECT_EQ(OpenFiles(f.workspace, {a, b}), FileKind::Molecules);
    // Names come from the file names with their case kept: B.HIN is listed as B although its
    // molecule is titled b.
    EXPECT_EQ(f.workspace.molecules.Names(), (std::vector<std::string>{"a", "B"}));
    // The work folder moves to the folder of the first chosen file.
    EXPECT_EQ(f.workspace.WorkDir(), f.scratch.file("in"));
    EXPECT_TRUE(fs::exists(f.workspace.WorkFilePath("a")));
    EXPECT_TRUE(fs::exists(f.workspace.WorkFilePath("B")));
    EXPECT_EQ(grafida::testing::ReadFile(f.scratch.file("in/a.TOP")), "the user's own file");
    EXPECT_TRUE(f.messages.errors().empty());
    EXPECT_TRUE(f.messages.reporter.informations.empty());
}

TEST(OpenFiles, EveryRecordOfAFileIsAMoleculeUnderANameOfItsOwn) {
    Fixture f;
    f.workspace.settings.ClearPrevious = false;
    // Listed beforehand, so that a record titled kept clashes with it.
    f.workspace.molecules.Append("Kept");
    const std::string a = f.In("a.hin", Chain("a"));
    // Record 1 takes a title already listed, record 2 is no molecule, record 4 has none.
    const std::string library = f.In("my_lib.smi", "CCC A\nC1CC broken\nCCO kept\nOCC\n");
    EXPECT_EQ(OpenFiles(f.workspace, {a, library}), FileKind::Molecules);
    EXPECT_EQ(f.workspace.molecules.Names(),
              (std::vector<std::string>{"Kept", "a", "A-2", "kept-2", "my-lib-4"}));
    for (const char* name : {"A-2", "kept-2", "my-lib-4"})
        EXPECT_TRUE(fs::exists(f.workspace.WorkFilePath(name))) << name;
    ASSERT_EQ(f.messages.errors().size(), 1u);
    // rfind at position 0 checks that the message starts with this prefix; the reader's own reason
    // follows it.
    EXPECT_EQ(f.messages.errors()[0].rfind("Can not read record 2 of " + library + ": ", 0), 0u)
        << f.messages.errors()[0];
}

TEST(OpenFiles, TwoFilesWhoseNamesDifferInCaseListOneMolecule) {
    Fixture f;
    const std::string first = f.In("Ring.hin", Chain("Ring"));
    const std::string second = f.scratch.write("other/RING.HIN", Chain("RING"));
    // RING differs from the already listed Ring only in case, so the second file adds nothing.
    OpenFiles(f.workspace, {first, second});
    EXPECT_EQ(f.workspace.molecules.Names(), std::vector<std::string>{"Ring"});
}

// A mixed choice loads nothing; Open then empties the molecule list, a drop keeps it.
TEST(OpenFiles, MixedListsLoadNothing) {
    // The same mixed choice is made once through Open and once as a drop.
    for (const bool drop : {false, true}) {
        Fixture f;
        f.workspace.settings.ClearPrevious = false;
        f.workspace.molecules.Append("kept");
        const std::vector<std::string> files = {f.In("a.HIN", Chain("a")), f.In("b.M", Matrices("b", 1))};
        if (drop)
            DropFiles(f.workspace, files);
        else
            OpenFiles(f.workspace, files);
        EXPECT_EQ(f.messages.reporter.informations, std::vector<std::string>{kMixed}) << drop;
        // Open empties the molecule list even with ClearPrevious off; a drop leaves it as it was.
        EXPECT_EQ(f.workspace.molecules.Names(),
                  drop ? std::vector<std::string>{"kept"} : std::vector<std::string>{});
        EXPECT_TRUE(f.workspace.matrices.Empty());
    }
}

TEST(OpenFiles, CountsTheMatricesAddedOverAllFiles) {
    Fixture f;
    f.workspace.settings.ClearPrevious = false;
    // The empty file adds no matrices and raises no error, so 2 + 3 = 5 matrices are loaded.
    const std::vector<std::string> files = {f.In("two.M", Matrices("two", 2)), f.In("none.M", ""),
                                            f.In("three.m", Matrices("three", 3))};
    OpenFiles(f.workspace, files);
    EXPECT_EQ(f.messages.reporter.informations, std::vector<std::string>{"5 matrices loaded"});
    EXPECT_EQ(f.workspace.matrices.Count(), 5);
    // Again: every name is taken now, so nothing is added.
    OpenFiles(f.workspace, files);
    EXPECT_EQ(f.messages.reporter.informations.back(), "0 matrices loaded");
    EXPECT_EQ(f.workspace.matrices.Count(), 5);
    // A drop says nothing.
    f.workspace.matrices.Clear();
    // The drop loads all five again but adds no information, so only the two earlier messages
    // remain.
    DropFiles(f.workspace, files);
    EXPECT_EQ(f.messages.reporter.informations.size(), 2u);
    EXPECT_EQ(f.workspace.matrices.Count(), 5);
}

TEST(OpenFiles, ClearPreviousEmptiesBothStoresOnlyWhenFilesWereChosen) {
    for (const bool clear : {true, false}) {
        Fixture f;
        f.workspace.settings.ClearPrevious = clear;
        f.workspace.molecules.Append("old");
        f.workspace.matrices.Add(
            std::make_unique<TFLOATARRAY>("old_AD", std::vector<std::vector<double>>{{0}}));
        // Choosing no files leaves both stores alone, even with ClearPrevious on.
        OpenFiles(f.workspace, {});
        EXPECT_FALSE(f.workspace.molecules.Empty());
        EXPECT_FALSE(f.workspace.matrices.Empty());
        OpenFiles(f.workspace, {f.In("new.hin", Chain("new"))});
        // With clearing, only the new molecule remains and the old matrix is gone; without it,
        // both molecules stay.
        EXPECT_EQ(f.workspace.molecules.Count(), clear ? 1 : 2);
        EXPECT_EQ(f.workspace.matrices.Empty(), clear);
    }
}

TEST(DropFiles, KeepsOnlyExistingFiles) {
    Fixture f;
    f.workspace.settings.ClearPrevious = true;
    f.workspace.molecules.Append("old");
    const std::string workDir = f.workspace.WorkDir();
    // Only a folder and a missing path: nothing but the emptying happens.
    EXPECT_FALSE(DropFiles(f.workspace, {f.scratch.file("in"), f.scratch.file("in/missing.hin")}));
    EXPECT_TRUE(f.workspace.molecules.Empty());
    EXPECT_EQ(f.workspace.WorkDir(), workDir);
    EXPECT_TRUE(f.messages.errors().empty());

    const std::string a = f.scratch.write("other/a.hin", Chain("a"));
    // The one existing file is loaded, and the work folder moves to its folder.
    EXPECT_TRUE(DropFiles(f.workspace, {f.scratch.file("in"), a, f.scratch.file("gone.hin")}));
    EXPECT_EQ(f.workspace.molecules.Names(), std::vector<std::string>{"a"});
    EXPECT_EQ(f.workspace.WorkDir(), f.scratch.file("other"));
}

// Files the readers cannot take give their messages; the good files of the same
// choice are still loaded and nothing half-read is listed.
TEST(OpenFiles, BadInputsAreReportedAndSkipped) {
    Fixture f;
    const std::string good = f.In("good.hin", Chain("good"));
    // The explicit length of 18 keeps the embedded NUL bytes in the string, which would otherwise
    // end it early.
    const std::string binary = f.In("binary.hin", std::string("\x7f"
                                                              "ELF\0\0\x01\xff\xfe garbage",
                                                              18));
    const std::string empty = f.In("empty.hin", "");
    const std::string fifo = f.scratch.file("in/pipe.hin");
    // A named pipe is not a regular file. Since nothing writes to it, a plain read would wait, so
    // it must be reported instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = f.scratch.file("in/huge.hin");
    { std::ofstream(huge).flush(); }
    // One byte over the input size limit.
    fs::resize_file(huge, kMaxInputFileBytes + 1); // sparse: costs no disk
    OpenFiles(f.workspace, {binary, good, fifo, empty, huge});
    EXPECT_EQ(f.workspace.molecules.Names(), std::vector<std::string>{"good"});
    // The binary file, the pipe, the empty file and the oversized file each give one error; the
    // text of the third, for the empty file, is not checked.
    ASSERT_EQ(f.messages.errors().size(), 4u);
    EXPECT_EQ(f.messages.errors()[0], "Can not read molecule from HIN file " + binary +
                                          ": line 1: a NUL byte, which no molecule file holds");
    EXPECT_EQ(f.messages.errors()[1], "Can not read molecule from HIN file " + fifo);
    EXPECT_EQ(f.messages.errors()[3], "Can not read molecule from HIN file " + huge);

    const std::string matrices = f.scratch.file("in/huge.M");
    { std::ofstream(matrices).flush(); }
    fs::resize_file(matrices, kMaxInputFileBytes + 1);
    const std::string fifoMatrices = f.scratch.file("in/pipe.M");
    ASSERT_EQ(::mkfifo(fifoMatrices.c_str(), 0600), 0);
    // Only ok.M contributes a matrix. The oversized file and the pipe each add one error after the
    // four above.
    OpenFiles(f.workspace, {matrices, fifoMatrices, f.In("ok.M", Matrices("ok", 1))});
    EXPECT_EQ(f.workspace.matrices.Count(), 1);
    EXPECT_EQ(f.messages.errors()[4], "Can't read matrix from " + matrices + " file");
    EXPECT_EQ(f.messages.errors()[5], "Can't read matrix from " + fifoMatrices + " file");
    EXPECT_EQ(f.messages.reporter.informations.back(), "1 matrices loaded");
}

} // namespace
} // namespace grafida
