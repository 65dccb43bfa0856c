// Files of records (SDF, MOL, MOL2, SMILES): finding the records, naming them and
// reading each into the hydrogen-depleted graph. Expected graphs are worked out by
// hand from the structures.

#include "MoleculeTesting.h"
#include "molecule/MoleculeFiles.h"
#include "numeric/Progress.h"
#include "support/RecordingReporter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace grafida {
namespace {

using testing::BareSymbol;
using testing::ElementDataDirScope;
using ::testing::HasSubstr;
using testing::RecordedMessages;
using testing::ScratchDir;

// Benzene in Kekulé form with its hydrogens, atoms 7..12 the hydrogens of 1..6.
const std::string kBenzeneBlock = R"(benzene
  hand-made

 12 12  0  0  0  0  0  0  0  0999 V2000
    1.3900    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.6950    1.2038    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.6950    1.2038    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.3900    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -0.6950   -1.2038    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.6950   -1.2038    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    2.4700    0.0000    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0
    1.2350    2.1391    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0
   -1.2350    2.1391    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0
   -2.4700    0.0000    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0
   -1.2350   -2.1391    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0
    1.2350   -2.1391    0.0000 H   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  2  0  0  0  0
  2  3  1  0  0  0  0
  3  4  2  0  0  0  0
  4  5  1  0  0  0  0
  5  6  2  0  0  0  0
  6  1  1  0  0  0  0
  1  7  1  0  0  0  0
  2  8  1  0  0  0  0
  3  9  1  0  0  0  0
  4 10  1  0  0  0  0
  5 11  1  0  0  0  0
  6 12  1  0  0  0  0
M  END
)";

// Hydrogen first, then chloromethane's carbon and chlorine: heavy atoms are numbered
// among themselves, implicit hydrogens (two on C) add to the explicit one.
const std::string kChloromethaneBlock = R"(
  hydrogens first

  3  2  0  0  0  0  0  0  0  0999 V2000
   -0.5000    0.8000    0.1000 H   0  0  0  0  0  0  0  0  0  0  0  0
    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.7800    0.0000    0.0000 Cl  0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0  0  0  0
  2  3  1  0  0  0  0
M  END
)";

// Pentavalent carbon: RDKit refuses to sanitize it.
const std::string kBadValenceBlock = R"(bad
  five bonds on carbon

  6  5  0  0  0  0  0  0  0  0999 V2000
    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
   -1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.0000    1.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.0000   -1.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0
    0.0000    0.0000    1.5000 C   0  0  0  0  0  0  0  0  0  0  0  0
  1  2  1  0  0  0  0
  1  3  1  0  0  0  0
  1  4  1  0  0  0  0
  1  5  1  0  0  0  0
  1  6  1  0  0  0  0
M  END
)";

// An SDF record is the block, then any data items, then the "$$$$\n" line that ends it.
std::string SdfRecord(const std::string& block, const std::string& data = {}) {
    return block + data + "$$$$\n";
}

using GraphBond = std::tuple<int, int, std::string>;

// Each graph bond becomes (first vertex, second vertex, letter). The tests use "s", "d", "t" and
// "a" for single, double, triple and aromatic bonds.
std::vector<GraphBond> BondsOf(const TMolecula& molecule) {
    std::vector<GraphBond> bonds;
    for (const TBond& bond : molecule.Bonds)
        bonds.emplace_back(bond.A1, bond.A2, LetterOfBondType(bond.BondType));
    return bonds;
}

// Bare element symbols of the graph's atoms, in vertex order.
std::vector<std::string> ElementsOf(const TMolecula& molecule) {
    std::vector<std::string> elements;
    for (const TAtom& atom : molecule.Atoms)
        elements.push_back(BareSymbol(atom));
    return elements;
}

// Hydrogen counts carried by each heavy atom, in vertex order.
std::vector<int> HydrogensOf(const TMolecula& molecule) {
    std::vector<int> counts;
    for (const TAtom& atom : molecule.Atoms)
        counts.push_back(atom.HydrogenCount());
    return counts;
}

// A record description together with the exact text the scan handed over for it.
struct Scanned {
    MoleculeRecord record;
    std::string text;
};

