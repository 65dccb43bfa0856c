/*
 * Tests the 2D layouts from MakeDrawing and the SVG text from DrawingToSvg on sample files and on
 * large carbon graphs. Crowded gathers the molecules. FirstOverlap and FirstCrossing check each
 * pair of label boxes or bonds and return the first clash as text, so a failed comparison with ""
 * names the offending atoms. The tests check that labels neither overlap nor leave the canvas,
 * that the chosen planar and cage graphs have no crossing bonds, and that labels, bond types, bond
 * lengths, fragment placement, SVG label order and title escaping come out right.
 */
#include "DepictionTesting.h"
#include "depiction/Drawing.h"
#include "depiction/SvgWriter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>

namespace grafida {
namespace {

using testing::C60;
using testing::DepictionDataScope;
using testing::Flake96;
using testing::SampleMolecule;

// Pairs a molecule with the name SCOPED_TRACE prints; sample files are named by their file name.
struct Named {
    std::string name;
    TMolecula molecule;
};

std::vector<Named> Crowded() {
    // The data scope lives only while the molecules are built; callers draw them after it has
    // ended.
    DepictionDataScope scope;
    std::vector<Named> molecules;
    for (const char* file : {"propane.hin", "benzene.hin", "naphthalene.hin", "ethanol.hin",
                             "ethene-water.hin", "cyclobutane.hin", "methane.hin"})
        molecules.push_back({file, SampleMolecule(file)});
    // C60 and the 96-atom flake are the largest and densest layouts in the set.
    molecules.push_back({"C60", C60()});
    molecules.push_back({"flake", Flake96()});
    return molecules;
}

// The pair of atoms whose labels overlap, as text, or "" when none do.
std::string FirstOverlap(const TDrawing& drawing) {
    // Each unordered pair is tested once because j starts after i; for the 96-atom flake that is
    // 96·95/2 = 4560 box pairs.
    for (size_t i = 0; i < drawing.atoms.size(); ++i)
        for (size_t j = i + 1; j < drawing.atoms.size(); ++j)
            if (BoxesOverlap(LabelBoxOf(drawing.atoms[i], drawing.fontSize),
                             LabelBoxOf(drawing.atoms[j], drawing.fontSize)))
                return drawing.atoms[i].label + " and " + drawing.atoms[j].label;
    // The empty string means no overlap, and it is the value the test expects.
    return {};
}

TEST(Drawing, NoTwoLabelsOverlapAndAllStayInsideTheDrawing) {
    for (const auto& [name, molecule] : Crowded()) {
        SCOPED_TRACE(name);
        ASSERT_GT(molecule.VertexCount(), 0);
        const TDrawing drawing = MakeDrawing(molecule);
        // One drawn atom per vertex, in row order, so atoms[k] is atom k+1; the checks here and
        // FirstCrossing's index v−1 rely on this.
        ASSERT_EQ(drawing.atoms.size(), static_cast<size_t>(molecule.VertexCount()));
        EXPECT_EQ(FirstOverlap(drawing), "");
        for (const TDrawnAtom& atom : drawing.atoms) {
            const TLabelBox box = LabelBoxOf(atom, drawing.fontSize);
            // Every label box must lie within 0..width and 0..height, so no label is clipped at
            // the canvas edge.
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.right, drawing.width);
            EXPECT_LE(box.bottom, drawing.height);
        }
        // Readable: the drawing does not blow up beyond a few hundred pixels per ten atoms.
        EXPECT_LT(drawing.width * drawing.height, 40000.0 * std::max(molecule.VertexCount(), 4));
    }
}

// z-component of (a−o)×(b−o): its sign tells which side of the line o→a the point b lies on, and
// it is zero when they are collinear; o=(0,0), a=(1,0), b=(0,1) gives 1.
double Cross(TPoint2D o, TPoint2D a, TPoint2D b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Two bonds without a common atom whose lines cross, as text, or "".
std::string FirstCrossing(const TDrawing& drawing) {
    // Maps a 1-based atom number to its drawn position.
    const auto at = [&](int v) { return drawing.atoms[static_cast<size_t>(v - 1)].at; };
    for (size_t i = 0; i < drawing.bonds.size(); ++i)
        for (size_t j = i + 1; j < drawing.bonds.size(); ++j) {
            const TDrawnBond& b1 = drawing.bonds[i];
            const TDrawnBond& b2 = drawing.bonds[j];
            // Bonds that share an atom always meet at it, so they are skipped; otherwise every
            // pair of adjacent bonds would count as crossing.
            if (b1.first == b2.first || b1.first == b2.second || b1.second == b2.first ||
                b1.second == b2.second)
                continue;
            const TPoint2D p = at(b1.first), q = at(b1.second), r = at(b2.first), s = at(b2.second);
            // Both products must be strictly negative, so touching or collinear segments are not
            // reported; p=(0,0), q=(2,2), r=(0,2), s=(2,0) give 4·(−4) and (−4)·4, a crossing.
            if (Cross(p, q, r) * Cross(p, q, s) < 0 && Cross(r, s, p) * Cross(r, s, q) < 0)
                return std::to_string(b1.first) + "-" + std::to_string(b1.second) + " x " +
                       std::to_string(b2.first) + "-" + std::to_string(b2.second);
        }
    return {};
}

TEST(Drawing, PlanarMoleculesAndCagesAreDrawnWithoutCrossingBonds) {
    // The scope covers the whole loop, since the molecules are built and drawn inside it.
    DepictionDataScope scope;
    for (const TMolecula& molecule :
         {SampleMolecule("naphthalene.hin"), C60(), Flake96(),
          testing::CarbonGraph("dodecahedrane", graphs::Dodecahedron(), TBondType::Single)}) {
        SCOPED_TRACE(molecule.Name());
        EXPECT_EQ(FirstCrossing(MakeDrawing(molecule)), "");
    }
}

TEST(Drawing, LabelsAreTheMatrixRowNumbersWithHeteroatomSymbols) {
    DepictionDataScope scope;
    // Carbons get their row number alone and heteroatoms the symbol before it, so ethanol's third
    // row, the oxygen, reads "O3".
    const TDrawing ethanol = MakeDrawing(SampleMolecule("ethanol.hin"));
    std::vector<std::string> labels;
    for (const TDrawnAtom& atom : ethanol.atoms)
        labels.push_back(atom.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "O3"}));
    EXPECT_EQ(AtomLabel(12, "Cl"), "Cl12");
}

