#pragma once
// Every matrix a molecule offers by its code, the one table the program, grafida-cli
// matrices and the Python module read: the nine basic matrices, the matrices the
// program derives from them (W matrix, walk operator, layer, shell, combinatorial),
// and the matrices behind the eigenvalue indices. Each entry says what it is, which
// options it takes and how it is built.

#include "molecule/Molecula.h"
#include "numeric/Arrays.h"
#include "topology/BasicMatrices.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grafida {

// The options of a derived matrix; a matrix reads only those its entry names.
struct MatrixOptions {
    // The basic matrix the derived one starts from ("AD", "DI", ...); empty: its default.
    std::string of;
    // W matrix: the number of walk steps.
    std::uint16_t steps = 1;
    // W matrix: a property of the molecule ("atomic mass"); layer matrix: one too, or
    // "Row sum", "Col sum", "Diagonal entries" of `of`; empty: unit weights.
    std::string property;
    // Walk operator: M2 (the walk lengths) and M3 (the factors).
    std::string m2;
    std::string m3;
};

using MatrixBuilder =
    std::function<std::optional<TFLOATARRAY>(const TMolecula& molecule, const MatrixOptions& options)>;

struct MatrixKind {
    const char* code;
    const char* caption;
    // The options it reads, as a reader of the help sees them ("of, steps, property");
    // empty for a matrix built from the molecule alone.
    const char* options;
    // The basic matrix it is, for the nine that CalcBasicMatrices builds together.
    std::optional<BasicMatrix> basic;
    MatrixBuilder build;
};

// Every matrix, basic ones first in their fixed order.
const std::vector<MatrixKind>& MatrixKinds();

// The entry of a code (exact case); nullptr for an unknown one.
const MatrixKind* FindMatrixKind(const std::string& code);

// The code of a basic matrix ("AD" for the adjacency matrix).
const char* BasicMatrixCode(BasicMatrix which);

// The codes of the table joined by ", " (the basic ones only when basicOnly), for
// messages that list what a command takes.
std::string MatrixCodeList(bool basicOnly);

// The matrix of code; nothing after the builder, or for an unknown code the table,
// has reported why.
std::optional<TFLOATARRAY> BuildMatrix(const TMolecula& molecule, const std::string& code,
                                       const MatrixOptions& options);

} // namespace grafida