// Scans with a record-size limit that defaults to kLargestRecordBytes. The scan's result is
// checked with EXPECT_TRUE, so a failed scan fails the test but still returns what was collected.
std::vector<Scanned> Scan(const std::string& path, MoleculeFormat format,
                          std::uint64_t largest = kLargestRecordBytes) {
    std::vector<Scanned> records;
    EXPECT_TRUE(ScanMoleculeRecords(
        path, format,
        [&](const MoleculeRecord& record, std::string_view text) {
            records.push_back({record, std::string(text)});
            return true;
        },
        largest));
    return records;
}

TEST(MoleculeFiles, FormatComesFromTheExtensionInAnyCase) {
    // Only the last extension decides, in any letter case: "x.sdf.gz" and "dir.sdf/noextension"
    // have none of the known ones, and "mol" has no dot at all.
    const std::vector<std::pair<std::string, std::optional<MoleculeFormat>>> cases = {
        {"a/benzene.hin", MoleculeFormat::Hin},
        {"B.HIN", MoleculeFormat::Hin},
        {"lib.sdf", MoleculeFormat::Sdf},
        {"lib.SdF", MoleculeFormat::Sdf},
        {"lib.sd", MoleculeFormat::Sdf},
        {"x.mol", MoleculeFormat::Mol},
        {"x.MOL2", MoleculeFormat::Mol2},
        {"drugs.smi", MoleculeFormat::Smiles},
        {"drugs.Smiles", MoleculeFormat::Smiles},
        {"x.sdf.gz", std::nullopt},
        {"matrices.M", std::nullopt},
        {"dir.sdf/noextension", std::nullopt},
        {"mol", std::nullopt},
    };
    for (const auto& [path, format] : cases) {
        EXPECT_EQ(MoleculeFormatOfFile(path), format) << path;
        // IsMoleculeFile must agree with whether a format was found.
        EXPECT_EQ(IsMoleculeFile(path), format.has_value()) << path;
    }
}

// Standard input has no name: its first lines tell the format, or nothing does.
TEST(MoleculeFiles, FormatOfTextFromItsFirstLines) {
    const std::string counts = "  3  2  0  0  0  0  0  0  0  0999 V2000\n";
    // HIN is found from its keywords, even after ';' comments, CR LF ends or a UTF-8 byte-order
    // mark. SDF is found from a counts line or a lone "$$$$", so a title "mol" does not make it
    // HIN. MOL2 is found after a '#' comment. SMILES, empty text and "molecule 1" give no format.
    const std::vector<std::pair<std::string, std::optional<MoleculeFormat>>> cases = {
        {"forcefield mm+\nsys 0 0 1\nmol 1 \"x\"\natom 1 - C CT - 0 0 0 0 0\nendmol 1\n",
         MoleculeFormat::Hin},
        {"; a comment\r\n;another\r\natom 1 - C CT - 0 0 0 0 0\r\n", MoleculeFormat::Hin},
        {"\xEF\xBB\xBFmol 1\n", MoleculeFormat::Hin},
        {"title\nprogram\n\n" + counts + "M  END\n", MoleculeFormat::Sdf},
        {"mol\nprogram\n\n" + counts, MoleculeFormat::Sdf}, // a title "mol" is still SDF
        {"x\n\n\n  3  2  0  0  0  0            999 V3000\n", MoleculeFormat::Sdf},
        {"$$$$\n", MoleculeFormat::Sdf},
        {"# made by hand\n@<TRIPOS>MOLECULE\nx\n", MoleculeFormat::Mol2},
        {"CCO ethanol\nc1ccccc1 benzene\n", std::nullopt},
        {"SMILES Name\nCCO ethanol\n", std::nullopt},
        {"", std::nullopt},
        {"molecule 1\natoms\n", std::nullopt},
    };
    for (const auto& [text, format] : cases)
        EXPECT_EQ(MoleculeFormatOfText(text), format) << text;
    // Every format's name must map back to that format.
    for (const MoleculeFormat format : {MoleculeFormat::Hin, MoleculeFormat::Sdf, MoleculeFormat::Mol,
                                        MoleculeFormat::Mol2, MoleculeFormat::Smiles})
        EXPECT_EQ(MoleculeFormatNamed(MoleculeFormatName(format)), format);
    // Lookup by name ignores letter case and accepts "sd" for SDF; an unknown name gives nullopt.
    EXPECT_EQ(MoleculeFormatNamed("SMILES"), MoleculeFormat::Smiles);
    EXPECT_EQ(MoleculeFormatNamed("sd"), MoleculeFormat::Sdf);
    EXPECT_EQ(MoleculeFormatNamed("csv"), std::nullopt);
}

