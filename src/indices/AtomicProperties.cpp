// Values as tabulated for the descriptor definitions: Zv and period from the periodic
// table; mass, van der Waals radius, polarizability and ionisation energy from the
// CRC Handbook (94th edition); Sanderson, Pauling and Allred-Rochow electronegativity
// from their authors' tables; bond radii as RDKit's periodic table gives them.

#include "indices/AtomicProperties.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace grafida {

namespace {

// clang-format off
constexpr std::array kElements = {
    //                Z   sym  Zv per  mass          rvdw  se     pe    are   p          i           rcov
    ElementProperties{1,  "H",  1, 1, 1.008,        1.10, 2.592, 2.20, 2.20, 0.666793, 13.598443, 0.33},
    ElementProperties{3,  "Li", 1, 2, 6.94,         1.82, 0.670, 0.98, 0.97, 24.33,    5.391719,  1.23},
    ElementProperties{5,  "B",  3, 2, 10.81,        1.92, 2.275, 2.04, 2.01, 3.03,     8.29802,   0.82},
    ElementProperties{6,  "C",  4, 2, 12.011,       1.70, 2.746, 2.55, 2.50, 1.67,     11.26030,  0.77},
    ElementProperties{7,  "N",  5, 2, 14.007,       1.55, 3.194, 3.04, 3.07, 1.10,     14.5341,   0.70},
    ElementProperties{8,  "O",  6, 2, 15.999,       1.52, 3.654, 3.44, 3.50, 0.802,    13.61805,  0.66},
    ElementProperties{9,  "F",  7, 2, 18.9984032,   1.47, 4.000, 3.98, 4.10, 0.557,    17.4228,   0.611},
    ElementProperties{11, "Na", 1, 3, 22.98976928,  2.27, 0.560, 0.93, 1.01, 24.11,    5.139076,  1.54},
    ElementProperties{12, "Mg", 2, 3, 24.3050,      1.73, 1.318, 1.31, 1.23, 10.6,     7.646235,  1.36},
    ElementProperties{13, "Al", 3, 3, 26.9815386,   1.84, 1.714, 1.61, 1.47, 6.8,      5.985768,  1.18},
    ElementProperties{14, "Si", 4, 3, 28.085,       2.10, 2.138, 1.90, 1.74, 5.53,     8.15168,   0.937},
    ElementProperties{15, "P",  5, 3, 30.973762,    1.80, 2.515, 2.19, 2.06, 3.63,     10.48669,  0.89},
    ElementProperties{16, "S",  6, 3, 32.06,        1.80, 2.957, 2.58, 2.44, 2.90,     10.36001,  1.04},
    ElementProperties{17, "Cl", 7, 3, 35.45,        1.75, 3.475, 3.16, 2.83, 2.18,     12.96763,  0.997},
    ElementProperties{19, "K",  1, 4, 39.0983,      2.75, 0.445, 0.82, 0.91, 43.06,    4.3406633, 2.03},
    ElementProperties{20, "Ca", 2, 4, 40.078,       2.31, 0.946, 1.00, 1.04, 22.8,     6.11316,   1.74},
    ElementProperties{32, "Ge", 4, 4, 72.63,        2.11, 2.618, 2.01, 2.02, 5.84,     7.89943,   1.188},
    ElementProperties{33, "As", 5, 4, 74.92160,     1.85, 2.816, 2.18, 2.20, 4.31,     9.7886,    1.20},
    ElementProperties{34, "Se", 6, 4, 78.96,        1.90, 3.014, 2.55, 2.48, 3.77,     9.75239,   1.17},
    ElementProperties{35, "Br", 7, 4, 79.904,       1.85, 3.219, 2.96, 2.74, 3.05,     11.8138,   1.167},
    ElementProperties{50, "Sn", 4, 5, 118.710,      2.17, 2.298, 1.96, 1.72, 7.84,     7.34392,   1.385},
    ElementProperties{51, "Sb", 5, 5, 121.760,      2.06, 2.458, 2.05, 1.82, 6.6,      8.60839,   1.40},
    ElementProperties{52, "Te", 6, 5, 127.60,       2.06, 2.618, 2.10, 2.01, 5.5,      9.0096,    1.378},
    ElementProperties{53, "I",  7, 5, 126.90447,    1.98, 2.778, 2.66, 2.21, 5.35,     10.45126,  1.387},
};

// Hall-Kier alpha by hybridisation (sp3, sp2, sp); elements absent here use their radius.
struct AlphaRow {
    // The element key for the lookup in HallKierAlpha, followed by one alpha for each
    // hybridisation.
    int atomicNumber;
    double sp3, sp2, sp;
};
// Searched before the element table, so a row here wins even when the element also has a covalent
// radius.
constexpr std::array kAlpha = {
    AlphaRow{1,  0.00,  0.00,  0.00},
    AlphaRow{6,  0.00, -0.13, -0.22},
    AlphaRow{7, -0.04, -0.20, -0.29},
    AlphaRow{8, -0.04, -0.20, -0.20},
    AlphaRow{9, -0.07, -0.07, -0.07},
    AlphaRow{15, 0.43,  0.30,  0.30},
    AlphaRow{16, 0.35,  0.22,  0.22},
    AlphaRow{17, 0.29,  0.29,  0.29},
    AlphaRow{35, 0.48,  0.48,  0.48},
    AlphaRow{53, 0.73,  0.73,  0.73},
};
// clang-format on

// The sp3 carbon radius the alpha fallback is measured against.
constexpr double kCarbonRadius = 0.77;

} // namespace

