#pragma once
// The eigenvalues of a symmetric matrix, without eigenvectors: Householder reduction
// to tridiagonal form and implicit symmetric QR steps (Eigen's self-adjoint solver).
// For tables of indices, which need the values only; the Eigenvalues command keeps
// its Jacobi rotations (SymmetricEigen.h), whose sweeps and printed results are its own.
// Both agree to rounding: they differ by a few units in the last place.

#include "numeric/Arrays.h"

#include <optional>
#include <vector>

namespace grafida {

// The eigenvalues of the square matrix's lower triangle read as a symmetric matrix,
// in ascending order; nothing when the solver does not converge or the matrix is
// empty, not square or holds an entry that is not a finite number.
std::optional<std::vector<double>> EigenvaluesOfSymmetric(const TFLOATARRAY& matrix);

} // namespace grafida