TEST(MoleculeFiles, SdfRecordsAreFoundWithTheirPlaceAndTitle) {
    ScratchDir dir;
    // The second record has an empty title; the last one has no "$$$$" and is
    // followed by nothing; blank lines after a "$$$$" at the end are no record.
    const std::string first = SdfRecord(kBenzeneBlock, "> <ID>\nB1\n\n");
    // The chloromethane block starts with an empty title line, so its title is "".
    const std::string second = SdfRecord(kChloromethaneBlock);
    // The last record has no "$$$$" and still counts as a record.
    const std::string third = kBadValenceBlock;
    const std::string path = dir.write("lib.sdf", first + second + third);
    const auto records = Scan(path, MoleculeFormat::Sdf);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, first);
    EXPECT_EQ(records[1].text, second);
    EXPECT_EQ(records[2].text, third);
    EXPECT_EQ(records[0].record.title, "benzene");
    EXPECT_EQ(records[1].record.title, "");
    EXPECT_EQ(records[2].record.title, "bad");
    // Records are numbered from 1. Re-reading each by its description returns the scanned text
    // byte for byte.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(records[k].record.number, k + 1);
        EXPECT_EQ(ReadRecordText(path, records[k].record), records[k].text);
    }
    // Blank lines after the final "$$$$" make no fourth record.
    EXPECT_EQ(Scan(dir.write("end.sdf", first + "\n\n"), MoleculeFormat::Sdf).size(), 1u);
    EXPECT_TRUE(Scan(dir.write("empty.sdf", ""), MoleculeFormat::Sdf).empty());
}

TEST(MoleculeFiles, Mol2AndSmilesRecords) {
    ScratchDir dir;
    // The comment line before the first "@<TRIPOS>MOLECULE" belongs to no record. Titles lose
    // their CR and surrounding blanks, so "  second one \r" gives "second one".
    const std::string mol2 = "# written by hand\n"
                             "@<TRIPOS>MOLECULE\r\nwater\r\n 1 0 0 0 0\r\nSMALL\r\n"
                             "@<TRIPOS>ATOM\r\n      1 O1   0.0 0.0 0.0 O.3 1 HOH 0.0\r\n"
                             "@<TRIPOS>MOLECULE\r\n  second one \r\n";
    const auto molecules = Scan(dir.write("two.mol2", mol2), MoleculeFormat::Mol2);
    ASSERT_EQ(molecules.size(), 2u);
    EXPECT_EQ(molecules[0].record.title, "water");
    EXPECT_EQ(molecules[1].record.title, "second one");
    EXPECT_TRUE(molecules[0].text.starts_with("@<TRIPOS>MOLECULE"));
    EXPECT_TRUE(molecules[1].text.starts_with("@<TRIPOS>MOLECULE"));

    // A header line, a comment, blank lines, tabs and a line without a name.
    const std::string smiles = "SMILES Name\n# comment\nOCC ethanol\n\n  c1ccccc1\tbenzene extra\nCC\n";
    const auto lines = Scan(dir.write("set.smi", smiles), MoleculeFormat::Smiles);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "OCC ethanol\n");
    EXPECT_EQ(lines[0].record.title, "ethanol");
    EXPECT_EQ(lines[1].record.title, "benzene");
    EXPECT_EQ(lines[2].record.title, "");
    EXPECT_EQ(lines[2].record.number, 3);
}

