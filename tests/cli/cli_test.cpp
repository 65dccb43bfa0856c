/*
 * Runs the command-line program through Cli, which gives back its exit status, standard output and
 * standard error, and checks what it prints and writes against the library's own results
 * (CalcBasicMatrices, CalcIndexTable with IndexTableCsv) or against values worked out by hand. The
 * exit status is 0 when every input succeeds, 1 when some inputs fail but the others are still
 * written, and 2 for usage errors, which print nothing to standard output. Each test works in its
 * own ScratchDir. Sample molecules come from the data directories given as compile definitions.
 * Two helpers read the SVG size and the PNG header of depict's drawings, and one test forks the
 * program itself so that it can kill a worker process.
 */
#include "CliRun.h"
#include "cli/MoleculeJobs.h"
#include "molecule/Molecula.h"
#include "numeric/MatrixText.h"
#include "numeric/NumberText.h"
#include "support/RecordingReporter.h"
#include "topology/BasicMatrices.h"
#include "workspace/IndexTable.h"
#include "workspace/stores/Workspace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace grafida {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::Field;
using testing::IndicesRow;
using testing::PropaneBlock;
using testing::ReadFile;
using testing::ScratchDir;

// Ends in a slash, so a file name can be appended directly.
const std::string kSamples = std::string(GRAFIDA_DATA_DIR) + "/samples/";
const std::string kReference = std::string(GRAFIDA_TEST_DATA_DIR) + "/reference/molecules/";

// Gives one argument per name, each with a leading space, so the result can follow options with no
// separator; {"propane"} gives " <samples>/propane.hin", and an empty list gives "".
std::string Samples(std::initializer_list<const char*> names) {
    std::string words;
    for (const char* name : names)
        words += " " + kSamples + name + ".hin";
    return words;
}

// Writes the text to read.M in the scratch directory and loads every matrix in it. The test fails,
// without stopping, if the messages object holds any error after the load.
TContainer ReadMatrices(const std::string& text, const ScratchDir& dir) {
    TContainer list;
    testing::RecordedMessages messages;
    LoadMatrices(dir.write("read.M", text), list);
    EXPECT_TRUE(messages.errors().empty());
    return list;
}

// Twenty-seven matrices come from three molecules. A single running position walks them, so the
// file must list the molecules in input order and each molecule's matrices in the order
// CalcBasicMatrices returns them. The tolerance covers the rounding to six decimals in the text.
TEST(Cli, MatricesReadBackEqualTheCoresMatrices) {
    ScratchDir dir;
    const CliRun run = Cli("matrices --decimals 6 --quiet" + Samples({"propane", "benzene", "ethanol"}), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const TContainer read = ReadMatrices(run.out, dir);
    ASSERT_EQ(read.Count(), 27);
    int position = 0;
    for (const char* name : {"propane", "benzene", "ethanol"}) {
        // Through the work file, as the program reads every molecule.
        const auto molecule = cli::ReadMolecule(kSamples + name + ".hin", dir.path().string());
        ASSERT_TRUE(molecule);
        BasicMatrixSelection all;
        all.fill(true);
        const BasicMatrixResults expected = CalcBasicMatrices(*molecule, all);
        for (const auto& matrix : expected) {
            const auto& got = *read.ItemAs<TFLOATARRAY>(position++);
            ASSERT_EQ(got.Name(), matrix->Name());
            ASSERT_EQ(got.Rows(), matrix->Rows());
            for (std::uint32_t i = 1; i <= got.Rows(); ++i)
                for (std::uint32_t j = 1; j <= got.Cols(); ++j)
                    EXPECT_NEAR(got.Get(i, j), matrix->Get(i, j), 5e-6) << got.Name();
        }
    }
}

// --only picks two matrices, and --out writes one file per molecule into a nested directory the
// run has to create, with nothing on standard output. --formatted output ends its lines with CR
// LF.
TEST(Cli, OnlyAndOutWriteOneFilePerMolecule) {
    ScratchDir dir;
    const std::string out = dir.file("out/sub");
    const CliRun run = Cli("matrices --only DI,AD --formatted --width 3 --decimals 0 --out " + out +
                               Samples({"propane", "methane"}),
                           dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string propane = ReadFile(out + "/propane.M");
    EXPECT_THAT(propane, ::testing::StartsWith("$TFLOATARRAY\r\npropane_AD\r\n3 3\r\n0   1   0     1  \r\n"));
    const TContainer read = ReadMatrices(propane, dir);
    ASSERT_EQ(read.Count(), 2); // the fixed order: AD before DI
    EXPECT_EQ(read.Item(0).Name(), "propane_AD");
    EXPECT_EQ(*read.ItemAs<TFLOATARRAY>(1), TFLOATARRAY("propane_DI", {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}}));
    // Half the sum of propane's distance matrix: its entries add up to 0+1+2+1+0+1+2+1+0 = 8, and
    // half of that is 4.
    EXPECT_NE(propane.find("1/2SUM = 4  "), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out + "/methane.M"));
    // Exactly two files, so the output directory holds nothing besides the two molecules.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
}