// A linear search over the 24 rows. The pointer refers into the static table and stays valid for
// the program's lifetime; elements not listed, such as helium, give nullptr.
const ElementProperties* FindElementProperties(int atomicNumber) {
    const auto* row = std::find_if(kElements.begin(), kElements.end(), [&](const ElementProperties& e) {
        return e.atomicNumber == atomicNumber;
    });
    return row == kElements.end() ? nullptr : row;
}

double VdwVolume(const ElementProperties& row) {
    // For carbon, radius 1.70 gives 4.18879 × 4.913 ≈ 20.58 Å³.
    return 4.0 / 3.0 * std::numbers::pi * row.vdwRadius * row.vdwRadius * row.vdwRadius;
}

std::string_view AtomWeightSymbol(AtomWeight weight) {
    // Indexed by the enumerator's value, so the order here must match AtomWeight and the weight
    // must be one of its 11 enumerators.
    static constexpr std::array<std::string_view, kAtomWeightCount> symbols = {
        "dv", "d", "s", "Z", "m", "v", "se", "pe", "are", "p", "i"};
    return symbols[static_cast<size_t>(weight)];
}

std::string_view AtomWeightLabel(AtomWeight weight) {
    // Same indexing and order rule as the symbols.
    static constexpr std::array<std::string_view, kAtomWeightCount> labels = {
        "Kier-Hall valence delta",
        "heavy-atom degree",
        "Kier-Hall intrinsic state",
        "atomic number",
        "atomic mass",
        "van der Waals volume",
        "Sanderson electronegativity",
        "Pauling electronegativity",
        "Allred-Rochow electronegativity",
        "polarizability",
        "first ionisation energy"};
    return labels[static_cast<size_t>(weight)];
}

std::optional<double> ElementWeight(AtomWeight weight, int atomicNumber) {
    // The atomic number needs no table row, so it has a value even for elements the table lacks.
    if (weight == AtomWeight::AtomicNumber)
        return atomicNumber;
    const ElementProperties* row = FindElementProperties(atomicNumber);
    if (!row)
        return std::nullopt;
    switch (weight) {
    case AtomWeight::Mass:
        return row->mass;
    case AtomWeight::VdwVolume:
        return VdwVolume(*row);
    case AtomWeight::Sanderson:
        return row->sanderson;
    case AtomWeight::Pauling:
        return row->pauling;
    case AtomWeight::AllredRochow:
        return row->allredRochow;
    case AtomWeight::Polarizability:
        return row->polarizability;
    case AtomWeight::Ionisation:
        return row->ionisationEnergy;
    // Valence delta, degree and intrinsic state depend on the atom's bonds rather than its
    // element, so they fall here and give nothing.
    default:
        return std::nullopt;
    }
}

std::optional<double> ValenceDelta(int atomicNumber, int hydrogens, int charge) {
    // Hydrogen is answered before the lookup; with Z = Zv = 1 the denominator Z - Zv - 1 would be
    // -1.
    if (atomicNumber == 1)
        return 0.0;
    const ElementProperties* row = FindElementProperties(atomicNumber);
    if (!row)
        return std::nullopt;
    // Z - Zv - 1 is 1 across period 2 and 9 across period 3.
    const int inner = atomicNumber - row->valenceElectrons - 1;
    // Carbon with three hydrogens and no charge gives (4 - 0 - 3) / 1 = 1, and neutral oxygen with
    // no hydrogens gives 6 / 1 = 6. A positive charge lowers the numerator.
    return static_cast<double>(row->valenceElectrons - charge - hydrogens) / inner;
}

std::optional<double> HallKierAlpha(int atomicNumber, Hybridisation hybridisation) {
    // Any hybridisation other than Sp3 or Sp2 reads the sp column.
    for (const AlphaRow& row : kAlpha)
        if (row.atomicNumber == atomicNumber)
            return hybridisation == Hybridisation::Sp3   ? row.sp3
                   : hybridisation == Hybridisation::Sp2 ? row.sp2
                                                         : row.sp;
    // The fallback for elements without an alpha row ignores hybridisation and scales the covalent
    // radius against sp3 carbon.
    const ElementProperties* element = FindElementProperties(atomicNumber);
    if (!element)
        return std::nullopt;
    // Silicon gives 0.937 / 0.77 - 1 ≈ 0.217. An element in neither table gives nothing.
    return element->covalentRadius / kCarbonRadius - 1;
}

} // namespace grafida