TEST(MoleculeFiles, ARecordTooLargeIsSkippedWithoutBeingHeld) {
    ScratchDir dir;
    // One huge line without any line end, between two ordinary records.
    const std::string huge(5000, 'C');
    const std::string path = dir.write("big.smi", "CCO a\n" + huge + " big\nCCN b");
    const auto records = Scan(path, MoleculeFormat::Smiles, 1000);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(records[0].record.tooLarge);
    EXPECT_TRUE(records[1].record.tooLarge);
    // A record over the limit is still reported with its place and length, but its text is never
    // passed on.
    EXPECT_TRUE(records[1].text.empty());
    EXPECT_EQ(records[1].record.length, huge.size() + 5);
    // The last line has no line end and still comes back whole.
    EXPECT_EQ(records[2].text, "CCN b");

    // 3000 bytes without any line end form a single SDF record over the limit.
    const std::string noEnds = dir.write("noends.sdf", std::string(3000, 'x'));
    const auto one = Scan(noEnds, MoleculeFormat::Sdf, 1000);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].record.tooLarge);

    ElementDataDirScope data;
    RecordedMessages messages;
    // Only the record's description is given, with empty text. Its tooLarge flag from the scan
    // goes with it, and the read is refused with one error.
    EXPECT_FALSE(ReadMoleculeRecord("", MoleculeFormat::Sdf, one[0].record, noEnds, "x", {}));
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(messages.errors()[0], "Can not read record 1 of " + noEnds + ": it is larger than 64 MB");
}

TEST(MoleculeFiles, NamesNeverHoldUnderscoresOrDots) {
    // Blanks, "_", ".", "/", "\" and '"' inside a title become "-". Blanks and tabs at the ends
    // are dropped. Non-ASCII letters stay, and a title of blanks only gives "".
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"aspirin", "aspirin"},
        {"  2-methyl_butane ", "2-methyl-butane"},
        {"N,N'-dimethyl (Z)", "N,N'-dimethyl-(Z)"},
        {"a.b/c\\d\"e", "a-b-c-d-e"},
        {"CHEMBL25\t", "CHEMBL25"},
        {"α-pinene", "α-pinene"},
        {"   ", ""},
    };
    for (const auto& [title, name] : titles)
        EXPECT_EQ(MoleculeNameOfTitle(title), name) << title;
    // A 300-character title is cut to 100 characters.
    EXPECT_EQ(MoleculeNameOfTitle(std::string(300, 'x')).size(), 100u);

    MoleculeRecord record;
    record.number = 7;
    // An SDF record without a title is named after its file plus its number: record 7 of
    // "my_lib.v2.sdf" gives "my-lib-7".
    EXPECT_EQ(RecordMoleculeName(record, "/data/my_lib.v2.sdf", MoleculeFormat::Sdf), "my-lib-7");
    record.number = 1;
    // For a .mol record 1 without a title, the file's name alone is used, with no number.
    EXPECT_EQ(RecordMoleculeName(record, "/data/aspirin.mol", MoleculeFormat::Mol), "aspirin");
    record.title = "from title";
    // A title, once present, wins over the file name and is cleaned the same way.
    EXPECT_EQ(RecordMoleculeName(record, "/data/aspirin.mol", MoleculeFormat::Mol), "from-title");

    std::set<std::string> taken = {"benzene", "benzene-2"};
    const auto isTaken = [&](std::string_view name) { return taken.contains(std::string(name)); };
    EXPECT_EQ(UniqueMoleculeName("toluene", isTaken), "toluene");
    // "benzene" and "benzene-2" are taken, so the next free name is "benzene-3". A free name is
    // returned unchanged.
    EXPECT_EQ(UniqueMoleculeName("benzene", isTaken), "benzene-3");
}

MoleculeRecord RecordNumber(std::int64_t number) {
    MoleculeRecord record;
    record.number = number;
    return record;
}

