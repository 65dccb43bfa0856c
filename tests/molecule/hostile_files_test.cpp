// Molecule files as a careless or hostile world hands them over: files that change
// while they are read, things that are not files, broken encodings and line ends,
// malformed records. Each is a clear error for its record or its file, never a
// different molecule and never a hang.

#include "MoleculeTesting.h"
#include "molecule/MoleculeFiles.h"
#include "numeric/Progress.h"
#include "support/RecordingReporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace grafida {
namespace {

using testing::ElementDataDirScope;
using ::testing::HasSubstr;
using testing::RecordedMessages;
using testing::ScratchDir;

// Collects the record descriptions the scan reports, in file order. The callback ignores the
// record's text and answers true for every record, so later tests can hand a description back to
// ReadRecordText after the file has changed.
std::vector<MoleculeRecord> Records(const std::string& path, MoleculeFormat format) {
    std::vector<MoleculeRecord> records;
    ScanMoleculeRecords(path, format, [&](const MoleculeRecord& record, std::string_view) {
        records.push_back(record);
        return true;
    });
    return records;
}

// A record found in one version of a file is never read from another: its text
// would be another molecule's under this record's name. A change that leaves the
// record's bytes where they were harms nothing.
TEST(HostileFiles, ARecordOfAFileChangedSinceItsScanIsNotRead) {
    // Each line is 12 bytes, so record 2 ("CCCC butane\n") covers bytes 12 to 23 of a 24-byte
    // file. The changes below are measured against those offsets.
    const std::string original = "CCC propane\nCCCC butane\n";
    // A change may return a path or an empty string, and the loop discards it. readable says
    // whether record 2 must still come back after the change.
    const struct {
        const char* label;
        std::string (*change)(const std::string& path, const ScratchDir& dir);
        bool readable;
    } cases[] = {
        {"replaced by another file",
         [](const std::string& path, const ScratchDir& dir) {
             // The replacing text is also two 12-byte lines, so size and offsets match the
             // original. Only the file itself differs, and a check on length alone would not see
             // it.
             std::filesystem::rename(dir.write("new.smi", "OCC ethanol\nOCCO glycol\n"), path);
             return std::string();
         },
         false},
        {"rewritten in place, same length",
         [](const std::string&, const ScratchDir& dir) {
             // The file keeps its 24 bytes, but record 2's bytes now hold "CCCO propyl\n". Reading
             // by offset alone would return propyl under butane's name.
             return dir.write("a.smi", "CCO ethanol\nCCCO propyl\n");
         },
         false},
        {"a line put before the record",
         [](const std::string&, const ScratchDir& dir) {
             // The 10-byte line in front moves butane to offset 22. Bytes 12 to 23 now hold "C
             // propane\nCC", which belongs to no record.
             return dir.write("a.smi", "C methane\n" + std::string("CCC propane\nCCCC butane\n"));
         },
         false},
        {"cut short",
         [](const std::string&, const ScratchDir& dir) { return dir.write("a.smi", "CCC propane\n"); },
         false},
        {"appended to",
         [](const std::string&, const ScratchDir& dir) {
             // The first 24 bytes are unchanged and record 2 stays at offsets 12 to 23. The test
             // therefore expects it to read as before.
             return dir.write("a.smi", "CCC propane\nCCCC butane\nC methane\n");
         },
         true},
    };
    // Each case gets a fresh directory and a fresh scan, so one case's change never reaches
    // another.
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.write("a.smi", original);
        const auto records = Records(path, MoleculeFormat::Smiles);
        ASSERT_EQ(records.size(), 2u);
        // Reading once before the change shows the record is readable. A later nullopt can then
        // come only from the change.
        EXPECT_EQ(ReadRecordText(path, records[1]), "CCCC butane\n") << c.label;
        c.change(path, dir);
        // The recorder is created after the first read, so the errors it holds belong to the read
        // after the change.
        RecordedMessages messages;
        if (c.readable) {
            EXPECT_EQ(ReadRecordText(path, records[1]), "CCCC butane\n") << c.label;
            EXPECT_TRUE(messages.errors().empty()) << c.label;
            continue;
        }
        // The refused read yields no text at all, not a partial or shifted one, together with
        // exactly one error.
        EXPECT_EQ(ReadRecordText(path, records[1]), std::nullopt) << c.label;
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"Can not read molecule file " + path +
                                                              ": it changed while it was being read"})
            << c.label;
    }
}

