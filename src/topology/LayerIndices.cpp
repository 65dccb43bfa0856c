/*
 * Computes indices from a layer matrix L, whose column 1 holds the vertex property and whose
 * column e+1 holds the layer sum at distance e. The results are the C index, the X index, and the
 * column and distance-weighted layer sums. IntegerPower and RealPower supply the powers, and CTerm
 * switches to logarithms when an intermediate power leaves the double range. Rows run over 1..Rows
 * and the largest distance is Cols − 1, so a one-column matrix contributes no layer terms. C and X
 * take a pointer and report an error when it is null.
 */
#include "topology/LayerIndices.h"

#include "molecule/Messages.h"
#include "numeric/Reporter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace grafida {

namespace {

// N, the largest distance of a matrix with N + 1 columns; -1 for a matrix without columns.
std::int64_t LargestDistanceOf(const TFLOATARRAY& l) {
    // Five columns give a largest distance of 4; a single column gives 0.
    return static_cast<std::int64_t>(l.Cols()) - 1;
}

} // namespace

double IntegerPower(double base, std::int64_t exponent) {
    // Negating in unsigned arithmetic gives the magnitude even for the most negative int64 without
    // signed overflow.
    std::uint64_t remaining =
        exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    double result = 1.0;
    double factor = base;
    // Square-and-multiply: for exponent 5 (binary 101), result becomes b, then b·b⁴ = b⁵, after
    // only two squarings.
    while (remaining != 0) {
        if (remaining & 1U)
            result *= factor;
        remaining >>= 1U;
        // The squaring after the last bit is skipped, so factor cannot overflow to infinity
        // needlessly.
        if (remaining != 0)
            factor *= factor;
    }
    // A zero base with a negative exponent gives 1/0, which is infinity.
    return exponent < 0 ? 1.0 / result : result;
}

double RealPower(double base, double exponent) {
    // Exponent 0 yields 1 even for a zero or NaN base.
    if (exponent == 0.0)
        return 1.0;
    if (base == 0.0 && exponent > 0.0)
        return 0.0;
    // Whole exponents within int range go through IntegerPower, so negative bases work there;
    // fractional exponents use exp(log), which is NaN for a negative base.
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= INT_MAX)
        return IntegerPower(base, static_cast<std::int64_t>(exponent));
    return std::exp(exponent * std::log(base));
}

namespace {

// (entry^(2e))^rootExponent. The power 2e of a large molecule leaves the range of a
// double (1275^100 for a 51-vertex chain's distance sums, 0.001^120 at the other
// end) although the term itself is a modest number; such terms are taken in
// logarithms, |entry|^(2e·rootExponent), which is the same value.
double CTerm(double entry, std::int64_t e, double rootExponent) {
    const double inner = IntegerPower(entry, 2 * e);
    // A normal inner value is in range and is used directly; zero and non-finite entries pass
    // through RealPower unchanged. Only an inner value that overflowed, or underflowed to zero or
    // subnormal, takes the log form.
    if (std::isnormal(inner) || entry == 0.0 || !std::isfinite(entry))
        return RealPower(inner, rootExponent);
    // For a 51-vertex chain (N = 50, root 1/2500) with entry 1275 and e = 50: exp(0.04·ln 1275) ≈
    // 1.33.
    return std::exp(static_cast<double>(2 * e) * rootExponent * std::log(std::fabs(entry)));
}

} // namespace

std::optional<TFLOATVEC> CIndex(const TFLOATARRAY* l) {
    if (!l) {
        ShowError(molecule_messages::kErrorCalculating, "C index");
        return std::nullopt;
    }
    const std::int64_t largest = LargestDistanceOf(*l);
    // The root is 1/N². For N = 0 it is 0, and the term loop below runs no times anyway.
    const double rootExponent =
        largest > 0 ? 1.0 / (static_cast<double>(largest) * static_cast<double>(largest)) : 0;
    TFLOATVEC c(l->Rows());
    c.SetName("C");
    for (std::int64_t i = 1; i <= l->Rows(); ++i) {
        // Each addition is rounded to single precision.
        float sum = 0;
        for (std::int64_t e = 1; e <= largest; ++e)
            sum = static_cast<float>(sum + CTerm(l->Get(i, e + 1), e, rootExponent));
        // A row whose terms sum to zero keeps its entry as constructed, avoiding a division by
        // zero.
        if (sum != 0)
            c.Put(i, 1.0 / sum);
    }
    return c;
}

std::optional<TFLOATVEC> XIndex(const TFLOATARRAY* l) {
    if (!l) {
        ShowError(molecule_messages::kErrorCalculating, "X index");
        return std::nullopt;
    }
    const std::int64_t cols = l->Cols();
    // Total is the column-1 sum, the property over all vertices.
    const double total = cols > 0 ? l->ColSum(1) : 0.0;
    std::vector<double> placeValues(static_cast<size_t>(cols));
    for (std::int64_t k = 1; k <= cols; ++k)
        placeValues[static_cast<size_t>(k - 1)] = IntegerPower(10.0, -k);

    TFLOATVEC x(l->Rows());
    x.SetName("X");
    for (std::int64_t i = 1; i <= l->Rows(); ++i) {
        double value = 0;
        for (std::int64_t k = 1; k <= cols; ++k)
            value += l->Get(i, k) * placeValues[static_cast<size_t>(k - 1)];
        // With a zero total the values stay undivided.
        if (total != 0)
            value /= total;
        x.Put(i, value);
    }
    return x;
}

void LayerSums(const TFLOATARRAY& l, std::vector<TFLOATVEC>& sums) {
    const std::int64_t cols = l.Cols();
    TFLOATVEC columnSums(cols);
    columnSums.SetName("CS");
    for (std::int64_t k = 1; k <= cols; ++k)
        columnSums.Put(k, l.ColSum(k));
    // Vectors are appended in the order CS, PDS, PRDS, PD^2S, PRD^2S, after whatever sums already
    // holds.
    sums.push_back(std::move(columnSums));

    // Each weighted sum runs over the rows in single precision, as the published sums do.
    const auto weightedSums = [&](const char* name, auto weighted) {
        // Clamped at 0, so a matrix without columns yields empty vectors.
        const std::int64_t largest = std::max<std::int64_t>(LargestDistanceOf(l), 0);
        TFLOATVEC vector(largest);
        vector.SetName(name);
        for (std::int64_t e = 1; e <= largest; ++e) {
            float sum = 0;
            for (std::int64_t i = 1; i <= l.Rows(); ++i)
                sum = static_cast<float>(sum + weighted(l.Get(i, e + 1), static_cast<double>(e)));
            vector.Put(e, sum);
        }
        sums.push_back(std::move(vector));
    };
    weightedSums("PDS", [](double entry, double e) { return entry * e; });
    // e starts at 1, so the reciprocal weights never divide by zero.
    weightedSums("PRDS", [](double entry, double e) { return entry / e; });
    weightedSums("PD^2S", [](double entry, double e) { return entry * (e * e); });
    weightedSums("PRD^2S", [](double entry, double e) { return entry / (e * e); });
}

} // namespace grafida