TEST(MoleculeFiles, MolBlockGivesTheHydrogenDepletedGraphWithAromaticBonds) {
    ElementDataDirScope data;
    RecordedMessages messages;
    // The 12-atom block keeps only its 6 carbons. Each explicit hydrogen becomes a count of 1 on
    // the carbon it is bonded to.
    const auto benzene = ReadMoleculeRecord(SdfRecord(kBenzeneBlock), MoleculeFormat::Sdf, RecordNumber(1),
                                            "b.sdf", "benzene", {});
    ASSERT_TRUE(benzene);
    EXPECT_EQ(benzene->Name(), "benzene");
    EXPECT_EQ(ElementsOf(*benzene), std::vector<std::string>(6, "C"));
    EXPECT_EQ(HydrogensOf(*benzene), std::vector<int>(6, 1));
    // Perceived aromatic, each bond kept once from its lower vertex.
    const std::vector<GraphBond> ring = {{1, 2, "a"}, {1, 6, "a"}, {2, 3, "a"},
                                         {3, 4, "a"}, {4, 5, "a"}, {5, 6, "a"}};
    // Bond "6 1" of the file appears as (1, 6), and the list is sorted by its lower vertex. The
    // alternating single and double bonds all come out aromatic.
    EXPECT_EQ(BondsOf(*benzene), ring);
    EXPECT_EQ(benzene->Atoms[0].Neighbours().Values(), (std::vector<std::int32_t>{2, 6}));
    EXPECT_DOUBLE_EQ(benzene->Atoms[1].X(), 0.695);
    EXPECT_DOUBLE_EQ(benzene->Atoms[1].Y(), 1.2038);
    // The graph carries one property, atomic mass, with 12.011 for each carbon.
    ASSERT_EQ(benzene->Properties.Count(), 1);
    EXPECT_EQ(benzene->Properties[0].Name, "atomic mass");
    EXPECT_EQ(benzene->Properties[0].Values, std::vector<double>(6, 12.011));

    // In the file the hydrogen is atom 1, carbon 2 and chlorine 3. The graph renumbers the heavy
    // atoms as 1 and 2 and keeps the carbon's source number 2. The carbon's 3 hydrogens are its
    // explicit one plus two implicit ones.
    const auto chloromethane = ReadMoleculeRecord(kChloromethaneBlock, MoleculeFormat::Mol, RecordNumber(1),
                                                  "c.mol", "chloromethane", {});
    ASSERT_TRUE(chloromethane);
    EXPECT_EQ(ElementsOf(*chloromethane), (std::vector<std::string>{"C", "Cl"}));
    EXPECT_EQ(HydrogensOf(*chloromethane), (std::vector<int>{3, 0}));
    EXPECT_EQ(chloromethane->Atoms[0].SourceNumber(), 2);
    EXPECT_EQ(chloromethane->Atoms[1].Number(), 2);
    EXPECT_EQ(BondsOf(*chloromethane), (std::vector<GraphBond>{{1, 2, "s"}}));
    EXPECT_TRUE(messages.errors().empty());
}

TEST(MoleculeFiles, SmilesGivesAtomsInStringOrderAndRepeatableCoordinates) {
    ElementDataDirScope data;
    RecordedMessages messages;
    // Reads one SMILES line as record 1 of "s.smi", with embedding switched by embed.
    const auto read = [](const std::string& line, bool embed) {
        return ReadMoleculeRecord(line, MoleculeFormat::Smiles, RecordNumber(1), "s.smi", "m",
                                  MoleculeReadOptions{.embed3D = embed});
    };
    // Cyanoformic acid: a triple bond, and the acid's hydrogen written as an atom.
    const auto acid = read("N#CC(=O)O[H] cyanoformic", false);
    ASSERT_TRUE(acid);
    EXPECT_EQ(ElementsOf(*acid), (std::vector<std::string>{"N", "C", "C", "O", "O"}));
    EXPECT_EQ(HydrogensOf(*acid), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(BondsOf(*acid), (std::vector<GraphBond>{{1, 2, "t"}, {2, 3, "s"}, {3, 4, "d"}, {3, 5, "s"}}));
    EXPECT_FALSE(acid->HasCoordinates());

    // Pyrrole: aromatic five-ring, the NH keeps its hydrogen.
    const auto pyrrole = read("c1cc[nH]c1", true);
    ASSERT_TRUE(pyrrole);
    EXPECT_EQ(HydrogensOf(*pyrrole), (std::vector<int>{1, 1, 1, 1, 1}));
    for (const TBond& bond : pyrrole->Bonds)
        EXPECT_EQ(bond.BondType, TBondType::Aromatic);
    ASSERT_TRUE(pyrrole->HasCoordinates());
    // Bonded ring atoms lie about 1.38 Å apart in any sound embedding.
    const TAtom& a = pyrrole->Atoms[0];
    const TAtom& b = pyrrole->Atoms[1];
    EXPECT_NEAR(std::hypot(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z()), 1.38, 0.1);
    // Reading the same SMILES again must give the same coordinates exactly, compared with == and
    // not within a tolerance.
    const auto again = read("c1cc[nH]c1", true);
    ASSERT_TRUE(again);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(again->Atoms[k].X(), pyrrole->Atoms[k].X());
        EXPECT_EQ(again->Atoms[k].Z(), pyrrole->Atoms[k].Z());
    }
    EXPECT_TRUE(messages.errors().empty());
}

