// What grafida-cli reads (standard input, compressed files, formats given or told
// from the name or the content), what it writes (CSV, TSV, JSON lines, an --output
// file), when it embeds SMILES in 3D, and its help.

#include "CliRun.h"
#include "numeric/TextFile.h"
#include "support/FileSizeLimit.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace grafida {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::Field;
using ::testing::HasSubstr;
using testing::IndicesRow;
using testing::Lines;
using ::testing::Not;
using testing::PropaneBlock;
using testing::ReadFile;
using testing::ScratchDir;

// Sample molecule files live under the configured data folder; the trailing slash lets a test
// append a bare file name.
const std::string kSamples = std::string(GRAFIDA_DATA_DIR) + "/samples/";
// Handed to Cli as the text put before the command, so the run sees a German locale; the trailing
// space keeps the assignment apart from the command that follows.
const std::string kGerman = "LC_ALL=de_DE.UTF-8 ";

// Three carbons 1.5 apart on the x axis with bonds 1-2 and 2-3, so the counts line "3 2 0 0 0"
// must match the ATOM and BOND blocks. The tests use it to check that MOL2 content is recognised
// without a file extension.
const char* kPropaneMol2 = "@<TRIPOS>MOLECULE\npropane\n 3 2 0 0 0\nSMALL\nNO_CHARGES\n\n"
                           "@<TRIPOS>ATOM\n"
                           "1 C1 0.0 0.0 0.0 C.3 1 MOL 0.0\n"
                           "2 C2 1.5 0.0 0.0 C.3 1 MOL 0.0\n"
                           "3 C3 3.0 0.0 0.0 C.3 1 MOL 0.0\n"
                           "@<TRIPOS>BOND\n1 1 2 1\n2 2 3 1\n";

// file.gz beside file, as gzip writes it.
std::string Gzip(const std::string& file) {
    // EXPECT rather than ASSERT because the helper returns a value; a failed gzip records a
    // failure, and the .gz path is still returned for the caller to use.
    EXPECT_EQ(std::system(("gzip -c " + file + " > " + file + ".gz").c_str()), 0);
    return file + ".gz";
}

// Each case is a shell prefix that feeds standard input plus the words after the command. An empty
// molecule marks a case where the input must fail.
TEST(CliInputs, StandardInputIsReadByFormatOrByContent) {
    ScratchDir dir;
    const std::string sdf = dir.write("p.sdf", PropaneBlock("propane"));
    const std::string mol2 = dir.write("p.mol2", kPropaneMol2);
    const struct {
        std::string before;
        std::string words;
        std::string molecule; // empty: the input fails
        std::string message;
    } cases[] = {
        {"printf 'CCO e\\n' | ", "--format smi -", "e", ""},
        {"printf 'CCO e\\n' | ", "--format=smiles -", "e", ""},
        {"cat " + kSamples + "propane.hin | ", "-", "stdin", ""},
        {"cat " + sdf + " | ", "-", "propane", ""},
        {"cat " + mol2 + " | ", "-", "propane", ""},
        {"gzip -c " + sdf + " | ", "-", "propane", ""},
        // SMILES are not guessed: a line of letters could be anything.
        {"printf 'CCO e\\n' | ", "-", "",
         "Can not read molecule file stdin: its content is none of HIN, SDF, MOL or MOL2"},
        {"printf '' | ", "-", "", "Can not read molecule file stdin: its content is none of"},
        // The format given is taken, even where the content says otherwise.
        {"cat " + kSamples + "propane.hin | ", "--format sdf -", "", "Can not read record 1 of stdin"},
    };
    // A failed input still leaves the header, so one line is expected; a read input gives the
    // header plus one row whose first cell is the molecule name. For example, HIN read from "-"
    // takes the name "stdin", while SDF and MOL2 keep the title they carry.
    for (const auto& c : cases) {
        const CliRun run = Cli("indices --quiet --indices wiener " + c.words, dir, c.before);
        const std::vector<std::string> lines = Lines(run.out);
        if (c.molecule.empty()) {
            EXPECT_EQ(run.status, 1) << c.before << c.words;
            EXPECT_EQ(lines.size(), 1u) << c.before << c.words;
            EXPECT_THAT(run.err, HasSubstr(c.message)) << c.before << c.words;
            continue;
        }
        EXPECT_EQ(run.status, 0) << c.before << c.words << run.err;
        ASSERT_EQ(lines.size(), 2u) << c.before << c.words;
        EXPECT_EQ(lines[1].substr(0, lines[1].find(',')), c.molecule) << c.before << c.words;
    }
    // "-" given twice is a usage error (status 2) even though standard input holds a readable SDF.
    const CliRun twice = Cli("indices - " + sdf + " -", dir, "cat " + sdf + " | ");
    EXPECT_EQ(twice.status, 2);
    EXPECT_THAT(twice.err, HasSubstr("standard input (-) can be read only once"));
}