// What is not a regular file is refused before a byte is read: a FIFO would block
// the reader, a device would feed it without end.
TEST(HostileFiles, OnlyRegularFilesAreRead) {
    const ElementDataDirScope data;
    ScratchDir dir;
    // Opening a FIFO for reading blocks until a writer appears. The test would hang unless the
    // file's type is checked first.
    ASSERT_EQ(::mkfifo(dir.file("pipe.sdf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe.hin").c_str(), 0600), 0);
    // The link names carry molecule extensions, so the format is known, but each target is a
    // device that never runs dry.
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.sdf"));
    std::filesystem::create_symlink("/dev/urandom", dir.file("random.smi"));
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.hin"));
    // A directory whose name looks like a MOL2 file.
    std::filesystem::create_directory(dir.file("folder.mol2"));
    // The .hin entries are left out here because HIN files are loaded by TMolecula::LoadFromHIN
    // below, which has its own message prefix.
    for (const char* name : {"pipe.sdf", "zero.sdf", "random.smi", "folder.mol2"}) {
        const std::string path = dir.file(name);
        RecordedMessages messages;
        int loaded = 0;
        // The name callback answers false for every name, and the load callback counts the
        // molecules handed over. The test expects that count to stay 0.
        const auto summary = ReadMoleculeFile(
            path, {}, [](std::string_view) { return false; }, [&](TMolecula&&) { ++loaded; });
        EXPECT_FALSE(summary.opened) << name;
        EXPECT_EQ(loaded, 0) << name;
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"Can not read molecule file " + path +
                                                              ": it is not a regular file"})
            << name;
    }
    // The same refusal through the HIN loader: one FIFO and one symlink to a device.
    for (const char* name : {"pipe.hin", "zero.hin"}) {
        const std::string path = dir.file(name);
        RecordedMessages messages;
        TMolecula molecule;
        EXPECT_FALSE(molecule.LoadFromHIN(path)) << name;
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"Can not read molecule from HIN file " + path +
                                                              ": it is not a regular file"})
            << name;
    }
}

// What a whole-file read produced: the names of the molecules handed over, in order, and the error
// messages recorded meanwhile.
struct FileOutcome {
    std::vector<std::string> names;
    std::vector<std::string> messages;
};

// Reads every record of the file with embed3D off and no name ever reported as taken. Each name is
// therefore the one the reader derives. The messages are captured after the read ends.
FileOutcome ReadAll(const std::string& path) {
    FileOutcome outcome;
    RecordedMessages messages;
    ReadMoleculeFile(
        path, MoleculeReadOptions{.embed3D = false}, [](std::string_view) { return false; },
        [&](TMolecula&& molecule) { outcome.names.push_back(molecule.Name()); });
    outcome.messages = messages.errors();
    return outcome;
}

// Propane with carbons 1.5 apart on a line; extra lines go before "M  END".
std::string PropaneBlock(const std::string& title, const std::string& bonds = "  1  2  1  0\n  2  3  1  0\n",
                         const std::string& properties = "") {
    // Each bond line ends in '\n', so the newline count is the bond count. The default two lines
    // give 2. The properties text does not count.
    const int bondCount = static_cast<int>(std::count(bonds.begin(), bonds.end(), '\n'));
    char counts[64];
    // Builds the V2000 counts line with 3 atoms and the bond count right-aligned in three columns.
    // Two bonds give "  3  2  0 ...".
    std::snprintf(counts, sizeof counts, "  3%3d  0  0  0  0  0  0  0  0999 V2000\n", bondCount);
    return title + "\n  by hand\n\n" + counts +
           "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
           "    1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
           "    3.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n" +
           bonds + properties + "M  END\n";
}

