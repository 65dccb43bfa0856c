/*
 * Computes the eigensystem of one square matrix and prints it into a text target, using Jacobi for
 * a symmetric matrix and the general solver otherwise. CalcEigensystem checks that the matrix is
 * square and hands it to CalcSymmetric or CalcGeneral. Each of those works on a copy, and if its
 * solver does not report kSolved it calls ShowError and returns nothing. PrintEigensystem writes
 * the values and vectors, and sends the non-symmetric case to PrintGeneral. PrintEigenvalues and
 * RunEigenvalues both print the matrix, then calculate, then print the result, so a solver failure
 * still leaves the matrix in the target.
 */
#include "workspace/commands/EigenvaluesCommand.h"

#include "numeric/Eigenvector.h"
#include "numeric/Error.h"
#include "numeric/GeneralEigen.h"
#include "numeric/MatrixNames.h"
#include "numeric/NumberText.h"
#include "numeric/Reporter.h"
#include "numeric/SymmetricEigen.h"
#include "workspace/Messages.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/stores/PendingMatrices.h"
#include "workspace/stores/Workspace.h"

namespace grafida {

// Delegates to InsertBeforeFirstUnderscore. CalcSymmetric names its eigenvector matrix with this,
// and RunEigenvalues lists that name as printed.
std::string EigenvectorMatrixName(const std::string& name) {
    return InsertBeforeFirstUnderscore(name, "_EIGV");
}

namespace {

// A value that rounds to zero is printed "0.00": "-0.00" would call a zero eigenvalue
// (propane's middle one, -1e-17 from the solver) negative.
std::string Value(double value, const Settings& settings) {
    const std::string text = FormatFixed(value, settings.Width, settings.Decimals);
    // The formatted text may be padded on the left to the width, so the sign is looked for at the
    // first non-blank character rather than at index 0.
    const size_t sign = text.find_first_not_of(' ');
    // Only a minus followed by nothing but zeros, points and spaces is dropped. With 2 decimals,
    // -0.001 gives "-0.00" and is reprinted as 0.0 at the same width, while "-0.01" keeps its
    // sign.
    if (sign != std::string::npos && text[sign] == '-' &&
        text.find_first_not_of("0. ", sign + 1) == std::string::npos)
        return FormatFixed(0.0, settings.Width, settings.Decimals);
    return text;
}

std::optional<Eigensystem> CalcSymmetric(const TFLOATARRAY& matrix, const Settings& settings) {
    const int n = static_cast<int>(matrix.Rows());
    // The solver gets a copy in work, so the matrix passed in is not handed to it. Rows() serves
    // as the order because CalcEigensystem only calls this for a square matrix.
    TFLOATARRAY work;
    work.Assign(matrix);
    Eigensystem system;
    system.symmetric = true;
    system.vectors = TFLOATARRAY(n, n);
    system.values = TFLOATVEC(n);
    // Error is the convergence tolerance and Iterations the sweep limit. Any result other than
    // kSolved reports the matrix by name and yields nothing, so a partly filled system never
    // reaches the caller.
    if (JacobiEigen(work, 1, n, system.values, system.vectors, static_cast<double>(settings.Error),
                    settings.Iterations) != kSolved) {
        ShowError(workspace_messages::kJacobiNotConverged, matrix.Name());
        return std::nullopt;
    }
    // The name is set only after a successful solve.
    system.vectors.SetName(EigenvectorMatrixName(matrix.Name()));
    return system;
}

std::optional<Eigensystem> CalcGeneral(const TFLOATARRAY& matrix, const Settings& settings) {
    const int n = static_cast<int>(matrix.Rows());
    TFLOATARRAY work;
    work.Assign(matrix);
    Eigensystem system;
    system.real = TFLOATVEC(n);
    system.imaginary = TFLOATVEC(n);
    // Like the symmetric path, the general solver works on the copy and only kSolved lets the
    // system through.
    if (GeneralEigenvalues(work, 1, n, system.real, system.imaginary) != kSolved) {
        ShowError(workspace_messages::kGeneralNotConverged, matrix.Name());
        return std::nullopt;
    }
    // One entry is pushed per eigenvalue, in order, so realVectors[i-1] pairs with real(i) and
    // imaginary(i), which PrintGeneral relies on.
    for (int i = 1; i <= n; ++i) {
        // A vector is sought only for an eigenvalue whose imaginary part is exactly 0. A complex
        // eigenvalue, or one EigenvectorForValue cannot solve, gets an empty slot instead.
        TFLOATVEC vector(n);
        // The solver works on the matrix itself, not on the overwritten copy.
        if (system.imaginary.Get(i) == 0.0 &&
            EigenvectorForValue(matrix, 1, n, system.real.Get(i), static_cast<double>(settings.Error),
                                vector) == kSolved)
            system.realVectors.emplace_back(std::move(vector));
        else
            system.realVectors.emplace_back(std::nullopt);
    }
    return system;
}

void PrintGeneral(const Eigensystem& system, const Settings& settings, TextTarget& target) {
    const std::int64_t n = system.real.Count();
    target.AddLine(workspace_messages::kRealEigenvaluesHeading);
    for (std::int64_t i = 1; i <= n; ++i)
        target.AddLine(Value(system.real.Get(i), settings));
    // The imaginary heading and column appear only when IndexOfOther(0.0) gives a nonzero index,
    // that is, when some imaginary part differs from 0.
    if (system.imaginary.IndexOfOther(0.0) != 0) {
        target.AddLine(workspace_messages::kImaginaryEigenvaluesHeading);
        for (std::int64_t i = 1; i <= n; ++i)
            target.AddLine(Value(system.imaginary.Get(i), settings));
    }
    target.AddLine(workspace_messages::kEigenvectorsHeading);
    for (std::int64_t i = 1; i <= n; ++i) {
        // realVectors is 0-based while the solver vectors count from 1, hence i - 1.
        const std::optional<TFLOATVEC>& vector = system.realVectors[static_cast<size_t>(i - 1)];
        if (system.imaginary.Get(i) != 0.0)
            // One line per eigenvalue keeps the vectors in step with the values above.
            target.AddLine(FormatMessage(workspace_messages::kNoRealEigenvector, system.real.Get(i),
                                         system.imaginary.Get(i)));
        else if (!vector)
            target.AddLine(FormatMessage(workspace_messages::kNoEigenvector, system.real.Get(i)));
        else
            target.AddLine(vector->ToText(settings.Width, settings.Decimals));
    }
}

} // namespace

// A non-square matrix is reported here, so both solvers can take Rows() as the order. IsSymmetric
// alone decides between Jacobi and the general solver.
std::optional<Eigensystem> CalcEigensystem(const TFLOATARRAY& matrix, const Settings& settings) {
    if (!matrix.IsSquare()) {
        ShowError(workspace_messages::kNotSquare, matrix.Name());
        return std::nullopt;
    }
    return matrix.IsSymmetric() ? CalcSymmetric(matrix, settings) : CalcGeneral(matrix, settings);
}

void PrintEigensystem(const Eigensystem& system, const Settings& settings, TextTarget& target) {
    if (!system.symmetric) {
        PrintGeneral(system, settings, target);
        return;
    }
    target.AddLine(workspace_messages::kSymmetricEigenvaluesHeading);
    for (std::int64_t i = 1; i <= system.values.Count(); ++i)
        target.AddLine(Value(system.values.Get(i), settings));
    PrintBySettings(system.vectors, settings, target);
}

// The square check comes before any printing, so a non-square matrix prints nothing. A failed
// solve returns ok false after the matrix was already printed. A general result returns ok with no
// vectors, and a symmetric one moves its eigenvector matrix into the result.
EigenvaluesResult PrintEigenvalues(const TFLOATARRAY& matrix, const Settings& settings, TextTarget& target) {
    if (!matrix.IsSquare()) {
        ShowError(workspace_messages::kNotSquare, matrix.Name());
        return {};
    }
    PrintBySettings(matrix, settings, target);
    std::optional<Eigensystem> system = CalcEigensystem(matrix, settings);
    if (!system)
        return {};
    PrintEigensystem(*system, settings, target);
    if (!system->symmetric)
        return {true, nullptr};
    return {true, std::make_unique<TFLOATARRAY>(std::move(system->vectors))};
}

CommandResult RunEigenvalues(Workspace& workspace, const EigenvaluesChoices& choices, TextTarget& target) {
    CommandResult result;
    const TFLOATARRAY* matrix = FindChosenMatrix(workspace, choices.matrix);
    // A name FindChosenMatrix cannot resolve gets no error here, while a non-square matrix is
    // reported. Either way the window is discarded.
    if (!matrix || !matrix->IsSquare()) {
        if (matrix)
            ShowError(workspace_messages::kNotSquare, matrix->Name());
        result.failed = result.discardWindow = true;
        return result;
    }
    result.caption = matrix->Name() + "_Eig.M";
    PrintBySettings(*matrix, workspace.settings, target);
    result.printed.push_back(matrix->Name());
    std::optional<Eigensystem> system = CalcEigensystem(*matrix, workspace.settings);
    // failed is set without discardWindow, so the matrix printed above stays in the window.
    if (!system) {
        result.failed = true;
        return result;
    }
    PrintEigensystem(*system, workspace.settings, target);
    // Only the symmetric eigenvector matrix is listed as printed and can be kept. PendingMatrices
    // collects it, and whatever Commit returns goes into result.kept.
    if (system->symmetric) {
        result.printed.push_back(system->vectors.Name());
        if (choices.keepVectors) {
            PendingMatrices pending(workspace.matrices);
            pending.Keep(std::move(system->vectors));
            result.kept = pending.Commit();
        }
    }
    return result;
}

} // namespace grafida
