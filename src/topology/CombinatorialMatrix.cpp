/*
 * Maps every entry e of a matrix to e(e+1)/2 in a new matrix of the same shape, named by inserting
 * "Comb_" after the first underscore of the source's name; a null input reports an error and
 * yields no matrix.
 */
#include "topology/CombinatorialMatrix.h"

#include "molecule/Messages.h"
#include "numeric/MatrixNames.h"
#include "numeric/Reporter.h"

namespace grafida {

std::optional<TFLOATARRAY> CombinatorialMatrix(const TFLOATARRAY* m) {
    if (!m) {
        ShowError(molecule_messages::kErrorCalculating, "combinatorial matrix");
        return std::nullopt;
    }
    TFLOATARRAY c(m->Rows(), m->Cols());
    c.SetName(InsertAfterFirstUnderscore(m->Name(), "Comb_"));
    for (std::int64_t i = 1; i <= m->Rows(); ++i)
        for (std::int64_t j = 1; j <= m->Cols(); ++j) {
            // Example: an entry of 3 becomes 3·4/2 = 6.
            const double entry = m->Get(i, j);
            // -1 gives -1·0 = -0.0, which prints as "-0.00"; no pair count is negative zero.
            c.Put(i, j, entry * (entry + 1) / 2 + 0.0);
        }
    return c;
}

} // namespace grafida