// Worked by hand. Propane is a path of three vertices: wiener is 1+1+2 = 4, randic is 2/√2 = √2,
// and the adjacency eigenvalues are ±√2. Benzene is a six-cycle: each vertex's distances sum to
// 1+1+2+2+3 = 9, so wiener is 54/2 = 27; randic is 6·½ = 3; the eigenvalues range from 2 to -2.
// Benzene's longest paths are 5, 4 and 3 for the 6, 6 and 3 pairs at ring distance 1, 2 and 3, so
// detour is 30+24+9 = 63.
TEST(Cli, IndicesOfPropaneAndBenzeneByHand) {
    ScratchDir dir;
    const CliRun run = Cli("indices --quiet" + Samples({"propane", "benzene"}), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the header line is compared; it fixes the default columns and their order.
    EXPECT_EQ(
        run.out.substr(0, run.out.find('\n')),
        "molecule,vertices,edges,randic,wiener,comb_distance,detour,comb_detour,distance3d,IP_CjDi,IE_CjDi,"
        "IP_CjDe,IE_CjDe,IP_CFDi,IE_CFDi,IP_CFDe,IE_CFDe,ad_eig_max,ad_eig_min");
    const auto propane = IndicesRow(run.out, "propane");
    const auto benzene = IndicesRow(run.out, "benzene");
    const struct {
        const std::map<std::string, std::string>& row;
        const char* column;
        double value;
    } cases[] = {
        {propane, "vertices", 3},
        {propane, "edges", 2},
        {propane, "wiener", 4},
        {propane, "detour", 4},
        {propane, "IP_CjDi", 5},
        {propane, "IE_CjDi", 4},
        {propane, "randic", std::sqrt(2.0)},
        {propane, "ad_eig_max", std::sqrt(2.0)},
        {propane, "ad_eig_min", -std::sqrt(2.0)},
        {benzene, "vertices", 6},
        {benzene, "edges", 6},
        {benzene, "wiener", 27},
        {benzene, "detour", 63},
        {benzene, "randic", 3},
        {benzene, "ad_eig_max", 2},
        {benzene, "ad_eig_min", -2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Field(c.row, c.column), c.value, 1e-9) << c.column;
}

// Computes the same table in-process: each sample is saved to its work file and appended to the
// workspace by name. The program is then run on the same files, and the two results must agree
// character for character.
TEST(Cli, ChosenIndicesEqualTheIndicesCommandsTable) {
    const std::vector<std::string> names = {"randic",     "wiener",      "IP_SZD",      "ad_poly",   "C_LM",
                                            "layer_poly", "walk_counts", "WO_DI_DE_AD", "distance3d"};
    const char* samples[] = {"propane", "benzene", "cyclobutane", "ethene-water"};
    ScratchDir dir;
    Workspace workspace{
        SettingsLocation{dir.file("bin"), dir.file("config"), [](const std::string&) { return false; }}};
    workspace.settings.WorkDir = dir.path().string();
    std::string files;
    for (const char* sample : samples) {
        TMolecula molecule;
        ASSERT_TRUE(molecule.LoadFromHIN(kSamples + sample + ".hin"));
        ASSERT_TRUE(molecule.SaveToFile(workspace.WorkFilePath(molecule.Name())));
        workspace.molecules.Append(molecule.Name());
        files += " " + kSamples + sample + ".hin";
    }
    IndexRequest request;
    request.names = names;
    const IndexTable table = CalcIndexTable(workspace, request);

    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ",") + name;
    const CliRun run = Cli("indices --quiet --indices " + list + files, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // The same text; the program's file ends its lines with CR LF.
    std::string csv = IndexTableCsv(table);
    // Each pass removes the CR of the first CR LF left, so the loop ends once none remain.
    for (size_t at; (at = csv.find("\r\n")) != std::string::npos;)
        csv.erase(at, 1);
    EXPECT_EQ(run.out, csv);
    // The table's single note must be the program's only line on standard error, with the
    // program's prefix.
    ASSERT_EQ(table.notes.size(), 1u);
    EXPECT_EQ(run.err, "grafida-cli: " + table.notes[0] + "\n");
}

// Each list must exit with status 2, print nothing to standard output, and name the reason. A lone
// comma leaves no index name at all.
TEST(Cli, IndicesItCannotTakeAreUsageErrors) {
    ScratchDir dir;
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {"wiener,bogus", "Unknown index bogus"},
        {"DSI", "Index DSI can not be computed"},
        {",", "--indices needs at least one index name"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(std::string("indices --indices ") + c.list + Samples({"propane"}), dir);
        EXPECT_EQ(run.status, 2) << c.list;
        EXPECT_EQ(run.out, "") << c.list;
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.message)) << c.list;
    }
}

