// Molecule files as a careless or hostile world hands them over: files that change
// while they are read, things that are not files, broken encodings and line ends,
// malformed records. Each is a clear error for its record or its file, never a
// different molecule and never a hang.

#include "MoleculeTesting.h"
#include "molecule/MoleculeFiles.h"
#include "support/RecordingReporter.h"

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
    const std::string original = "CCC propane\nCCCC butane\n";
    const struct {
        const char* label;
        std::string (*change)(const std::string& path, const ScratchDir& dir);
        bool readable;
    } cases[] = {
        {"replaced by another file",
         [](const std::string& path, const ScratchDir& dir) {
             std::filesystem::rename(dir.write("new.smi", "OCC ethanol\nOCCO glycol\n"), path);
             return std::string();
         },
         false},
        {"rewritten in place, same length",
         [](const std::string&, const ScratchDir& dir) {
             return dir.write("a.smi", "CCO ethanol\nCCCO propyl\n");
         },
         false},
        {"a line put before the record",
         [](const std::string&, const ScratchDir& dir) {
             return dir.write("a.smi", "C methane\n" + std::string("CCC propane\nCCCC butane\n"));
         },
         false},
        {"cut short",
         [](const std::string&, const ScratchDir& dir) { return dir.write("a.smi", "CCC propane\n"); },
         false},
        {"appended to",
         [](const std::string&, const ScratchDir& dir) {
             return dir.write("a.smi", "CCC propane\nCCCC butane\nC methane\n");
         },
         true},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.write("a.smi", original);
        const auto records = Records(path, MoleculeFormat::Smiles);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(ReadRecordText(path, records[1]), "CCCC butane\n") << c.label;
        c.change(path, dir);
        RecordedMessages messages;
        if (c.readable) {
            EXPECT_EQ(ReadRecordText(path, records[1]), "CCCC butane\n") << c.label;
            EXPECT_TRUE(messages.errors().empty()) << c.label;
            continue;
        }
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
    ASSERT_EQ(::mkfifo(dir.file("pipe.sdf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe.hin").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.sdf"));
    std::filesystem::create_symlink("/dev/urandom", dir.file("random.smi"));
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.hin"));
    std::filesystem::create_directory(dir.file("folder.mol2"));
    for (const char* name : {"pipe.sdf", "zero.sdf", "random.smi", "folder.mol2"}) {
        const std::string path = dir.file(name);
        RecordedMessages messages;
        int loaded = 0;
        const auto summary = ReadMoleculeFile(
            path, {}, [](std::string_view) { return false; }, [&](TMolecula&&) { ++loaded; });
        EXPECT_FALSE(summary.opened) << name;
        EXPECT_EQ(loaded, 0) << name;
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"Can not read molecule file " + path +
                                                              ": it is not a regular file"})
            << name;
    }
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

} // namespace
} // namespace grafida
