/*
 * Tests the molecule work file, a CRLF text format with an atom count, one block per atom and a
 * "conectivity table" of bonds. SaveToFile and SaveToText write it, and LoadFromFile and
 * LoadFromText read it back, taking the molecule name from the file name. ThroughWorkText must
 * match a text round trip down to every coordinate bit and every error message. Failed writes
 * leave no file behind, and failed reads leave the molecule untouched. Coordinates are written
 * with five significant digits, exactly as printf's "%.5g" prints them.
 */
#include "MoleculeTesting.h"
#include "numeric/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingReporter.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>

namespace grafida {
namespace {

using testing::ElementDataDirScope;
using ::testing::ElementsAre;
using testing::FileSizeLimit;
using testing::ReadFile;
using testing::RecordedMessages;
using testing::SamplePath;
using testing::ScratchDir;

// Compares everything the work file keeps except coordinates, which are rounded on write. The
// count is checked with ASSERT so the loop below never indexes past either atom list.
void ExpectSameGraph(const TMolecula& read, const TMolecula& written) {
    ASSERT_EQ(read.VertexCount(), written.VertexCount());
    for (int k = 0; k < read.VertexCount(); ++k) {
        const TAtom& a = read.Atoms[k];
        const TAtom& b = written.Atoms[k];
        EXPECT_EQ(a.Element(), b.Element()) << k;
        EXPECT_EQ(a.AtomType(), b.AtomType()) << k;
        EXPECT_EQ(a.SourceNumber(), b.SourceNumber()) << k;
        EXPECT_EQ(a.Number(), b.Number()) << k;
        EXPECT_EQ(a.HydrogenCount(), b.HydrogenCount()) << k;
        EXPECT_EQ(a.Neighbours(), b.Neighbours()) << k;
    }
    EXPECT_EQ(read.Bonds, written.Bonds);
}

// Builds a two-atom molecule by hand so each written byte can be checked. Chlorine's coordinates
// force both plain and exponent forms of "%.5g".
TEST(WorkFile, WritesTheDocumentedLayout) {
    TMolecula molecule;
    molecule.SetName("pair");
    TAtom carbon;
    carbon.SetElement(ElementOf("C"));
    carbon.SetAtomType("CT");
    carbon.SetCoords(1.25, 0, -0.5);
    carbon.SetSourceNumber(1);
    carbon.SetNumber(1);
    carbon.SetHydrogenCount(3);
    carbon.AddNeighbour(2);
    TAtom chlorine;
    chlorine.SetElement(ElementOf("Cl"));
    chlorine.SetAtomType("CL");
    chlorine.SetCoords(1.234567, -0.000012345, 123456.7);
    chlorine.SetSourceNumber(5);
    chlorine.SetNumber(2);
    chlorine.AddNeighbour(1);
    molecule.Atoms.Add(carbon);
    molecule.Atoms.Add(chlorine);
    molecule.Bonds.push_back({1, 2, TBondType::Single});

    ScratchDir dir;
    ASSERT_TRUE(molecule.SaveToFile(dir.file("pair.TOP")));
    // In each atom block the symbol line holds the element symbol, the atom type and the element
    // record's three numbers. Next come the coordinates, then "source number, number", then the
    // hydrogen count, then the neighbour count followed by each neighbour and a trailing blank. A
    // blank line closes the block. For chlorine, 1.234567 becomes 1.2346, -0.000012345 becomes
    // -1.2345e-05 and 123456.7 becomes 1.2346e+05.
    EXPECT_EQ(ReadFile(dir.file("pair.TOP")),
              "number of atoms\r\n2\r\n"
              "atom 1\r\n C  CT   6 4 2\r\n1.25 0 -0.5\r\n1 1\r\n3\r\n1 2 \r\n\r\n"
              "atom 2\r\n Cl CL   17 7 3\r\n1.2346 -1.2345e-05 1.2346e+05\r\n"
              "5 2\r\n0\r\n1 1 \r\n\r\n"
              "conectivity table\r\n1\r\n1 2 s\r\n");
}

// The graph must survive exactly, but coordinates only to within 5e-5, because five significant
// digits are kept. For example, 1.234567 reads back as 1.2346.
TEST(WorkFile, RoundTripKeepsTheGraphAndRoundsCoordinates) {
    ElementDataDirScope data;
    ScratchDir dir;
    for (const char* sample : {"benzene.hin", "ethanol.hin", "naphthalene.hin", "ethene-water.hin"}) {
        SCOPED_TRACE(sample);
        TMolecula written;
        ASSERT_TRUE(written.LoadFromHIN(SamplePath(sample)));
        const std::string workFile = dir.file(written.Name() + ".TOP");
        ASSERT_TRUE(written.SaveToFile(workFile));
        TMolecula read;
        ASSERT_TRUE(read.LoadFromFile(workFile));
        // The name comes back from the file name written.Name() + ".TOP".
        EXPECT_EQ(read.Name(), written.Name());
        ExpectSameGraph(read, written);
        EXPECT_EQ(read.Properties.Count(), 0); // properties live in the ".prp" file
        for (int k = 0; k < read.VertexCount(); ++k) {
            EXPECT_NEAR(read.Atoms[k].X(), written.Atoms[k].X(), 5e-5);
            EXPECT_NEAR(read.Atoms[k].Z(), written.Atoms[k].Z(), 5e-5);
        }
    }
}

// Under "%.5g", 1.234567 becomes 1.2346 and -98.76543 becomes -98.765. 0.000123456 becomes
// 0.00012346, which stays in fixed form because its exponent is -4, not below it.
TEST(WorkFile, FiveSignificantDigits) {
    ScratchDir dir;
    TMolecula molecule;
    TAtom atom;
    atom.SetElement(ElementOf("O"));
    atom.SetCoords(1.234567, -98.76543, 0.000123456);
    atom.SetSourceNumber(1);
    atom.SetNumber(1);
    molecule.Atoms.Add(atom);
    ASSERT_TRUE(molecule.SaveToFile(dir.file("o.TOP")));
    TMolecula read;
    ASSERT_TRUE(read.LoadFromFile(dir.file("o.TOP")));
    // EXPECT_DOUBLE_EQ only holds if the reader parses the rounded decimal text, not some other
    // nearby value.
    EXPECT_DOUBLE_EQ(read.Atoms[0].X(), 1.2346);
    EXPECT_DOUBLE_EQ(read.Atoms[0].Y(), -98.765);
    EXPECT_DOUBLE_EQ(read.Atoms[0].Z(), 0.00012346);
}

// A bond of Unknown type has no letter to write, so the save fails. The file that existed
// beforehand must be gone afterwards, not left in place.
TEST(WorkFile, UnknownBondTypeCannotBeWrittenAndLeavesNoFile) {
    RecordedMessages messages;
    ScratchDir dir;
    const std::string workFile = dir.write("odd.TOP", "an older work file of the same name");
    TMolecula molecule;
    molecule.SetName("odd");
    for (int k = 1; k <= 2; ++k) {
        TAtom atom;
        atom.SetElement(ElementOf("C"));
        atom.SetNumber(k);
        atom.SetSourceNumber(k);
        // Atom 1 gets neighbour 2 and atom 2 gets neighbour 1, so only the bond type is wrong.
        atom.AddNeighbour(3 - k);
        molecule.Atoms.Add(atom);
    }
    molecule.Bonds.push_back({1, 2, TBondType::Unknown});
    EXPECT_FALSE(molecule.SaveToFile(workFile));
    EXPECT_THAT(messages.errors(), ElementsAre("Can't write molecule odd to file"));
    EXPECT_FALSE(std::filesystem::exists(workFile));

    // A folder that does not exist is a second way for the save to fail.
    EXPECT_FALSE(molecule.SaveToFile(dir.file("no-such-folder/odd.TOP")));
}

// Batch work keeps the work file in memory: it must be the very text of the file,
// read back by the same reader, and fail the same way.
TEST(WorkFile, TextInMemoryIsTheFilesText) {
    ElementDataDirScope data;
    ScratchDir dir;
    TMolecula written;
    ASSERT_TRUE(written.LoadFromHIN(SamplePath("naphthalene.hin")));
    ASSERT_TRUE(written.SaveToFile(dir.file("naphthalene.TOP")));
    // SaveToText yields an optional-like result that is empty on failure and otherwise holds the
    // whole file text.
    const auto text = written.SaveToText();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, ReadFile(dir.file("naphthalene.TOP")));
    TMolecula fromFile, fromText;
    ASSERT_TRUE(fromFile.LoadFromFile(dir.file("naphthalene.TOP")));
    // The name "naphthalene" is taken from the given file name, just as LoadFromFile takes it from
    // the path.
    ASSERT_TRUE(fromText.LoadFromText(*text, "naphthalene.TOP"));
    EXPECT_EQ(fromText.Name(), "naphthalene");
    ExpectSameGraph(fromText, fromFile);
    // The exact comparison holds because both molecules parse the same bytes.
    for (int k = 0; k < fromText.VertexCount(); ++k)
        EXPECT_EQ(fromText.Atoms[k].X(), fromFile.Atoms[k].X());