// A compressed file and a .sd file give exactly the rows of the plain file they hold.
TEST(CliInputs, CompressedAndSdFilesReadAsTheirPlainFiles) {
    // The sample HIN is copied into the scratch folder so that Gzip can write its .gz next to it.
    ScratchDir dir;
    std::filesystem::copy_file(kSamples + "propane.hin", dir.file("propane.hin"));
    const std::string hin = dir.file("propane.hin");
    // The second record has an empty title, so its row name has to come from the file name.
    const std::string sdf = dir.write("lib.sdf", PropaneBlock("a") + PropaneBlock(""));
    const std::string upper = dir.write("LIB.SDF", PropaneBlock("a") + PropaneBlock(""));
    std::filesystem::copy_file(sdf, dir.file("lib.sd"));
    const std::string mixedCase = dir.file("LIB.SDF.GZ");
    // Gzip writes LIB.SDF.gz; renaming it to LIB.SDF.GZ checks that upper-case compression and
    // format suffixes are both recognised.
    std::filesystem::rename(Gzip(upper), mixedCase);
    const struct {
        std::string plain;
        std::string other;
    } cases[] = {
        {hin, Gzip(hin)},
        {sdf, dir.file("lib.sd")},
        {upper, mixedCase},
    };
    // Both forms run under the German locale, so any locale-dependent formatting would show up as
    // a difference between the two outputs.
    for (const auto& c : cases) {
        const CliRun plain = Cli("indices --quiet " + c.plain, dir, kGerman);
        const CliRun other = Cli("indices --quiet " + c.other, dir, kGerman);
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(other.status, 0) << c.other << other.err;
        EXPECT_EQ(other.out, plain.out) << c.other;
    }
    // Untitled records are named after the file, up to its first dot.
    EXPECT_EQ(Lines(Cli("indices --quiet " + mixedCase, dir).out)[2].substr(0, 6), "LIB-2,");
}

// Each case pairs one bad file with the reason expected on stderr.
TEST(CliInputs, InputsThatCannotBeReadAreNamedWithTheReason) {
    ScratchDir dir;
    const std::string sdf = dir.write("lib.sdf", PropaneBlock("a") + PropaneBlock("b"));
    const std::string gz = Gzip(sdf);
    const std::string packed = ReadFile(gz);
    // Bytes 20 to 59 are overwritten with 40 'x' while the start of the stream is kept, so the
    // file still opens as gzip but fails while it is being inflated.
    const std::string damaged = packed.substr(0, 20) + std::string(40, 'x') + packed.substr(60);
    const std::string good = kSamples + "benzene.hin";
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {dir.write("cut.sdf.gz", packed.substr(0, packed.size() / 2)), "its gzip data end early"},
        {dir.write("plain.sdf.gz", PropaneBlock("a")), "it is not gzip data"},
        {dir.write("empty.hin.gz", ""), "it is empty, not gzip data"},
        {dir.write("damaged.sdf.gz", damaged), "it is damaged gzip data"},
        {dir.write("tail.sdf.gz", packed + "garbage"), "it holds other data after its gzip data"},
        {dir.write("notes.txt", PropaneBlock("a")),
         "its name does not tell its format; molecule files are .hin"},
        {dir.write("noextension", PropaneBlock("a")), "its name does not tell its format"},
        {dir.file("missing.sdf"), "Can not read molecule file " + dir.file("missing.sdf") + ": No such file"},
        {dir.file("missing.sdf.gz"),
         "Can not read molecule file " + dir.file("missing.sdf.gz") + ": No such file"},
        {dir.file("missing.hin"),
         "Can not read molecule from HIN file " + dir.file("missing.hin") + ": No such file"},
        {dir.file("missing.txt"), "Can not read molecule file " + dir.file("missing.txt") + ": No such file"},
    };
    // The bad file comes first and benzene.hin second: the run must end with status 1 yet still
    // print the header and the benzene row, two lines in all.
    for (const auto& c : cases) {
        const CliRun run = Cli("indices --quiet " + c.file + " " + good, dir);
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.file;
        // The good input after it is still read.
        EXPECT_EQ(Lines(run.out).size(), 2u) << c.file;
        EXPECT_EQ(Lines(run.out).back().substr(0, 8), "benzene,") << c.file;
    }
    // No room for the expanded copy: named, nothing read from a part of it.
    {
        // The limit holds only while `full` lives, so the block confines it to this one run;
        // active() is asserted so the test cannot pass without a limit in place.
        const testing::FileSizeLimit full(300);
        ASSERT_TRUE(full.active());
        const CliRun run = Cli("indices --quiet " + gz, dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr(gz + ": it could not be copied to a temporary file: File too large"));
    }
    // A format given for all makes any name readable.
    const CliRun given = Cli("indices --quiet --format sdf " + dir.file("notes.txt"), dir);
    // With --format sdf the .txt name no longer matters: header plus the one propane row.
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(Lines(given.out).size(), 2u);
    // Several members one after the other are one file, as gzip writes them.
    const std::string twoMembers = dir.write("two.sdf.gz", packed + packed);
    // Two copies of the packed two-record file hold four records, which gives the header plus four
    // rows, five lines.
    EXPECT_EQ(Lines(Cli("indices --quiet " + twoMembers, dir).out).size(), 5u);
}