TEST(Drawing, BondsKeepTheirOrdersAndBenzeneItsAromaticRing) {
    DepictionDataScope scope;
    const TMolecula benzene = SampleMolecule("benzene.hin");
    const TDrawing drawing = MakeDrawing(benzene);
    // One drawn bond per molecule bond, in the same order, so index k compares like with like.
    ASSERT_EQ(drawing.bonds.size(), benzene.Bonds.size());
    for (size_t k = 0; k < benzene.Bonds.size(); ++k)
        EXPECT_EQ(drawing.bonds[k].type, benzene.Bonds[k].BondType);
    // Whether a ring is expected depends on how the sample file stores benzene's bonds, read from
    // its first bond.
    const bool aromatic = benzene.Bonds.front().BondType == TBondType::Aromatic;
    EXPECT_EQ(drawing.aromaticRings.size(), aromatic ? 1u : 0u);
    // A regular layout: every bond about as long as the others.
    double shortest = 1e9, longest = 0;
    for (const TDrawnBond& bond : drawing.bonds) {
        const TPoint2D a = drawing.atoms[static_cast<size_t>(bond.first - 1)].at;
        const TPoint2D b = drawing.atoms[static_cast<size_t>(bond.second - 1)].at;
        shortest = std::min(shortest, std::hypot(a.x - b.x, a.y - b.y));
        longest = std::max(longest, std::hypot(a.x - b.x, a.y - b.y));
    }
    // Allows a 5% spread: with shortest 40 and longest 42 the ratio is exactly 1.05 and fails.
    EXPECT_LT(longest / shortest, 1.05);
}

TEST(Drawing, DisconnectedPartsStandSideBySide) {
    DepictionDataScope scope;
    const TMolecula molecule = SampleMolecule("ethene-water.hin");
    // Exactly three atoms, so indices 0, 1 and 2 below are valid.
    ASSERT_EQ(molecule.VertexCount(), 3);
    const TDrawing drawing = MakeDrawing(molecule);
    // Ethene's carbons 1 and 2, water's oxygen 3: the oxygen lies outside the carbons' box.
    const TLabelBox c1 = LabelBoxOf(drawing.atoms[0], drawing.fontSize);
    const TLabelBox c2 = LabelBoxOf(drawing.atoms[1], drawing.fontSize);
    // The union of the two carbon label boxes, which the oxygen's box must not touch.
    const TLabelBox ethene{std::min(c1.left, c2.left), std::min(c1.top, c2.top), std::max(c1.right, c2.right),
                           std::max(c1.bottom, c2.bottom)};
    EXPECT_FALSE(BoxesOverlap(ethene, LabelBoxOf(drawing.atoms[2], drawing.fontSize)));
}

TEST(Svg, HoldsOneTextElementPerAtomInRowOrder) {
    for (const auto& [name, molecule] : Crowded()) {
        SCOPED_TRACE(name);
        const TDrawing drawing = MakeDrawing(molecule);
        const std::string svg = DrawingToSvg(drawing);
        // Group 1 takes the number from the id and group 2 the label text; [^>]* skips any further
        // attributes.
        const std::regex label("<text class=\"atom-label\" id=\"atom-([0-9]+)\"[^>]*>([^<]*)</text>");
        std::vector<std::string> numbers, labels;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label); it != std::sregex_iterator();
             ++it) {
            numbers.push_back((*it)[1]);
            labels.push_back((*it)[2]);
        }
        ASSERT_EQ(labels.size(), drawing.atoms.size());
        for (size_t k = 0; k < labels.size(); ++k) {
            // Ids count from 1 in document order, so the k-th text element must be atom k+1.
            EXPECT_EQ(numbers[k], std::to_string(k + 1));
            EXPECT_EQ(labels[k], drawing.atoms[k].label);
        }
    }
}

TEST(Svg, EscapesTheTitleAndWritesMarks) {
    TMolecula molecule;
    // The name holds each of <, >, & and ", which all need escaping in XML.
    molecule.SetName("a<b>&\"c\"");
    TAtom atom;
    atom.SetElement(ElementOf("N"));
    atom.SetNumber(1);
    molecule.Atoms.Add(atom);
    const TDrawing drawing = MakeDrawing(molecule);
    THighlight highlight;
    // Marks atom 1, the lone nitrogen, so its mark colour must appear in the output.
    highlight.atoms.push_back({1, TMarkKind::End});
    const std::string svg = DrawingToSvg(drawing, highlight);
    // Each special character appears in its entity form inside the title element.
    EXPECT_NE(svg.find("<title>a&lt;b&gt;&amp;&quot;c&quot;</title>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"" + MarkColour(TMarkKind::End) + "\""), std::string::npos);
    EXPECT_NE(svg.find(">N1</text>"), std::string::npos);
}

} // namespace
} // namespace grafida