    RecordedMessages messages;
    // Making the first bond Unknown makes the in-memory save fail with the same message as the
    // file save, including "to file".
    written.Bonds.front().BondType = TBondType::Unknown;
    EXPECT_FALSE(written.SaveToText());
    EXPECT_THAT(messages.errors(), ElementsAre("Can't write molecule naphthalene to file"));
}

// The work file is made from the .HIN file: on a failed write an older work file of
// the same name must not survive to be read later as this molecule.
TEST(WorkFile, DiskFullIsReportedAndLeavesNoStaleFile) {
    ScratchDir dir;
    const std::string workFile = dir.write("ethanol.TOP", "an older work file of the same name");
    ElementDataDirScope data;
    TMolecula molecule;
    ASSERT_TRUE(molecule.LoadFromHIN(SamplePath("ethanol.hin")));
    RecordedMessages messages;
    {
        // The limit is held only inside the braces, so the message and directory checks below run
        // without it. ASSERT on active() stops the test if the limit could not be set.
        const FileSizeLimit diskFull(16);
        ASSERT_TRUE(diskFull.active());
        EXPECT_FALSE(molecule.SaveToFile(workFile));
    }
    EXPECT_THAT(messages.errors(), ElementsAre("Can't write molecule ethanol to file"));
    // After the failed save the folder must be empty: neither the older ethanol.TOP nor any
    // temporary file may remain.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "neither the old file nor a temporary one is left";
}

// The file uses LF line ends and stops after the last atom block. The "0 " line means zero
// neighbours, and the missing connectivity table means no bonds rather than an error.
TEST(WorkFile, WithoutConnectivityTableLoadsWithoutBonds) {
    ScratchDir dir;
    const std::string workFile =
        dir.write("lone.TOP", "number of atoms\n1\natom 1\n N  N3   7 5 2\n0 0 0\n1 1\n2\n0 \n");
    TMolecula molecule;
    ASSERT_TRUE(molecule.LoadFromFile(workFile));
    EXPECT_EQ(molecule.Name(), "lone");
    ASSERT_EQ(molecule.VertexCount(), 1);
    EXPECT_EQ(molecule.Atoms[0].Element(), ElementOf("N"));
    EXPECT_EQ(molecule.Atoms[0].AtomType(), "N3");
    EXPECT_EQ(molecule.Atoms[0].HydrogenCount(), 2);
    EXPECT_TRUE(molecule.Bonds.empty());
}

// Each case is a damaged work file; every one fails with the message and leaves the
// molecule untouched.
TEST(WorkFile, DamagedFilesFailWithTheirMessage) {
    // block1 and block2 are valid blocks for a bonded pair: each atom names the other as its
    // single neighbour. The cases below damage one field at a time around them.
    const std::string block1 = "atom 1\n C  CT   6 4 2\n0 0 0\n1 1\n3\n1 2 \n\n";
    const std::string block2 = "atom 2\n C  CT   6 4 2\n1.5 0 0\n2 2\n3\n1 1 \n\n";
    const std::string bonds = "conectivity table\n1\n1 2 s\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary", std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0\0\xff\xfe\n\x01",
                               16)},
        {"no atom count", block1 + block2 + bonds},
        {"count not a number", "number of atoms\ntwo\n" + block1 + block2 + bonds},
        {"count zero", "number of atoms\n0\n" + bonds},
        {"huge count", "number of atoms\n99999999\n" + block1 + block2 + bonds},
        {"missing atom block", "number of atoms\n2\n" + block1 + bonds},
        {"truncated block", "number of atoms\n2\n" + block1 + "atom 2\n C  CT   6 4 2\n1.5 0 0\n"},
        {"bad coordinate",
         "number of atoms\n2\n" + block1 + "atom 2\n C  CT   6 4 2\n1.5 x 0\n2 2\n3\n1 1 \n\n" + bonds},
        {"neighbour out of range",
         "number of atoms\n2\n" + block1 + "atom 2\n C  CT   6 4 2\n1.5 0 0\n2 2\n3\n1 7 \n\n" + bonds},
        {"neighbour count too large", "number of atoms\n2\n" + block1 +
                                          "atom 2\n C  CT   6 4 2\n1.5 0 0\n2 2\n3\n99999999 1 \n\n" + bonds},
        {"bond count too large",
         "number of atoms\n2\n" + block1 + block2 + "conectivity table\n99999999\n1 2 s\n"},
        {"bond end out of range", "number of atoms\n2\n" + block1 + block2 + "conectivity table\n1\n1 3 s\n"},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedMessages messages;
        // Each case overwrites the same m.TOP, so every read sees only that case's text.
        const std::string workFile = dir.write("m.TOP", c.text);
        TMolecula molecule;
        molecule.SetName("before");
        EXPECT_FALSE(molecule.LoadFromFile(workFile));
        EXPECT_THAT(messages.errors(), ElementsAre("Can't read molecule from " + workFile));
        // A failed load is all or nothing: the name set before the load and the empty atom list
        // stay as they were.
        EXPECT_EQ(molecule.Name(), "before");
        EXPECT_EQ(molecule.VertexCount(), 0);
    }
    RecordedMessages messages;
    TMolecula molecule;
    // A file that does not exist fails with the same message as a damaged one.
    EXPECT_FALSE(molecule.LoadFromFile(dir.file("missing.TOP")));
    EXPECT_THAT(messages.errors(), ElementsAre("Can't read molecule from " + dir.file("missing.TOP")));

    // The two good blocks with CR LF line ends read fine.
    std::string crlf = "number of atoms\n2\n" + block1 + block2 + bonds;
    // A '\r' is inserted before every '\n'. The insert shifts that '\n' to at+1, so the next
    // search starts at at+2. For example, "a\nb\n" first becomes "a\r\nb\n", and the search from
    // index 3 then finds the '\n' at 4.
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
        crlf.insert(at, "\r");
    TMolecula pair;
    ASSERT_TRUE(pair.LoadFromFile(dir.write("pair.TOP", crlf)));
    // The letter 's' reads back as a Single bond between atoms 1 and 2.
    EXPECT_THAT(pair.Bonds, ElementsAre(TBond{1, 2, TBondType::Single}));
    EXPECT_EQ(pair.Atoms[1].Neighbours(), (TIntList{1}));
}

} // namespace
} // namespace grafida