// --format accepts at most one molecule format and one output format per run; each case gives the
// words and the expected exit status and message.
TEST(CliInputs, FormatOptionTakesBothKindsOnceEach) {
    ScratchDir dir;
    const std::string hin = kSamples + "propane.hin";
    const struct {
        std::string words;
        int status;
        std::string message;
    } cases[] = {
        {"indices --format json --format hin " + hin, 0, ""},
        {"indices --format xyz " + hin, 2,
         "--format takes hin, sdf, mol, mol2 or smi for the molecule files and csv, tsv, json for the "
         "output, "
         "not 'xyz'"},
        {"indices --format sdf --format hin " + hin, 2, "--format is given two molecule file formats"},
        {"indices --format csv --format json " + hin, 2, "--format is given two output formats"},
        {"matrices --format json " + hin, 2,
         "--format takes hin, sdf, mol, mol2 or smi for the molecule files, "},
        {"depict --format png --format hin --out " + dir.file("d") + " " + hin, 0, ""},
        {"depict --format csv " + hin, 2, "and svg, png for the output"},
        {"indices --embed-3d --no-3d " + hin, 2, "--embed-3d and --no-3d ask for opposite things"},
        {"indices --out a.csv --output b.csv " + hin, 2, "--out and --output are one option"},
    };
    // --quiet is added to every case. Usage errors exit with 2 and runs that succeed with 0.
    for (const auto& c : cases) {
        const CliRun run = Cli(c.words + " --quiet", dir);
        EXPECT_EQ(run.status, c.status) << c.words << run.err;
        if (!c.message.empty())
            EXPECT_THAT(run.err, HasSubstr(c.message)) << c.words;
    }
    // Only the depict case with --format png wrote into d, and the image takes the molecule's
    // name.
    EXPECT_TRUE(std::filesystem::exists(dir.file("d/propane.png")));
}