TEST(MoleculeFiles, Mol2GivesTheGraphWithTriposAtomTypes) {
    ElementDataDirScope data;
    RecordedMessages messages;
    // Ethanol with all its hydrogens, C1 C2 O1 first.
    const std::string ethanol = R"(@<TRIPOS>MOLECULE
ethanol
 9 8 0 0 0
SMALL
NO_CHARGES

@<TRIPOS>ATOM
      1 C1         -0.7480    0.0150    0.0240 C.3     1  ETH1        0.0000
      2 C2          0.7660   -0.0140   -0.0160 C.3     1  ETH1        0.0000
      3 O1          1.1730   -1.3650    0.0390 O.3     1  ETH1        0.0000
      4 H1         -1.1180    1.0410   -0.0180 H       1  ETH1        0.0000
      5 H2         -1.1150   -0.4950    0.9180 H       1  ETH1        0.0000
      6 H3         -1.1550   -0.4890   -0.8550 H       1  ETH1        0.0000
      7 H4          1.1460    0.4950   -0.9050 H       1  ETH1        0.0000
      8 H5          1.1220    0.5120    0.8740 H       1  ETH1        0.0000
      9 H6          2.1420   -1.3890    0.0140 H       1  ETH1        0.0000
@<TRIPOS>BOND
     1     1     2    1
     2     2     3    1
     3     1     4    1
     4     1     5    1
     5     1     6    1
     6     2     7    1
     7     2     8    1
     8     3     9    1
)";
    // The six explicit hydrogens fold into counts of 3, 2 and 1 on C1, C2 and O1. The Tripos type
    // "O.3" is kept on the oxygen.
    const auto molecule =
        ReadMoleculeRecord(ethanol, MoleculeFormat::Mol2, RecordNumber(1), "e.mol2", "ethanol", {});
    ASSERT_TRUE(molecule);
    EXPECT_EQ(ElementsOf(*molecule), (std::vector<std::string>{"C", "C", "O"}));
    EXPECT_EQ(HydrogensOf(*molecule), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(BondsOf(*molecule), (std::vector<GraphBond>{{1, 2, "s"}, {2, 3, "s"}}));
    EXPECT_EQ(molecule->Atoms[2].AtomType(), "O.3");
    EXPECT_DOUBLE_EQ(molecule->Atoms[2].X(), 1.173);
    EXPECT_TRUE(messages.errors().empty());
}

TEST(MoleculeFiles, ARecordRdkitRefusesIsNamedWithItsNumberAndReason) {
    ElementDataDirScope data;
    // An empty reason means only the prefix is checked, since HasSubstr("") matches any text.
    const std::vector<std::tuple<std::string, MoleculeFormat, std::string>> cases = {
        {"C1CC ring", MoleculeFormat::Smiles, "unclosed ring"},
        {"C(C)(C)(C)(C)C five", MoleculeFormat::Smiles, "valence"},
        {"[H][H] hydrogen", MoleculeFormat::Smiles, "no atom other than hydrogen"},
        {kBadValenceBlock, MoleculeFormat::Sdf, "valence"},
        {"not a mol block\n", MoleculeFormat::Sdf, ""},
        {"@<TRIPOS>MOLECULE\nbroken\n", MoleculeFormat::Mol2, ""},
    };
    for (const auto& [text, format, reason] : cases) {
        RecordedMessages messages;
        EXPECT_FALSE(ReadMoleculeRecord(text, format, RecordNumber(4), "in.file", "x", {})) << text;
        ASSERT_EQ(messages.errors().size(), 1u) << text;
        EXPECT_THAT(messages.errors()[0], HasSubstr("Can not read record 4 of in.file: ")) << text;
        EXPECT_THAT(messages.errors()[0], HasSubstr(reason)) << text;
        // The message must go on past its prefix, so some reason always follows it.
        EXPECT_GT(messages.errors()[0].size(), std::string("Can not read record 4 of in.file: ").size());
    }
}

