/*
 * Copies a square TFLOATARRAY into an Eigen matrix, rejecting any non-finite entry, and returns
 * the eigenvalues from Eigen's self-adjoint solver.
 */
#include "numeric/EigenvaluesOfSymmetric.h"

#include <Eigen/Eigenvalues>
#include <cmath>

namespace grafida {

std::optional<std::vector<double>> EigenvaluesOfSymmetric(const TFLOATARRAY& matrix) {
    const auto n = static_cast<Eigen::Index>(matrix.Rows());
    if (n == 0 || !matrix.IsSquare())
        return std::nullopt;
    Eigen::MatrixXd work(n, n);
    for (Eigen::Index i = 0; i < n; ++i) {
        // RowData takes a one-based row number, while the cells in the row are indexed from 0.
        const double* row = matrix.RowData(i + 1);
        for (Eigen::Index j = 0; j < n; ++j) {
            if (!std::isfinite(row[j]))
                return std::nullopt;
            work(i, j) = row[j];
        }
    }
    // EigenvaluesOnly skips computing eigenvectors.
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(work, Eigen::EigenvaluesOnly);
    if (solver.info() != Eigen::Success)
        return std::nullopt;
    const Eigen::VectorXd& values = solver.eigenvalues();
    // The values are copied out of Eigen's vector, in the solver's order.
    return std::vector<double>(values.data(), values.data() + values.size());
}

} // namespace grafida