// Under a German locale every number is still written with ".".
TEST(CliInputs, TsvAndJsonLinesHoldTheCsvCells) {
    // Three molecules are used: the propane HIN, the two-fragment ethene-water HIN and one SMILES
    // line.
    ScratchDir dir;
    const std::string smiles = dir.write("one.smi", "CCO ethanol\n");
    const std::string files = kSamples + "propane.hin " + kSamples + "ethene-water.hin " + smiles;
    const std::string words = "indices --quiet --indices wiener,randic,distance3d " + files;
    // All three runs use the same words and locale; only the output format differs.
    const CliRun csv = Cli(words, dir, kGerman);
    const CliRun tsv = Cli(words + " --format tsv", dir, kGerman);
    const CliRun json = Cli(words + " --format json", dir, kGerman);
    for (const CliRun* run : {&csv, &tsv, &json})
        EXPECT_EQ(run->status, 0) << run->err;
    EXPECT_EQ(Lines(tsv.out).front(), "molecule\tvertices\tedges\twiener\trandic\tdistance3d");
    const std::vector<std::string> rows = Lines(json.out);
    // JSON lines has one object per molecule and no header, so three lines for three molecules.
    ASSERT_EQ(rows.size(), 3u); // no header line
    for (const std::string& molecule : {"propane", "ethene-water", "ethanol"}) {
        // The CSV row, split into named cells, is the reference that the TSV and JSON outputs must
        // match.
        const auto expected = IndicesRow(csv.out, molecule);
        EXPECT_EQ(IndicesRow(tsv.out, molecule, '\t'), expected) << molecule;
        nlohmann::json object;
        for (const std::string& line : rows) {
            const auto parsed = nlohmann::json::parse(line);
            // Objects are matched by their molecule field, so this check does not depend on the
            // order of the lines.
            if (parsed.at("molecule") == molecule)
                object = parsed;
        }
        ASSERT_TRUE(object.is_object()) << molecule;
        // Six keys: molecule, vertices, edges, wiener, randic and distance3d.
        EXPECT_EQ(object.size(), 6u) << molecule;
        for (const auto& [name, cell] : expected) {
            if (name == "molecule")
                continue;
            // An empty CSV cell must come out as JSON null, not as 0 or an empty string.
            if (cell.empty()) {
                EXPECT_TRUE(object.at(name).is_null()) << molecule << " " << name;
                continue;
            }
            ASSERT_TRUE(object.at(name).is_number()) << molecule << " " << name;
            // Exact equality holds only if JSON and CSV write each number with the same text, as
            // both values are parsed from written digits.
            EXPECT_EQ(object.at(name).get<double>(), Field(expected, name)) << molecule << " " << name;
        }
    }
    // The water of ethene-water is not bonded to the ethene: no Wiener index.
    EXPECT_TRUE(nlohmann::json::parse(rows[1]).at("wiener").is_null());
    // A SMILES has no coordinates unless embedded.
    EXPECT_TRUE(nlohmann::json::parse(rows[2]).at("distance3d").is_null());
    // Propane has two bonds, each joining a degree-1 carbon to the degree-2 one: 2 × 1/√(1·2) = √2
    // ≈ 1.41421, so the dumped object holds 1.414 with a dot.
    EXPECT_THAT(nlohmann::json::parse(rows[0]).dump(), HasSubstr("\"randic\":1.414"));
}

// The table written to stdout is the reference for every --output variant below.
TEST(CliInputs, OutputFileIsWrittenWholeOrNotAtAll) {
    ScratchDir dir;
    const std::string files = kSamples + "propane.hin " + kSamples + "benzene.hin";
    const CliRun toStdout = Cli("indices --quiet " + files, dir);
    // "--output=" takes its value in the same word, so no space follows it.
    for (const char* option : {"--output", "--out", "--output="}) {
        // "precious" is written again on each pass, so each option must overwrite an existing
        // file.
        const std::string target = dir.write("table.csv", "precious");
        const std::string separator = std::string(option).back() == '=' ? "" : " ";
        const CliRun run =
            Cli(std::string("indices --quiet ") + option + separator + target + " " + files, dir);
        EXPECT_EQ(run.status, 0) << option << run.err;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_EQ(ReadFile(target), toStdout.out) << option;
    }
    // A failed input still leaves a complete table of the others.
    const std::string target = dir.file("table.csv");
    // The missing HIN adds no row, so the file equals the stdout table of the two good inputs
    // while the run still exits with 1.
    const CliRun failed =
        Cli("indices --quiet --output " + target + " " + dir.file("missing.hin") + " " + files, dir);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(ReadFile(target), toStdout.out);
    // A disk that fills up: the run fails with the file's name, the old table stays.
    {
        const std::string precious = dir.write("full.csv", "precious");
        // Under the size limit the new table cannot be written, and the file keeps its old
        // content, so the run must not write into it in place.
        const testing::FileSizeLimit full(300);
        ASSERT_TRUE(full.active());
        const CliRun run = Cli("indices --quiet --output " + precious + " " + files, dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr("cannot write to " + precious + ": File too large"));
        EXPECT_EQ(ReadFile(precious), "precious");
    }
    // Nowhere to write: a usage error before anything is computed.
    const CliRun nowhere = Cli("indices --output " + dir.file("no/such/folder/t.csv") + " " + files, dir);
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_THAT(nowhere.err, HasSubstr("cannot be written"));
    // None of the runs above, whether they failed or not, may leave a temporary file in the
    // scratch folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(IsAtomicWriteTemporary(entry.path().filename().string())) << entry.path();
}

