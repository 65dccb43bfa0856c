#pragma once
// The per-element numbers the descriptor families weight atoms with: valence
// electrons and period (for the Kier-Hall deltas), mass, van der Waals radius and
// volume, three electronegativity scales, polarizability, first ionisation energy
// and the covalent radius. Neutral atoms; elements outside the table have none.

#include <optional>
#include <string_view>

namespace grafida {

struct ElementProperties {
    int atomicNumber = 0;
    const char* symbol = "";
    int valenceElectrons = 0;
    int period = 0;
    double mass = 0;             // standard atomic weight
    double vdwRadius = 0;        // Å
    double sanderson = 0;        // Sanderson electronegativity
    double pauling = 0;          // Pauling electronegativity
    double allredRochow = 0;     // Allred-Rochow electronegativity
    double polarizability = 0;   // Å³
    double ionisationEnergy = 0; // eV
    double covalentRadius = 0;   // Å
};

// The row of an element, or nothing when the table lacks it.
const ElementProperties* FindElementProperties(int atomicNumber);

// The van der Waals volume (4/3)·pi·r³ of the row.
double VdwVolume(const ElementProperties& row);

// The atomic weights of the autocorrelation and Burden families, in column order.
enum class AtomWeight {
    ValenceDelta,
    Degree,
    IntrinsicState,
    AtomicNumber,
    Mass,
    VdwVolume,
    Sanderson,
    Pauling,
    AllredRochow,
    Polarizability,
    Ionisation
};
inline constexpr int kAtomWeightCount = 11;
// The symbol a weight has in column names: dv, d, s, Z, m, v, se, pe, are, p, i.
std::string_view AtomWeightSymbol(AtomWeight weight);
// What the weight is, for column descriptions ("atomic mass").
std::string_view AtomWeightLabel(AtomWeight weight);
// The weight's value from the element table alone; nothing for the weights that
// depend on the atom's bonds (dv, d, s) or when the table lacks the element.
std::optional<double> ElementWeight(AtomWeight weight, int atomicNumber);

// Kier-Hall valence delta (Zv - q - h) / (Z - Zv - 1); nothing outside the table.
// Hydrogen has 0.
std::optional<double> ValenceDelta(int atomicNumber, int hydrogens, int charge);

enum class Hybridisation { Sp3, Sp2, Sp };
// Hall-Kier alpha of an atom: the tabulated value of its element and hybridisation,
// else covalent radius / 0.77 - 1; nothing when the element has no radius.
std::optional<double> HallKierAlpha(int atomicNumber, Hybridisation hybridisation);

} // namespace grafida