// Writes each ASCII byte followed by a zero byte, which is little-endian UTF-16. "CC" becomes
// 'C',0,'C',0, with "\xFF\xFE" put in front when byteOrderMark is set.
std::string Utf16(std::string_view ascii, bool byteOrderMark) {
    std::string wide = byteOrderMark ? "\xFF\xFE" : "";
    for (const char c : ascii) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// Replaces every '\n' with end and leaves other bytes alone. With "\r\n", "a\nb\n" becomes
// "a\r\nb\r\n".
std::string WithLineEnds(std::string text, const std::string& end) {
    std::string result;
    for (const char c : text)
        result += c == '\n' ? end : std::string(1, c);
    return result;
}

// Bytes that would have read as another molecule, or lost one, without a word.
TEST(HostileFiles, EncodingsAndLineEndsNeverGiveAnotherMolecule) {
    const ElementDataDirScope data;
    const std::string nulReason = "a NUL byte, which no molecule file holds";
    const std::string joined = "another molecule begins here, without the $$$$ line that ends the one before";
    // A case lists the names loaded in order and the expected errors. '@' in a message stands for
    // the file's path and is filled in by the loop. The joined SDF case fails only record 1, so
    // "three" still loads, while the MOL2-sized cases leave nothing.
    const struct {
        const char* label;
        const char* file;
        std::string bytes;
        std::vector<std::string> names;
        std::vector<std::string> messages; // each with the file's path after "of " / "file "
    } cases[] = {
        {"a NUL inside a SMILES",
         "nul.smi",
         std::string("CC\0O nul\nCCO ethanol\n", 21),
         {"ethanol"},
         {"Can not read record 1 of @: line 1: " + nulReason}},
        {"a NUL inside an SDF record",
         "nul.sdf",
         PropaneBlock("first") + "$$$$\n" + PropaneBlock(std::string("sec\0nd", 6)) + "$$$$\n",
         {"first"},
         {"Can not read record 2 of @: line 12: " + nulReason}},
        {"UTF-16 with a byte-order mark",
         "wide.smi",
         Utf16("CCO ethanol\nCC ethane\n", true),
         {},
         {"Can not read molecule file @: it is UTF-16 text; save it as UTF-8 or ASCII"}},
        {"UTF-16 without a byte-order mark",
         "wide.smi",
         Utf16("CCO ethanol\nCC ethane\n", false),
         {},
         {"Can not read molecule file @: it is UTF-16 text; save it as UTF-8 or ASCII"}},
        {"CR line ends in SMILES",
         "cr.smi",
         "CCO ethanol\rCCC propane\rCC ethane\r",
         {"ethanol", "propane", "ethane"},
         {}},
        {"CR line ends, the last line without one",
         "cr.smi",
         "CCO ethanol\rCCC propane",
         {"ethanol", "propane"},
         {}},
        {"CR line ends in an SDF file",
         "cr.sdf",
         WithLineEnds(PropaneBlock("one") + "$$$$\n" + PropaneBlock("two") + "$$$$\n", "\r"),
         {"one", "two"},
         {}},
        {"CR LF line ends in an SDF file",
         "crlf.sdf",
         WithLineEnds(PropaneBlock("one") + "$$$$\n" + PropaneBlock("two") + "$$$$\n", "\r\n"),
         {"one", "two"},
         {}},
        {"a UTF-8 byte-order mark",
         "bom.smi",
         "\xEF\xBB\xBF"
         "CCO ethanol\n",
         {"ethanol"},
         {}},
        {"two SDF records without $$$$ between them",
         "joined.sdf",
         PropaneBlock("one") + PropaneBlock("two") + "$$$$\n" + PropaneBlock("three") + "$$$$\n",
         {"three"},
         {"Can not read record 1 of @: line 11: " + joined}},
        {"a record after data items without $$$$",
         "joined.sdf",
         PropaneBlock("one") + "> <ID>\nP1\n\n" + PropaneBlock("two") + "$$$$\n",
         {},
         {"Can not read record 1 of @: line 14: " + joined}},
        {"a .mol file holding two molecules",
         "two.mol",
         PropaneBlock("one") + PropaneBlock("two"),
         {},
         {"Can not read record 1 of @: line 11: " + joined}},
    };
    // A fresh directory per case lets two cases share a file name such as "wide.smi".
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.write(c.file, c.bytes);
        const FileOutcome outcome = ReadAll(path);
        EXPECT_EQ(outcome.names, c.names) << c.label;
        std::vector<std::string> expected;
        // message is a copy, so replace does not touch the table. replace throws out_of_range if
        // find gives npos, so each message here must hold an '@'.
        for (std::string message : c.messages)
            expected.push_back(message.replace(message.find('@'), 1, path));
        EXPECT_EQ(outcome.messages, expected) << c.label;
    }
}