namespace grafida {
namespace {

using testing::ElementDataDirScope;
using testing::RecordedMessages;
using testing::SamplePath;

// The literal round trip: the work file's text, written and read back.
std::optional<TMolecula> ThroughTheText(const TMolecula& written) {
    // Any failure to write or read yields nullopt, so both paths can be compared as success or
    // failure.
    const auto text = written.SaveToText();
    if (!text)
        return std::nullopt;
    TMolecula molecule;
    if (!molecule.LoadFromText(*text, written.Name() + ".TOP"))
        return std::nullopt;
    return molecule;
}

// Compares bit patterns, so 0.0 and -0.0 differ even though == calls them equal. Any two NaNs
// count as equal even though NaN != NaN.
bool SameCoordinate(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

void ExpectSameMolecule(const std::optional<TMolecula>& fast, const std::optional<TMolecula>& literal) {
    // Both paths must fail together or succeed together. The ASSERT stops the function before
    // dereferencing an empty side.
    ASSERT_EQ(fast.has_value(), literal.has_value());
    if (!fast)
        return;
    EXPECT_EQ(fast->Name(), literal->Name());
    // SourceFile and the property count are compared too, so the fast path must set them exactly
    // as reading the text does.
    EXPECT_EQ(fast->SourceFile(), literal->SourceFile());
    EXPECT_EQ(fast->Properties.Count(), literal->Properties.Count());
    ExpectSameGraph(*fast, *literal);
    for (int k = 0; k < fast->VertexCount(); ++k) {
        const TAtom& a = fast->Atoms[k];
        const TAtom& b = literal->Atoms[k];
        EXPECT_TRUE(SameCoordinate(a.X(), b.X()) && SameCoordinate(a.Y(), b.Y()) &&
                    SameCoordinate(a.Z(), b.Z()))
            << k << ": " << a.X() << " " << a.Y() << " " << a.Z() << " against " << b.X() << " " << b.Y()
            << " " << b.Z();
    }
}

// A chain of carbons 1-2-...-n, every atom listing its neighbours.
TMolecula Chain(int n) {
    TMolecula molecule;
    molecule.SetName("chain");
    for (int k = 1; k <= n; ++k) {
        TAtom atom;
        atom.SetElement(ElementOf("C"));
        atom.SetAtomType("CT");
        // The coordinates, source numbers (2k) and hydrogen counts all differ from atom to atom. A
        // mix-up between fields or atoms therefore shows up. For n = 4 the chain has three bonds,
        // and atom 2 has neighbours {1, 3}.
        atom.SetCoords(1.5 * k, -0.25 * k, 0);
        atom.SetSourceNumber(2 * k);
        atom.SetNumber(k);
        atom.SetHydrogenCount(k == 1 || k == n ? 3 : 2);
        if (k > 1)
            atom.AddNeighbour(k - 1);
        if (k < n) {
            atom.AddNeighbour(k + 1);
            // Each bond is added once, from the lower-numbered atom.
            molecule.Bonds.push_back({k, k + 1, TBondType::Single});
        }
        molecule.Atoms.Add(atom);
    }
    return molecule;
}

// Batch work takes every molecule through ThroughWorkText instead of the text: the
// molecule and the messages must be those of the text's way, down to the last bit of
// every coordinate, for ordinary molecules and for every field the text could bend.
TEST(WorkFile, RoundTripWithoutTheTextIsTheTextsRoundTrip) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(TMolecula&)> change;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](TMolecula&) {}},
        {"coordinates to round",
         [](TMolecula& m) {
             // -98.765449999 lies just below a half and rounds down to -98.765. 123456.75 prints
             // as 1.2346e+05.
             m.Atoms[0].SetCoords(1.234567, -98.765449999, 0.000123456);
             // These values cover a negative zero, the smallest subnormal and the largest finite
             // double.
             m.Atoms[1].SetCoords(-0.0, 5e-324, 1.7976931348623157e308);
             m.Atoms[2].SetCoords(123456.75, 99999.5, -1e-300);
         }},
        {"no coordinates", [nan](TMolecula& m) { m.Atoms[1].SetCoords(nan, nan, nan); }},
        {"infinite coordinate", [inf](TMolecula& m) { m.Atoms[2].SetCoords(inf, -inf, 0); }},
        {"four-letter symbol",
         [](TMolecula& m) {
             // The symbol cases below bend the symbol field with blanks, extra length, emptiness
             // and control characters. Whatever the text way does with each one, success or
             // failure, the fast way must match it.
             m.Atoms[0].SetElement({" Cl ", 17, 7, 3});
         }},
        {"symbol without blanks",
         [](TMolecula& m) {
             m.Atoms[0].SetElement({"Br", 35, 7, 4});
         }},
        {"long symbol",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({"  Xyz ", 0, 0, 0});
         }},
        {"symbol of four letters",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({"Abcd", 0, 0, 0});
         }},
        {"blank symbol",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({"  ", 6, 4, 2});
         }},
        {"empty symbol",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({"", 6, 4, 2});
         }},
        {"symbol with a tab",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({"C\t", 6, 4, 2});
         }},
        {"symbol with a line end",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({"C\n1", 6, 4, 2});
         }},
        {"symbol with a NUL",
         [](TMolecula& m) {
             m.Atoms[1].SetElement({std::string("C\0", 2), 6, 4, 2});
         }},
        {"atom type with blanks", [](TMolecula& m) { m.Atoms[2].SetAtomType(" a b"); }},
        {"atom type with a tab", [](TMolecula& m) { m.Atoms[2].SetAtomType("a\tb"); }},
        {"atom type of a line end", [](TMolecula& m) { m.Atoms[2].SetAtomType("\r\n"); }},
        {"no hydrogens, many hydrogens",
         [](TMolecula& m) {
             m.Atoms[0].SetHydrogenCount(0);
             m.Atoms[1].SetHydrogenCount(255);
         }},
        {"source number zero", [](TMolecula& m) { m.Atoms[1].SetSourceNumber(0); }},
        {"largest source number", [](TMolecula& m) { m.Atoms[1].SetSourceNumber(INT32_MAX); }},
        {"vertex number out of place", [](TMolecula& m) { m.Atoms[1].SetNumber(3); }},
        {"neighbour out of range", [](TMolecula& m) { m.Atoms[2].AddNeighbour(9); }},
        {"atom its own neighbour", [](TMolecula& m) { m.Atoms[2].AddNeighbour(3); }},
        {"bond out of range",
         [](TMolecula& m) {
             m.Bonds.push_back({1, 9, TBondType::Single});
         }},
        {"bond to itself",
         [](TMolecula& m) {
             m.Bonds.push_back({2, 2, TBondType::Single});
         }},
        {"bond of every known type",
         [](TMolecula& m) {
             m.Bonds[0].BondType = TBondType::Double;
             m.Bonds[1].BondType = TBondType::Aromatic;
             m.Bonds.push_back({1, 3, TBondType::Triple});
             m.Bonds.push_back({1, 3, TBondType::Single}); // a repeated bond stays
         }},
        {"unknown bond", [](TMolecula& m) { m.Bonds[1].BondType = TBondType::Unknown; }},
        {"no atoms",
         [](TMolecula& m) {
             // Both paths must agree on a molecule with no atoms, even though reading a zero count
             // fails.
             m.Atoms.Clear();
             m.Bonds.clear();
         }},
        {"name with dots and folders", [](TMolecula& m) { m.SetName("../a b.c.d"); }},
        {"empty name", [](TMolecula& m) { m.SetName(""); }},
        {"source file and properties",
         [](TMolecula& m) {
             m.SetSourceFile("/tmp/chain.hin");
             m.Properties.Add({"atomic mass", {12, 12, 12, 12}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMolecula written = Chain(4);
        c.change(written);
        // The fast path's errors are copied out before the text path runs, so they hold only its
        // own messages.
        RecordedMessages fastMessages;
        const auto fast = written.ThroughWorkText();
        const std::vector<std::string> fastErrors = fastMessages.errors();
        RecordedMessages literalMessages;
        const auto literal = ThroughTheText(written);
        ExpectSameMolecule(fast, literal);
        EXPECT_EQ(fastErrors, literalMessages.errors());
    }

    // Real sample molecules are checked too, including one not used in the earlier tests.
    ElementDataDirScope data;
    for (const char* sample :
         {"benzene.hin", "ethanol.hin", "naphthalene.hin", "ethene-water.hin", "methane.hin"}) {
        SCOPED_TRACE(sample);
        TMolecula written;
        ASSERT_TRUE(written.LoadFromHIN(SamplePath(sample)));
        ExpectSameMolecule(written.ThroughWorkText(), ThroughTheText(written));
    }
}

} // namespace
} // namespace grafida