// SMILES are embedded only when asked; otherwise the run says once, not once per
// molecule nor once per worker, that their 3D distances are missing.
TEST(CliInputs, SmilesAreEmbeddedOnlyWhenAskedAndTheRunSaysSoOnce) {
    // Four SMILES without coordinates, read by two workers, so a note given per molecule or per
    // worker would show up as more than one line.
    ScratchDir dir;
    const std::string smiles =
        dir.write("set.smi", "CCO ethanol\nCC ethane\nCCCC butane\nc1ccccc1 benzene\n");
    const std::string hin = kSamples + "propane.hin";
    const std::string note = "SMILES have no 3D coordinates without --embed-3d";
    // notes is how often the note must appear; smiles3D and hin3D say whether the SMILES and HIN
    // molecules end up with 3D distances.
    const struct {
        std::string words;
        int notes;
        bool smiles3D;
        bool hin3D;
    } cases[] = {
        {"indices --jobs 2 " + smiles + " " + hin, 1, false, true},
        {"indices --jobs 2 --embed-3d " + smiles + " " + hin, 0, true, true},
        {"indices --jobs 2 --no-3d " + smiles + " " + hin, 0, false, false},
        {"indices --jobs 2 --indices wiener " + smiles, 0, false, false},
        {"matrices --jobs 2 --only AD,D3D " + smiles + " " + hin, 1, false, true},
        {"matrices --jobs 2 --only AD,D3D --embed-3d " + smiles + " " + hin, 0, true, true},
        {"matrices --jobs 2 --only AD,D3D --no-3d " + smiles + " " + hin, 0, false, false},
        {"matrices --jobs 2 --only AD " + smiles, 0, false, false},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.words + " --quiet", dir, kGerman);
        EXPECT_EQ(run.status, 0) << c.words << run.err;
        std::size_t notes = 0;
        // Searching again from at + 1 counts every occurrence of the note, overlapping or not.
        for (std::size_t at = run.err.find(note); at != std::string::npos; at = run.err.find(note, at + 1))
            ++notes;
        EXPECT_EQ(notes, static_cast<std::size_t>(c.notes)) << c.words << run.err;
        // Nothing else is said: no note per molecule.
        EXPECT_EQ(Lines(run.err).size(), static_cast<std::size_t>(c.notes)) << c.words << run.err;
        // Only indices runs that keep the default index list have a distance3d column, so
        // --indices wiener cases are skipped here; a positive distance means coordinates were
        // there.
        if (c.words.starts_with("indices") && !(c.words.find("--indices") != std::string::npos)) {
            EXPECT_EQ(Field(IndicesRow(run.out, "benzene"), "distance3d") > 0, c.smiles3D) << c.words;
            EXPECT_EQ(Field(IndicesRow(run.out, "propane"), "distance3d") > 0, c.hin3D) << c.words;
        } else if (c.words.starts_with("matrices")) {
            // A D3D matrix is written only for molecules with coordinates, so its name appears in
            // stdout exactly when 3D was used.
            EXPECT_EQ((run.out.find("benzene_D3D") != std::string::npos), c.smiles3D) << c.words;
            EXPECT_EQ((run.out.find("propane_D3D") != std::string::npos), c.hin3D) << c.words;
        }
    }
}

