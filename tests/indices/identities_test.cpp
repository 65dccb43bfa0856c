// Relations that tie the families together, and published values of molecules any
// test can build by hand.

#include "IndicesTesting.h"

#include <Eigen/Dense>
#include <cmath>

namespace grafida {
namespace {

using testing::Alkane;
using testing::ChainBonds;
using testing::FamilyValues;
using testing::RingBonds;

// The two flags are set by hand and pick the identities checked below, so they must agree with the
// graph. Hexane and isooctane have no ring. Methylcyclopropane and cyclopentane have odd rings of
// 3 and 5 atoms. The other three have only even rings.
struct NamedMolecule {
    const char* name;
    TMolecula molecule;
    bool tree;
    bool bipartite;
};

// Built anew on each call. Alkane bond lists number atoms from 1, so isooctane's {1,2}, {2,3},
// {2,4} and {2,5} give atom 2 four neighbours.
std::vector<NamedMolecule> Molecules() {
    return {
        {"hexane", Alkane(6, ChainBonds(6)), true, true},
        {"isooctane", Alkane(8, {{1, 2}, {2, 3}, {2, 4}, {2, 5}, {5, 6}, {6, 7}, {6, 8}}), true, true},
        {"benzene", testing::Benzene(), false, true},
        {"methylcyclopropane", testing::Methylcyclopropane(), false, false},
        {"cyclopentane", Alkane(5, RingBonds(5)), false, false},
        {"naphthalene skeleton", testing::NaphthaleneSkeleton(), false, true},
        {"cubane", testing::Cubane(), false, true},
    };
}

TEST(Identities, RelationsBetweenColumnsHoldOnEveryMolecule) {
    for (const NamedMolecule& entry : Molecules()) {
        SCOPED_TRACE(entry.name);
        const FamilyValues values(entry.molecule);
        const MoleculeGraph& graph = values.Graph();
        const int n = graph.AtomCount(), m = graph.BondCount();
        double squares = 0, chi0 = 0;
        // Every molecule here is connected and has at least two atoms, so no degree is zero and
        // 1/sqrt never divides by zero. Hexane's degrees 1,2,2,2,2,1 give squares = 1 + 4·4 + 1 =
        // 18, the Zagreb1 value published below.
        for (int v = 0; v < n; ++v) {
            squares += graph.Degree(v) * graph.Degree(v);
            chi0 += 1 / std::sqrt(static_cast<double>(graph.Degree(v)));
        }
        // Walks of two steps: each atom's degree squared; closed ones: both directions of each bond.
        EXPECT_EQ(values["Zagreb1"], squares);
        EXPECT_NEAR(values["MWC02"], std::log(squares + 1), 1e-12);
        // There are 2m closed walks of length two, so hexane (m = 5) must give log 11.
        EXPECT_NEAR(values["SRW02"], std::log(2.0 * m + 1), 1e-12);
        EXPECT_NEAR(values["Chi0p"], chi0, 1e-12);
        EXPECT_EQ(values["MTI"], values["Zagreb1"] + values["DegDist"]);
        EXPECT_NEAR(values["Chi1p"], values["randic"], 1e-12);
        EXPECT_EQ(values["MWC01"], m);
        EXPECT_EQ(values["MPC1"], m);
        // Carbon skeletons with single bonds: valence and simple deltas agree.
        if (entry.name != std::string("benzene")) {
            // The std::string comparison compares text, not pointers. Benzene is skipped because
            // its valence deltas differ: its published Chi0pv is 6/√3 ≈ 3.4641, while six degree-2
            // atoms give Chi0p = 6/√2.
            for (int order = 0; order <= 10; ++order)
                EXPECT_NEAR(values["Chi" + std::to_string(order) + "pv"],
                            values["Chi" + std::to_string(order) + "p"], 1e-12);
        }

        // W and the hyper-Wiener index from the distance matrix's eigen-decomposition:
        // 1'D1 = sum of lambda (u'1)^2 and trace(D^2) = sum of lambda^2.
        Eigen::MatrixXd d(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                d(i, j) = graph.Distances()(i, j);
        // D is symmetric, so the self-adjoint solver gives orthonormal eigenvectors, and summing
        // an eigenvector's entries gives u'1. 1'D1 counts every unordered pair twice, hence W =
        // total/2. trace(D²)/2 is the sum of squared distances over pairs, so comb_distance must
        // be (W + Σd²)/2. For hexane that is (35 + 105)/2 = 70.
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(d);
        double total = 0, squaredSum = 0;
        for (int k = 0; k < n; ++k) {
            const double projection = solver.eigenvectors().col(k).sum();
            total += solver.eigenvalues()(k) * projection * projection;
            squaredSum += solver.eigenvalues()(k) * solver.eigenvalues()(k);
        }
        // The tolerance is relative to total, which is positive because every molecule has two
        // atoms at a positive distance.
        EXPECT_NEAR(values["wiener"], total / 2, 1e-9 * total);
        EXPECT_NEAR(values["comb_distance"], (values["wiener"] + squaredSum / 2) / 2, 1e-9 * squaredSum);

        // In a tree each pair is joined by one path, so resistance distance equals graph distance
        // (Kirchhoff = W). Szeged also equals W, and there is exactly one spanning tree.
        if (entry.tree) {
            EXPECT_NEAR(values["Kirchhoff"], values["wiener"], 1e-9 * values["wiener"]);
            EXPECT_EQ(values["Szeged"], values["wiener"]);
            EXPECT_EQ(values["IE_CjDi"], values["wiener"]);
            EXPECT_EQ(values["IP_CjDi"], values["comb_distance"]);
            EXPECT_EQ(values["SpanningTrees"], 1);
        }
        // A bipartite graph has no closed walk of odd length, so each odd SRW is log(0 + 1) = 0.
        // No vertex is at equal distance from a bond's two ends, so each bond contributes n to
        // PIv. Benzene gives 6·6 = 36, as published below.
        if (entry.bipartite) {
            EXPECT_EQ(values["PIv"], static_cast<double>(n) * m);
            for (const char* odd : {"SRW03", "SRW05", "SRW07", "SRW09"})
                EXPECT_EQ(values[odd], 0) << odd;
        }
    }
}

TEST(Identities, KappaOfAChainFollowsFromItsLength) {
    for (int n = 4; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const FamilyValues values(Alkane(n, ChainBonds(n)));
        EXPECT_NEAR(values["Kier1"], n, 1e-12);
        EXPECT_NEAR(values["Kier2"], n - 1, 1e-12);
        // n starts at 4 because the even form divides by n − 3. For n = 6 it gives 4·4/3 = 5.333,
        // hexane's published Kier3. For n = 7 the odd form gives 6.
        const double kappa3 = n % 2 == 1 ? n - 1.0 : (n - 2.0) * (n - 2.0) / (n - 3.0);
        EXPECT_NEAR(values["Kier3"], kappa3, 1e-12);
        // No heteroatom and no multiple bond: alpha 0, so the modified kappas are the plain ones.
        EXPECT_EQ(values["HallKierAlpha"], 0);
        EXPECT_NEAR(values["KierA3"], kappa3, 1e-12);
    }
}

// A tolerance of 0 demands an exact match.
TEST(Identities, PublishedValues) {
    struct Value {
        const char* column;
        double expected;
        double tolerance;
    };
    struct Case {
        const char* name;
        TMolecula molecule;
        std::vector<Value> values;
    };
    // Checks by hand: hexane's wiener is Σ(6−d)·d over d = 1..5 = 5+8+9+8+5 = 35. Octane's
    // comb_distance is 7·8·9·10/24 = 210. Benzene's six spanning trees are the six ways to drop
    // one ring bond.
    const std::vector<Case> cases = {
        {"hexane",
         Alkane(6, ChainBonds(6)),
         {{"wiener", 35, 0},
          {"WPol", 3, 0},
          {"ECIndex", 38, 0},
          {"Zagreb1", 18, 0},
          {"Radius", 3, 0},
          {"Diameter", 5, 0},
          {"TopoShapeIndex", 0.666666667, 1e-9},
          {"PetitjeanIndex", 0.4, 1e-12},
          {"Kier3", 5.333333333, 1e-9},
          {"Chi2p", 1.707106781, 1e-9},
          {"Chi5p", 0.25, 1e-12},
          {"Chi6p", 0, 0},
          {"AChi0p", 0.804737854, 1e-9},
          {"MPC5", 1, 0},
          {"TMPC10", 21, 0},
          {"piPC1", 1.791759469, 1e-9},
          {"TpiPC10", 3.091042453, 1e-9},
          {"MWC10", 7.591357047, 1e-9},
          {"TMWC10", 58.24880142, 1e-8},
          {"SRW10", 6.608000625, 1e-9},
          {"TSRW10", 28.1051237, 1e-7},
          {"GGI2", 0.222222222, 1e-9},
          {"GGI4", 0.08, 1e-12},
          {"JGI1", 0.1, 1e-12},
          {"VAdjMat", 3.321928, 1e-6},
          {"BertzCT", 12, 1e-9},
          {"MDEC_11", 0.2, 1e-12},
          {"MDEC_12", 3.614408014, 1e-9},
          {"MDEC_22", 3.965406457, 1e-9},
          {"ATS0m", 879.809622, 1e-5},
          {"ATS1m", 890.819837, 1e-5}}},
        {"benzene",
         testing::Benzene(),
         {{"wiener", 27, 0},
          {"ECIndex", 36, 0},
          {"Zagreb1", 24, 0},
          {"Kier1", 4.166666667, 1e-9},
          {"Kier2", 2.222222222, 1e-9},
          {"Kier3", 1.333333333, 1e-9},
          {"Chi0pv", 3.464101615, 1e-9},
          {"Chi6ch", 0.125, 1e-12},
          {"Chi6chv", 1.0 / 27, 1e-12},
          {"MPC5", 6, 0},
          {"TMPC10", 36, 0},
          {"piPC1", 2.302585093, 1e-9},
          {"detour", 63, 0},
          {"VAdjMat", 3.5849626, 1e-7},
          {"BalabanJ", 2, 1e-12},
          {"Szeged", 54, 0},
          {"PI", 24, 0},
          {"PIv", 36, 0},
          {"Kirchhoff", 17.5, 1e-9},
          {"SpanningTrees", 6, 0},
          {"BertzCT", 71.961, 1e-3},
          {"EE_A", std::exp(2) + 2 * std::exp(1) + 2 / std::exp(1) + std::exp(-2), 1e-9}}},
        {"methylcyclopropane",
         testing::Methylcyclopropane(),
         {{"Zagreb1", 18, 0},
          {"Zagreb2", 19, 0},
          {"mZagreb1", 1.61, 0.006},
          {"mZagreb2", 0.92, 0.006},
          {"MPC2", 5, 0},
          {"MPC3", 2, 0},
          {"TMPC10", 15, 0}}},
        {"octane", Alkane(8, ChainBonds(8)), {{"comb_distance", 210, 0}}},
        {"ethylcyclopropane",
         testing::Ethylcyclopropane(),
         {{"Chi4pv", 0.4082, 1e-4}, {"Chi4chv", 0.2041, 1e-4}}},
        {"naphthalene skeleton", testing::NaphthaleneSkeleton(), {{"SpanningTrees", 35, 0}}},
        {"cubane",
         testing::Cubane(),
         // The cube's Laplacian eigenvalues 0, 2 (x3), 4 (x3), 6: Kf = 8 (3/2 + 3/4 + 1/6).
         {{"SpanningTrees", 384, 0}, {"Kirchhoff", 58.0 / 3, 1e-9}}},
    };
    // Each molecule's families are computed once. The column name is streamed so that a failure
    // names it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FamilyValues values(c.molecule);
        for (const Value& v : c.values)
            EXPECT_NEAR(values[v.column], v.expected, v.tolerance) << v.column;
    }
}

} // namespace
} // namespace grafida