namespace grafida {
namespace {

// Work files written before keep being read the same, and other programs read them:
// every coordinate is written exactly as printf's "%.5g" writes it.
TEST(WorkFile, CoordinatesAreWrittenAsPrintfWritesThem) {
    // The fixed values probe "%.5g" edges. 1e-5 prints as 1e-05 while 1e-4 prints as 0.0001. 1e5
    // and 99999.5 print in exponent form. 9.99995 rounds up to a new digit. 1.23455 and 1.23465
    // sit near halves whose binary values decide the rounding.
    std::vector<double> values = {0.0,      -0.0,    1e-5,    1e-4,        99999.5,       99999.4999,
                                  123456.0, 1e308,   5e-324,  -1.5,        0.000123456,   1.23455,
                                  1.23465,  2.5,     9.99995, 9.999949999, -98.765449999, 1e5,
                                  1e-6,     12345.5, 0.1};
    // A fixed seed makes the 3000 extra values the same on every run.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> position(-500, 500);
    for (int k = 0; k < 3000; ++k)
        values.push_back(k % 2 ? position(random) : std::round(position(random) * 1e4) / 1e4 + 5e-5);
    for (size_t first = 0; first < values.size(); first += 3) {
        TMolecula molecule;
        TAtom atom;
        atom.SetElement(ElementOf("C"));
        // value clamps the index to the last entry, so a list whose length is not a multiple of
        // three still fills all three coordinates.
        const auto value = [&](size_t k) { return values[std::min(k, values.size() - 1)]; };
        atom.SetCoords(value(first), value(first + 1), value(first + 2));
        atom.SetSourceNumber(1);
        atom.SetNumber(1);
        molecule.Atoms.Add(atom);
        const auto text = molecule.SaveToText();
        ASSERT_TRUE(text);
        char expected[128];
        // The CR LF on both sides makes the search match a whole coordinate line, not a fragment
        // of a longer number. The 128-byte buffer is enough, since each "%.5g" field is at most a
        // dozen characters.
        std::snprintf(expected, sizeof expected, "\r\n%.5g %.5g %.5g\r\n", value(first), value(first + 1),
                      value(first + 2));
        EXPECT_NE(text->find(expected), std::string::npos) << expected << " in " << *text;
    }
}

} // namespace
} // namespace grafida