// Records RDKit answered with a crash, with a variable's name ("idx"), with a
// library's message ("basic_string::substr") or, worse, with a molecule short of
// bonds: each is refused with what is wrong and on which line of the file.
TEST(HostileFiles, MalformedRecordsSayWhatIsWrongAndWhere) {
    const ElementDataDirScope data;
    const std::string good = PropaneBlock("good") + "$$$$\n"; // lines 1 to 11
    const std::string mol2Header = "@<TRIPOS>MOLECULE\npropanol\n 4 3 0 0 0\nSMALL\nNO_CHARGES\n\n";
    const std::string mol2Atoms = "@<TRIPOS>ATOM\n"
                                  "      1 C1   0.0000  0.0000  0.0000 C.3  1 MOL  0.0000\n"
                                  "      2 C2   1.5000  0.0000  0.0000 C.3  1 MOL  0.0000\n"
                                  "      3 C3   3.0000  0.0000  0.0000 C.3  1 MOL  0.0000\n"
                                  "      4 O1   4.5000  0.0000  0.0000 O.3  1 MOL  0.0000\n";
    // Only two bonds, against the header's count of three. Each case adds a third line, so the
    // count matches and the error comes from the added line itself. The exception is the case that
    // lowers the count to 2.
    const std::string mol2Bonds = "@<TRIPOS>BOND\n     1     1     2    1\n     2     2     3    1\n";
    const auto mol2 = [&](const std::string& header, const std::string& atoms, const std::string& bonds) {
        return header + atoms + bonds;
    };
    // A reason is the text after "Can not read record N of PATH: ". N and PATH are added by the
    // loop.
    const struct {
        const char* label;
        const char* file;
        std::string bytes;
        std::string reason; // after "Can not read record N of PATH: "
    } cases[] = {
        {"SDF bond to atom 99 (was: idx)", "a.sdf",
         good + PropaneBlock("bad", " 99  2  1  0\n  2  3  1  0\n"),
         "line 19: the bond names atom 99, but the record has 3 atoms"},
        {"SDF bond to atom 0 (was: bond_pin->getEndAtomIdx())", "a.sdf",
         good + PropaneBlock("bad", "  1  2  1  0\n  2  0  1  0\n"),
         "line 20: the bond names atom 0, but the record has 3 atoms"},
        {"SDF bond of an atom to itself", "a.sdf", good + PropaneBlock("bad", "  1  2  1  0\n  2  2  1  0\n"),
         "line 20: the bond joins atom 2 to itself"},
        {"SDF bond given twice", "a.sdf", good + PropaneBlock("bad", "  1  2  1  0\n  2  1  1  0\n"),
         "line 20: a second bond between atoms 1 and 2"},
        {"SDF charge line shorter than its count (was: basic_string::substr)", "a.sdf",
         good + PropaneBlock("bad", "  1  2  1  0\n  2  3  1  0\n", "M  CHG  9   2   1\n"),
         "line 21: the M  CHG line gives fewer entries than the 9 it counts"},
        {"SDF charge on atom 7", "a.sdf",
         good + PropaneBlock("bad", "  1  2  1  0\n  2  3  1  0\n", "M  CHG  1   7   1\n"),
         "line 21: the M  CHG line names atom 7, but the record has 3 atoms"},
        {"RDKit's own reason names the line of the file", "a.sdf",
         good + PropaneBlock("bad", "  1  2  1  0\n  2  3  x  0\n"),
         "Cannot convert '  x' to int on line 20"},
        {"MOL2 bond to atom 99 (was: self-bond)", "a.mol2",
         mol2(mol2Header, mol2Atoms, mol2Bonds + "     3     3    99    1\n"),
         "line 15: the bond names atom 99, but the record has 4 atoms"},
        {"MOL2 bond to atom -1 (was: a crash)", "a.mol2",
         mol2(mol2Header, mol2Atoms, mol2Bonds + "     3    -1     4    1\n"),
         "line 15: the bond names atom -1, but the record has 4 atoms"},
        {"MOL2 bond without a number (was: dropped)", "a.mol2",
         mol2(mol2Header, mol2Atoms, mol2Bonds + "     x     3     4    1\n"),
         "line 15: a bond line needs its number, two atom numbers and a type"},
        {"MOL2 bond of an unknown type (was: the bond dropped)", "a.mol2",
         mol2(mol2Header, mol2Atoms, mol2Bonds + "     3     3     4    7\n"),
         "line 15: bond type 7 is none of 1, 2, 3, am, ar, du, un, nc"},
        {"MOL2 counts line short of bonds (was: bonds dropped)", "a.mol2",
         mol2("@<TRIPOS>MOLECULE\npropanol\n 4 2 0 0 0\nSMALL\nNO_CHARGES\n\n", mol2Atoms,
              mol2Bonds + "     3     3     4    1\n"),
         "line 3: the counts line gives 2 bonds, the record holds 3 (@<TRIPOS>BOND section, line 12)"},
        {"MOL2 atoms numbered with a gap", "a.mol2",
         mol2(mol2Header,
              "@<TRIPOS>ATOM\n"
              "      1 C1   0.0000  0.0000  0.0000 C.3\n      2 C2   1.5000  0.0000  0.0000 C.3\n"
              "      3 C3   3.0000  0.0000  0.0000 C.3\n      7 O1   4.5000  0.0000  0.0000 O.3\n",
              mol2Bonds + "     3     3     7    1\n"),
         "line 11: atom 7 where atom 4 was expected (atoms are numbered 1, 2, 3, ... in order)"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.write(c.file, c.bytes);
        const FileOutcome outcome = ReadAll(path);
        // SDF cases put the good record first, so "good" loads and the failure is record 2. Each
        // MOL2 file holds a single record, so nothing loads and the failure is record 1.
        const bool sdf = std::string_view(c.file).ends_with(".sdf");
        // A case with an empty reason would only require that no error is recorded.
        if (c.reason.empty()) {
            EXPECT_TRUE(outcome.messages.empty())
                << c.label << ": " << ::testing::PrintToString(outcome.messages);
            continue;
        }
        EXPECT_EQ(outcome.names, sdf ? std::vector<std::string>{"good"} : std::vector<std::string>{})
            << c.label;
        EXPECT_EQ(outcome.messages,
                  std::vector<std::string>{"Can not read record " + std::string(sdf ? "2" : "1") + " of " +
                                           path + ": " + c.reason})
            << c.label;
    }
}

// One record is one SMILES: a text of two (from_smiles("CCO\nCCN")) would lose the second.
TEST(HostileFiles, ASmilesRecordHoldsOneSmiles) {
    const ElementDataDirScope data;
    // Two SMILES separated by LF, by CR, or by a line end plus a blank line. Each must be refused
    // with one error, not read as the first SMILES alone.
    for (const std::string text : {"CCO\nCCN", "CCO\rCCN", "CCO ethanol\n\nCCN\n"}) {
        RecordedMessages messages;
        MoleculeRecord record;
        record.number = 1;
        EXPECT_FALSE(ReadMoleculeRecord(text, MoleculeFormat::Smiles, record, "SMILES", "x", {}));
        ASSERT_EQ(messages.errors().size(), 1u);
        EXPECT_THAT(messages.errors()[0], HasSubstr("a second SMILES, where a record holds one"));
    }
    RecordedMessages messages;
    // One SMILES with a name and a trailing line end is accepted, even with a default record.
    EXPECT_TRUE(
        ReadMoleculeRecord("CCO ethanol\n", MoleculeFormat::Smiles, MoleculeRecord{}, "SMILES", "x", {}));
}

// Names come from files as well as titles: never empty, never a control character,
// a blank or "_" (a name with a newline wrote an .M file nothing could read back).
TEST(HostileFiles, MoleculeNamesOfFilesAreCleanedLikeTitles) {
    // Leading dots are dropped, and an empty remainder becomes "molecule". Control characters,
    // blanks and "_" each become "-": "\x01\x7f" gives "--". The two-byte U+0085 gives a single
    // "-", while "\xC3\xA4" is kept. A 250-letter stem is cut to 100.
    const struct {
        std::string path;
        std::string name;
    } cases[] = {
        {"/data/.hin", "molecule"},
        {"/data/.HIN", "molecule"},
        {"/data/.x.hin", "x"},
        {"/data/..x.hin", "x"},
        {"/data/.benzene", "benzene"},
        {"/data/a\nb.hin", "a-b"},
        {"/data/tab\there.hin", "tab-here"},
        {"/data/my_mol.hin", "my-mol"},
        {"/data/\x01\x7f.hin", "--"},
        {"/data/c\xC2\x85"
         "d.hin",
         "c-d"}, // U+0085, a line end of Unicode
        {"/data/\xC3\xA4than.hin", "\xC3\xA4than"},
        {"/data/" + std::string(250, 'a') + ".hin", std::string(100, 'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoleculeNameOfFile(c.path), c.name) << c.path;

    const ElementDataDirScope data;
    ScratchDir dir;
    // Loads real files whose names are those cases, one of them holding a newline. The HIN loader
    // must name the molecule exactly as MoleculeNameOfFile does.
    for (const char* file : {".hin", "a\nb.hin"}) {
        // A single HIN atom line is enough for LoadFromHIN to succeed.
        const std::string path = dir.write(file, "atom 1 - C CT - 0 0 0 0 0\n");
        TMolecula molecule;
        ASSERT_TRUE(molecule.LoadFromHIN(path)) << file;
        EXPECT_EQ(molecule.Name(), MoleculeNameOfFile(path)) << file;
    }
}

// Stops the computation once its time is up, as Ctrl+C or a time limit does.
class CancelAfter final : public ProgressSink {
public:
    // The deadline is fixed when the sink is built, not when reading starts. Any time between
    // construction and the read counts against the delay.
    explicit CancelAfter(std::chrono::milliseconds delay)
        : deadline_(std::chrono::steady_clock::now() + delay) {}
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override {}
    // Once the deadline has passed, every later call answers true.
    bool CancelRequested() override { return std::chrono::steady_clock::now() >= deadline_; }

private:
    std::chrono::steady_clock::time_point deadline_;
};

// RDKit's embedding cannot be interrupted: a chain of 150 carbons took a minute and
// a cancel was heard only at its end. Now reading stops at once; the embedding is
// abandoned.
TEST(HostileFiles, ACancelStopsAnEmbeddingAtOnce) {
    const ElementDataDirScope data;
    MoleculeRecord record;
    record.number = 1;
    // 200 ms is far shorter than an embedding of this chain, so the cancel lands while the
    // embedding runs.
    CancelAfter sink(std::chrono::milliseconds(200));
    const ProgressSinkScope scope(sink);
    const auto started = std::chrono::steady_clock::now();
    // A chain of 300 carbons, read with default options. The read must end by throwing
    // ComputationCancelled rather than returning a molecule.
    EXPECT_THROW(
        ReadMoleculeRecord(std::string(300, 'C'), MoleculeFormat::Smiles, record, "chain.smi", "chain", {}),
        ComputationCancelled);
    // Five seconds is a generous bound above the 200 ms deadline. It still fails a read that waits
    // for the embedding to finish.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// Stereo perception, which the graph does not need, ranked the atoms of a chain of
// 5000 carbons for more than a minute before the molecule was read.
TEST(HostileFiles, ALongChainIsReadWithoutStereoPerception) {
    const ElementDataDirScope data;
    MoleculeRecord record;
    record.number = 1;
    // The 30 s deadline works as a time limit. If reading ran that long, the cancel would throw
    // and the ASSERT below would not be reached.
    CancelAfter sink(std::chrono::seconds(30));
    const ProgressSinkScope scope(sink);
    // embed3D is off, so only reading and the graph are measured, not coordinates.
    const auto molecule = ReadMoleculeRecord(std::string(5000, 'C'), MoleculeFormat::Smiles, record,
                                             "chain.smi", "chain", {.embed3D = false});
    ASSERT_TRUE(molecule);
    // A straight chain of n carbons has n − 1 bonds: 5000 vertices and 4999 bonds.
    EXPECT_EQ(molecule->VertexCount(), 5000);
    EXPECT_EQ(molecule->Bonds.size(), 4999u);
}

} // namespace
} // namespace grafida