TEST(MoleculeFiles, AFileLoadsEveryGoodRecordUnderUniqueNames) {
    ElementDataDirScope data;
    ScratchDir dir;
    const std::string path =
        dir.write("set_1.sdf", SdfRecord(kBenzeneBlock) + SdfRecord(kBadValenceBlock) +
                                   SdfRecord(kChloromethaneBlock) + SdfRecord(kBenzeneBlock));
    // The workspace already holds Benzene; names are one whatever their letter case.
    std::vector<std::string> names = {"Benzene"};
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return folded;
    };
    RecordedMessages messages;
    const auto summary = ReadMoleculeFile(
        path, {},
        [&](std::string_view name) {
            return std::any_of(names.begin(), names.end(),
                               [&](const std::string& held) { return lower(held) == lower(name); });
        },
        [&](TMolecula&& molecule) { names.push_back(molecule.Name()); });
    EXPECT_TRUE(summary.opened);
    EXPECT_EQ(summary.loaded, 3);
    EXPECT_EQ(summary.failed, 1);
    EXPECT_EQ(names, (std::vector<std::string>{"Benzene", "benzene-2", "set-1-3", "benzene-3"}));
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_THAT(messages.errors()[0], HasSubstr("Can not read record 2 of " + path + ": "));

    // A file holding only a comment and a blank line loads nothing and reports that it holds no
    // molecule.
    RecordedMessages empty;
    EXPECT_EQ(ReadMoleculeFile(
                  dir.write("empty.smi", "# nothing here\n\n"), {}, [](std::string_view) { return false; },
                  [](TMolecula&&) {})
                  .loaded,
              0);
    EXPECT_EQ(empty.errors(), std::vector<std::string>{"Can not read molecule file " + dir.file("empty.smi") +
                                                       ": it holds no molecule"});

    // A file that does not exist is not opened. Its message ends at the path, with no reason
    // appended.
    RecordedMessages missing;
    EXPECT_FALSE(ReadMoleculeFile(
                     dir.file("none.sdf"), {}, [](std::string_view) { return false; }, [](TMolecula&&) {})
                     .opened);
    EXPECT_EQ(missing.errors(),
              std::vector<std::string>{"Can not read molecule file " + dir.file("none.sdf")});
}

// Asks to stop once the reader has handed over its first molecule.
class StopAfterFirst final : public ProgressSink {
public:
    // Holds a reference to the test's counter, so the counter must outlive the sink. In the test,
    // loaded is declared before sink.
    explicit StopAfterFirst(const int& loaded) : loaded_(loaded) {}
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override { ++done; }
    // Asks to stop as soon as one molecule has been handed over.
    bool CancelRequested() override { return loaded_ >= 1; }
    int done = 0;

private:
    const int& loaded_;
};

TEST(MoleculeFiles, CancellingStopsReadingAndKeepsWhatWasHandedOver) {
    ElementDataDirScope data;
    ScratchDir dir;
    const std::string path = dir.write(
        "three.sdf", SdfRecord(kBenzeneBlock) + SdfRecord(kChloromethaneBlock) + SdfRecord(kBenzeneBlock));
    int loaded = 0;
    StopAfterFirst sink(loaded);
    {
        ProgressSinkScope scope(sink);
        EXPECT_THROW(ReadMoleculeFile(
                         path, {}, [](std::string_view) { return false; }, [&](TMolecula&&) { ++loaded; }),
                     ComputationCancelled);
    }
    // The cancel is seen before the second molecule is handed over, so exactly one arrives.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(sink.done, 1); // the bar ends on the way out
}

TEST(MoleculeFiles, AMoleculeWithoutCoordinatesKeepsThemAbsentThroughItsWorkFile) {
    ElementDataDirScope data;
    ScratchDir dir;
    RecordedMessages messages;
    // "CCO" has no name and is read with embed3D off, so the molecule has no coordinates to begin
    // with.
    const auto molecule = ReadMoleculeRecord("CCO", MoleculeFormat::Smiles, RecordNumber(1), "s.smi",
                                             "ethanol", MoleculeReadOptions{.embed3D = false});
    ASSERT_TRUE(molecule);
    ASSERT_TRUE(molecule->SaveToFile(dir.file("ethanol.TOP")));
    TMolecula reread;
    // After saving to a .TOP file and loading it back, the coordinates are still absent and the
    // hydrogen counts 3, 2 and 1 are unchanged.
    ASSERT_TRUE(reread.LoadFromFile(dir.file("ethanol.TOP")));
    EXPECT_FALSE(reread.HasCoordinates());
    EXPECT_EQ(HydrogensOf(reread), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(messages.errors().empty());
}

} // namespace
} // namespace grafida
