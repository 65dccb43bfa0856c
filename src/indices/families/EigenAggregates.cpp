/*
 * Diagonalises a real symmetric matrix once and turns its spectrum and leading eigenvector into
 * thirteen numbers, stored in an array indexed by the EigenAggregate enum. CalcEigenAggregates
 * copies the row-major SquareMatrix into an Eigen matrix and runs a self-adjoint solver. It then
 * sets the seven spectrum aggregates unconditionally. The eigenvector aggregates are set next, but
 * the function stops early when the top eigenvalue is degenerate or a bond's coefficient product
 * is not positive, recording a reason in place of a value. EigenAggregateName reads the same enum
 * index, so both functions depend on the enum order.
 */
#include "indices/families/EigenAggregates.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>

namespace grafida {

namespace {

// Two leading eigenvalues closer than this (relative to the larger, at least 1) are
// one degenerate eigenvalue: its eigenvector is not unique.
constexpr double kDegenerate = 1e-9;
// A coefficient product below this is taken as zero.
constexpr double kZeroProduct = 1e-24;

} // namespace

const char* EigenAggregateName(EigenAggregate aggregate) {
    static const std::array<const char*, kEigenAggregateCount> names = {
        "SpAbs", "SpMax", "SpDiam", "SpAD", "SpMAD", "LogEE", "SM1",
        "VE1",   "VE2",   "VE3",    "VR1",  "VR2",   "VR3"};
    // The enum value is used directly as the array index, so this list must stay in enum order.
    return names[static_cast<size_t>(aggregate)];
}

EigenAggregateValues CalcEigenAggregates(const SquareMatrix& m,
                                         const std::vector<std::pair<int, int>>& bonds) {
    using A = EigenAggregate;
    EigenAggregateValues values;
    // set fills the optional value; leave stores only a reason and leaves the optional empty, so a
    // missing aggregate cannot be confused with zero.
    const auto set = [&](A aggregate, double value) { values[static_cast<size_t>(aggregate)].value = value; };
    const auto leave = [&](A aggregate, const std::string& reason) {
        values[static_cast<size_t>(aggregate)].emptyReason = reason;
    };
    const int n = m.n;
    Eigen::MatrixXd matrix(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            matrix(i, j) = m(i, j);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(matrix);
    const Eigen::VectorXd& lambda = solver.eigenvalues(); // ascending
    // Needs n >= 1, since lambda(n - 1) is read unguarded; the solver returns eigenvalues
    // ascending, so this is the largest and lambda(0) the smallest.
    const double largest = lambda(n - 1);
    const double mean = lambda.mean();
    double absSum = 0, deviation = 0;
    for (int k = 0; k < n; ++k) {
        absSum += std::abs(lambda(k));
        deviation += std::abs(lambda(k) - mean);
    }
    set(A::SpAbs, absSum);
    set(A::SpMax, largest);
    set(A::SpDiam, largest - lambda(0));
    set(A::SpAD, deviation);
    set(A::SpMAD, deviation / n);
    // ln(1 + sum e^lambda), shifted so that no term overflows.
    const double shift = std::max(largest, 0.0);
    // Dividing everything by e^shift turns the leading 1 into e^-shift; e.g. for eigenvalues
    // {800}, exp(800) would overflow, but here exponentials = e^-800 + 1 ≈ 1 and LogEE = 800 + ln
    // 1 = 800.
    double exponentials = std::exp(-shift);
    for (int k = 0; k < n; ++k)
        exponentials += std::exp(lambda(k) - shift);
    set(A::LogEE, shift + std::log(exponentials));
    set(A::SM1, matrix.trace());

    // The tolerance scales with the eigenvalue: for largest = 5 a gap up to 5e-9 counts as
    // degenerate, while for largest = 0.3 the floor of 1e-9 applies; with n == 1 there is no
    // second eigenvalue to compare.
    if (n > 1 && largest - lambda(n - 2) <= kDegenerate * std::max(1.0, std::abs(largest))) {
        for (A aggregate : {A::VE1, A::VE2, A::VE3, A::VR1, A::VR2, A::VR3})
            leave(aggregate, "the leading eigenvalue is degenerate");
        return values;
    }
    // The solver fixes the eigenvector only up to sign. VE uses absolute values and VR uses
    // products v_i·v_j, so neither changes if the whole vector is negated.
    const Eigen::VectorXd v = solver.eigenvectors().col(n - 1);
    const double coefficientSum = v.cwiseAbs().sum();
    set(A::VE1, coefficientSum);
    set(A::VE2, coefficientSum / n);
    set(A::VE3, std::log(0.1 * n * coefficientSum));
    double randic = 0;
    for (const auto& [i, j] : bonds) {
        const double product = v(i) * v(j);
        // A single failing bond empties all three VR values and returns at once; the VE values
        // already set are kept.
        if (product <= 0 || std::abs(product) < kZeroProduct) {
            for (A aggregate : {A::VR1, A::VR2, A::VR3})
                leave(aggregate, "a bond's eigenvector coefficients are not of one sign");
            return values;
        }
        randic += 1 / std::sqrt(product);
    }
    set(A::VR1, randic);
    set(A::VR2, randic / n);
    // Each added term is positive, so randic is zero only when bonds is empty, and the logarithm
    // would then be -infinity.
    if (randic > 0)
        set(A::VR3, std::log(0.1 * n * randic));
    else
        leave(A::VR3, "the molecule has no bonds (logarithm of 0)");
    return values;
}

} // namespace grafida