// Help always exits with 0, writes nothing to stderr and begins with the usage line of the command
// asked about.
TEST(CliInputs, HelpOfEachCommand) {
    ScratchDir dir;
    const struct {
        const char* words;
        const char* starts;
        const char* holds;
    } cases[] = {
        {"help", "Usage: grafida-cli COMMAND", "Commands:"},
        {"--help", "Usage: grafida-cli COMMAND", "depict [--out DIR]"},
        {"help indices", "Usage: grafida-cli indices", "--format csv"},
        {"indices --help", "Usage: grafida-cli indices", "--format csv"},
        {"indices --quiet -h a.hin", "Usage: grafida-cli indices", "--embed-3d"},
        {"help matrices", "Usage: grafida-cli matrices", "--only CODES"},
        {"matrices --help", "Usage: grafida-cli matrices", "--only CODES"},
        {"help depict", "Usage: grafida-cli depict", "--format png"},
        {"help eigen", "Usage: grafida-cli eigen", "--iterations N"},
        {"eigen --help", "Usage: grafida-cli eigen", "--iterations N"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.words, dir);
        EXPECT_EQ(run.status, 0) << c.words;
        EXPECT_EQ(run.err, "") << c.words;
        EXPECT_THAT(run.out, ::testing::StartsWith(c.starts)) << c.words;
        EXPECT_THAT(run.out, HasSubstr(c.holds)) << c.words;
    }
    // "help X" and "X --help" must print the same text, and the indices help must not mention the
    // matrices-only option.
    EXPECT_EQ(Cli("help indices", dir).out, Cli("indices --help", dir).out);
    EXPECT_THAT(Cli("help indices", dir).out, Not(HasSubstr("--only CODES")));
    // An unknown command, or more than one command after help, is a usage error: status 2, stdout
    // empty, a message on stderr.
    for (const char* words : {"help frobnicate", "help indices matrices", "frobnicate --help"}) {
        const CliRun run = Cli(words, dir);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(run.out, "") << words;
        EXPECT_NE(run.err, "") << words;
    }
}

// The bash completion, asked as bash asks it: the words so far and the one being typed.
TEST(CliInputs, BashCompletionOffersCommandsOptionsAndFiles) {
    // The files are empty because completion looks only at their names: d.txt is offered only once
    // a format is given, and eigen offers only .M files.
    ScratchDir dir;
    for (const char* name : {"a.hin", "b.SDF.gz", "c.smi", "d.txt", "e.M", "f.sd", "g.mol2"})
        dir.write(name, "");
    std::filesystem::create_directory(dir.file("sub"));
    // The completion script is found in the packaging folder, one level above the data folder.
    const std::string script = std::string(GRAFIDA_DATA_DIR) + "/../packaging/completion/grafida-cli";
    const struct {
        const char* words; // the last one is being typed
        const char* offered;
    } cases[] = {
        {"grafida-cli ''", "--help --version depict eigen help indices matrices"},
        {"grafida-cli in", "indices"},
        {"grafida-cli help ''", "depict eigen indices matrices"},
        {"grafida-cli indices --format ''", "csv hin json mol mol2 sdf smi tsv"},
        {"grafida-cli depict --format ''", "hin mol mol2 png sdf smi svg"},
        {"grafida-cli matrices --format ''", "hin mol mol2 sdf smi"},
        {"grafida-cli matrices --only AD,C", "AD,CFDe AD,CFDi AD,CON AD,CjDe AD,CjDi"},
        {"grafida-cli indices --emb", "--embed-3d"},
        {"grafida-cli matrices --o", "--only --out --output"},
        {"grafida-cli indices ''", "a.hin b.SDF.gz c.smi f.sd g.mol2 sub"},
        {"grafida-cli indices --format hin ''", "a.hin b.SDF.gz c.smi d.txt e.M f.sd g.mol2 sub"},
        {"grafida-cli eigen ''", "e.M sub"},
    };
    for (const auto& c : cases) {
        // bash -c takes "completion" as $0 and the words as $@, so COMP_WORDS holds them and
        // COMP_CWORD indexes the last one; '' passes an empty word. The replies are sorted under
        // LC_ALL=C, which puts upper case first: CFDe, CFDi, CON come before CjDe, CjDi.
        const std::string command = "cd " + dir.path().string() + " && bash -c 'source " + script +
                                    " && COMP_WORDS=(\"$@\") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && "
                                    "_grafida_cli && printf \"%s\\n\" \"${COMPREPLY[@]}\" | LC_ALL=C sort | "
                                    "tr \"\\n\" \" \"' completion " +
                                    c.words;
        const CliRun run = testing::RunShell(command);
        EXPECT_EQ(run.status, 0) << c.words;
        // tr turns every newline into a space, so the expected list ends with one trailing space.
        EXPECT_EQ(run.out, std::string(c.offered) + " ") << c.words;
    }
}

} // namespace
} // namespace grafida
