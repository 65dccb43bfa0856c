/*
 * Tests the symmetric eigen solvers. JacobiEigen works on the block lo..hi of a matrix it
 * overwrites, returns an int status and puts eigenvalues in d and unit eigenvectors in the rows of
 * V; JacobiEigenvalues returns a JacobiResult and resizes d to the order; EigenvaluesOfSymmetric
 * returns an optional list in ascending order. Results are checked against hand-worked cases and
 * against Eigen's SelfAdjointEigenSolver on random symmetric matrices from the testing helpers.
 */
#include "EigenOracle.h"
#include "numeric/EigenvaluesOfSymmetric.h"
#include "numeric/SymmetricEigen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace grafida {
namespace {

using testing::Copy;
using testing::ToEigen;

// The entries of the 45-degree rotation, 1/sqrt(2).
constexpr double kHalfSqrt2 = 0.7071067811865476;

struct Jacobi {
    int result;
    std::vector<double> d;
    TFLOATARRAY v;
};

// The matrix is copied because JacobiEigen overwrites its input; the block is the whole matrix,
// 1..n, in the 1-based indexing of TFLOATARRAY.
Jacobi RunJacobi(const TFLOATARRAY& matrix, double tol, std::int64_t maxSweeps) {
    TFLOATARRAY a = Copy(matrix);
    const auto n = static_cast<int>(a.Rows());
    TFLOATVEC d(n);
    TFLOATARRAY v(n, n);
    // With maxSweeps of 0 or less the status is kNotConverged, even for a diagonal matrix.
    const int result = JacobiEigen(a, 1, n, d, v, tol, maxSweeps);
    return {result, d.Data(), v};
}

TEST(SymmetricEigen, JacobiCases) {
    struct Case {
        std::vector<std::vector<double>> a;
        std::int64_t maxSweeps;
        int result;
        std::vector<double> d;
        std::vector<std::vector<double>> v;
    } cases[] = {
        // Diagonal: one sweep without rotation, sorted, V a permutation with non-negative entries.
        {{{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}, 1, kSolved, {3, 2, 1}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        // The path of two vertices: equal diagonal entries, the 45-degree rotation.
        {{{0, 1}, {1, 0}}, 1000, kSolved, {1, -1}, {{kHalfSqrt2, kHalfSqrt2}, {kHalfSqrt2, -kHalfSqrt2}}},
        {{{1, -2}, {-2, 1}}, 1000, kSolved, {3, -1}, {{kHalfSqrt2, -kHalfSqrt2}, {kHalfSqrt2, kHalfSqrt2}}},
        {{{2, 1}, {1, 2}}, 1000, kSolved, {3, 1}, {{kHalfSqrt2, kHalfSqrt2}, {kHalfSqrt2, -kHalfSqrt2}}},
        {{{5}}, 1, kSolved, {5}, {{1}}},
        {{}, 1, kSolved, {}, {}},
        // No sweep allowed: even a diagonal matrix fails; d is the unsorted diagonal.
        {{{1, 0}, {0, 2}}, 0, kNotConverged, {1, 2}, {{1, 0}, {0, 1}}},
        {{{0, 1}, {1, 0}}, -3, kNotConverged, {1, -1}, {{kHalfSqrt2, kHalfSqrt2}, {-kHalfSqrt2, kHalfSqrt2}}},
    };
    for (const auto& c : cases) {
        const Jacobi j = RunJacobi(TFLOATARRAY("m", c.a), 1e-5, c.maxSweeps);
        EXPECT_EQ(j.result, c.result);
        ASSERT_EQ(j.d.size(), c.d.size());
        for (size_t i = 0; i < c.d.size(); ++i) {
            // Eigenvalues may differ by rounding, but V is compared exactly, so signs and row
            // order are fixed.
            EXPECT_NEAR(j.d[i], c.d[i], 1e-15);
            for (size_t k = 0; k < c.d.size(); ++k)
                EXPECT_EQ(j.v.Get(i + 1, k + 1), c.v[i][k]) << i << "," << k;
        }
    }

    // Only the block lo..hi is touched.
    TFLOATARRAY a("m", {{9, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    TFLOATVEC d(3);
    TFLOATARRAY v(3, 3);
    // Only rows and columns 2 and 3 are worked on: d(2) gets the larger eigenvalue 1 of the block
    // [[0,1],[1,0]], while d(1), V(1,1) and a(1,1) keep their values.
    EXPECT_EQ(JacobiEigen(a, 2, 3, d, v, 1e-5, 10), kSolved);
    EXPECT_EQ(d.Get(1), 0);
    EXPECT_NEAR(d.Get(2), 1, 1e-15);
    EXPECT_EQ(a.Get(1, 1), 9);
    EXPECT_EQ(v.Get(1, 1), 0);
}

TEST(SymmetricEigen, ThresholdJacobiCases) {
    struct Case {
        std::vector<std::vector<double>> a;
        JacobiResult result;
        std::vector<double> d;
    } cases[] = {
        {{{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}, JacobiResult::Converged, {3, 2, 1}},
        {{{0, 1}, {1, 0}}, JacobiResult::Converged, {1, -1}},
        {{{2, 0}, {0, 2}}, JacobiResult::Converged, {2, 2}},
        {{}, JacobiResult::Converged, {}},
    };
    for (const auto& c : cases) {
        TFLOATARRAY a("m", c.a);
        // A length of 7 shows that d is resized to the order, not only filled.
        TFLOATVEC d(7); // resized to the order
        EXPECT_EQ(JacobiEigenvalues(a, d, static_cast<int>(c.a.size())), c.result);
        ASSERT_EQ(d.Count(), c.d.size());
        for (size_t i = 0; i < c.d.size(); ++i)
            EXPECT_NEAR(d.Get(i + 1), c.d[i], 1e-15);
    }

    // Equal values: the last one moves first, with its column of V.
    TFLOATVEC d("d", {1, 5, 2, 5});
    TFLOATARRAY v("v", {{1, 2, 3, 4}, {1, 2, 3, 4}});
    SortEigenDescending(d, &v, 4);
    EXPECT_EQ(d.Data(), (std::vector<double>{5, 5, 2, 1}));
    // Traced: d {1,5,2,5} becomes {5,5,2,1} by swapping positions 1 and 4, so V's columns 1 and 4
    // swap in the same way and columns 2 and 3 stay.
    EXPECT_EQ(v, TFLOATARRAY("v", {{4, 2, 3, 1}, {4, 2, 3, 1}}));
}

TEST(SymmetricEigen, NonFiniteInputFailsAtOnce) {
    for (const double bad : {NAN, INFINITY, -INFINITY}) {
        const TFLOATARRAY matrix("m", {{1, bad}, {bad, 2}});
        // A NaN or infinite tolerance is rejected like a non-finite entry.
        EXPECT_EQ(RunJacobi(matrix, 1e-5, 1000).result, kNotFinite);
        EXPECT_EQ(RunJacobi(TFLOATARRAY("m", {{1, 0}, {0, 2}}), bad, 1000).result, kNotFinite);
        TFLOATARRAY a = Copy(matrix);
        TFLOATVEC d;
        EXPECT_EQ(JacobiEigenvalues(a, d, 2), JacobiResult::NotFinite);
        ASSERT_EQ(d.Count(), 2u);
        // On this failure d is still sized to the order but holds NaN.
        EXPECT_TRUE(std::isnan(d.Get(1)) && std::isnan(d.Get(2)));
    }
    // Entries whose squares overflow a double still converge.
    const Jacobi huge = RunJacobi(TFLOATARRAY("m", {{1e200, 1e200}, {1e200, 1e200}}), 1e-12, 100);
    EXPECT_EQ(huge.result, kSolved);
    // The matrix [[a,a],[a,a]] has eigenvalues 2a and 0, so the largest must come out close to
    // 2e200.
    EXPECT_NEAR(huge.d[0] / 2e200, 1, 1e-12);
}

TEST(SymmetricEigen, JacobiAgreesWithEigenOnRandomMatrices) {
    std::mt19937 rng(1234);
    for (int trial = 0; trial < 350; ++trial) {
        // Orders cycle through 1..30, and each group of 30 trials passes a new kind number to
        // RandomSymmetric.
        const int n = 1 + trial % 30;
        const TFLOATARRAY matrix = testing::RandomSymmetric(n, trial / 30, rng);
        const Eigen::MatrixXd m = ToEigen(matrix);
        Eigen::VectorXd expected =
            Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(m, Eigen::EigenvaluesOnly).eigenvalues();
        // Eigen returns eigenvalues ascending, so they are reversed to match Jacobi's descending
        // order.
        std::sort(expected.begin(), expected.end(), std::greater<>());
        // Tolerances are relative to the largest eigenvalue magnitude, but never below an absolute
        // scale of 1.
        const double scale = std::max(1.0, expected.cwiseAbs().maxCoeff());
        const std::string where = "order " + std::to_string(n) + " kind " + std::to_string(trial / 30 % 7);

        const Jacobi j = RunJacobi(matrix, 1e-12, 100);
        ASSERT_EQ(j.result, kSolved) << where;
        const Eigen::MatrixXd v = ToEigen(j.v);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(j.d[i], expected(i), 1e-9 * scale) << where;
            // Row i of V is the eigenvector of d[i]: it must have unit length, a non-negative
            // first entry and a small residual |Mx - dx|.
            const Eigen::VectorXd x = v.row(i).transpose();
            EXPECT_NEAR(x.norm(), 1, 1e-12) << where;
            EXPECT_GE(x(0), 0) << where;
            EXPECT_LT((m * x - j.d[i] * x).norm(), 1e-9 * scale) << where;
        }

        TFLOATARRAY a = Copy(matrix);
        TFLOATVEC d;
        EXPECT_EQ(JacobiEigenvalues(a, d, n), JacobiResult::Converged) << where;
        ASSERT_EQ(d.Count(), static_cast<std::uint32_t>(n));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(d.Get(i + 1), expected(i), 1e-9 * scale) << where;
    }
}

// The eigenvalues of the index tables equal the Jacobi eigenvalues of the Eigenvalues
// command to rounding, in the other order.
TEST(EigenvaluesOfSymmetric, AgreesWithJacobiEigenvalues) {
    std::mt19937 rng(99);
    for (int trial = 0; trial < 210; ++trial) {
        const int n = 1 + trial % 30;
        const TFLOATARRAY matrix = testing::RandomSymmetric(n, trial / 30, rng);
        const std::string where = "order " + std::to_string(n) + " kind " + std::to_string(trial / 30 % 7);
        TFLOATARRAY a = Copy(matrix);
        TFLOATVEC jacobi;
        ASSERT_EQ(JacobiEigenvalues(a, jacobi, n), JacobiResult::Converged) << where;
        const auto eigenvalues = EigenvaluesOfSymmetric(matrix);
        ASSERT_TRUE(eigenvalues) << where;
        ASSERT_EQ(eigenvalues->size(), static_cast<size_t>(n)) << where;
        double scale = 1;
        for (const double value : *eigenvalues)
            scale = std::max(scale, std::abs(value));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR((*eigenvalues)[static_cast<size_t>(n - 1 - i)], jacobi.Get(i + 1), 1e-11 * scale)
                << where;
    }
}

TEST(EigenvaluesOfSymmetric, NothingForMatricesWithoutOne) {
    EXPECT_FALSE(EigenvaluesOfSymmetric(TFLOATARRAY()));
    // Empty and non-square matrices get no result.
    EXPECT_FALSE(EigenvaluesOfSymmetric(TFLOATARRAY(2, 3)));
    for (const double bad : {NAN, INFINITY})
        EXPECT_FALSE(EigenvaluesOfSymmetric(TFLOATARRAY("m", {{1, bad}, {bad, 2}})));
    const auto ring =
        EigenvaluesOfSymmetric(TFLOATARRAY("ring", {{0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}}));
    ASSERT_TRUE(ring);
    const std::vector<double> expected = {-2, 0, 0, 2};
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR((*ring)[k], expected[k], 1e-14);
}

} // namespace
} // namespace grafida