// A missing file and an unreadable HIN file sit between two good ones. Each failure is reported by
// its path and makes the status 1, while both good molecules are still written and nothing else
// is.
TEST(Cli, BadInputsFailAloneAndGoodOnesAreStillWritten) {
    ScratchDir dir;
    const std::string corrupt = dir.write("corrupt.hin", "atom 1 - C CT - 0 0 0 0 2 7 s\n");
    const std::string out = dir.file("out");
    const CliRun run = Cli("matrices --quiet --out " + out + Samples({"propane"}) + " " +
                               dir.file("missing.hin") + " " + corrupt + Samples({"benzene"}),
                           dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err,
                ::testing::HasSubstr("Can not read molecule from HIN file " + dir.file("missing.hin")));
    EXPECT_THAT(run.err, ::testing::HasSubstr("Can not read molecule from HIN file " + corrupt));
    EXPECT_TRUE(std::filesystem::exists(out + "/propane.M"));
    EXPECT_TRUE(std::filesystem::exists(out + "/benzene.M"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
}

// With one worker and with two, the program's standard output and standard error must be
// identical.
TEST(Cli, OutputDoesNotDependOnTheNumberOfJobs) {
    ScratchDir dir;
    const std::string inputs =
        Samples({"benzene", "propane", "naphthalene", "ethanol", "cyclobutane", "methane", "ethene-water"});
    const CliRun one = Cli("indices --jobs 1" + inputs, dir);
    const CliRun two = Cli("indices --jobs 2" + inputs, dir);
    ASSERT_EQ(one.status, 0) << one.err;
    // No progress bar when standard error is not a terminal: only the note of the
    // two fragments' distance indices, left empty.
    EXPECT_EQ(one.err, "grafida-cli: ethene-water: wiener, comb_distance, detour, comb_detour, IP_CjDi, "
                       "IP_CjDe, IP_CFDi, IP_CFDe left empty: the graph is not connected\n");
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(one.err, two.err);
    const CliRun matricesOne = Cli("matrices --formatted --jobs 1" + inputs, dir);
    const CliRun matricesTwo = Cli("matrices --formatted --jobs 2" + inputs, dir);
    EXPECT_EQ(matricesOne.out, matricesTwo.out);
    // Makes sure the two compared outputs are not both empty.
    EXPECT_GT(matricesOne.out.size(), 1000u);
}

// The slow input sits between two fast ones. The timeout skips it by name with status 1, and both
// neighbours still get their rows.
TEST(Cli, SlowMoleculeIsSkippedByName) {
    ScratchDir dir;
    const CliRun run =
        Cli("indices --timeout 0.3 --jobs 2" + Samples({"propane"}) + " " +
                std::string(GRAFIDA_TEST_DATA_DIR) + "/slow/random-cubic-64.hin" + Samples({"benzene"}),
            dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err,
                ::testing::HasSubstr("molecule random-cubic-64 took longer than 0.3 s and was skipped"));
    EXPECT_FALSE(IndicesRow(run.out, "propane").empty());
    EXPECT_FALSE(IndicesRow(run.out, "benzene").empty());
}

// Lists the child process ids of the given process's main thread from Linux's /proc children file.
// The result is empty when the file lists none.
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::istringstream list(
        ReadFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
    for (pid_t child; list >> child;)
        children.push_back(child);
    return children;
}

// SIGKILL from outside (the user, the out-of-memory killer) hits a worker in the
// middle of its molecules: the run goes on, nothing is lost or written twice.
TEST(Cli, WorkerKilledFromOutsideMidRunLosesAndRepeatsNothing) {
    ScratchDir dir;
    std::string inputs;
    // More molecules than the runner holds ahead of its output: a stopped worker
    // holding a chunk keeps the run from ending.
    const int count = 1500;
    for (int k = 0; k < count; ++k) {
        const std::string copy = dir.file("p" + std::to_string(k) + ".hin");
        std::filesystem::copy_file(kSamples + "propane.hin", copy);
        inputs += " " + copy;
    }
    // The one-worker run is the reference that the killed run must match exactly.
    const CliRun quiet = Cli("indices --quiet --jobs 1" + inputs, dir);
    ASSERT_EQ(quiet.status, 0) << quiet.err;

    // exec makes the shell replace itself with the program, so the forked pid is the program's own
    // and its workers are that pid's children.
    const std::string command = "exec " + std::string(GRAFIDA_CLI) + " indices --quiet --jobs 2" + inputs +
                                " >" + dir.file("killed.csv") + " 2>" + dir.file("killed.err");
    const pid_t cli = ::fork();
    ASSERT_GE(cli, 0);
    // In the child, only exec runs. If exec fails, _exit ends the child without running the test
    // framework's cleanup.
    if (cli == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::vector<pid_t> workers;
    // Polls once a millisecond, at most 5000 times, until the program has started a worker.
    for (int tries = 0; tries < 5000 && workers.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        workers = ChildrenOf(cli);
    }
    ASSERT_FALSE(workers.empty());
    // Stopped first, so that the kill surely comes while the run still needs it.
    ASSERT_EQ(::kill(workers.front(), SIGSTOP), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the program is still running.
    EXPECT_EQ(::waitpid(cli, &status, WNOHANG), 0) << "the run ended before the kill";
    ASSERT_EQ(::kill(workers.front(), SIGKILL), 0);
    ASSERT_EQ(::waitpid(cli, &status, 0), cli);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(dir.file("killed.err")), "");
    const std::string killed = ReadFile(dir.file("killed.csv"));
    // One header line plus one line for each of the 1500 copies.
    EXPECT_EQ(std::count(killed.begin(), killed.end(), '\n'), count + 1);
    EXPECT_TRUE(killed == quiet.out) << "rows lost, repeated or out of order";
}

// Three matrices: a symmetric 2×2, an upper-triangular non-symmetric 2×2, and a 1×2. The symmetric
// one gets its eigenvalues 1 and -1 and an eigenvector matrix (entries 1/√2, printed 0.71) named
// with EIGV_ before its suffix. The triangular one gets its real eigenvalues 2 and 1 and its
// vectors as text. The 1×2 matrix is left out of the output.
TEST(Cli, EigenPrintsTheEigenvaluesCommandsText) {
    ScratchDir dir;
    const std::string file = dir.write("m.M", "$TFLOATARRAY\nP2_AD\n2 2\n0 1\n1 0\n"
                                              "$TFLOATARRAY\nG\n2 2\n2 1\n0 1\n"
                                              "$TFLOATARRAY\nR\n1 2\n1 2\n");
    const CliRun run = Cli("eigen " + file, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "$TFLOATARRAY\nP2_AD\n2 2\n0.00 1.00 \n1.00 0.00 \n- Eigen values are -\n1.00\n-1.00\n"
                       "$TFLOATARRAY\nP2_EIGV_AD\n2 2\n0.71 0.71 \n0.71 -0.71 \n"
                       "$TFLOATARRAY\nG\n2 2\n2.00 1.00 \n0.00 1.00 \n-REAL EIGENVALUES ARE-\n2.00\n1.00\n"
                       "-EIGEN VECTORS ARE-\n1.00 0.00 \n0.71 -0.71 \n");
    // Matrices named after the file limit the run to those names. A name not in the file is an
    // error, and zero iterations make the symmetric solver give up; either one makes the status 1.
    const CliRun named = Cli("eigen --iterations 0 " + file + " P2_AD absent", dir);
    EXPECT_EQ(named.status, 1);
    EXPECT_THAT(named.err, ::testing::HasSubstr("no matrix named absent"));
    EXPECT_THAT(named.err, ::testing::HasSubstr("System P2_AD not converget, aborting ..."));
    // A file with no square matrix in it fails with status 1.
    const CliRun nothing = Cli("eigen " + dir.write("text.M", "no matrices here\n"), dir);
    EXPECT_EQ(nothing.status, 1);
    EXPECT_THAT(nothing.err, ::testing::HasSubstr("text.M: no square matrix in the file"));
}

// One SVG per molecule, each holding one numbered label per heavy atom; the second
// input of a name is skipped, and a format other than svg or png is a usage error.
TEST(Cli, DepictWritesOneNumberedSvgPerMolecule) {
    ScratchDir dir;
    const std::string out = dir.file("drawings");
    const CliRun run =
        Cli("depict --quiet --out " + out + Samples({"ethanol", "naphthalene", "ethanol"}), dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("molecule ethanol was already read from"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
    // Carbons are labelled by number alone and other heavy atoms by element and number, as
    // ethanol's oxygen "O3" shows. Naphthalene has ten labels.
    for (const auto& [name, labels] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"ethanol", {"1", "2", "O3"}},
             {"naphthalene", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}}) {
        const std::string svg = ReadFile(out + "/" + name + ".svg");
        EXPECT_THAT(svg, ::testing::StartsWith("<?xml"));
        std::vector<std::string> found;
        // Takes each label's text, the characters between the end of its tag and the next '<'.
        for (size_t at = svg.find("class=\"atom-label\""); at != std::string::npos;
             at = svg.find("class=\"atom-label\"", at + 1)) {
            const size_t open = svg.find('>', at) + 1;
            found.push_back(svg.substr(open, svg.find('<', open) - open));
        }
        EXPECT_EQ(found, labels) << name;
    }
    // Format names are case-sensitive, so "SVG" is refused. The quotes keep the empty name as an
    // argument of its own.
    for (const char* format : {"jpg", "SVG", ""}) {
        const CliRun refused =
            Cli(std::string("depict --format '") + format + "' --out " + out + Samples({"ethanol"}), dir);
        EXPECT_EQ(refused.status, 2) << format;
        EXPECT_THAT(refused.err,
                    ::testing::HasSubstr("and svg, png for the output, not '" + std::string(format) + "'"))
            << format;
    }
}

// The number in attribute="..." of the <svg> element.
double SvgSide(const std::string& svg, const std::string& attribute) {
    const size_t element = svg.find("<svg ");
    const size_t at = svg.find(" " + attribute + "=\"", element) + attribute.size() + 3;
    return std::stod(svg.substr(at, svg.find('"', at) - at));
}

// Big-endian four bytes of a PNG header field.
std::uint32_t PngNumber(const std::string& png, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
}

// --format png draws the same picture as the SVG, twice its size, one file per
// molecule and no leftovers; the SVG made without --format is the size reference.
TEST(Cli, DepictPngIsTheSvgAtTwiceItsSize) {
    ScratchDir dir;
    const std::string svgs = dir.file("svg");
    const std::string pngs = dir.file("png");
    const auto names = {"ethanol", "naphthalene", "benzene"};
    // The SVG made without --format gives the size that each PNG is compared against.
    ASSERT_EQ(Cli("depict --quiet --out " + svgs + Samples(names), dir).status, 0);
    const CliRun run = Cli("depict --quiet --format png --out " + pngs + Samples(names), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pngs), {}), 3);
    for (const std::string name : names) {
        const std::string svg = ReadFile(svgs + "/" + name + ".svg");
        const std::string png = ReadFile(pngs + "/" + name + ".png");
        // Twenty-four bytes cover the 8-byte PNG signature and, from the IHDR chunk, its 4-byte
        // length, its 4-byte type, and the width and height at offsets 16 and 20.
        ASSERT_GE(png.size(), 24u) << name;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
        EXPECT_EQ(png.substr(12, 4), "IHDR") << name;
        const std::uint32_t width = PngNumber(png, 16);
        const std::uint32_t height = PngNumber(png, 20);
        EXPECT_GT(width, 0u) << name;
        EXPECT_GT(height, 0u) << name;
        // A fractional SVG side is rounded up after doubling; a width of 100.25 must give 201
        // pixels.
        EXPECT_EQ(width, std::ceil(2 * SvgSide(svg, "width"))) << name;
        EXPECT_EQ(height, std::ceil(2 * SvgSide(svg, "height"))) << name;
        // A complete PNG ends with the IEND chunk type followed by its 4-byte CRC.
        EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND") << name << ": the file ends early";
    }
}

// Covers no command, an unknown command, no input files, a bad --only name, an out-of-range width,
// zero jobs, an unknown option, eigen without a file, and an option missing its value.
TEST(Cli, UsageErrorsExitTwo) {
    ScratchDir dir;
    for (const char* words :
         {"", "frobnicate", "matrices", "matrices --only XX a.hin", "matrices --width 300 a.hin",
          "indices --jobs 0 a.hin", "indices --bogus a.hin", "eigen", "matrices --width"}) {
        const CliRun run = Cli(words, dir);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_NE(run.err, "") << words;
    }
    EXPECT_EQ(Cli("--help", dir).status, 0);
    EXPECT_THAT(Cli("--version", dir).out, ::testing::StartsWith("grafida-cli "));
}

// One SDF file holds three records, the middle one invalid. It is followed by a SMILES file whose
// first molecule shares a name with the first record.
TEST(Cli, EveryRecordOfALibraryIsOneMoleculeAndABadRecordFailsAlone) {
    ScratchDir dir;
    // The middle record has a carbon with five bonds.
    const std::string bad = "bad\n  by hand\n\n"
                            "  6  5  0  0  0  0  0  0  0  0999 V2000\n"
                            "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                            "    1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                            "   -1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                            "    0.0000    1.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                            "    0.0000   -1.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                            "    0.0000    0.0000    1.5000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                            "  1  2  1  0  0  0  0\n  1  3  1  0  0  0  0\n  1  4  1  0  0  0  0\n"
                            "  1  5  1  0  0  0  0\n  1  6  1  0  0  0  0\nM  END\n$$$$\n";
    // The third record has an empty title.
    const std::string library = dir.write("my_library.SDF", PropaneBlock("propane") + bad + PropaneBlock(""));
    const std::string smiles = dir.write("set.smi", "CCC propane\nc1ccccc1 benzene\n");

    const CliRun indices = Cli("indices --quiet --no-3d " + library + " " + smiles, dir);
    EXPECT_EQ(indices.status, 1);
    // The bad record is reported by its number and file with the valence reason. The other records
    // are still computed, so the status is 1.
    EXPECT_THAT(indices.err, ::testing::HasSubstr("Can not read record 2 of " + library + ": "));
    EXPECT_THAT(indices.err, ::testing::HasSubstr("valence"));
    // propane, the untitled third record, then the SMILES: propane again and benzene.
    std::vector<std::string> molecules;
    std::istringstream lines(indices.out);
    std::string line;
    // Skips the CSV header line.
    std::getline(lines, line);
    while (std::getline(lines, line))
        molecules.push_back(line.substr(0, line.find(',')));
    // Molecule names follow input order. The untitled record is named from the file name, with '_'
    // as '-', and its record number. The second molecule named propane gets "-2".
    EXPECT_EQ(molecules, (std::vector<std::string>{"propane", "my-library-3", "propane-2", "benzene"}));
    const auto row = IndicesRow(indices.out, "propane-2");
    EXPECT_EQ(Field(row, "wiener"), 4);
    // The column stays present but empty under --no-3d.
    EXPECT_EQ(row.at("distance3d"), ""); // --no-3d
    EXPECT_EQ(Field(IndicesRow(indices.out, "propane"), "wiener"), 4);

    const std::string out = dir.file("out");
    // The bad record writes no file. Propane's D3D matrix gives the 1.5 spacing of the record's
    // coordinates, so the end carbons are 3 apart.
    const CliRun matrices = Cli("matrices --quiet --only AD,D3D --out " + out + " " + library, dir);
    EXPECT_EQ(matrices.status, 1);
    EXPECT_TRUE(std::filesystem::exists(out + "/propane.M"));
    EXPECT_TRUE(std::filesystem::exists(out + "/my-library-3.M"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
    const TContainer read = ReadMatrices(ReadFile(out + "/propane.M"), dir);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(*read.ItemAs<TFLOATARRAY>(1),
              TFLOATARRAY("propane_D3D", {{0, 1.5, 3}, {1.5, 0, 1.5}, {3, 1.5, 0}}));
}

// A SMILES line carries no coordinates. --embed-3d gives it some, so that distance3d has a value.
// With --no-3d the 3D distance matrix is omitted, while the topological matrices are still
// written.
TEST(Cli, ASmilesWithoutCoordinatesSaysSoForItsDistances) {
    ScratchDir dir;
    const std::string smiles = dir.write("one.smi", "CCO ethanol\n");
    const CliRun withEmbedding = Cli("indices --quiet --embed-3d " + smiles, dir);
    ASSERT_EQ(withEmbedding.status, 0) << withEmbedding.err;
    EXPECT_GT(Field(IndicesRow(withEmbedding.out, "ethanol"), "distance3d"), 3);
    const CliRun no3d = Cli("matrices --quiet --no-3d " + smiles, dir);
    ASSERT_EQ(no3d.status, 0) << no3d.err;
    EXPECT_EQ(no3d.out.find("ethanol_D3D"), std::string::npos);
    EXPECT_NE(no3d.out.find("ethanol_CFDe"), std::string::npos);
}

} // namespace
} // namespace grafida
